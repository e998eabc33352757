// El registro de los temporales con nombre: cada uno que tiene nombre se anota (su ruta y lo que lo hace ese archivo:
// dispositivo, inodo, fecha de creación y generación, y donde el sistema de archivos no da ninguna de las dos, la
// huella de lo que tendrá entero) en la carpeta de estado de la persona, y se quita al renombrarlo o borrarlo. Lo que
// queda anotado es de un guardado que no acabó; el guardado siguiente en su carpeta lo borra si el nombre aún es de
// ese archivo, nadie lo tiene bloqueado y puede probar que es el que creó. Nada más se borra: ni lo que no está
// anotado, ni lo de otra persona, ni lo que no se puede probar.
#include "GuardadoInterno.h"
#include <QCryptographicHash>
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

// Sin fecha de creación ni generación (un overlay sobre ext4 con inodos de 128 bytes, bindfs, NFS), el número de
// inodo de un temporal borrado le toca enseguida al archivo que la persona crea con su nombre: lo que prueba que es el
// temporal es su contenido, el que se escribió entero (su largo y su SHA-256). Un archivo de la persona no lo tiene
// por azar; un temporal a medias tampoco, y se queda.
struct Huella {
    long long largo = -1;  // -1: sin huella
    QByteArray resumen;
    bool operator==(const Huella&) const = default;
};

struct Anotado {
    Identidad id;
    Huella huella;
    QByteArray ruta;
    bool operator==(const Anotado&) const = default;
};

// La identidad del archivo normal abierto en 'fd' o, con 'fd' -1, del que nombra 'nombre' en la carpeta abierta en
// 'carpeta' sin seguir enlaces (sin generación, que sólo da un archivo abierto). false si no se puede consultar o no
// es un archivo normal.
bool IdentidadDe(int fd, int carpeta, const QByteArray& nombre, Identidad& id) {
    struct statx sx {};
    constexpr unsigned kPide = STATX_TYPE | STATX_INO | STATX_BTIME;
    const int r = fd >= 0 ? ::statx(fd, "", AT_EMPTY_PATH, kPide, &sx)
                          : ::statx(carpeta, nombre.constData(), AT_SYMLINK_NOFOLLOW, kPide, &sx);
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

bool IdentidadDe(int fd, Identidad& id) { return IdentidadDe(fd, AT_FDCWD, {}, id); }

// Si el archivo de 'ahora' puede ser el anotado: nada de lo que se sabe de los dos difiere (la generación, sólo si
// se tiene). Con sólo dispositivo e inodo no prueba nada.
bool EsElAnotado(const Identidad& anotado, const Identidad& ahora) {
    return ahora.dispositivo == anotado.dispositivo && ahora.inodo == anotado.inodo &&
           ahora.nacidoS == anotado.nacidoS && ahora.nacidoNs == anotado.nacidoNs &&
           (ahora.generacion < 0 || ahora.generacion == anotado.generacion);
}

QByteArray Resumen(const ContenidoDelTemporal& contenido) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(contenido.datos);
    const QByteArray ceros(64 << 10, '\0');
    for (long long falta = contenido.largo - contenido.datos.size(); falta > 0; falta -= ceros.size())
        h.addData(QByteArrayView(ceros).first(std::min<qsizetype>(ceros.size(), falta)));
    return h.result().toHex();
}

// Si el archivo abierto para leer en 'fd' tiene el contenido de la huella.
bool TieneLaHuella(int fd, const Huella& huella) {
    struct stat st {};
    if (huella.largo < 0 || ::fstat(fd, &st) != 0 || st.st_size != huella.largo) return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    char b[65536];
    long long leidos = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, b, sizeof b, off_t(leidos));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        h.addData(QByteArrayView(b, n));
        leidos += n;
        if (leidos > huella.largo) return false;
    }
    return leidos == huella.largo && h.result().toHex() == huella.resumen;
}

// Si el archivo abierto en 'fd' (de identidad 'abierto', que puede ser el anotado) es sin duda el temporal anotado:
// su fecha de creación o su generación coinciden, o, sin ellas, su contenido es el de la huella.
bool EsElTemporal(const Anotado& a, const Identidad& abierto, int fd) {
    if (a.id.nacidoS >= 0) return true;
    if (a.id.generacion >= 0 && abierto.generacion == a.id.generacion) return true;
    return TieneLaHuella(fd, a.huella);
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

constexpr int kAbrirEstado = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Crea lo que falta de 'carpeta' (absoluta) y la abre como kAbrirEstado, recorriéndola nombre a nombre como la
// resuelve el núcleo. Una carpeta que falta se crea, 0700, sólo dentro de una de quien guarda: root con la casa de
// otra persona no deja en ella nada suyo. -1 si no se puede.
int CrearCarpetaDeEstado(const QByteArray& carpeta) {
    QList<QByteArray> nombres = carpeta.split('/');
    nombres.removeAll(QByteArray());
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype i = 0; fd >= 0 && i < nombres.size(); ++i) {
        const int modo = i + 1 < nombres.size() ? O_PATH | O_DIRECTORY | O_CLOEXEC : kAbrirEstado;
        int siguiente = ::openat(fd, nombres[i].constData(), modo);
        struct stat st {};
        if (siguiente < 0 && errno == ENOENT && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
            (::mkdirat(fd, nombres[i].constData(), 0700) == 0 || errno == EEXIST))
            siguiente = ::openat(fd, nombres[i].constData(), modo);
        ::close(fd);
        fd = siguiente;
    }
    return fd;
}

// La carpeta "tolvan" de la carpeta de estado, creada si falta (CrearCarpetaDeEstado). Ha de ser una carpeta, no un
// enlace, de quien guarda y sin escritura de otros; si no, o si no se puede crear, -1.
int AbrirCarpetaDeEstado() {
    const QByteArray base = BaseDeEstado();
    if (base.isEmpty()) return -1;
    const QByteArray carpeta = base + "/tolvan";
    int fd = ::open(carpeta.constData(), kAbrirEstado);
    if (fd < 0 && errno == ENOENT) fd = CrearCarpetaDeEstado(carpeta);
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
        // Dispositivo, inodo, fecha de creación (segundos, nanosegundos), generación, huella ("-" o
        // "<largo>:<sha256>", que falta en las líneas anteriores a ella) y ruta.
        const QList<QByteArray> campos = linea.split(' ');
        if (campos.size() != 6 && campos.size() != 7) continue;
        bool ok[6] = {true, true, true, true, true, true};
        Anotado a;
        a.id.dispositivo = campos[0].toULongLong(&ok[0]);
        a.id.inodo = campos[1].toULongLong(&ok[1]);
        a.id.nacidoS = campos[2].toLongLong(&ok[2]);
        a.id.nacidoNs = campos[3].toLongLong(&ok[3]);
        a.id.generacion = campos[4].toLongLong(&ok[4]);
        if (campos.size() == 7 && campos[5] != "-") {
            const QList<QByteArray> huella = campos[5].split(':');
            ok[5] = huella.size() == 2 && huella[1].size() == 64;
            if (ok[5]) {
                a.huella.largo = huella[0].toLongLong(&ok[5]);
                a.huella.resumen = huella[1];
            }
        }
        a.ruta = QByteArray::fromPercentEncoding(campos.last());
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
                 QByteArray::number(a.id.generacion) + ' ' +
                 (a.huella.largo < 0 ? QByteArray("-") : QByteArray::number(a.huella.largo) + ':' + a.huella.resumen) +
                 ' ' + a.ruta.toPercentEncoding("/") + '\n';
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
// (el bloqueo sirve también entre espacios de pids, donde el número de proceso no dice nada): se borra si se prueba
// que es el temporal (EsElTemporal). Si el nombre ya no existe, es de otro archivo (la persona lo reemplazó) o no se
// puede probar que sea el temporal, se olvida sin tocar nada.
Anotacion Barrer(const Anotado& a) {
    const QByteArray nombre = a.ruta.mid(a.ruta.lastIndexOf('/') + 1);
    if (!EsNombreDeTemporal(nombre)) return Anotacion::Olvidada;
    // Todo por la carpeta abierta: el nombre que se prueba y el que se borra son de la misma carpeta.
    const int carpeta = ::open(CarpetaDe(a.ruta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta < 0) return errno == ENOENT || errno == ENOTDIR ? Anotacion::Olvidada : Anotacion::Queda;
    // Lo que nombra ahora el nombre. Mientras el anotado está abierto su inodo no se libera: el mismo dispositivo e
    // inodo (y la misma fecha de creación) son entonces el mismo archivo.
    enum class Nombre { DelAnotado, DeOtro, SinMirar };
    const auto mirar = [&] {
        Identidad nombrado;
        if (IdentidadDe(-1, carpeta, nombre, nombrado))
            return EsElAnotado(a.id, nombrado) ? Nombre::DelAnotado : Nombre::DeOtro;
        return errno == ENOENT || errno == EINVAL ? Nombre::DeOtro : Nombre::SinMirar;
    };
    if (const Nombre n = mirar(); n != Nombre::DelAnotado) {
        ::close(carpeta);
        return n == Nombre::DeOtro ? Anotacion::Olvidada : Anotacion::Queda;
    }
    constexpr int kAbrir = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(carpeta, nombre.constData(), O_RDONLY | kAbrir);
    if (fd < 0 && errno == EACCES) fd = ::openat(carpeta, nombre.constData(), O_WRONLY | kAbrir);
    if (fd < 0) {
        ::close(carpeta);
        return Anotacion::Queda;
    }
    Identidad abierto;
    Anotacion r = Anotacion::Queda;
    if (!IdentidadDe(fd, abierto)) {
        r = errno == EINVAL ? Anotacion::Olvidada : Anotacion::Queda;
    } else if (!EsElAnotado(a.id, abierto)) {
        r = Anotacion::Olvidada;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Con el bloqueo, el archivo abierto es el temporal, y el nombre, mirado otra vez después de probarlo (leer
        // su contenido puede tardar), aún es suyo: se borra. Entre esa última mirada y el borrado no queda más que
        // pasar de una llamada al núcleo a la siguiente.
        if (!EsElTemporal(a, abierto, fd) || mirar() != Nombre::DelAnotado ||
            ::unlinkat(carpeta, nombre.constData(), 0) == 0 || errno == ENOENT)
            r = Anotacion::Olvidada;
    }
    ::close(fd);
    ::close(carpeta);
    return r;
}
}  // namespace

void RegistrarTemporal(int fd, const QByteArray& ruta, const ContenidoDelTemporal& contenido) {
    Anotado anotado;
    anotado.ruta = ruta;
    if (!IdentidadDe(fd, anotado.id)) return;
    if (anotado.id.nacidoS < 0 && anotado.id.generacion < 0)
        anotado.huella = {std::max<long long>(contenido.datos.size(), contenido.largo), Resumen(contenido)};
    Cambiar([&](std::vector<Anotado>& anotados) {
        std::erase_if(anotados, [&](const Anotado& a) { return a.ruta == ruta; });
        anotados.push_back(anotado);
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
