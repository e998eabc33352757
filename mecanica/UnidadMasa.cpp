#include "UnidadMasa.h"
#include "Conversor.h"
#include "Windows.h"

using namespace FactoresMasa;

REGISTRAR_VENTANA(TFormMasa);

const TablaPublicada& TFormMasa::Publicados() {
    using Clase = TFormMasa;
    static const TablaPublicada t = Publicar<Clase>("TFormMasa")
                                        .CAMPO(Panel1)
                                        .CAMPO(Bevel1)
                                        .CAMPO(Bevel2)
                                        .CAMPO(Bevel3)
                                        .CAMPO(Bevel4)
                                        .CAMPO(Bevel5)
                                        .CAMPO(Bevel6)
                                        .CAMPO(Bevel7)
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
                                        .CAMPO(Label28)
                                        .CAMPO(Label29)
                                        .CAMPO(Label30)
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
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit7Change)
                                        .MANEJADOR(Edit8Change)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit10Change)
                                        .MANEJADOR(Edit11Change)
                                        .MANEJADOR(Edit12Change)
                                        .MANEJADOR(Edit13Change)
                                        .MANEJADOR(Edit14Change)
                                        .MANEJADOR(Edit15Change)
                                        .MANEJADOR(Edit16Change)
                                        .MANEJADOR(Edit17Change)
                                        .MANEJADOR(Edit18Change)
                                        .MANEJADOR(Edit19Change)
                                        .MANEJADOR(Edit20Change)
                                        .MANEJADOR(Edit21Change)
                                        .MANEJADOR(Edit22Change)
                                        .MANEJADOR(Edit23Change)
                                        .MANEJADOR(Edit24Change)
                                        .MANEJADOR(Edit25Change)
                                        .MANEJADOR(Edit26Change)
                                        .MANEJADOR(Edit28Change)
                                        .MANEJADOR(Edit29Change)
                                        .MANEJADOR(Edit30Change);
    return t;
}

TFormMasa::TFormMasa(TComponent* Owner) : TFormConversor(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadMasa.dfm"), Publicados());
    EditActivo = Edit1;
    BloqueoRecalculo = false;
    ErrorConversion = false;
}

void TFormMasa::LimpiarEdits() {
    ErrorConversion = false;
    LimpiarEditsSegunComponentes(this);
}

void TFormMasa::Refrescar(TEdit* edit, double& valor, double nuevo) {
    if (edit == EditActivo) return;
    valor = ComprobarDouble(nuevo);
    edit->SetText(TextoSinRedondeo(valor));
}

// Kilogramo: escribe todas las demás unidades desde el valor guardado.
void TFormMasa::Edit2Change(TObject*) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!LeerEditUnidad(Edit2, Edit2, ValorKilogramo)) return;
    const double kg = ValorKilogramo;
    Refrescar(Edit1, ValorTonelada, kg / Tonelada);
    Refrescar(Edit3, ValorGramo, kg * KgAGramo);
    Refrescar(Edit4, ValorMKpS, kg / UnidadMKpS);
    Refrescar(Edit5, ValorUmaC12, kg / UmaC12);
    if (EditActivo != Edit6) {
        // La uma - O16 es la unidad que más crece: aquí está el límite.
        try {
            ValorUmaO16 = ComprobarDouble(kg / UmaO16);
            if (ValorUmaO16 > 1e300) throw EOverflow(QStringLiteral("¡Qué numerito...!"));
            Edit6->SetText(TextoSinRedondeo(ValorUmaO16));
        } catch (...) {
            MessageBoxW(Handle(), QStringLiteral("No puedo procesar este numerito...\n¿probamos con otro?"),
                        QStringLiteral("Ohhhh!"), MB_OK | MB_ICONWARNING);
            EditActivo = Edit2;
            BloqueoRecalculo = false;
            Edit2->SetText(UnicodeString());
            return;
        }
    }
    Refrescar(Edit7, ValorUmaH1, kg / UmaH1);
    Refrescar(Edit8, ValorAvogramo, kg / Avogramo);
    Refrescar(Edit9, ValorToneladaLarga, kg / ToneladaLarga);
    Refrescar(Edit10, ValorToneladaCorta, kg / ToneladaCorta);
    Refrescar(Edit11, ValorGrossCwt, kg / GrossCwt);
    Refrescar(Edit12, ValorNetCwt, kg / NetCwt);
    Refrescar(Edit13, ValorSlug, kg / Slug);
    Refrescar(Edit24, ValorHyl, kg / Hyl);
    Refrescar(Edit14, ValorLibraAvoird, kg / LibraAvoird);
    Refrescar(Edit15, ValorLibraTroy, kg / LibraTroy);
    Refrescar(Edit16, ValorOnzaTroy, kg / OnzaTroy);
    Refrescar(Edit17, ValorOnzaAvoird, kg / OnzaAvoird);
    Refrescar(Edit18, ValorDramApot, kg / DramApot);
    Refrescar(Edit19, ValorDramAvoird, kg / DramAvoird);
    Refrescar(Edit20, ValorPennyweight, kg / Pennyweight);
    Refrescar(Edit21, ValorScruple, kg / ScrupleApot);
    Refrescar(Edit22, ValorCaratTroy, kg / CaratTroy);
    Refrescar(Edit23, ValorGrano, kg / Grano);
    Refrescar(Edit25, ValorMiligramo, kg * MgPorKg);
    // El quilate sale del miligramo guardado (el tecleado si el activo es el miligramo).
    Refrescar(Edit26, ValorQuilate, ValorMiligramo / MgPorQuilate);
    Refrescar(Edit28, ValorWey, kg / Wey);
    Refrescar(Edit29, ValorTruss, kg / Truss);
    Refrescar(Edit30, ValorStone, kg / Stone);
}

void TFormMasa::CambioUnidad(TEdit* edit, double& valor, Sentido sentido, double factor) {
    if (!LeerEditUnidad(edit, edit, valor)) return;
    if (EditActivo == Edit2 || BloqueoRecalculo) return;
    ValorKilogramo = ComprobarDouble(sentido == Multiplica ? valor * factor : valor / factor);
    Edit2->SetText(TextoSinRedondeo(ValorKilogramo));
}

void TFormMasa::Edit1Change(TObject*) { CambioUnidad(Edit1, ValorTonelada, Multiplica, Tonelada); }
void TFormMasa::Edit3Change(TObject*) { CambioUnidad(Edit3, ValorGramo, Multiplica, GramoAKg); }
void TFormMasa::Edit4Change(TObject*) { CambioUnidad(Edit4, ValorMKpS, Multiplica, UnidadMKpS); }
void TFormMasa::Edit5Change(TObject*) { CambioUnidad(Edit5, ValorUmaC12, Multiplica, UmaC12); }
void TFormMasa::Edit6Change(TObject*) { CambioUnidad(Edit6, ValorUmaO16, Multiplica, UmaO16); }
void TFormMasa::Edit7Change(TObject*) { CambioUnidad(Edit7, ValorUmaH1, Multiplica, UmaH1); }
void TFormMasa::Edit8Change(TObject*) { CambioUnidad(Edit8, ValorAvogramo, Multiplica, Avogramo); }
void TFormMasa::Edit9Change(TObject*) { CambioUnidad(Edit9, ValorToneladaLarga, Multiplica, ToneladaLarga); }
void TFormMasa::Edit10Change(TObject*) { CambioUnidad(Edit10, ValorToneladaCorta, Multiplica, ToneladaCorta); }
void TFormMasa::Edit11Change(TObject*) { CambioUnidad(Edit11, ValorGrossCwt, Multiplica, GrossCwt); }
void TFormMasa::Edit12Change(TObject*) { CambioUnidad(Edit12, ValorNetCwt, Multiplica, NetCwt); }
void TFormMasa::Edit13Change(TObject*) { CambioUnidad(Edit13, ValorSlug, Multiplica, Slug); }
void TFormMasa::Edit14Change(TObject*) { CambioUnidad(Edit14, ValorLibraAvoird, Multiplica, LibraAvoird); }
void TFormMasa::Edit15Change(TObject*) { CambioUnidad(Edit15, ValorLibraTroy, Multiplica, LibraTroy); }
void TFormMasa::Edit16Change(TObject*) { CambioUnidad(Edit16, ValorOnzaTroy, Multiplica, OnzaTroy); }
void TFormMasa::Edit17Change(TObject*) { CambioUnidad(Edit17, ValorOnzaAvoird, Multiplica, OnzaAvoird); }
void TFormMasa::Edit18Change(TObject*) { CambioUnidad(Edit18, ValorDramApot, Multiplica, DramApot); }
void TFormMasa::Edit19Change(TObject*) { CambioUnidad(Edit19, ValorDramAvoird, Multiplica, DramAvoird); }
void TFormMasa::Edit20Change(TObject*) { CambioUnidad(Edit20, ValorPennyweight, Multiplica, Pennyweight); }
void TFormMasa::Edit21Change(TObject*) { CambioUnidad(Edit21, ValorScruple, Multiplica, ScrupleApot); }
void TFormMasa::Edit22Change(TObject*) { CambioUnidad(Edit22, ValorCaratTroy, Multiplica, CaratTroy); }
void TFormMasa::Edit23Change(TObject*) { CambioUnidad(Edit23, ValorGrano, Multiplica, Grano); }
void TFormMasa::Edit24Change(TObject*) { CambioUnidad(Edit24, ValorHyl, Multiplica, Hyl); }
void TFormMasa::Edit25Change(TObject*) { CambioUnidad(Edit25, ValorMiligramo, Divide, MgPorKg); }
void TFormMasa::Edit26Change(TObject*) { CambioUnidad(Edit26, ValorQuilate, Multiplica, Quilate); }
void TFormMasa::Edit28Change(TObject*) { CambioUnidad(Edit28, ValorWey, Multiplica, Wey); }
void TFormMasa::Edit29Change(TObject*) { CambioUnidad(Edit29, ValorTruss, Multiplica, Truss); }
void TFormMasa::Edit30Change(TObject*) { CambioUnidad(Edit30, ValorStone, Multiplica, Stone); }
