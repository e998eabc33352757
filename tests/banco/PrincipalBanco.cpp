// Arranque común de los bancos: carpetas propias, Qt sin pantalla, la costura que anota y la coma como separador
// decimal.
#include "CarpetasPropias.h"
#include "Forms.h"
#include "Numeros.h"
#include "SistemaRegistro.h"
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const CarpetasPropias carpetas;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstalarRegistro();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    Application = new TApplication;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Application;
    return 0;
}
