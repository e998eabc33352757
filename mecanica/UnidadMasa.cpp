#include "UnidadMasa.h"

REGISTRAR_VENTANA(TFormMasa);

const TablaPublicada& TFormMasa::Publicados() {
    using Clase = TFormMasa;
    static const TablaPublicada t = PublicarCambios(Publicar<Clase>("TFormMasa")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label2)
                                                        .CAMPO(Label3)
                                                        .CAMPO(Label19)
                                                        .CAMPO(Label21)
                                                        .CAMPO(Label26)
                                                        .CAMPO(Label28)
                                                        .CAMPO(Edit1)
                                                        .CAMPO(Edit2)
                                                        .CAMPO(Edit3)
                                                        .CAMPO(Edit4)
                                                        .CAMPO(Edit5)
                                                        .CAMPO(Edit6)
                                                        .CAMPO(Edit7)
                                                        .CAMPO(Edit8)
                                                        .CAMPO(Edit9)
                                                        .CAMPO(Edit10)
                                                        .CAMPO(Edit11)
                                                        .CAMPO(Edit12)
                                                        .CAMPO(Edit13)
                                                        .CAMPO(Edit14)
                                                        .CAMPO(Edit15)
                                                        .CAMPO(Edit16)
                                                        .CAMPO(Edit17)
                                                        .CAMPO(Edit18)
                                                        .CAMPO(Edit19)
                                                        .CAMPO(Edit20)
                                                        .CAMPO(Edit21)
                                                        .CAMPO(Edit22)
                                                        .CAMPO(Edit23)
                                                        .CAMPO(Edit24)
                                                        .CAMPO(Edit25)
                                                        .CAMPO(Edit26)
                                                        .CAMPO(Edit28)
                                                        .CAMPO(Edit29)
                                                        .CAMPO(Edit30)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla),
                                                    TablaMasa());
    return t;
}

TFormMasa::TFormMasa(TComponent* Owner) : TFormConversor(Owner, TablaMasa()) {
    CargarDefinicion(this, QStringLiteral("UnidadMasa.dfm"), Publicados());
    EnlazarEdits();
}
