#include "../Arranque.h"
#include "../Graphics.h"
#include "../Numeros.h"
#include "../Sistema.h"
#include "BarraDeTareas.h"
#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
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

// Textos de los diálogos estándar de Qt que el catálogo qtbase_es de Debian 12 (Qt 6.4) no traduce, con el contexto
// y el original exactos con que los pide Qt (leídos del catálogo instalado y del código de Qt 6.4).
struct TextoQt {
    const char* contexto;
    const char* original;
    const char* espanol;
};
constexpr TextoQt kTextosQt[] = {
    // La columna «Tipo» de los diálogos de archivos (y el completado del nombre de archivo del de imprimir).
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    // Las pestañas «Copias» y «Opciones» del diálogo de imprimir.
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un guion. "
     "Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "Desactivada"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernado por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernado por el lado corto"},
    // Los avisos del diálogo de imprimir.
    {"QPrintDialog", "Invalid Pages Definition", "Páginas no válidas"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
     "make sure ranges do not intersect with each other.",
     "%1 no sigue la sintaxis correcta. Separe las páginas y los intervalos con «,», indique los intervalos con «-» "
     "y compruebe que no se solapan."},
    {"QPrintDialog", "Duplex Settings Conflicts", "Conflictos en la impresión a doble cara"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Hay conflictos en las opciones de impresión a doble cara. ¿Desea corregirlos?"},
    // Las propiedades de la impresora.
    {"QPrintPropertiesWidget", "Advanced", "Avanzadas"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Hay conflictos en algunas opciones. Corríjalos, por favor."},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Conflictos en la configuración de página"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Hay conflictos en las opciones de configuración de página. ¿Desea corregirlos?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflictos en las opciones avanzadas"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Hay conflictos en algunas opciones avanzadas. ¿Desea corregirlos?"},
};

// Responde sólo a los textos de la tabla (con cualquier aclaración: Qt pide "Folder" con "All other platforms");
// para lo demás devuelve un texto nulo y Qt sigue buscando en el catálogo instalado antes.
class TextosQtQueFaltan : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* original, const char*, int) const override {
        if (!contexto || !original) return QString();
        for (const TextoQt& t : kTextosQt)
            if (qstrcmp(t.contexto, contexto) == 0 && qstrcmp(t.original, original) == 0)
                return QString::fromUtf8(t.espanol);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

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

QTranslator* InstalarTextosQtQueFaltan() {
    auto* traductor = new TextosQtQueFaltan(QCoreApplication::instance());
    QCoreApplication::installTranslator(traductor);
    return traductor;
}

ArranqueQt::ArranqueQt(int& argc, char** argv) {
    // Pasar el límite de tamaño de archivo no mata el proceso: la escritura falla (EFBIG) y el guardado lo dice.
    std::signal(SIGXFSZ, SIG_IGN);
    // Leer la configuración de fuentes del sistema (decenas de archivos XML) cuesta tanto como crear la aplicación
    // y la primera ventana la necesita: se lee en paralelo mientras se abre la conexión con el servidor gráfico.
    std::thread fuentes([] { FcInit(); });
    app_ = std::make_unique<QApplication>(argc, argv);
    // El icono del programa, el de su ventana principal: lo llevan todas sus ventanas y cajas.
    if (QFile icono(QStringLiteral(":/forms/UnidadPresentacion_Icono.ico")); icono.open(QIODevice::ReadOnly))
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(LeerIco(icono.readAll()))));
    // Sólo la principal tiene entrada en la barra de tareas: ni las demás ventanas ni los diálogos ni las cajas.
    InstalarVentanasSinEntradaEnLaBarra();
    InstalarTraduccionQt();
    InstalarTextosQtQueFaltan();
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
