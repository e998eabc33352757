#include "GuardadoInterno.h"
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

namespace guardado {
namespace {

// Los temporales con nombre se llaman ".tolvan-<pid>-XXXXXX" y su proceso los tiene bloqueados (flock) mientras
// vive: así un guardado posterior sabe que el que dejó uno que se mató ya no está, y lo borra.
constexpr char kPrefijoTemporal[] = ".tolvan-";
constexpr int kLetrasTemporal = 6;

QByteArray NombreDeTemporal(const QByteArray& carpeta) {
    static constexpr char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray nombre = carpeta + '/' + kPrefijoTemporal + QByteArray::number(qint64(::getpid())) + '-';
    for (int i = 0; i < kLetrasTemporal; ++i)
        nombre += kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)];
    return nombre;
}

// El pid de un nombre de temporal; 0 si no es uno.
pid_t PidDeTemporal(const char* nombre) {
    const qsizetype prefijo = qsizetype(std::strlen(kPrefijoTemporal));
    const QByteArray n(nombre);
    if (!n.startsWith(kPrefijoTemporal)) return 0;
    const qsizetype guion = n.indexOf('-', prefijo);
    if (guion < 0 || n.size() - guion - 1 != kLetrasTemporal) return 0;
    bool ok = false;
    const qint64 pid = n.mid(prefijo, guion - prefijo).toLongLong(&ok);
    return ok && pid > 0 && pid <= INT32_MAX ? pid_t(pid) : 0;
}
}  // namespace

void BorrarTemporalesHuerfanos(const QByteArray& carpeta) {
    DIR* dir = ::opendir(carpeta.constData());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const pid_t pid = PidDeTemporal(e->d_name);
        if (pid == 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        const int fd = ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat abierto {
        }, nombrado{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &abierto) == 0 && S_ISREG(abierto.st_mode) &&
            ::fstatat(::dirfd(dir), e->d_name, &nombrado, AT_SYMLINK_NOFOLLOW) == 0 &&
            nombrado.st_dev == abierto.st_dev && nombrado.st_ino == abierto.st_ino)
            ::unlinkat(::dirfd(dir), e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

int CrearTemporal(const QByteArray& carpeta, mode_t modo, QByteArray& nombre, int acceso) {
    for (int intento = 0; intento < 100; ++intento) {
        nombre = NombreDeTemporal(carpeta);
        const int fd = ::open(nombre.constData(), acceso | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

int CrearTemporalSinNombre(const QByteArray& carpeta, mode_t modo, QByteArray& nombre, int acceso) {
    nombre.clear();
    const int fd = ::open(carpeta.constData(), acceso | O_TMPFILE | O_CLOEXEC, modo);
    if (fd >= 0) {
        ::flock(fd, LOCK_EX | LOCK_NB);  // por si se le da nombre
        return fd;
    }
    // EISDIR: un núcleo sin O_TMPFILE.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
    return CrearTemporal(carpeta, modo, nombre, acceso);
}

int NombrarTemporal(int fd, const QByteArray& carpeta, QByteArray& nombre) {
    const QByteArray enProc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int intento = 0; intento < 100; ++intento) {
        nombre = NombreDeTemporal(carpeta);
        if (::linkat(AT_FDCWD, enProc.constData(), AT_FDCWD, nombre.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
        // Sin /proc, AT_EMPTY_PATH (que el núcleo puede reservar a quien tiene CAP_DAC_READ_SEARCH).
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, nombre.constData(), AT_EMPTY_PATH) == 0) return 0;
        if (errno != EEXIST) {
            const int codigo = errno;
            nombre.clear();
            return codigo;
        }
    }
    nombre.clear();
    return EEXIST;
}
}  // namespace guardado
