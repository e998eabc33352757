#include "UnidadMasa.h"

REGISTRAR_VENTANA(TFormMasa);

const ListaPublicada& TFormMasa::Publicados() {
    using Clase = TFormMasa;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormMasa")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label2)
                                                        .CAMPO(Label3)
                                                        .CAMPO(Label19)
                                                        .CAMPO(Label21)
                                                        .CAMPO(Label26)
                                                        .CAMPO(Label28)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla),
                                                    TablaMasa());
    return t;
}

TFormMasa::TFormMasa(TComponent* Owner) : TFormConversor(Owner, TablaMasa()) {
    CargarDefinicion(this, QStringLiteral("UnidadMasa.dfm"), Publicados());
    EnlazarEdits();
}
