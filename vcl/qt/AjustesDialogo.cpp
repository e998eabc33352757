#include "AjustesDialogo.h"
#include "../CarpetaPrivada.h"
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Si escribir en 'carpeta' (absoluta) deja todo lo nuevo dentro de carpetas de 'usuario': ella, o la más cercana de
// su camino que existe, es una carpeta suya.
bool EsDe(const QString& carpeta, uid_t usuario) {
    if (!carpeta.startsWith(QLatin1Char('/'))) return false;
    QByteArray ruta = QFile::encodeName(carpeta);
    for (;;) {
        struct stat st {};
        if (::stat(ruta.constData(), &st) == 0) return S_ISDIR(st.st_mode) && st.st_uid == usuario;
        if (errno != ENOENT) return false;
        while (ruta.size() > 1 && ruta.endsWith('/')) ruta.chop(1);
        ruta.truncate(qMax(ruta.lastIndexOf('/'), qsizetype(1)));
    }
}

}  // namespace

QString CarpetaDeAjustesDelDialogo() {
    const QString deQt = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (EsDe(deQt, ::geteuid())) return deQt;
    const QString privada = CarpetaTemporalPrivada();
    try {
        AsegurarCarpetaPrivada(privada, privada + QStringLiteral("QtProject.conf"));
    } catch (const Exception&) {
        return QString();
    }
    return privada;
}

void FijarCarpetaDeAjustesDelDialogo() {
    QString carpeta = CarpetaDeAjustesDelDialogo();
    // Bajo un archivo, Qt no puede crear ni leer nada, y calla.
    if (carpeta.isEmpty()) carpeta = QStringLiteral("/dev/null");
    for (const QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(formato, QSettings::UserScope, carpeta);
}
