#include "../Arranque.h"
#include "../Graphics.h"
#include "../Numeros.h"
#include "../Sistema.h"
#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <thread>

QTranslator* InstalarTraduccionQt() {
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traductor))
        return traductor;
    delete traductor;
    return nullptr;
}

namespace {

// ¿Hay un bus de sesión al que conectarse sin lanzar uno? Su dirección en el entorno, o el del usuario en
// $XDG_RUNTIME_DIR/bus (la biblioteca de D-Bus lo busca ahí).
bool HayBusDeSesion() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString carpeta = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    return !carpeta.isEmpty() && ::stat(QFile::encodeName(carpeta + QStringLiteral("/bus")).constData(), &st) == 0 &&
           S_ISSOCK(st.st_mode);
}

// Sin bus, la biblioteca de D-Bus lanzaría uno (fork de dbus-launch) desde el hilo de conexiones de Qt la primera
// vez que alguien lo pide (la accesibilidad, al mostrar la primera ventana), mientras otros hilos pueden tener
// tomado un cerrojo del que dependa el hijo. Se pide aquí, una vez, con una dirección que no lleva a ninguno y no
// lanza nada: Qt y D-Bus recuerdan la conexión fallida y nadie vuelve a intentarlo. Los programas que se arranquen
// después heredan el entorno sin cambios.
void RenunciarAlBusDeSesion() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "tolvan-sin-bus:");
    QDBusConnection::sessionBus();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace

ArranqueQt::ArranqueQt(int& argc, char** argv) {
    // Pasar el límite de tamaño de archivo no mata el proceso: la escritura falla (EFBIG) y el guardado lo dice.
    std::signal(SIGXFSZ, SIG_IGN);
    // Leer la configuración de fuentes del sistema (decenas de archivos XML) cuesta tanto como crear la aplicación
    // y la primera ventana la necesita: se lee en paralelo mientras se abre la conexión con el servidor gráfico.
    std::thread fuentes([] { FcInit(); });
    app_ = std::make_unique<QApplication>(argc, argv);
    InstalarTraduccionQt();
    fuentes.join();
    InstalarSustitucionesDeFuentes();
    // Lo que la primera ventana pedirá se prepara en otro hilo mientras se construye, en el orden en que lo pide: el
    // bus de sesión (la accesibilidad se conecta a él con el primer texto), los complementos de imagen (el estilo
    // carga sus iconos al crear la barra de menú) y la base de fuentes con la de la aplicación (el alto de la barra).
    const bool hayBus = HayBusDeSesion();
    if (!hayBus) RenunciarAlBusDeSesion();
    preparacion_ = std::thread([hayBus] {
        if (hayBus) QDBusConnection::sessionBus();
        QImageReader::supportedImageFormats();
        QFontMetrics(QGuiApplication::font()).height();
    });
    FormatSettings().DecimalSeparator = SO().Regional().SeparadorDecimal();
    FormatSettings().ThousandSeparator =
        FormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

ArranqueQt::~ArranqueQt() {
    if (preparacion_.joinable()) preparacion_.join();
}
