#include "Unidadtorque.h"
#include "fields/Conversor.h"
#include "Windows.h"

using namespace FactoresTorque;

REGISTRAR_VENTANA(TFormTorque);

const TablaPublicada& TFormTorque::Publicados() {
    using Clase = TFormTorque;
    static const TablaPublicada t = Publicar<Clase>("TFormTorque")
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Panel1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(BitBtn1Click);
    return t;
}

TFormTorque::TFormTorque(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadtorque.dfm"), Publicados());
    EditActivo = Edit1;
    BloqueoRecalculo = false;
    ErrorConversion = false;
    ValorNewtonMetro = ValorDinaCentimetro = ValorLibraPie = ValorPoundalPie = ValorLibraPulgada = ValorKgMetro = 0.0;
}

// Los seis edits, con la rutina compartida de los campos numéricos.
void TFormTorque::LimpiarEdits() { VaciarEdits(this, 6); }

void TFormTorque::NumeroInvalido() {
    MessageBoxW(Handle(), QStringLiteral("Número inválido"), QStringLiteral("Número inválido"), MB_OK);
    LimpiarEdits();
}

void TFormTorque::Escribir(TEdit* edit, double& valor, double nuevo) {
    if (edit == EditActivo) return;
    valor = ComprobarDouble(nuevo);
    edit->SetText(TextoSinRedondeo(valor));
}

// Newton metro: la base. Deja libre el bloqueo al terminar un refresco completo.
void TFormTorque::Edit1Change(TObject*) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Edit1)) return;
    try {
        if (Edit1->Focused()) {
            ValorNewtonMetro = TextoADouble(Edit1->Text(), ErrorConversion);
            if (ErrorConversion) {
                LimpiarEdits();
                return;
            }
        }
        // Cada unidad escrita puede recalcular el newton metro: se lee de nuevo en cada paso.
        Escribir(Edit2, ValorDinaCentimetro, ValorNewtonMetro * DinaCmPorNm);
        Escribir(Edit3, ValorLibraPie, ValorNewtonMetro / NmPorLibraPie);
        Escribir(Edit4, ValorPoundalPie, ValorNewtonMetro / NmPorPoundalPie);
        Escribir(Edit5, ValorLibraPulgada, ValorNewtonMetro / NmPorLibraPulgada);
        Escribir(Edit6, ValorKgMetro, ValorNewtonMetro * KgfMPorNm);
        BloqueoRecalculo = false;
    } catch (...) {
        NumeroInvalido();
    }
}

void TFormTorque::CambioUnidad(TEdit* edit, double& valor, double (*aNm)(double)) {
    if (!TextoCompletoEn(edit)) return;
    try {
        if (edit->Focused()) {
            valor = TextoADouble(edit->Text(), ErrorConversion);
            if (ErrorConversion) {
                LimpiarEdits();
                return;
            }
        }
        if (EditActivo != Edit1) {
            ValorNewtonMetro = ComprobarDouble(aNm(valor));
            Edit1->SetText(TextoSinRedondeo(ValorNewtonMetro));
        }
    } catch (...) {
        NumeroInvalido();
    }
}

void TFormTorque::Edit2Change(TObject*) {
    CambioUnidad(Edit2, ValorDinaCentimetro, [](double v) { return v / DinaCmPorNm; });
}
void TFormTorque::Edit3Change(TObject*) {
    CambioUnidad(Edit3, ValorLibraPie, [](double v) { return v * NmPorLibraPie; });
}
void TFormTorque::Edit4Change(TObject*) {
    CambioUnidad(Edit4, ValorPoundalPie, [](double v) { return v * NmPorPoundalPie; });
}
void TFormTorque::Edit5Change(TObject*) {
    CambioUnidad(Edit5, ValorLibraPulgada, [](double v) { return v * NmPorLibraPulgada; });
}
void TFormTorque::Edit6Change(TObject*) {
    CambioUnidad(Edit6, ValorKgMetro, [](double v) { return v / KgfMPorNm; });
}

void TFormTorque::BitBtn1Click(TObject*) { Close(); }
