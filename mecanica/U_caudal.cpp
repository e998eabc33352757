#include "U_caudal.h"
#include "fields/Conversor.h"
#include "Dialogs.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormCaudal);

const TablaPublicada& TFormCaudal::Publicados() {
    using Clase = TFormCaudal;
    static const TablaPublicada t = PublicarCambios(Publicar<Clase>("TFormCaudal")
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
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaCaudal(), "Edit2Change");
    return t;
}

TFormCaudal::TFormCaudal(TComponent* Owner) : TFormConversor(Owner, TablaCaudal()) {
    CargarDefinicion(this, QStringLiteral("U_caudal.dfm"), Publicados());
    EnlazarEdits();
}
