#include "CarpetaPrivada.h"
#include "Sistema.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUuid>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/btrfs.h>
#include <linux/btrfs_tree.h>
#include <linux/falloc.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// lstat de una ruta; false si no existe o no se puede consultar (errno dice por qué).
bool Lstat(const QString& ruta, EstadoCarpeta& e) {
    struct stat st {};
    const QByteArray nativa = QFile::encodeName(ruta);
    if (::lstat(nativa.constData(), &st) != 0) return false;
    e.esEnlace = S_ISLNK(st.st_mode);
    e.esCarpeta = S_ISDIR(st.st_mode);
    e.dueno = st.st_uid;
    e.modo = st.st_mode & 07777;
    return true;
}

QString SinSeparadorFinal(QString s) {
    while (s.size() > 1 && s.endsWith(QLatin1Char('/'))) s.chop(1);
    return s;
}

QString ErrorDelSistema(int codigo) { return QString::fromLocal8Bit(std::strerror(codigo)); }

[[noreturn]] void ErrorCrear(const QString& ruta, int codigo) {
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(ruta, ErrorDelSistema(codigo)));
}

// Todo write(2) hasta el final, reintentando las interrupciones.
bool EscribirTodo(int fd, const QByteArray& datos) {
    const char* p = datos.constData();
    qsizetype falta = datos.size();
    while (falta > 0) {
        const ssize_t n = ::write(fd, p, size_t(falta));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        falta -= n;
    }
    return true;
}

[[noreturn]] void ErrorEscribir(const QString& ruta, int codigo) {
    throw EWriteError(QStringLiteral("Error writing file \"%1\". %2").arg(ruta, ErrorDelSistema(codigo)));
}

// Lleva al disco una carpeta (el nombre recién renombrado en ella). Una carpeta que no se puede abrir para leer o
// un sistema de archivos que no sabe llevarla al disco no son un fallo del guardado.
void CarpetaAlDisco(const QByteArray& carpeta, const QString& ruta) {
    const int fd = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int r = ::fsync(fd);
    const int codigo = errno;
    ::close(fd);
    if (r != 0 && codigo != EINVAL && codigo != EROFS) ErrorEscribir(ruta, codigo);
}

// Errores de la carpeta que no dejan crear o renombrar un temporal junto al archivo, pero sí escribirlo en su sitio
// (EBUSY: un archivo montado sobre el nombre).
bool SoloEnSuSitio(int codigo) {
    return codigo == EACCES || codigo == EPERM || codigo == EROFS || codigo == EXDEV || codigo == EBUSY;
}

// Las señales que acaban el programa cuando la persona lo cierra (al salir de la sesión, Ctrl+C en la terminal).
constexpr int kSenalesQueEsperan[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<unsigned> senalesLlegadas{0};  // un bit por señal
static_assert(std::atomic<unsigned>::is_always_lock_free, "el manejador sólo puede tocar un atómico sin cerrojo");

extern "C" void AnotarSenal(int senal) { senalesLlegadas.fetch_or(1u << senal, std::memory_order_relaxed); }

// Mientras vive, SIGTERM, SIGINT y SIGHUP no acaban el proceso, llegue a donde llegue (a cualquiera de sus hilos):
// se anotan, y al final se devuelve a cada una lo que hacía y se levanta otra vez la que llegó. Así una escritura en
// su sitio acaba entera aunque la persona cierre el programa en medio; sólo SIGKILL o un fallo la cortan.
class SenalesEnEspera {
public:
    SenalesEnEspera() {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        if (dentro_++ > 0) return;
        senalesLlegadas.store(0);
        struct sigaction nueva {};
        nueva.sa_handler = AnotarSenal;
        nueva.sa_flags = SA_RESTART;
        sigemptyset(&nueva.sa_mask);
        for (size_t i = 0; i < std::size(kSenalesQueEsperan); ++i)
            ::sigaction(kSenalesQueEsperan[i], &nueva, &anteriores_[i]);
    }
    ~SenalesEnEspera() {
        unsigned llegadas = 0;
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            if (--dentro_ > 0) return;
            for (size_t i = 0; i < std::size(kSenalesQueEsperan); ++i)
                ::sigaction(kSenalesQueEsperan[i], &anteriores_[i], nullptr);
            llegadas = senalesLlegadas.exchange(0);
        }
        const int codigo = errno;
        for (const int senal : kSenalesQueEsperan)
            if (llegadas & (1u << senal)) ::raise(senal);
        errno = codigo;
    }
    SenalesEnEspera(const SenalesEnEspera&) = delete;
    SenalesEnEspera& operator=(const SenalesEnEspera&) = delete;

private:
    static inline std::mutex mutex_;
    static inline int dentro_ = 0;  // guardados que las esperan a la vez (de varios hilos)
    static inline struct sigaction anteriores_[std::size(kSenalesQueEsperan)]{};
};

// El límite de tamaño de archivo del proceso: pasarlo escribiendo lo cortaría a medias (y mataría el proceso con
// SIGXFSZ), así que se comprueba antes de tocar nada.
bool CabeEnElLimite(qsizetype largo) {
    rlimit limite{};
    return ::getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY ||
           rlim_t(largo) <= limite.rlim_cur;
}

void ComprobarLimite(qsizetype largo, const QString& ruta) {
    if (!CabeEnElLimite(largo)) ErrorEscribir(ruta, EFBIG);
}

// Un guardado rechazado deja la fecha de modificación que tenía el archivo: fallocate y ftruncate la cambian aunque
// no cambien un byte. El núcleo sólo deja ponerla a su dueño (y a root); a los demás les queda la nueva.
void DevolverFecha(int fd, const struct stat& st) {
    const timespec fechas[2] = {{0, UTIME_OMIT}, st.st_mtim};
    [[maybe_unused]] const int r = ::futimens(fd, fechas);
}

// Si quien guarda puede devolver la fecha al archivo: su dueño o quien tiene CAP_FOWNER.
bool PuedeDevolverFecha(const struct stat& st) {
    if (::geteuid() == st.st_uid) return true;
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capacidades[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capget, &cabecera, capacidades) == 0 &&
           (capacidades[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// Un atributo extendido: nombre y valor.
struct Atributo {
    QByteArray nombre;
    QByteArray valor;
};

const char kAcl[] = "system.posix_acl_access";

// Los atributos extendidos que hacen a un archivo el mismo: su ACL de acceso y los de la persona (user.*). Los
// security.* los pone el sistema a cada archivo nuevo (una capacidad no ha de pasar a otro contenido). false si
// alguno no se puede leer o es de otra clase, que un temporal no sabría conservar.
bool LeerAtributos(const QByteArray& archivo, std::vector<Atributo>& atributos) {
    const ssize_t largo = ::llistxattr(archivo.constData(), nullptr, 0);
    if (largo < 0) return errno == ENOTSUP;  // un sistema de archivos sin atributos no tiene nada que conservar
    QByteArray nombres(largo, '\0');
    const ssize_t n = ::llistxattr(archivo.constData(), nombres.data(), size_t(nombres.size()));
    if (n < 0) return false;
    nombres.truncate(n);
    for (const QByteArray& nombre : nombres.split('\0')) {
        if (nombre.isEmpty() || nombre.startsWith("security.")) continue;
        if (nombre != kAcl && !nombre.startsWith("user.")) return false;
        const ssize_t t = ::lgetxattr(archivo.constData(), nombre.constData(), nullptr, 0);
        if (t < 0) return false;
        QByteArray valor(t, '\0');
        const ssize_t leido = ::lgetxattr(archivo.constData(), nombre.constData(), valor.data(), size_t(valor.size()));
        if (leido != t) return false;
        atributos.push_back({nombre, valor});
    }
    return true;
}

// Deja en el temporal los atributos del archivo que reemplaza: los de la persona y la ACL, o ninguna ACL (la que
// heredara de la carpeta no es la del archivo). La ACL, con los permisos que lleva (el grupo, su máscara), se pone
// antes que el modo: así el temporal nunca da más acceso que el archivo; fchmod con el modo del archivo deja esa
// misma máscara y añade los bits especiales.
bool PonerAtributos(int fd, const std::vector<Atributo>& atributos) {
    bool conAcl = false;
    for (const Atributo& a : atributos) {
        if (a.nombre == kAcl) {
            conAcl = true;
            continue;
        }
        if (::fsetxattr(fd, a.nombre.constData(), a.valor.constData(), size_t(a.valor.size()), 0) != 0) return false;
    }
    for (const Atributo& a : atributos) {
        if (a.nombre == kAcl && ::fsetxattr(fd, kAcl, a.valor.constData(), size_t(a.valor.size()), 0) != 0)
            return false;
    }
    return conAcl || ::fremovexattr(fd, kAcl) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// El archivo que reemplaza un temporal: su estado y sus atributos extendidos.
struct Anterior {
    struct stat st {};
    std::vector<Atributo> atributos;
};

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

// Borra de 'carpeta' los temporales de guardados que acabaron sin borrarlos (matados): los de un proceso que ya no
// existe, si nadie los tiene bloqueados (en otro espacio de pids el número no dice nada, el bloqueo sí). Lo que no
// se puede abrir o borrar, de otra persona, se deja.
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

// Crea en 'carpeta' un temporal nuevo con 'modo' (O_EXCL, sin seguir enlaces), bloqueado, y deja su nombre en
// 'nombre'. El núcleo le aplica la máscara o la ACL por defecto de la carpeta, como a cualquier archivo que se crea
// allí.
int CrearTemporal(const QByteArray& carpeta, mode_t modo, QByteArray& nombre, int acceso = O_WRONLY) {
    for (int intento = 0; intento < 100; ++intento) {
        nombre = NombreDeTemporal(carpeta);
        const int fd = ::open(nombre.constData(), acceso | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Un temporal sin nombre en 'carpeta' (O_TMPFILE), que desaparece con el proceso pase lo que pase; con 'modo', la
// máscara o la ACL por defecto como cualquier archivo creado allí. Si el sistema de archivos no los tiene, uno con
// nombre (y 'nombre' no queda vacío).
int CrearTemporalSinNombre(const QByteArray& carpeta, mode_t modo, QByteArray& nombre, int acceso = O_WRONLY) {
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

// Da a un temporal sin nombre uno de temporal en su carpeta, justo antes de renombrarlo. 0 o el error.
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

// Archivo nuevo en 'carpeta': se escribe entero, se lleva al disco y sólo entonces se renombra sobre 'final', y se
// lleva al disco la carpeta. Un fallo borra el temporal y deja el archivo anterior como estaba. 'modo': los permisos
// que tendrá; si no es 'exacto', el temporal se crea con él y se queda con lo que el núcleo le dé (así un nombre
// nuevo tiene lo mismo que cualquier archivo creado en su carpeta). Con 'anterior' (el archivo que se reemplaza), el
// temporal toma su dueño, su grupo y sus atributos; si no puede, o la carpeta no deja crear o renombrar el temporal,
// devuelve false sin dejar nada.
bool EscribirRenombrando(const QByteArray& carpeta, const QString& ruta, const QByteArray& final,
                         const QByteArray& datos, mode_t modo, bool exacto, const Anterior* anterior) {
    ComprobarLimite(datos.size(), ruta);
    QByteArray plantilla;
    const int fd = CrearTemporalSinNombre(carpeta, exacto ? 0600 : modo, plantilla);
    if (fd < 0) {
        if (anterior && SoloEnSuSitio(errno)) return false;
        ErrorCrear(ruta, errno);
    }
    const auto descartar = [&] {
        ::close(fd);
        if (!plantilla.isEmpty()) ::unlink(plantilla.constData());
    };
    if (anterior) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            const int codigo = errno;
            descartar();
            ErrorCrear(ruta, codigo);
        }
        const uid_t dueno = st.st_uid == anterior->st.st_uid ? uid_t(-1) : anterior->st.st_uid;
        const gid_t grupo = st.st_gid == anterior->st.st_gid ? gid_t(-1) : anterior->st.st_gid;
        if (((dueno != uid_t(-1) || grupo != gid_t(-1)) && ::fchown(fd, dueno, grupo) != 0) ||
            !PonerAtributos(fd, anterior->atributos)) {
            descartar();
            return false;
        }
    }
    const auto fallo = [&](int codigo, bool crear) {
        descartar();
        if (crear) ErrorCrear(ruta, codigo);
        ErrorEscribir(ruta, codigo);
    };
    // Después de fchown, que quita los bits de usuario y grupo efectivos.
    if (exacto && ::fchmod(fd, modo) != 0) fallo(errno, true);
    if (!EscribirTodo(fd, datos) || ::fsync(fd) != 0) fallo(errno, false);
    // Un temporal sin nombre lo toma sólo ahora, entero, para renombrarlo.
    if (plantilla.isEmpty()) {
        if (const int codigo = NombrarTemporal(fd, carpeta, plantilla)) {
            ::close(fd);
            if (anterior && SoloEnSuSitio(codigo)) return false;
            ErrorCrear(ruta, codigo);
        }
    }
    if (::close(fd) != 0) {
        const int codigo = errno;
        ::unlink(plantilla.constData());
        ErrorEscribir(ruta, codigo);
    }
    // rename no sigue un enlace en el destino: lo reemplaza.
    if (::rename(plantilla.constData(), final.constData()) != 0) {
        const int codigo = errno;
        ::unlink(plantilla.constData());
        if (anterior && SoloEnSuSitio(codigo)) return false;
        ErrorCrear(ruta, codigo);
    }
    CarpetaAlDisco(carpeta, ruta);
    return true;
}

// El archivo que nombra una ruta tal como lo resuelve el núcleo: su carpeta real (realpath) y su último nombre; un
// enlace del final se sigue desde la carpeta real en la que está, como hace el núcleo con "..". Todo en los bytes
// que da el núcleo: un nombre que no es UTF-8 no cabe exacto en un QString.
struct Destino {
    QByteArray carpeta;  // real, sin separador final
    QByteArray archivo;  // la carpeta real y el último nombre
    bool existe = false;
    struct stat st {};
};

QByteArray CarpetaReal(const QByteArray& carpeta, const QString& ruta) {
    char* real = ::realpath(carpeta.constData(), nullptr);
    if (!real) ErrorCrear(ruta, errno);
    const QByteArray r(real);
    std::free(real);
    return r;
}

QByteArray LeerEnlace(const QByteArray& enlace, const QString& ruta) {
    QByteArray destino(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(enlace.constData(), destino.data(), size_t(destino.size()));
    if (n < 0) ErrorCrear(ruta, errno);
    if (n >= destino.size()) ErrorCrear(ruta, ENAMETOOLONG);
    destino.truncate(n);
    return destino;
}

[[noreturn]] void NombreInexacto(const QString& ruta) {
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". El nombre no se puede escribir tal cual").arg(ruta));
}

Destino Resolver(const QString& ruta) {
    QByteArray actual = QFile::encodeName(ruta);
    // Un QString que no pasa a bytes y vuelve igual (un sustituto suelto) no nombra ningún archivo exacto.
    if (QFile::decodeName(actual) != ruta) NombreInexacto(ruta);
    for (int saltos = 0; saltos <= 40; ++saltos) {
        const qsizetype barra = actual.lastIndexOf('/');
        const QByteArray carpeta = barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : actual.left(barra);
        Destino d;
        d.carpeta = CarpetaReal(carpeta, ruta);
        const QByteArray base = d.carpeta == "/" ? QByteArray() : d.carpeta;
        d.archivo = base + '/' + actual.mid(barra + 1);
        if (::lstat(d.archivo.constData(), &d.st) != 0) {
            if (errno != ENOENT) ErrorCrear(ruta, errno);
            return d;
        }
        if (!S_ISLNK(d.st.st_mode)) {
            d.existe = true;
            return d;
        }
        const QByteArray destino = LeerEnlace(d.archivo, ruta);
        actual = destino.startsWith('/') ? destino : base + '/' + destino;
    }
    ErrorCrear(ruta, ELOOP);
}

// Sistemas de archivos que copian siempre al escribir: reescribir un bloque con datos pide uno nuevo, y fallocate
// sobre bloques que ya tienen datos no reserva ninguno.
bool CopiaAlEscribir(const struct statfs& sf) {
    constexpr unsigned long kZfs = 0x2fc12fc1, kBcachefs = 0xca451a4e;
    const auto tipo = static_cast<unsigned long>(sf.f_type);
    return tipo == BTRFS_SUPER_MAGIC || tipo == kZfs || tipo == kBcachefs;
}

// En un btrfs con datos y metadatos en los mismos bloques (mixed), f_bavail cuenta también la reserva global de los
// metadatos y lo que reservan los de la escritura misma (sumas de comprobación, árboles): lo que hay que añadir al
// largo para escribir 'n' bytes. 0 en los demás.
unsigned long long MetadatosMezclados(int fd, const struct statfs& sf, off_t n) {
    if (static_cast<unsigned long>(sf.f_type) != BTRFS_SUPER_MAGIC) return 0;
    btrfs_ioctl_space_args cuantos{};
    if (::ioctl(fd, BTRFS_IOC_SPACE_INFO, &cuantos) != 0 || cuantos.total_spaces == 0) return 0;
    const size_t palabras =
        (sizeof(btrfs_ioctl_space_args) + cuantos.total_spaces * sizeof(btrfs_ioctl_space_info) + sizeof(__u64) - 1) /
        sizeof(__u64);
    std::vector<__u64> memoria(palabras);
    auto* args = reinterpret_cast<btrfs_ioctl_space_args*>(memoria.data());
    args->space_slots = cuantos.total_spaces;
    if (::ioctl(fd, BTRFS_IOC_SPACE_INFO, args) != 0) return 0;
    bool mezclados = false;
    unsigned long long reserva = 0;
    for (__u64 i = 0; i < std::min(args->total_spaces, args->space_slots); ++i) {
        const __u64 f = args->spaces[i].flags;
        if ((f & BTRFS_BLOCK_GROUP_DATA) && (f & BTRFS_BLOCK_GROUP_METADATA)) mezclados = true;
        if (f & BTRFS_SPACE_INFO_GLOBAL_RSV) reserva = args->spaces[i].total_bytes;
    }
    // Holgado: las sumas de comprobación de 'n' bytes y sus hojas piden menos de n/64, y el resto, menos de 1 MB.
    return mezclados ? reserva + (1ull << 20) + static_cast<unsigned long long>(n) / 64 : 0;
}

// En un sistema que copia siempre al escribir, el largo nuevo entero se escribe en bloques nuevos (los viejos sólo
// se liberan después): ENOSPC si el sitio libre no da para él, 0 si da. Ninguno de ellos guarda bloques para root:
// f_bavail vale para todos (en btrfs, f_bfree cuenta también el sitio de los metadatos, que los datos no pueden
// usar). No ve las cuotas.
int SitioParaCopia(int fd, const struct statfs& sf, off_t n) {
    const auto bloque = static_cast<unsigned long long>(std::max<long>(sf.f_bsize, 1));
    return static_cast<unsigned long long>(sf.f_bavail) * bloque <
                   (static_cast<unsigned long long>(n) + bloque - 1) / bloque * bloque + MetadatosMezclados(fd, sf, n)
               ? ENOSPC
               : 0;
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
    // lseek movió la posición: la escritura empieza en el principio.
    return ::lseek(fd, 0, SEEK_SET) == 0 ? 0 : errno;
}

// Un número de un archivo de /sys; -1 si no se puede leer.
long long NumeroDeSys(const QByteArray& ruta) {
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char texto[32] = {};
    const ssize_t n = ::read(fd, texto, sizeof texto - 1);
    ::close(fd);
    bool ok = false;
    const long long valor = n > 0 ? QByteArray(texto, n).trimmed().toLongLong(&ok) : -1;
    return ok ? valor : -1;
}

// Lo que aún deja escribir la cuota del subvolumen del archivo abierto en 'fd' (btrfs), según su grupo de cuota en
// /sys/fs/btrfs/<fsid>/qgroups/0_<subvolumen>/, que cualquiera puede leer: el límite menos lo que el subvolumen usa y
// los datos que tiene reservados; -1 si no hay límite o no se puede saber. En 'nodo', el tamaño de sus nodos.
long long LibreEnLaCuota(int fd, long long& nodo) {
    btrfs_ioctl_fs_info_args sistema{};
    btrfs_ioctl_ino_lookup_args subvolumen{};
    subvolumen.objectid = BTRFS_FIRST_FREE_OBJECTID;  // sólo su subvolumen: no pide privilegios
    if (::ioctl(fd, BTRFS_IOC_FS_INFO, &sistema) != 0 || ::ioctl(fd, BTRFS_IOC_INO_LOOKUP, &subvolumen) != 0) return -1;
    nodo = sistema.nodesize;
    const QByteArray grupo =
        "/sys/fs/btrfs/" +
        QUuid::fromRfc4122(QByteArrayView(sistema.fsid, BTRFS_FSID_SIZE)).toByteArray(QUuid::WithoutBraces) +
        "/qgroups/0_" + QByteArray::number(quint64(subvolumen.treeid)) + '/';
    const long long limites = NumeroDeSys(grupo + "limit_flags");
    if (limites <= 0) return -1;
    const long long reservado = std::max(NumeroDeSys(grupo + "rsv_data"), 0ll);
    long long libre = -1;
    const auto limitar = [&](const char* maximo, const char* usado) {
        const long long m = NumeroDeSys(grupo + maximo), u = NumeroDeSys(grupo + usado);
        if (m < 0 || u < 0) return;
        const long long queda = std::max(m - u - reservado, 0ll);
        libre = libre < 0 ? queda : std::min(libre, queda);
    };
    if (limites & BTRFS_QGROUP_LIMIT_MAX_RFER) limitar("max_referenced", "referenced");
    if (limites & BTRFS_QGROUP_LIMIT_MAX_EXCL) limitar("max_exclusive", "exclusive");
    return libre;
}

// Escribir en su sitio o en la cola del archivo donde se copia al escribir pide bloques nuevos para los 'n' bytes, y
// mientras el archivo tiene aún los viejos, cortarlo o quitar la cola pide a la cuota sitio para metadatos: sin él,
// un archivo a medias no se podría devolver ni cortar (medido: unos 50 KB con nodos de 16 KB; se piden cuatro
// nodos). EDQUOT si la cuota del subvolumen no da para todo, contada otra vez tras confirmar la transacción (que
// suelta lo reservado y lo liberado); si no, 0.
int SitioEnLaCuota(int fd, const struct statfs& sf, off_t n) {
    if (static_cast<unsigned long>(sf.f_type) != BTRFS_SUPER_MAGIC) return 0;
    const long long bloque = std::max<long long>(sf.f_bsize, 1);
    long long nodo = 0;
    const auto cabe = [&] {
        const long long libre = LibreEnLaCuota(fd, nodo);
        return libre < 0 || libre >= (n + bloque - 1) / bloque * bloque + 4 * nodo;
    };
    if (cabe()) return 0;
    ::syncfs(fd);
    return cabe() ? 0 : EDQUOT;
}

constexpr int kSinClon = -1;

// Escribe todo 'datos' en 'fd' desde 'desde', reintentando las interrupciones.
bool EscribirTodoEn(int fd, const QByteArray& datos, off_t desde) {
    const char* p = datos.constData();
    qsizetype falta = datos.size();
    while (falta > 0) {
        const ssize_t n = ::pwrite(fd, p, size_t(falta), desde);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        desde += n;
        falta -= n;
    }
    return true;
}

// Corta el archivo a 'n'. Donde se copia al escribir, cortar dentro de un bloque lo reescribe, y una cuota o la falta
// de sitio puede impedirlo hasta que se confirma la transacción, que libera los bloques viejos: se reintenta después
// de confirmarla. 0 o el error.
int Cortar(int fd, off_t n) {
    if (::ftruncate(fd, n) == 0) return 0;
    ::syncfs(fd);
    return ::ftruncate(fd, n) == 0 ? 0 : errno;
}

// Errores del clon que dicen que aquí no se puede clonar (otro sistema de archivos, un archivo sin copia al escribir
// como uno con `chattr +C` frente a uno normal, un tramo que el núcleo no admite).
bool SinClon(int codigo) { return codigo == EOPNOTSUPP || codigo == ENOTTY || codigo == EXDEV || codigo == EINVAL; }

// Sin temporal en la carpeta, la cola del propio archivo (abierto en 'fd', de 'st') hace de temporal: lo nuevo,
// con ceros hasta acabar en bloque, se escribe desde el largo mayor (el viejo o el nuevo) redondeado a bloques, donde
// el clon lo admite sin solaparse, y se lleva al disco; una cuota o la falta de sitio sólo corta ahí lo añadido, que
// se quita. Después se clona al principio y se corta al largo nuevo. Las señales de cerrar el programa esperan desde
// el primer byte escrito tras el final hasta que el archivo está cortado. Lo que devuelve, como PonerPorClon.
int PonerPorLaCola(int fd, const struct stat& st, const struct statfs& sf, const QByteArray& datos, bool& tocado) {
    const off_t bloque = std::max<off_t>(sf.f_bsize, 1);
    const auto redondeado = [bloque](off_t x) { return (x + bloque - 1) / bloque * bloque; };
    const off_t n = off_t(datos.size());
    const off_t desde = redondeado(std::max(n, st.st_size));
    QByteArray cola = datos;
    cola.resize(redondeado(n), '\0');
    if (!CabeEnElLimite(desde + cola.size())) return kSinClon;
    if (const int codigo = SitioEnLaCuota(fd, sf, n)) return codigo;
    // El clon lee del origen: el mismo archivo, abierto otra vez para leer.
    const QByteArray enProc = "/proc/self/fd/" + QByteArray::number(fd);
    const int lector = ::open(enProc.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat leido {};
    if (lector < 0) return kSinClon;
    if (::fstat(lector, &leido) != 0 || leido.st_dev != st.st_dev || leido.st_ino != st.st_ino) {
        ::close(lector);
        return kSinClon;
    }
    int codigo = 0;
    {
        const SenalesEnEspera espera;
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
            // Lo añadido se quita: el archivo vuelve a su largo, con sus bytes. Primero hasta el bloque, que sólo
            // suelta bloques; después dentro de él.
            if (Cortar(fd, redondeado(st.st_size)) == 0 && Cortar(fd, st.st_size) == 0) ::fsync(fd);
        }
    }
    ::close(lector);
    return codigo;
}

// En un sistema que copia al escribir, reescribir el archivo pide bloques nuevos, y una cuota (que statfs no ve) puede
// cortar la escritura a medias. Así que lo nuevo se escribe antes en un temporal sin nombre de la carpeta, donde da el
// error de sitio o de cuota sin tocar el archivo, y pasa al archivo (de 'st', abierto en 'fd') clonando sus bloques
// (FICLONERANGE). El clon no acorta: a un archivo más largo se le clona el temporal alargado con un hueco hasta su
// largo (un clon que acaba en medio de un bloque sólo se admite al final de los dos archivos), y después se corta.
// Hasta el clon el archivo está como estaba; después tiene lo nuevo (y ceros hasta su largo anterior mientras no se
// corta), y las señales de cerrar el programa esperan desde justo antes del clon hasta que está cortado. Si la carpeta
// no deja crear el temporal, el temporal es la cola del archivo. 0 si lo puso; kSinClon si aquí no se puede (no hay
// clon, el límite de tamaño no deja alargar el temporal), sin tocar el archivo; si no, el error, y 'tocado' dice si
// el archivo ya tiene lo nuevo.
int PonerPorClon(const QByteArray& carpeta, int fd, const struct stat& st, const struct statfs& sf,
                 const QByteArray& datos, bool& tocado) {
    tocado = false;
    const off_t n = off_t(datos.size());
    const off_t largo = std::max(n, st.st_size);
    if (n == 0 || !CabeEnElLimite(largo)) return kSinClon;
    QByteArray nombre;
    const int t = CrearTemporalSinNombre(carpeta, 0600, nombre, O_RDWR);  // el clon lee del temporal
    if (t < 0) return SoloEnSuSitio(errno) ? PonerPorLaCola(fd, st, sf, datos, tocado) : errno;
    // Un archivo sin copia al escribir (`chattr +C`) sólo admite el clon de otro igual: el temporal, aún vacío, lo es.
    int atributos = 0, delTemporal = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0 && (atributos & FS_NOCOW_FL) &&
        ::ioctl(t, FS_IOC_GETFLAGS, &delTemporal) == 0) {
        delTemporal |= FS_NOCOW_FL;
        ::ioctl(t, FS_IOC_SETFLAGS, &delTemporal);
    }
    int codigo = 0;
    std::optional<SenalesEnEspera> espera;
    if (!EscribirTodo(t, datos) || (largo > n && ::ftruncate(t, largo) != 0) || ::fsync(t) != 0) {
        codigo = errno;
    } else {
        espera.emplace();
        if (ClonarTramo(fd, t, 0, largo, 0) != 0) {
            codigo = SinClon(errno) ? kSinClon : errno;
        } else {
            tocado = true;
            if (largo > n) codigo = Cortar(fd, n);
            if (codigo == 0 && ::fsync(fd) != 0) codigo = errno;
        }
    }
    ::close(t);
    if (!nombre.isEmpty()) ::unlink(nombre.constData());
    return codigo;
}

// Un archivo más largo que lo nuevo que ya lo tiene escrito pero no se pudo cortar: tras lo nuevo quedan bytes de
// antes (o ceros), y el mensaje lo dice.
[[noreturn]] void ErrorSinCortar(const QString& ruta, int codigo) {
    throw EWriteError(
        QStringLiteral("Error writing file \"%1\". Tiene ya el contenido nuevo, pero no se pudo acortar: %2")
            .arg(ruta, ErrorDelSistema(codigo)));
}

// Quien no puede devolver la fecha al archivo no puede dejar que una reserva sin sitio la cambie: sin sitio libre
// para lo que el largo nuevo pide además de lo que el archivo ya ocupa, ENOSPC antes de tocarlo; si no, 0.
int SitioSinTocar(int fd, const struct stat& st, off_t n) {
    struct statvfs sv {};
    if (::fstatvfs(fd, &sv) != 0) return errno;
    const auto bloque = static_cast<unsigned long long>(std::max<unsigned long>(sv.f_frsize, 1));
    const unsigned long long pide = (static_cast<unsigned long long>(n) + bloque - 1) / bloque * bloque;
    const unsigned long long ocupa = static_cast<unsigned long long>(st.st_blocks) * 512;
    return pide > ocupa && static_cast<unsigned long long>(sv.f_bavail) * bloque < pide - ocupa ? ENOSPC : 0;
}

// Escribe sobre el mismo archivo comprobado, sin seguir enlaces ni esperar: antes de tocar un byte se comprueba el
// límite de tamaño y se reserva el largo nuevo entero, huecos y bloques compartidos incluidos (sin sitio, el archivo
// queda como estaba); después se escribe, se corta al largo nuevo y se lleva al disco, con las señales de cerrar el
// programa en espera. Donde se copia al escribir, se pone por un clon si se puede.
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
        const int codigo = PonerPorClon(d.carpeta, fd, st, sf, datos, tocado);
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
    if (const int codigo = Reservar(fd, st, sf, n)) {
        // Lo que la reserva alargó se devuelve; el error que se da es el de la reserva.
        if (n > st.st_size) {
            [[maybe_unused]] const int devuelto = ::ftruncate(fd, st.st_size);
        }
        rechazo(codigo);
    }
    const SenalesEnEspera espera;
    // Sin O_APPEND y en la posición 0: se escribe desde el principio.
    if (!EscribirTodo(fd, datos)) fallo(errno, false);
    if (const int codigo = Cortar(fd, n)) sinCortar(codigo);
    if (::fsync(fd) != 0) fallo(errno, false);
    if (::close(fd) != 0) ErrorEscribir(ruta, errno);
}

// Un guardado que elige la persona escribe el archivo que nombra su ruta, resuelta por el núcleo. Sólo sobre un
// archivo normal que la persona puede escribir (con sus ids efectivos) o un nombre nuevo: un dispositivo, una
// tubería (abrirla para escribir esperaría a un lector) o una carpeta se rechazan sin abrirlos. Se reemplaza por
// un temporal renombrado si así conserva dueño, grupo, permisos, atributos y nombres; si no (otros nombres del
// mismo archivo, otro dueño, un atributo que no se puede copiar, una carpeta donde no se pueden crear archivos, un
// archivo montado sobre el nombre), se escribe en su sitio.
void EscribirFuera(const QString& ruta, const QByteArray& datos) {
    const Destino d = Resolver(ruta);
    BorrarTemporalesHuerfanos(d.carpeta);
    if (!d.existe) {
        // U+FFFD es lo que queda de un nombre que no era UTF-8 (el diálogo lo da así): crearlo sería otro archivo.
        if (ruta.contains(QChar::ReplacementCharacter)) NombreInexacto(ruta);
        EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, 0666, false, nullptr);
        return;
    }
    if (S_ISDIR(d.st.st_mode)) ErrorCrear(ruta, EISDIR);
    if (!S_ISREG(d.st.st_mode))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". No es un archivo normal").arg(ruta));
    if (::faccessat(AT_FDCWD, d.archivo.constData(), W_OK, AT_EACCESS) != 0) ErrorCrear(ruta, errno);
    Anterior anterior{d.st, {}};
    if (d.st.st_nlink > 1 || !LeerAtributos(d.archivo, anterior.atributos) ||
        !EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, d.st.st_mode & 07777, true, &anterior))
        EscribirEnSuSitio(d, ruta, datos);
}
}  // namespace

QString MotivoCarpetaNoPrivada(const EstadoCarpeta& e, unsigned usuario) {
    if (e.esEnlace) return QStringLiteral("es un enlace");
    if (!e.esCarpeta) return QStringLiteral("no es una carpeta");
    if (e.dueno != usuario) return QStringLiteral("pertenece a otro usuario");
    if ((e.modo & 077) != 0) return QStringLiteral("otros usuarios tienen acceso a ella");
    return QString();
}

QString CarpetaTemporalPrivada() {
    const unsigned usuario = ::getuid();
    const QString xdg = SinSeparadorFinal(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    EstadoCarpeta e;
    if (xdg.startsWith(QLatin1Char('/')) && Lstat(xdg, e) && MotivoCarpetaNoPrivada(e, usuario).isEmpty())
        return xdg + QStringLiteral("/tolvan/");
    return SinSeparadorFinal(QDir::tempPath()) + QStringLiteral("/tolvan-%1/").arg(usuario);
}

void AsegurarCarpetaPrivada(const QString& carpeta, const QString& archivo) {
    const QString sin = SinSeparadorFinal(carpeta);
    const QByteArray nativa = QFile::encodeName(sin);
    EstadoCarpeta e;
    if (!Lstat(sin, e)) {
        if (errno != ENOENT) ErrorCrear(archivo, errno);
        // Primera vez: se crea privada. Si otro la creó entretanto, se comprueba la suya.
        if (::mkdir(nativa.constData(), 0700) != 0 && errno != EEXIST) ErrorCrear(archivo, errno);
        if (!Lstat(sin, e)) ErrorCrear(archivo, errno);
    }
    const QString motivo = MotivoCarpetaNoPrivada(e, ::getuid());
    if (!motivo.isEmpty())
        throw EInOutError(QStringLiteral("No se escribe nada en la carpeta temporal \"%1\": %2").arg(carpeta, motivo));
}

static int ClonarTramoDelNucleo(int destino, int origen, long long desde, long long largo, long long hacia) {
    file_clone_range clon{};
    clon.src_fd = origen;
    clon.src_offset = __u64(desde);
    clon.src_length = __u64(largo);
    clon.dest_offset = __u64(hacia);
    return ::ioctl(destino, FICLONERANGE, &clon);
}

FuncionClonarTramo ClonarTramo = ClonarTramoDelNucleo;

void EscribirArchivo(const QString& ruta, const QByteArray& datos) {
    const QString carpeta = SO().Archivos().CarpetaTemporal();
    const bool enTemporal = ruta.startsWith(carpeta) && !ruta.mid(carpeta.size()).contains(QLatin1Char('/'));
    if (enTemporal) {
        AsegurarCarpetaPrivada(carpeta, ruta);
        const QByteArray nativa = QFile::encodeName(SinSeparadorFinal(carpeta));
        BorrarTemporalesHuerfanos(nativa);
        EscribirRenombrando(nativa, ruta, QFile::encodeName(ruta), datos, 0600, true, nullptr);
    } else {
        EscribirFuera(ruta, datos);
    }
    SO().Archivos().ArchivoEscrito(ruta);
}
