#include "Arranque.h"
#include "Graphics.h"
#include "Numeros.h"
#include "Sistema.h"
#include <QApplication>

ArranqueQt::ArranqueQt(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
    InstalarSustitucionesDeFuentes();
    FormatSettings().DecimalSeparator = SO().Regional().SeparadorDecimal();
    FormatSettings().ThousandSeparator =
        FormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

ArranqueQt::~ArranqueQt() = default;
