#include "GuardadoInterno.h"
#include <algorithm>
#include <cerrno>
#include <linux/capability.h>
#include <linux/falloc.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace guardado {
namespace {

// Si quien guarda puede devolver la fecha al archivo: su dueño o quien tiene CAP_FOWNER.
bool PuedeDevolverFecha(const struct stat& st) {
    if (::geteuid() == st.st_uid) return true;
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capacidades[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capget, &cabecera, capacidades) == 0 &&
           (capacidades[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// Reserva en el disco los bytes [0, n) sin cambiar ninguno de los que ya tiene el archivo. Donde los bloques pueden
// ser compartidos (una copia por reflink), se dejan de compartir (FALLOC_FL_UNSHARE_RANGE, que también reserva); en
// un sistema que copia siempre al escribir, el sitio libre ha de dar para el largo nuevo entero. Si no, fallocate y,
// donde el sistema de archivos no lo tiene, un cero en cada bloque de cada hueco y del tramo nuevo (un hueco se lee
// como ceros; no hace falta leer el archivo, que puede no dejarse leer). 0 o el error.
int Reservar(int fd, const struct stat& st, const struct statfs& sf, off_t n) {
    if (n == 0) return 0;
    if (CopiaAlEscribir(sf)) {
        if (const int codigo = SitioParaCopia(fd, sf, n)) return codigo;
    } else if (::fallocate(fd, FALLOC_FL_UNSHARE_RANGE, 0, n) == 0) {
        return 0;
    } else if (errno != EOPNOTSUPP && errno != EINVAL) {
        return errno;
    }
    if (::fallocate(fd, 0, 0, n) == 0) return 0;
    if (errno != EOPNOTSUPP) return errno;
    // El bloque de escritura preferido, que en red puede ser mayor que el del disco: como mucho 4096.
    const off_t bloque = std::clamp<off_t>(st.st_blksize, 512, 4096);
    off_t hueco = 0;
    while (hueco < n) {
        if (hueco < st.st_size) {
            const off_t h = ::lseek(fd, hueco, SEEK_HOLE);
            // Sin SEEK_HOLE, el archivo se toma entero por datos.
            if (h < 0 && errno != EINVAL) return errno;
            hueco = h < 0 ? st.st_size : h;
            if (hueco >= n) break;
        }
        off_t fin = n;
        if (hueco < st.st_size) {
            const off_t datos = ::lseek(fd, hueco, SEEK_DATA);
            if (datos < 0 && errno != ENXIO) return errno;
            if (datos >= 0) fin = std::min(datos, n);
        }
        for (off_t p = hueco; p < fin; p = (p / bloque + 1) * bloque)
            if (::pwrite(fd, "", 1, p) != 1) return errno;
        // El último byte, para que el archivo llegue al largo nuevo.
        if (fin == n && n > st.st_size && ::pwrite(fd, "", 1, n - 1) != 1) return errno;
        hueco = fin;
    }
    return 0;
}

}  // namespace

void DevolverFecha(int fd, const struct stat& st) {
    const timespec fechas[2] = {{0, UTIME_OMIT}, st.st_mtim};
    [[maybe_unused]] const int r = ::futimens(fd, fechas);
}

namespace {

// Un archivo más largo que lo nuevo que ya lo tiene escrito pero no se pudo cortar: tras lo nuevo quedan bytes de
// antes (o ceros), y el mensaje lo dice.
[[noreturn]] void ErrorSinCortar(const QString& ruta, int codigo) {
    throw EWriteError(
        QStringLiteral("Error writing file \"%1\". Tiene ya el contenido nuevo, pero no se pudo acortar: %2")
            .arg(ruta, ErrorDelSistema(codigo)));
}
}  // namespace

void EscribirEnSuSitio(const Destino& d, const QString& ruta, const QByteArray& datos) {
    ComprobarLimite(datos.size(), ruta);
    const int fd = ::open(d.archivo.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) ErrorCrear(ruta, errno);
    const auto fallo = [&](int codigo, bool crear) {
        ::close(fd);
        if (crear) ErrorCrear(ruta, codigo);
        ErrorEscribir(ruta, codigo);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) fallo(errno, true);
    if (!S_ISREG(st.st_mode) || st.st_dev != d.st.st_dev || st.st_ino != d.st.st_ino) {
        ::close(fd);
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". No es el archivo comprobado").arg(ruta));
    }
    const off_t n = off_t(datos.size());
    // Rechazado con el archivo como estaba: también con su fecha.
    const auto rechazo = [&](int codigo) {
        DevolverFecha(fd, st);
        fallo(codigo, false);
    };
    // Tiene ya lo nuevo, pero quizá no el largo nuevo.
    const auto sinCortar = [&](int codigo) {
        struct stat ahora {};
        const bool largo = ::fstat(fd, &ahora) == 0 && ahora.st_size > n;
        ::close(fd);
        if (largo) ErrorSinCortar(ruta, codigo);
        ErrorEscribir(ruta, codigo);
    };
    struct statfs sf {};
    if (::fstatfs(fd, &sf) != 0) fallo(errno, false);
    if (CopiaAlEscribir(sf) && n > 0) {
        if (const int codigo = SitioParaCopia(fd, sf, n)) rechazo(codigo);
        bool tocado = false;
        const int codigo = PonerPorClon(d.carpeta, d.archivo, fd, st, sf, datos, tocado);
        if (codigo == 0) {
            if (::close(fd) != 0) ErrorEscribir(ruta, errno);
            return;
        }
        if (codigo != kSinClon) {
            if (tocado) sinCortar(codigo);
            rechazo(codigo);
        }
        // Sin clon, en su sitio.
        if (const int codigo = SitioEnLaCuota(fd, sf, n)) rechazo(codigo);
    } else if (!PuedeDevolverFecha(st)) {
        if (const int codigo = SitioSinTocar(fd, st, n)) fallo(codigo, false);
    }
    // La reserva ya cambia el largo: desde antes de ella, una señal que acabaría el programa espera a que el archivo
    // vuelva a estar como estaba (si se rechaza) o tenga lo nuevo entero.
    const SenalesEnEspera espera;
    if (const int codigo = Reservar(fd, st, sf, n)) {
        // Lo que la reserva alargó se devuelve; el error que se da es el de la reserva.
        if (n > st.st_size) {
            [[maybe_unused]] const int devuelto = ::ftruncate(fd, st.st_size);
        }
        rechazo(codigo);
    }
    // Desde el principio: sin O_APPEND, pwrite escribe donde se le dice.
    if (!EscribirTodoEn(fd, datos, 0)) fallo(errno, false);
    if (const int codigo = Cortar(fd, n)) sinCortar(codigo);
    if (::fsync(fd) != 0) fallo(errno, false);
    if (::close(fd) != 0) ErrorEscribir(ruta, errno);
}
}  // namespace guardado
