#include "U_iluminacion.h"
#include "fields/Conversor.h"
#include "Windows.h"

using namespace FactoresIlum;

REGISTRAR_VENTANA(TFIlum);

double FactoresIlum::ALumenM2(int ordenTab, double v) {
    switch (ordenTab) {
    case 1:
    case 2: return v;  // bujía-metro, lux
    case 3:
    case 4:
    case 8: return v * CmCuadradosPorM2;  // lumen/cm², bujía-cm, fotio
    case 5:
    case 6: return v / Pie / Pie;                       // lumen/pie², bujía-pie
    case 7: return v * FlamasPorLumenPie2 / Pie / Pie;  // flama
    case 9: return v / NoxPorLux;                       // nox
    default: return v;
    }
}

const TablaPublicada& TFIlum::Publicados() {
    using Clase = TFIlum;
    static const TablaPublicada t = Publicar<Clase>("TFIlum")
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
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change);
    return t;
}

TFIlum::TFIlum(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("U_iluminacion.dfm"), Publicados());
    BloqueoRecalculo = false;
    EditActivo = Edit1;
}

// "Edit1".."Edit<ComponentCount - 1>": la ventana tiene más componentes que edits.
void TFIlum::LimpiarEdits() {
    for (int i = 1; i < ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(FindComponent(Sprintf("Edit%i", i)))) c->SetText(UnicodeString());
}

void TFIlum::Edit1Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Sender)) return;
    try {
        if (Edit1->Focused()) ValorBase = StrToFloat(Edit1->Text());
        const double L = ValorBase;
        if (EditActivo != Edit2) Edit2->SetText(FloatToStr(L));
        if (EditActivo != Edit3) Edit3->SetText(FloatToStr(L));
        if (EditActivo != Edit4) Edit4->SetText(FloatToStr(L / CmCuadradosPorM2));
        if (EditActivo != Edit5) Edit5->SetText(FloatToStr(L / CmCuadradosPorM2));
        if (EditActivo != Edit6) Edit6->SetText(FloatToStr(L * Pie * Pie));
        if (EditActivo != Edit7) Edit7->SetText(FloatToStr(L * Pie * Pie));
        if (EditActivo != Edit8) Edit8->SetText(FloatToStr(L * Pie * Pie * 0.25));
        if (EditActivo != Edit9) Edit9->SetText(FloatToStr(L / CmCuadradosPorM2));
        if (EditActivo != Edit10) Edit10->SetText(FloatToStr(ComprobarDouble(L * NoxPorLux)));
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
        LimpiarEdits();
    }
}

// Manejador de las unidades: la unidad sale del orden de tabulación del edit dentro de su panel.
void TFIlum::Edit2Change(TObject* Sender) {
    TEdit* edit = EditEnfocadoCompleto(Sender);
    if (!edit) return;
    double v = 0.0;
    try {
        v = StrToFloat(edit->Text());
        if (v > Limite) throw EOverflow(QStringLiteral("Número muy grande."));
        const int orden = edit->TabOrder();
        if (orden >= 1 && orden <= 9) ValorBase = ComprobarDouble(ALumenM2(orden, v));
    } catch (const EOverflow& e) {
        AvisoNumeroGrande(this, edit, e.Message, QStringLiteral("Gracias."));
        return;
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
        LimpiarEdits();
        return;
    }
    Edit1->SetText(FloatToStr(ValorBase));
}
