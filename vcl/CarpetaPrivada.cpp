#include "CarpetaPrivada.h"
#include "Sistema.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

// Archivo nuevo junto al final (O_EXCL, sin seguir enlaces): se escribe entero, se lleva al disco y sólo entonces
// se renombra sobre el final. Un fallo borra el temporal y deja el archivo anterior como estaba. 'modo' < 0: los
// permisos 0600 de mkostemp; si no, los dados (0666 menos la máscara para un archivo nuevo).
void EscribirRenombrando(const QString& carpeta, const QString& ruta, const QString& final, const QByteArray& datos,
                         int modo) {
    QByteArray plantilla = QFile::encodeName(carpeta + QStringLiteral(".tolvan-XXXXXX"));
    const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
    if (fd < 0) ErrorCrear(ruta, errno);
    const auto fallo = [&](int codigo, bool crear) {
        ::close(fd);
        ::unlink(plantilla.constData());
        if (crear) ErrorCrear(ruta, codigo);
        ErrorEscribir(ruta, codigo);
    };
    if (modo >= 0 && ::fchmod(fd, mode_t(modo)) != 0) fallo(errno, true);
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
        ErrorCrear(ruta, codigo);
    }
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

// Lo que dice un enlace, como ruta absoluta (uno relativo cuenta desde su carpeta).
QString DestinoDelEnlace(const QString& enlace, const QString& ruta) {
    QByteArray destino(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(QFile::encodeName(enlace).constData(), destino.data(), size_t(destino.size()));
    if (n < 0) ErrorCrear(ruta, errno);
    if (n >= destino.size()) ErrorCrear(ruta, ENAMETOOLONG);
    const QString d = QFile::decodeName(destino.left(n));
    return d.startsWith(QLatin1Char('/')) ? d : QFileInfo(enlace).absolutePath() + QLatin1Char('/') + d;
}

// Un guardado que elige la persona: un enlace se sigue hasta su destino (que se reemplaza en su carpeta); sólo
// se escribe sobre un archivo normal o un nombre nuevo. Un dispositivo, una tubería (abrirla para escribir
// esperaría a un lector) o una carpeta se rechazan sin tocarlos.
void EscribirFuera(const QString& ruta, const QByteArray& datos) {
    QString final = ruta;
    for (int saltos = 0;; ++saltos) {
        struct stat st {};
        if (::lstat(QFile::encodeName(final).constData(), &st) != 0) {
            if (errno != ENOENT) ErrorCrear(ruta, errno);
            const QFileInfo fi(final);
            EscribirRenombrando(fi.absolutePath() + QLatin1Char('/'), ruta, final, datos,
                                int(0666 & ~MascaraDelProceso()));
            return;
        }
        if (S_ISLNK(st.st_mode)) {
            if (saltos >= 40) ErrorCrear(ruta, ELOOP);
            final = DestinoDelEnlace(final, ruta);
            continue;
        }
        if (S_ISDIR(st.st_mode)) ErrorCrear(ruta, EISDIR);
        if (!S_ISREG(st.st_mode))
            throw EFCreateError(QStringLiteral("Cannot create file \"%1\". No es un archivo normal").arg(ruta));
        const QFileInfo fi(final);
        EscribirRenombrando(fi.absolutePath() + QLatin1Char('/'), ruta, final, datos, int(st.st_mode & 07777));
        return;
    }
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
        EscribirRenombrando(carpeta, ruta, ruta, datos, -1);
    } else {
        EscribirFuera(ruta, datos);
    }
    SO().Archivos().ArchivoEscrito(ruta);
}
