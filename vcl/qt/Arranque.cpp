#include "../Arranque.h"
#include "../Graphics.h"
#include "../Numeros.h"
#include "../Sistema.h"
#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

ArranqueQt::ArranqueQt(int& argc, char** argv) {
    // Leer la configuración de fuentes del sistema (decenas de archivos XML) cuesta tanto como crear la aplicación
    // y la primera etiqueta la necesita: se lee en paralelo mientras se abre la conexión con el servidor gráfico.
    std::thread fuentes([] { FcInit(); });
    app_ = std::make_unique<QApplication>(argc, argv);
    fuentes.join();
    InstalarSustitucionesDeFuentes();
    FormatSettings().DecimalSeparator = SO().Regional().SeparadorDecimal();
    FormatSettings().ThousandSeparator =
        FormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

ArranqueQt::~ArranqueQt() = default;
