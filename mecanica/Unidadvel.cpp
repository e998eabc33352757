/*
 * Registers the velocity window on the shared converter base from TablaVel. The published list
 * adds the button, two labels, this class's own Edit1 key-press handler and the inherited
 * MarcarConTecla for key-down. The constructor loads the definition with that list and then links
 * the edits.
 */
#include "Unidadvel.h"
#include "fields/VentanaConversora.h"
#include "Dialogs.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormVel);

const ListaPublicada& TFormVel::Publicados() {
    using Clase = TFormVel;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormVel")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .MANEJADOR(Edit1KeyPress)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla),
                                                    TablaVel());
    return t;
}

TFormVel::TFormVel(TComponent* Owner) : TFormConversor(Owner, TablaVel()) {
    CargarDefinicion(this, QStringLiteral("Unidadvel.dfm"), Publicados());
    EnlazarEdits();
}

// La tecla sólo se filtra; el edit lo marca el KeyDown.
void TFormVel::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    try {
        FiltrarTeclaConversor(Sender, Key);
    } catch (...) {
        // Any exception thrown while filtering is reported here, quoting the text of the slot the
        // engine has active; nothing is cleared.
        ShowMessage(Motor.Activa()->TextoRanura() + QStringLiteral("\nno es un número válido."));
    }
}
