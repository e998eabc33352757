// Arranque común de las pruebas unitarias: carpetas propias, aplicación Qt sin pantalla y costura de registro.
#include "Entorno.h"
#include "CarpetasPropias.h"
#include "SalidaPruebas.h"
#include "qt/BarraDeTareas.h"
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

SistemaRegistro* EntornoPruebas::registro = nullptr;

namespace {

// Lo que una prueba deja anotado en la costura y no lee es un fallo suyo: se da por fallida.
void ExigirRegistroLeido(const char* momento) {
    if (!EntornoPruebas::registro || EntornoPruebas::registro->registro.isEmpty()) return;
    const QStringList sinLeer = EntornoPruebas::registro->Tomar();
    ADD_FAILURE() << "Registro sin leer " << momento << ":\n  " << sinLeer.join(QLatin1String("\n  ")).toStdString();
}

// Cada prueba deja los controles vivos como los encontró: lo que queda es una fuga de la prueba o del programa.
class Vigilante : public ::testing::EmptyTestEventListener {
    qsizetype controles_ = 0;

    static qsizetype ControlesVivos() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::allWidgets().size();
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        EntornoPruebas::Reiniciar();
        controles_ = ControlesVivos();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        ExigirRegistroLeido("al terminar");
        const qsizetype vivos = ControlesVivos();
        if (vivos != controles_)
            ADD_FAILURE() << "Controles vivos al empezar: " << controles_ << "; al terminar: " << vivos;
    }
};

}  // namespace

void EntornoPruebas::Reiniciar() {
    ExigirRegistroLeido("al reiniciar la costura");
    registro = InstalarRegistro();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

int main(int argc, char** argv) {
    const CarpetasPropias carpetas;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstalarSustitucionesDeFuentes();
    InstalarVentanasSinEntradaEnLaBarra();
    EntornoPruebas::Reiniciar();
    Application = new TApplication;
    Application->Title = QStringLiteral("Tolvan - conversor de unidades");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Vigilante);
    const int r = RUN_ALL_TESTS();
    delete Application;
    Application = nullptr;
    return SalidaDePruebas(r);
}
