#include "CarpetaPrivada.h"
#include "Sistema.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
void CarpetaAlDisco(const QString& carpeta, const QString& ruta) {
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int r = ::fsync(fd);
    const int codigo = errno;
    ::close(fd);
    if (r != 0 && codigo != EINVAL && codigo != EROFS) ErrorEscribir(ruta, codigo);
}

// Errores de la carpeta que no dejan crear o renombrar un temporal junto al archivo, pero sí escribirlo en su sitio.
bool SoloEnSuSitio(int codigo) { return codigo == EACCES || codigo == EPERM || codigo == EROFS || codigo == EXDEV; }

// Archivo nuevo en 'carpeta' (O_EXCL, sin seguir enlaces): se escribe entero, se lleva al disco y sólo entonces se
// renombra sobre 'final', y se lleva al disco la carpeta. Un fallo borra el temporal y deja el archivo anterior como
// estaba. 'modo': los permisos que tendrá. Con 'anterior' (el archivo que se reemplaza), el temporal toma su dueño
// y su grupo; si no puede, o la carpeta no deja crear o renombrar el temporal, devuelve false sin dejar nada.
bool EscribirRenombrando(const QString& carpeta, const QString& ruta, const QString& final, const QByteArray& datos,
                         mode_t modo, const struct stat* anterior) {
    QByteArray plantilla = QFile::encodeName(carpeta + QStringLiteral("/.tolvan-XXXXXX"));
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
        const uid_t dueno = st.st_uid == anterior->st_uid ? uid_t(-1) : anterior->st_uid;
        const gid_t grupo = st.st_gid == anterior->st_gid ? gid_t(-1) : anterior->st_gid;
        if ((dueno != uid_t(-1) || grupo != gid_t(-1)) && ::fchown(fd, dueno, grupo) != 0) {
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
    if (::rename(plantilla.constData(), QFile::encodeName(final).constData()) != 0) {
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
// enlace del final se sigue desde la carpeta real en la que está, como hace el núcleo con "..".
struct Destino {
    QString carpeta;  // real, sin separador final
    QString archivo;  // la carpeta real y el último nombre
    bool existe = false;
    struct stat st {};
};

QString CarpetaReal(const QString& carpeta, const QString& ruta) {
    char* real = ::realpath(QFile::encodeName(carpeta).constData(), nullptr);
    if (!real) ErrorCrear(ruta, errno);
    const QString r = QFile::decodeName(real);
    std::free(real);
    return r;
}

QString LeerEnlace(const QString& enlace, const QString& ruta) {
    QByteArray destino(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(QFile::encodeName(enlace).constData(), destino.data(), size_t(destino.size()));
    if (n < 0) ErrorCrear(ruta, errno);
    if (n >= destino.size()) ErrorCrear(ruta, ENAMETOOLONG);
    return QFile::decodeName(destino.left(n));
}

Destino Resolver(const QString& ruta) {
    QString actual = ruta;
    for (int saltos = 0; saltos <= 40; ++saltos) {
        const qsizetype barra = actual.lastIndexOf(QLatin1Char('/'));
        const QString carpeta = barra < 0 ? QStringLiteral(".") : barra == 0 ? QStringLiteral("/") : actual.left(barra);
        Destino d;
        d.carpeta = CarpetaReal(carpeta, ruta);
        const QString base = d.carpeta == QLatin1String("/") ? QString() : d.carpeta;
        d.archivo = base + QLatin1Char('/') + actual.mid(barra + 1);
        if (::lstat(QFile::encodeName(d.archivo).constData(), &d.st) != 0) {
            if (errno != ENOENT) ErrorCrear(ruta, errno);
            return d;
        }
        if (!S_ISLNK(d.st.st_mode)) {
            d.existe = true;
            return d;
        }
        const QString destino = LeerEnlace(d.archivo, ruta);
        actual = destino.startsWith(QLatin1Char('/')) ? destino : base + QLatin1Char('/') + destino;
    }
    ErrorCrear(ruta, ELOOP);
}

// Escribe sobre el mismo archivo comprobado, sin seguir enlaces ni esperar: se reserva antes el sitio (sin él, el
// archivo queda como estaba), se escribe, se corta al largo nuevo y se lleva al disco.
void EscribirEnSuSitio(const Destino& d, const QString& ruta, const QByteArray& datos) {
    const int fd =
        ::open(QFile::encodeName(d.archivo).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
    if (datos.size() > st.st_size && ::fallocate(fd, 0, 0, off_t(datos.size())) != 0 && errno != EOPNOTSUPP) {
        const int codigo = errno;
        // Lo reservado a medias se devuelve; el error que se da es el de la reserva.
        [[maybe_unused]] const int devuelto = ::ftruncate(fd, st.st_size);
        fallo(codigo, false);
    }
    // Recién abierto, sin O_APPEND: se escribe desde el principio.
    if (!EscribirTodo(fd, datos)) fallo(errno, false);
    if (::ftruncate(fd, off_t(datos.size())) != 0 || ::fsync(fd) != 0) fallo(errno, false);
    if (::close(fd) != 0) ErrorEscribir(ruta, errno);
}

// Un guardado que elige la persona escribe el archivo que nombra su ruta, resuelta por el núcleo. Sólo sobre un
// archivo normal que la persona puede escribir (con sus ids efectivos) o un nombre nuevo: un dispositivo, una
// tubería (abrirla para escribir esperaría a un lector) o una carpeta se rechazan sin abrirlos. Se reemplaza por
// un temporal renombrado si así conserva dueño, grupo, permisos y nombres; si no (otros nombres del mismo archivo,
// otro dueño, una carpeta donde no se pueden crear archivos), se escribe en su sitio.
void EscribirFuera(const QString& ruta, const QByteArray& datos) {
    const Destino d = Resolver(ruta);
    if (!d.existe) {
        EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, 0666 & ~MascaraDelProceso(), nullptr);
        return;
    }
    if (S_ISDIR(d.st.st_mode)) ErrorCrear(ruta, EISDIR);
    if (!S_ISREG(d.st.st_mode))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". No es un archivo normal").arg(ruta));
    if (::faccessat(AT_FDCWD, QFile::encodeName(d.archivo).constData(), W_OK, AT_EACCESS) != 0) ErrorCrear(ruta, errno);
    if (d.st.st_nlink > 1 || !EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, d.st.st_mode & 07777, &d.st))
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
        EscribirRenombrando(SinSeparadorFinal(carpeta), ruta, ruta, datos, 0600, nullptr);
    } else {
        EscribirFuera(ruta, datos);
    }
    SO().Archivos().ArchivoEscrito(ruta);
}
