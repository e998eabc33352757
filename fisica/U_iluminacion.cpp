#include "U_iluminacion.h"
#include "fields/Conversor.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFIlum);

const TablaPublicada& TFIlum::Publicados() {
    using Clase = TFIlum;
    static const TablaPublicada t = PublicarCambios(Publicar<Clase>("TFIlum")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Panel1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label2)
                                                        .CAMPO(Label3)
                                                        .CAMPO(Label4)
                                                        .CAMPO(Label5)
                                                        .CAMPO(Label6)
                                                        .CAMPO(Label7)
                                                        .CAMPO(Label8)
                                                        .CAMPO(Label9)
                                                        .CAMPO(Label10)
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
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaIlum(), "Edit2Change");
    return t;
}

TFIlum::TFIlum(TComponent* Owner) : TFormConversor(Owner, TablaIlum()) {
    CargarDefinicion(this, QStringLiteral("U_iluminacion.dfm"), Publicados());
    EnlazarEdits();
}
