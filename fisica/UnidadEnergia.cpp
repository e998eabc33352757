#include "UnidadEnergia.h"
#include "fields/Conversor.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormEnergia);

const TablaPublicada& TFormEnergia::Publicados() {
    using Clase = TFormEnergia;
    static const TablaPublicada t = PublicarCambios(Publicar<Clase>("TFormEnergia")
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
                                                        .CAMPO(Label26)
                                                        .CAMPO(Label27)
                                                        .CAMPO(Label28)
                                                        .CAMPO(Label29)
                                                        .CAMPO(Label30)
                                                        .CAMPO(Label31)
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
                                                        .CAMPO(Edit27)
                                                        .CAMPO(Edit28)
                                                        .CAMPO(Edit29)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaEnergia());
    return t;
}

TFormEnergia::TFormEnergia(TComponent* Owner) : TFormConversor(Owner, TablaEnergia()) {
    CargarDefinicion(this, QStringLiteral("UnidadEnergia.dfm"), Publicados());
    EnlazarEdits();
}
