#include "U_caudal.h"
#include "fields/VentanaConversora.h"
#include "Dialogs.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormCaudal);

const ListaPublicada& TFormCaudal::Publicados() {
    using Clase = TFormCaudal;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormCaudal")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .CAMPO(Label14)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaCaudal(), "Edit2Change");
    return t;
}

TFormCaudal::TFormCaudal(TComponent* Owner) : TFormConversor(Owner, TablaCaudal()) {
    CargarDefinicion(this, QStringLiteral("U_caudal.dfm"), Publicados());
    EnlazarEdits();
}
