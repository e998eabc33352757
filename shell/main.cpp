// Punto de entrada de Tolvan.
#include "Arranque.h"
#include "Forms.h"
#include "Formularios.h"
#include "UnidadPresentacion.h"

int main(int argc, char** argv) {
    // La definición de la ventana principal y sus imágenes se leen mientras se crea la aplicación.
    PrecargarDefinicion(QLatin1String(TFormPrincipal::kDefinicion));
    ArranqueQt qt(argc, argv);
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
