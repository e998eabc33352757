#include "../Arranque.h"
#include "../Graphics.h"
#include "../Numeros.h"
#include "../Sistema.h"
#include <QApplication>
#include <QDBusConnection>
#include <QFontMetrics>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTranslator>
#include <fontconfig/fontconfig.h>
#include <thread>

QTranslator* InstalarTraduccionQt() {
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traductor))
        return traductor;
    delete traductor;
    return nullptr;
}

ArranqueQt::ArranqueQt(int& argc, char** argv) {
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
    preparacion_ = std::thread([] {
        QDBusConnection::sessionBus();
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
