#include "CarpetaPrivada.h"
#include "Sistema.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// El límite de tamaño de archivo del proceso: pasarlo escribiendo lo cortaría a medias (y mataría el proceso con
// SIGXFSZ), así que se comprueba antes de tocar nada.
void ComprobarLimite(qsizetype largo, const QString& ruta) {
    rlimit limite{};
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY && rlim_t(largo) > limite.rlim_cur)
        ErrorEscribir(ruta, EFBIG);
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

// Archivo nuevo en 'carpeta' (O_EXCL, sin seguir enlaces): se escribe entero, se lleva al disco y sólo entonces se
// renombra sobre 'final', y se lleva al disco la carpeta. Un fallo borra el temporal y deja el archivo anterior como
// estaba. 'modo': los permisos que tendrá. Con 'anterior' (el archivo que se reemplaza), el temporal toma su dueño,
// su grupo y sus atributos; si no puede, o la carpeta no deja crear o renombrar el temporal, devuelve false sin
// dejar nada.
bool EscribirRenombrando(const QByteArray& carpeta, const QString& ruta, const QByteArray& final,
                         const QByteArray& datos, mode_t modo, const Anterior* anterior) {
    ComprobarLimite(datos.size(), ruta);
    QByteArray plantilla = carpeta + "/.tolvan-XXXXXX";
    const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
    if (fd < 0) {
        if (anterior && SoloEnSuSitio(errno)) return false;
        ErrorCrear(ruta, errno);
    }
    const auto descartar = [&] {
        ::close(fd);
        ::unlink(plantilla.constData());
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
    if (::fchmod(fd, modo) != 0) fallo(errno, true);
    if (!EscribirTodo(fd, datos) || ::fsync(fd) != 0) fallo(errno, false);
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

// Máscara de creación del proceso, sin cambiarla (Linux la da en /proc desde 4.7).
mode_t MascaraDelProceso() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& linea : f.readAll().split('\n')) {
            if (!linea.startsWith("Umask:")) continue;
            bool ok = false;
            const uint m = linea.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return mode_t(m);
        }
    }
    return 022;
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

// Reserva en el disco los bytes [0, n) sin cambiar ninguno de los que ya tiene el archivo: fallocate y, donde el
// sistema de archivos no lo tiene, un cero en cada bloque de cada hueco y del tramo nuevo (un hueco se lee como
// ceros; no hace falta leer el archivo, que puede no dejarse leer). 0 o el error.
int Reservar(int fd, const struct stat& st, off_t n) {
    if (n == 0 || ::fallocate(fd, 0, 0, n) == 0) return 0;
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

// Escribe sobre el mismo archivo comprobado, sin seguir enlaces ni esperar: antes de tocar un byte se comprueba el
// límite de tamaño y se reserva el largo nuevo entero, huecos incluidos (sin sitio, el archivo queda como estaba);
// después se escribe, se corta al largo nuevo y se lleva al disco.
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
    if (const int codigo = Reservar(fd, st, off_t(datos.size()))) {
        // Lo que la reserva alargó se devuelve; el error que se da es el de la reserva.
        [[maybe_unused]] const int devuelto = ::ftruncate(fd, st.st_size);
        fallo(codigo, false);
    }
    // Sin O_APPEND y en la posición 0: se escribe desde el principio.
    if (!EscribirTodo(fd, datos)) fallo(errno, false);
    if (::ftruncate(fd, off_t(datos.size())) != 0 || ::fsync(fd) != 0) fallo(errno, false);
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
    if (!d.existe) {
        // U+FFFD es lo que queda de un nombre que no era UTF-8 (el diálogo lo da así): crearlo sería otro archivo.
        if (ruta.contains(QChar::ReplacementCharacter)) NombreInexacto(ruta);
        EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, 0666 & ~MascaraDelProceso(), nullptr);
        return;
    }
    if (S_ISDIR(d.st.st_mode)) ErrorCrear(ruta, EISDIR);
    if (!S_ISREG(d.st.st_mode))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". No es un archivo normal").arg(ruta));
    if (::faccessat(AT_FDCWD, d.archivo.constData(), W_OK, AT_EACCESS) != 0) ErrorCrear(ruta, errno);
    Anterior anterior{d.st, {}};
    if (d.st.st_nlink > 1 || !LeerAtributos(d.archivo, anterior.atributos) ||
        !EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, d.st.st_mode & 07777, &anterior))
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

void EscribirArchivo(const QString& ruta, const QByteArray& datos) {
    const QString carpeta = SO().Archivos().CarpetaTemporal();
    const bool enTemporal = ruta.startsWith(carpeta) && !ruta.mid(carpeta.size()).contains(QLatin1Char('/'));
    if (enTemporal) {
        AsegurarCarpetaPrivada(carpeta, ruta);
        EscribirRenombrando(QFile::encodeName(SinSeparadorFinal(carpeta)), ruta, QFile::encodeName(ruta), datos, 0600,
                            nullptr);
    } else {
        EscribirFuera(ruta, datos);
    }
    SO().Archivos().ArchivoEscrito(ruta);
}
