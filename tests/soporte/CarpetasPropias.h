// Las carpetas de una prueba: casa, configuración, estado, caché, datos, ejecución y temporal propias, hechas al
// arrancar el ejecutable de pruebas (antes de que Qt lea ninguna: fija la de sus ajustes la primera vez que la usa) y
// borradas al acabar con lo que dejara en ellas. Nada de lo que las pruebas o Qt escriben va a las de quien las corre.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class CarpetasPropias {
public:
    CarpetasPropias() {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/tolvan-pruebas-XXXXXX";
        if (!::mkdtemp(plantilla.data())) {
            std::perror("No se pudo crear la carpeta de las pruebas");
            std::exit(1);
        }
        raiz_ = plantilla;
        // Las pruebas de root que pasan a otro usuario en un hijo la recorren y escriben en su temporal, común con el
        // bit pegajoso como /tmp; la casa y la de ejecución son sólo de quien corre las pruebas.
        ::chmod(raiz_.c_str(), 0755);
        struct Carpeta {
            const char* nombre;
            const char* variable;
            mode_t modo;
        };
        for (const Carpeta& c : {Carpeta{"casa", "HOME", 0700}, Carpeta{"configuracion", "XDG_CONFIG_HOME", 0700},
                                 Carpeta{"estado", "XDG_STATE_HOME", 0700}, Carpeta{"cache", "XDG_CACHE_HOME", 0700},
                                 Carpeta{"datos", "XDG_DATA_HOME", 0700}, Carpeta{"ejecucion", "XDG_RUNTIME_DIR", 0700},
                                 Carpeta{"tmp", "TMPDIR", 01777}}) {
            const std::string ruta = raiz_ + '/' + c.nombre;
            if (::mkdir(ruta.c_str(), 0700) != 0 || ::chmod(ruta.c_str(), c.modo) != 0 ||
                ::setenv(c.variable, ruta.c_str(), 1) != 0) {
                std::perror(ruta.c_str());
                std::exit(1);
            }
        }
    }
    // Un hijo que sale con exit no las borra: son del proceso que las hizo.
    ~CarpetasPropias() {
        if (::getpid() != dueno_) return;
        // Lo que una prueba dejó sin permisos se abre antes de borrar, de arriba abajo.
        ::nftw(raiz_.c_str(), AbrirCarpeta, 16, FTW_PHYS);
        ::nftw(raiz_.c_str(), Borrar, 16, FTW_DEPTH | FTW_PHYS);
    }
    CarpetasPropias(const CarpetasPropias&) = delete;
    CarpetasPropias& operator=(const CarpetasPropias&) = delete;

private:
    static int AbrirCarpeta(const char* ruta, const struct stat* st, int tipo, FTW*) {
        if (tipo == FTW_D || tipo == FTW_DNR) ::chmod(ruta, (st->st_mode & 07777) | 0700);
        return 0;
    }
    // Lo que no se puede borrar se dice y se sigue con lo demás.
    static int Borrar(const char* ruta, const struct stat*, int, FTW*) {
        if (::remove(ruta) != 0) std::perror(ruta);
        return 0;
    }

    std::string raiz_;
    pid_t dueno_ = ::getpid();
};
