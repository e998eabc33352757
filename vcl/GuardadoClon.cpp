#include "Guardado.h"
#include "GuardadoInterno.h"
#include <algorithm>
#include <cerrno>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace guardado {
namespace {

// Errores del clon que dicen que aquí no se puede clonar (otro sistema de archivos, un archivo sin copia al escribir
// como uno con `chattr +C` frente a uno normal, un tramo que el núcleo no admite).
bool SinClon(int codigo) { return codigo == EOPNOTSUPP || codigo == ENOTTY || codigo == EXDEV || codigo == EINVAL; }

// Sin temporal en la carpeta, la cola del propio archivo (abierto en 'fd', de 'st') hace de temporal: lo nuevo,
// con ceros hasta acabar en bloque, se escribe desde el largo mayor (el viejo o el nuevo) redondeado a bloques, donde
// el clon lo admite sin solaparse, y se lleva al disco. Antes se reserva (ReservarLaCola), así que una cuota, también
// la de un grupo padre que no se puede leer, la rechaza sin tocar el archivo; la falta de sitio sólo corta ahí lo
// añadido, que se quita, y se devuelve la fecha. Después se clona al principio y se corta al largo nuevo. Las señales
// de cerrar el programa esperan desde antes de la reserva hasta que el archivo está cortado o vuelve a estar como
// estaba. Lo que devuelve, como PonerPorClon.
int PonerPorLaCola(const QByteArray& archivo, int fd, const struct stat& st, const struct statfs& sf,
                   const QByteArray& datos, bool& tocado) {
    const off_t bloque = std::max<off_t>(sf.f_bsize, 1);
    const auto redondeado = [bloque](off_t x) { return (x + bloque - 1) / bloque * bloque; };
    const off_t n = off_t(datos.size());
    const off_t desde = redondeado(std::max(n, st.st_size));
    QByteArray cola = datos;
    cola.resize(redondeado(n), '\0');
    if (!CabeEnElLimite(desde + cola.size())) return kSinClon;
    if (const int codigo = SitioEnLaCuota(fd, sf, n)) return codigo;
    // El clon lee del origen: el mismo archivo, abierto otra vez para leer; sin /proc, por su ruta comprobada.
    constexpr int kLeer = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const QByteArray enProc = "/proc/self/fd/" + QByteArray::number(fd);
    int lector = ::open(enProc.constData(), kLeer & ~O_NOFOLLOW);
    if (lector < 0) lector = ::open(archivo.constData(), kLeer);
    struct stat leido {};
    if (lector < 0) return kSinClon;
    if (::fstat(lector, &leido) != 0 || leido.st_dev != st.st_dev || leido.st_ino != st.st_ino) {
        ::close(lector);
        return kSinClon;
    }
    // La reserva ya cambia la fecha y ocupa bloques tras el final: desde antes de ella, una señal que acabaría el
    // programa espera a que el archivo vuelva a estar como estaba o tenga lo nuevo.
    const SenalesEnEspera espera;
    if (const int codigo = ReservarLaCola(fd, st, sf, desde, cola.size())) {
        ::close(lector);
        DevolverFecha(fd, st);
        return codigo;
    }
    int codigo = 0;
    if (!EscribirTodoEn(fd, cola, desde) || ::fsync(fd) != 0) {
        codigo = errno;
    } else if (ClonarTramo(fd, lector, desde, cola.size(), 0) != 0) {
        codigo = SinClon(errno) ? kSinClon : errno;
    } else {
        tocado = true;
        codigo = Cortar(fd, n);
        if (codigo == 0 && ::fsync(fd) != 0) codigo = errno;
    }
    if (!tocado) {
        // Lo añadido se quita: el archivo vuelve a su largo, con sus bytes y su fecha. Primero hasta el bloque, que
        // sólo suelta bloques; después dentro de él.
        if (Cortar(fd, redondeado(st.st_size)) == 0 && Cortar(fd, st.st_size) == 0) ::fsync(fd);
        DevolverFecha(fd, st);
    }
    ::close(lector);
    return codigo;
}
}  // namespace

int PonerPorClon(const QByteArray& carpeta, const QByteArray& archivo, int fd, const struct stat& st,
                 const struct statfs& sf, const QByteArray& datos, bool& tocado) {
    tocado = false;
    const off_t n = off_t(datos.size());
    const off_t largo = std::max(n, st.st_size);
    if (n == 0 || !CabeEnElLimite(largo)) return kSinClon;
    QByteArray nombre;
    Espera espera;
    const int t = CrearTemporalSinNombre(carpeta, 0600, nombre, {datos, largo}, espera, O_RDWR);  // el clon lo lee
    if (t < 0) return SoloEnSuSitio(errno) ? PonerPorLaCola(archivo, fd, st, sf, datos, tocado) : errno;
    // Un archivo sin copia al escribir (`chattr +C`) sólo admite el clon de otro igual: el temporal, aún vacío, lo es.
    int atributos = 0, delTemporal = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0 && (atributos & FS_NOCOW_FL) &&
        ::ioctl(t, FS_IOC_GETFLAGS, &delTemporal) == 0) {
        delTemporal |= FS_NOCOW_FL;
        ::ioctl(t, FS_IOC_SETFLAGS, &delTemporal);
    }
    int codigo = 0;
    if (!EscribirTodoEn(t, datos, 0) || (largo > n && ::ftruncate(t, largo) != 0) || ::fsync(t) != 0) {
        codigo = errno;
    } else {
        Esperar(espera);
        if (ClonarTramo(fd, t, 0, largo, 0) != 0) {
            codigo = SinClon(errno) ? kSinClon : errno;
        } else {
            tocado = true;
            if (largo > n) codigo = Cortar(fd, n);
            if (codigo == 0 && ::fsync(fd) != 0) codigo = errno;
        }
    }
    DescartarTemporal(t, nombre);
    return codigo;
}
}  // namespace guardado

static int ClonarTramoDelNucleo(int destino, int origen, long long desde, long long largo, long long hacia) {
    file_clone_range clon{};
    clon.src_fd = origen;
    clon.src_offset = __u64(desde);
    clon.src_length = __u64(largo);
    clon.dest_offset = __u64(hacia);
    return ::ioctl(destino, FICLONERANGE, &clon);
}

FuncionClonarTramo ClonarTramo = ClonarTramoDelNucleo;
