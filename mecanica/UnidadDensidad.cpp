#include "UnidadDensidad.h"
#include "fields/Conversor.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormDensidad);

const TablaPublicada& TFormDensidad::Publicados() {
    using Clase = TFormDensidad;
    static const TablaPublicada t = PublicarCambios(Publicar<Clase>("TFormDensidad")
                                                        .CAMPO(Panel1)
                                                        .CAMPO(BitBtn1)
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
                                                        .CAMPO(Label11)
                                                        .CAMPO(Label12)
                                                        .CAMPO(Label13)
                                                        .CAMPO(Label14)
                                                        .CAMPO(Label15)
                                                        .CAMPO(Label16)
                                                        .CAMPO(Label17)
                                                        .CAMPO(Label18)
                                                        .CAMPO(Label19)
                                                        .CAMPO(Label20)
                                                        .CAMPO(Label21)
                                                        .CAMPO(Label22)
                                                        .CAMPO(Label23)
                                                        .CAMPO(Label24)
                                                        .CAMPO(Label25)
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
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaDensidad());
    return t;
}

TFormDensidad::TFormDensidad(TComponent* Owner) : TFormConversor(Owner, TablaDensidad()) {
    CargarDefinicion(this, QStringLiteral("UnidadDensidad.dfm"), Publicados());
    EnlazarEdits();
}
