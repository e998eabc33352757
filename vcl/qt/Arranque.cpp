#include "../Arranque.h"
#include "../Graphics.h"
#include "../Numeros.h"
#include "../Sistema.h"
#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <fontconfig/fontconfig.h>
#include <thread>

ArranqueQt::ArranqueQt(int& argc, char** argv) {
    // Leer la configuración de fuentes del sistema (decenas de archivos XML) cuesta tanto como crear la aplicación
    // y la primera etiqueta la necesita: se lee en paralelo mientras se abre la conexión con el servidor gráfico.
    std::thread fuentes([] { FcInit(); });
    app_ = std::make_unique<QApplication>(argc, argv);
    fuentes.join();
    InstalarSustitucionesDeFuentes();
    // Lo que la primera ventana pedirá al poner sus textos se prepara en otro hilo mientras se construye: el bus de
    // sesión, al que se conecta la accesibilidad con el primer texto, y la base de fuentes con la de la aplicación.
    preparacion_ = std::thread([] {
        QDBusConnection::sessionBus();
        QFontMetrics(QGuiApplication::font()).height();
    });
    FormatSettings().DecimalSeparator = SO().Regional().SeparadorDecimal();
    FormatSettings().ThousandSeparator =
        FormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

ArranqueQt::~ArranqueQt() {
    if (preparacion_.joinable()) preparacion_.join();
}
