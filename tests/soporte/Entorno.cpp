// Arranque común de las pruebas unitarias: aplicación Qt sin pantalla y costura de registro.
#include "Entorno.h"
#include <QApplication>
#include <gtest/gtest.h>

SistemaRegistro* EntornoPruebas::registro = nullptr;

void EntornoPruebas::Reiniciar() {
    registro = InstalarRegistro();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstalarSustitucionesDeFuentes();
    EntornoPruebas::Reiniciar();
    Application = new TApplication;
    Application->Title = QStringLiteral("Tolvan - conversor de unidades");
    ::testing::InitGoogleTest(&argc, argv);
    const int r = RUN_ALL_TESTS();
    delete Application;
    Application = nullptr;
    return r;
}
