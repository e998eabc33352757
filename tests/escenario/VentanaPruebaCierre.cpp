// Ventana de los casos del propio conductor (no es del programa): anota al cerrarse y al destruirse, como una
// ventana con OnClose y OnDestroy que llaman al sistema, para probar que eso también se lee al terminar un guion.
#include "Formularios.h"
#include "Windows.h"

namespace {

class TFormPruebaCierre : public TForm {
public:
    explicit TFormPruebaCierre(TComponent* duenio) : TForm(duenio) {
        SetCaption(QStringLiteral("Prueba de cierre"));
        OnClose = [this](TObject*, TCloseAction&) {
            MessageBoxW(Handle(), QStringLiteral("Se cierra"), QStringLiteral("Cierre"), MB_OK);
        };
        OnDestroy = [](TObject*) { Sleep(7); };
    }
};
REGISTRAR_VENTANA(TFormPruebaCierre);

}  // namespace
