/*
 * Chooses the folder for temporary files and checks that it is private. CarpetaTemporalPrivada
 * only builds a path, so AsegurarCarpetaPrivada has to run before anything is written. If the
 * folder is missing, AsegurarCarpetaPrivada creates it with mode 0700. Both functions judge the
 * result with MotivoCarpetaNoPrivada, which uses only the fields that Lstat fills.
 */
#include "CarpetaPrivada.h"
#include "GuardadoInterno.h"
#include <QDir>
#include <QFile>
#include <cerrno>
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
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type, so the 077
    // test sees only the group and other bits.
    e.modo = st.st_mode & 07777;
    return true;
}

QString SinSeparadorFinal(QString s) {
    while (s.size() > 1 && s.endsWith(QLatin1Char('/'))) s.chop(1);
    return s;
}
}  // namespace

using guardado::ErrorCrear;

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
    // An unset or relative XDG_RUNTIME_DIR does not start with '/', so the fallback under the
    // common temporary folder is used.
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
        // After creating the folder, or after finding that another process created it, the folder
        // is read again so the check below sees its real state.
        if (!Lstat(sin, e)) ErrorCrear(archivo, errno);
    }
    const QString motivo = MotivoCarpetaNoPrivada(e, ::getuid());
    if (!motivo.isEmpty())
        throw EInOutError(QStringLiteral("No se escribe nada en la carpeta temporal \"%1\": %2").arg(carpeta, motivo));
}
