#include "GuardadoInterno.h"
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

namespace guardado {
namespace {

// Los temporales con nombre se llaman ".tolvan-<pid>-XXXXXX", y su proceso los tiene bloqueados (flock) y anotados
// en el registro (GuardadoRegistro) hasta que ya no tienen ese nombre: así un guardado posterior sabe que el que dejó
// uno que se mató ya no está, y lo borra.
constexpr char kPrefijoTemporal[] = ".tolvan-";
constexpr int kLetrasTemporal = 6;
constexpr char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray NombreDeTemporal(const QByteArray& carpeta) {
    QByteArray nombre = carpeta + '/' + kPrefijoTemporal + QByteArray::number(qint64(::getpid())) + '-';
    for (int i = 0; i < kLetrasTemporal; ++i)
        nombre += kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)];
    return nombre;
}

// Un temporal sólo se anota si su bloqueo es suyo: uno sin bloqueo (un sistema de archivos que no lo tiene) se daría
// por abandonado aunque su guardado siguiera vivo.
void Anotar(int fd, const QByteArray& nombre, const ContenidoDelTemporal& contenido) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) RegistrarTemporal(fd, nombre, contenido);
}

// Crea en 'carpeta' un temporal nuevo con nombre, bloqueado y anotado, y deja su nombre en 'nombre'.
int CrearTemporal(const QByteArray& carpeta, mode_t modo, QByteArray& nombre, const ContenidoDelTemporal& contenido,
                  int acceso) {
    for (int intento = 0; intento < 100; ++intento) {
        nombre = NombreDeTemporal(carpeta);
        const int fd = ::open(nombre.constData(), acceso | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        if (fd >= 0) {
            Anotar(fd, nombre, contenido);
            return fd;
        }
        if (errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}
}  // namespace

bool EsNombreDeTemporal(const QByteArray& nombre) {
    const qsizetype prefijo = qsizetype(std::strlen(kPrefijoTemporal));
    if (!nombre.startsWith(kPrefijoTemporal)) return false;
    const qsizetype guion = nombre.indexOf('-', prefijo);
    if (guion <= prefijo || nombre.size() - guion - 1 != kLetrasTemporal) return false;
    for (qsizetype i = prefijo; i < guion; ++i)
        if (nombre[i] < '0' || nombre[i] > '9') return false;
    for (qsizetype i = guion + 1; i < nombre.size(); ++i)
        if (!std::strchr(kLetras, nombre[i]) || nombre[i] == '\0') return false;
    return true;
}

void DescartarTemporal(int fd, const QByteArray& nombre) {
    if (!nombre.isEmpty()) {
        ::unlink(nombre.constData());
        OlvidarTemporal(nombre);
    }
    ::close(fd);
}

int CrearTemporalSinNombre(const QByteArray& carpeta, mode_t modo, QByteArray& nombre,
                           const ContenidoDelTemporal& contenido, Espera& espera, int acceso) {
    nombre.clear();
    const int fd = ::open(carpeta.constData(), acceso | O_TMPFILE | O_CLOEXEC, modo);
    if (fd >= 0) {
        ::flock(fd, LOCK_EX | LOCK_NB);  // por si se le da nombre
        return fd;
    }
    // EISDIR: un núcleo sin O_TMPFILE.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
    Esperar(espera);
    return CrearTemporal(carpeta, modo, nombre, contenido, acceso);
}

int NombrarTemporal(int fd, const QByteArray& carpeta, QByteArray& nombre, const ContenidoDelTemporal& contenido,
                    Espera& espera) {
    Esperar(espera);
    const QByteArray enProc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int intento = 0; intento < 100; ++intento) {
        nombre = NombreDeTemporal(carpeta);
        // Anotado antes de tener el nombre: un guardado matado justo después de darlo también lo deja anotado.
        Anotar(fd, nombre, contenido);
        if (::linkat(AT_FDCWD, enProc.constData(), AT_FDCWD, nombre.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
        // Sin /proc, AT_EMPTY_PATH (que el núcleo puede reservar a quien tiene CAP_DAC_READ_SEARCH).
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, nombre.constData(), AT_EMPTY_PATH) == 0) return 0;
        const int codigo = errno;
        OlvidarTemporal(nombre);
        if (codigo != EEXIST) {
            nombre.clear();
            return codigo;
        }
    }
    nombre.clear();
    return EEXIST;
}
}  // namespace guardado
