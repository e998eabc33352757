#include "Unidadtiempo.h"
#include "fields/VentanaConversora.h"
#include "Dialogs.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormTiempo);

const ListaPublicada& TFormTiempo::Publicados() {
    using Clase = TFormTiempo;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormTiempo")
                                                        .CAMPO(Panel2)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla),
                                                    TablaTiempo());
    return t;
}

TFormTiempo::TFormTiempo(TComponent* Owner) : TFormConversor(Owner, TablaTiempo()) {
    CargarDefinicion(this, QStringLiteral("Unidadtiempo.dfm"), Publicados());
    EnlazarEdits();
    // El separador se guarda una sola vez, al crear la ventana.
    Motor.GuardarSeparador(LeerSeparadorDecimal());
}
