// Punto de entrada de Tolvan.
#include "Forms.h"
#include "Graphics.h"
#include "Numeros.h"
#include "Sistema.h"
#include "UnidadPresentacion.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstalarSustitucionesDeFuentes();
    FormatSettings().DecimalSeparator = SO().SeparadorDecimal();
    FormatSettings().ThousandSeparator = FormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    Application = new TApplication;
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->Title = QStringLiteral("Tolvan - conversor de unidades");
        TFormPrincipal* FormPrincipal = nullptr;
        Application->CreateForm(FormPrincipal);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        try {
            throw Exception(QString());
        } catch (const Exception& e) {
            Application->ShowException(&e);
        }
    }
    delete Application;
    Application = nullptr;
    return 0;
}
