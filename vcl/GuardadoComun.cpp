/*
 * Shared helpers for saving. They turn an errno value into an EFCreateError or EWriteError
 * carrying the system message, flush a directory to disk, and classify directory errors. They also
 * check a length against the process file-size limit, write a whole buffer at an offset, and
 * truncate with one retry. The functions keep no state and report failure either by throwing or by
 * returning an error code.
 */
#include "GuardadoInterno.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace guardado {

QString ErrorDelSistema(int codigo) { return QString::fromLocal8Bit(std::strerror(codigo)); }

[[noreturn]] void ErrorCrear(const QString& ruta, int codigo) {
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(ruta, ErrorDelSistema(codigo)));
}

[[noreturn]] void ErrorEscribir(const QString& ruta, int codigo) {
    throw EWriteError(QStringLiteral("Error writing file \"%1\". %2").arg(ruta, ErrorDelSistema(codigo)));
}

void CarpetaAlDisco(const QByteArray& carpeta, const QString& ruta) {
    const int fd = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int r = ::fsync(fd);
    // errno is captured before close, which could overwrite it.
    const int codigo = errno;
    ::close(fd);
    if (r != 0 && codigo != EINVAL && codigo != EROFS) ErrorEscribir(ruta, codigo);
}

bool SoloEnSuSitio(int codigo) {
    return codigo == EACCES || codigo == EPERM || codigo == EROFS || codigo == EXDEV || codigo == EBUSY;
}

bool CabeEnElLimite(qsizetype largo) {
    rlimit limite{};
    // A failing getrlimit or an infinite limit counts as fitting; with a limit of 1000, a length
    // of 1000 fits and 1001 does not.
    return ::getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY ||
           rlim_t(largo) <= limite.rlim_cur;
}

void ComprobarLimite(qsizetype largo, const QString& ruta) {
    if (!CabeEnElLimite(largo)) ErrorEscribir(ruta, EFBIG);
}

bool EscribirTodoEn(int fd, const QByteArray& datos, off_t desde) {
    const char* p = datos.constData();
    qsizetype falta = datos.size();
    while (falta > 0) {
        const ssize_t n = ::pwrite(fd, p, size_t(falta), desde);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // pwrite may write fewer bytes than asked, so the pointer, offset and remainder all
        // advance by n and the loop continues until nothing is left.
        p += n;
        desde += n;
        falta -= n;
    }
    return true;
}

int Cortar(int fd, off_t n) {
    if (::ftruncate(fd, n) == 0) return 0;
    ::syncfs(fd);
    // The syncfs result is ignored; only the second ftruncate decides, and its errno is returned.
    return ::ftruncate(fd, n) == 0 ? 0 : errno;
}
}  // namespace guardado
