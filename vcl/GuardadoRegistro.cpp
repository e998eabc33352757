// El registro de los temporales con nombre: cada uno que tiene nombre se anota (su ruta y lo que lo hace ese archivo:
// dispositivo, inodo, fecha de creación y generación) en la carpeta de estado de la persona, y se quita al
// renombrarlo o borrarlo. Lo que queda anotado es de un guardado que no acabó; el guardado siguiente en su carpeta lo
// borra si el nombre aún es de ese archivo y nadie lo tiene bloqueado. Nada más se borra: ni lo que no está anotado
// ni lo de otra persona.
#include "GuardadoInterno.h"
#include <QList>
#include <algorithm>
#include <cerrno>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace guardado {
namespace {

constexpr char kArchivoRegistro[] = "temporales";
// Anotados que se guardan como mucho (los más viejos se olvidan) y lo que se lee del registro.
constexpr qsizetype kMaxAnotados = 1000;
constexpr qsizetype kMaxLeido = 16 << 20;

// Lo que hace a un archivo el mismo: un inodo que se libera puede tocarle enseguida a otro archivo del mismo nombre
// (la persona borra el temporal y crea el suyo), y por eso cuentan también su fecha de creación y su generación
// donde el sistema de archivos las da (-1 si no).
struct Identidad {
    unsigned long long dispositivo = 0;
    unsigned long long inodo = 0;
    long long nacidoS = -1, nacidoNs = -1;
    long long generacion = -1;
    bool operator==(const Identidad&) const = default;
};

struct Anotado {
    Identidad id;
    QByteArray ruta;
    bool operator==(const Anotado&) const = default;
};

// La identidad del archivo normal abierto en 'fd' o, con 'fd' -1, del que nombra 'ruta' sin seguir enlaces (sin
// generación, que sólo da un archivo abierto). false si no se puede consultar o no es un archivo normal.
bool IdentidadDe(int fd, const QByteArray& ruta, Identidad& id) {
    struct statx sx {};
    const int r =
        fd >= 0 ? ::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO | STATX_BTIME, &sx)
                : ::statx(AT_FDCWD, ruta.constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME, &sx);
    if (r != 0) return false;
    if (!S_ISREG(sx.stx_mode)) {
        errno = EINVAL;
        return false;
    }
    id = {};
    id.dispositivo = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    id.inodo = sx.stx_ino;
    if (sx.stx_mask & STATX_BTIME) {
        id.nacidoS = sx.stx_btime.tv_sec;
        id.nacidoNs = sx.stx_btime.tv_nsec;
    }
    int generacion = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETVERSION, &generacion) == 0) id.generacion = static_cast<unsigned>(generacion);
    return true;
}

// Si el archivo de 'ahora' es el anotado: lo que se sabe de los dos coincide (la generación, sólo si se tiene).
bool EsElAnotado(const Identidad& anotado, const Identidad& ahora) {
    return ahora.dispositivo == anotado.dispositivo && ahora.inodo == anotado.inodo &&
           ahora.nacidoS == anotado.nacidoS && ahora.nacidoNs == anotado.nacidoNs &&
           (ahora.generacion < 0 || ahora.generacion == anotado.generacion);
}

// $XDG_STATE_HOME si es una ruta absoluta; si no, ~/.local/state. Vacía si no hay casa.
QByteArray BaseDeEstado() {
    const QByteArray xdg = qgetenv("XDG_STATE_HOME");
    if (xdg.startsWith('/')) return xdg;
    QByteArray casa = qgetenv("HOME");
    if (!casa.startsWith('/')) {
        passwd p{}, *encontrado = nullptr;
        char b[4096];
        if (::getpwuid_r(::geteuid(), &p, b, sizeof b, &encontrado) != 0 || !encontrado || !p.pw_dir ||
            p.pw_dir[0] != '/')
            return {};
        casa = p.pw_dir;
    }
    return casa + "/.local/state";
}

// La carpeta "tolvan" de la carpeta de estado, creada (0700, y sus carpetas de encima) si falta. Ha de ser una
// carpeta, no un enlace, de quien guarda y sin escritura de otros; si no, o si no se puede crear, -1.
int AbrirCarpetaDeEstado() {
    const QByteArray base = BaseDeEstado();
    if (base.isEmpty()) return -1;
    const QByteArray carpeta = base + "/tolvan";
    const auto abrir = [&] { return ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); };
    int fd = abrir();
    if (fd < 0 && errno == ENOENT) {
        for (qsizetype barra = carpeta.indexOf('/', 1); barra > 0; barra = carpeta.indexOf('/', barra + 1))
            ::mkdir(carpeta.left(barra).constData(), 0700);
        ::mkdir(carpeta.constData(), 0700);
        fd = abrir();
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// El registro abierto y bloqueado (el bloqueo es de todos los procesos de la persona que guardan); -1 si no se
// puede. Un proceso parado con el bloqueo no para los guardados: se espera como mucho un segundo.
int AbrirRegistro() {
    const int carpeta = AbrirCarpetaDeEstado();
    if (carpeta < 0) return -1;
    const int fd =
        ::openat(carpeta, kArchivoRegistro, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    ::close(carpeta);
    if (fd < 0) return -1;
    struct stat st {};
    bool bien = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    for (int intento = 0; bien; ++intento) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        bien = (errno == EWOULDBLOCK || errno == EINTR) && intento < 1000;
        if (bien) ::usleep(1000);
    }
    ::close(fd);
    return -1;
}

// Lo anotado; una línea que no se entiende (un registro cortado o estropeado) no cuenta.
std::vector<Anotado> Leer(int fd) {
    QByteArray texto;
    char b[65536];
    for (off_t desde = 0; texto.size() < kMaxLeido;) {
        const ssize_t n = ::pread(fd, b, sizeof b, desde);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        texto.append(b, n);
        desde += n;
    }
    std::vector<Anotado> anotados;
    for (const QByteArray& linea : texto.split('\n')) {
        const QList<QByteArray> campos = linea.split(' ');
        if (campos.size() != 6) continue;
        bool ok[5] = {};
        Anotado a;
        a.id.dispositivo = campos[0].toULongLong(&ok[0]);
        a.id.inodo = campos[1].toULongLong(&ok[1]);
        a.id.nacidoS = campos[2].toLongLong(&ok[2]);
        a.id.nacidoNs = campos[3].toLongLong(&ok[3]);
        a.id.generacion = campos[4].toLongLong(&ok[4]);
        a.ruta = QByteArray::fromPercentEncoding(campos[5]);
        if (std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) && a.ruta.startsWith('/') &&
            !a.ruta.contains('\0'))
            anotados.push_back(a);
    }
    return anotados;
}

void Escribir(int fd, const std::vector<Anotado>& anotados) {
    QByteArray texto;
    for (const Anotado& a : anotados)
        texto += QByteArray::number(a.id.dispositivo) + ' ' + QByteArray::number(a.id.inodo) + ' ' +
                 QByteArray::number(a.id.nacidoS) + ' ' + QByteArray::number(a.id.nacidoNs) + ' ' +
                 QByteArray::number(a.id.generacion) + ' ' + a.ruta.toPercentEncoding("/") + '\n';
    // Sin sitio, el registro puede quedar cortado: sus líneas enteras siguen valiendo.
    if (EscribirTodoEn(fd, texto, 0)) {
        [[maybe_unused]] const int r = ::ftruncate(fd, off_t(texto.size()));
    }
}

// Cambia lo anotado con 'cambiar' bajo el bloqueo del registro; sin registro, nada.
template <class F>
void Cambiar(F cambiar) {
    const int fd = AbrirRegistro();
    if (fd < 0) return;
    std::vector<Anotado> anotados = Leer(fd);
    const std::vector<Anotado> antes = anotados;
    cambiar(anotados);
    if (anotados.size() > size_t(kMaxAnotados)) anotados.erase(anotados.begin(), anotados.end() - kMaxAnotados);
    if (anotados != antes) Escribir(fd, anotados);
    ::close(fd);
}

QByteArray CarpetaDe(const QByteArray& ruta) {
    const qsizetype barra = ruta.lastIndexOf('/');
    return barra <= 0 ? QByteArray("/") : ruta.left(barra);
}

// Lo que se hace con un anotado de la carpeta que se barre.
enum class Anotacion { Queda, Olvidada };

// Un anotado es de un guardado que acabó sin quitarlo si su nombre es aún de su archivo y nadie lo tiene bloqueado
// (el bloqueo sirve también entre espacios de pids, donde el número de proceso no dice nada): se borra. Si el
// nombre ya no existe o es de otro archivo (la persona lo reemplazó), se olvida sin tocar nada.
Anotacion Barrer(const Anotado& a) {
    if (!EsNombreDeTemporal(a.ruta.mid(a.ruta.lastIndexOf('/') + 1))) return Anotacion::Olvidada;
    Identidad nombrado;
    if (!IdentidadDe(-1, a.ruta, nombrado))
        return errno == ENOENT || errno == ENOTDIR || errno == EINVAL ? Anotacion::Olvidada : Anotacion::Queda;
    if (!EsElAnotado(a.id, nombrado)) return Anotacion::Olvidada;
    constexpr int kAbrir = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(a.ruta.constData(), O_RDONLY | kAbrir);
    if (fd < 0 && errno == EACCES) fd = ::open(a.ruta.constData(), O_WRONLY | kAbrir);
    if (fd < 0) return Anotacion::Queda;
    Identidad abierto;
    Anotacion r = Anotacion::Queda;
    if (!IdentidadDe(fd, a.ruta, abierto)) {
        r = errno == EINVAL ? Anotacion::Olvidada : Anotacion::Queda;
    } else if (!EsElAnotado(a.id, abierto)) {
        r = Anotacion::Olvidada;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Con el bloqueo, el mismo nombre aún del mismo archivo: se borra.
        if (!IdentidadDe(-1, a.ruta, nombrado) || !EsElAnotado(a.id, nombrado) || ::unlink(a.ruta.constData()) == 0 ||
            errno == ENOENT)
            r = Anotacion::Olvidada;
    }
    ::close(fd);
    return r;
}
}  // namespace

void RegistrarTemporal(int fd, const QByteArray& ruta) {
    Identidad id;
    if (!IdentidadDe(fd, ruta, id)) return;
    Cambiar([&](std::vector<Anotado>& anotados) {
        std::erase_if(anotados, [&](const Anotado& a) { return a.ruta == ruta; });
        anotados.push_back({id, ruta});
    });
}

void OlvidarTemporal(const QByteArray& ruta) {
    Cambiar([&](std::vector<Anotado>& anotados) {
        std::erase_if(anotados, [&](const Anotado& a) { return a.ruta == ruta; });
    });
}

void BorrarTemporalesHuerfanos(const QByteArray& carpeta) {
    // Se leen bajo el bloqueo del registro, se miran sin él (la carpeta puede ser lenta) y se olvidan con él.
    std::vector<Anotado> deLaCarpeta;
    Cambiar([&](std::vector<Anotado>& anotados) {
        for (const Anotado& a : anotados)
            if (CarpetaDe(a.ruta) == carpeta) deLaCarpeta.push_back(a);
    });
    std::vector<Anotado> olvidados;
    for (const Anotado& a : deLaCarpeta)
        if (Barrer(a) == Anotacion::Olvidada) olvidados.push_back(a);
    if (olvidados.empty()) return;
    Cambiar([&](std::vector<Anotado>& anotados) {
        std::erase_if(anotados, [&](const Anotado& a) {
            return std::find(olvidados.begin(), olvidados.end(), a) != olvidados.end();
        });
    });
}
}  // namespace guardado
