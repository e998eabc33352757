#include "U_iluminacion.h"
#include "fields/VentanaConversora.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFIlum);

const ListaPublicada& TFIlum::Publicados() {
    using Clase = TFIlum;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFIlum")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Panel1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaIlum(), "Edit2Change");
    return t;
}

TFIlum::TFIlum(TComponent* Owner) : TFormConversor(Owner, TablaIlum()) {
    CargarDefinicion(this, QStringLiteral("U_iluminacion.dfm"), Publicados());
    EnlazarEdits();
}
