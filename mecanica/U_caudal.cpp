#include "U_caudal.h"
#include "fields/Conversor.h"
#include "Dialogs.h"
#include "Windows.h"

using namespace FactoresCaudal;

REGISTRAR_VENTANA(TFormCaudal);

const TablaPublicada& TFormCaudal::Publicados() {
    using Clase = TFormCaudal;
    static const TablaPublicada t = Publicar<Clase>("TFormCaudal")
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
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change);
    return t;
}

TFormCaudal::TFormCaudal(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("U_caudal.dfm"), Publicados());
    BloqueoRecalculo = false;
    EditActivo = Edit1;
}

void TFormCaudal::LimpiarEdits() { VaciarEdits(this, 24); }

void TFormCaudal::Escribir(TEdit* edit, double& valor, double nuevo) {
    if (edit == EditActivo) return;
    valor = ComprobarDouble(nuevo);
    edit->SetText(TextoSinRedondeo(valor));
}

// Litro/segundo: refresca las demás unidades; los centímetros cúbicos antes que pies y galones,
// que se calculan desde ellos.
void TFormCaudal::Edit1Change(TObject*) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Edit1)) return;
    try {
        if (Edit1->Focused()) ValorLitroSeg = StrToFloat(Edit1->Text());
        if (ValorLitroSeg > 1e200) {
            ShowMessage(QStringLiteral("Probemos con un número más chico..."));
            ValorLitroSeg = 0.0;
            EditActivo = Edit1;
            LimpiarEdits();
            Edit1->SetFocus();
            TeclearTrasPausas(200, "1");
            return;
        }
        const double ls = ValorLitroSeg;
        Escribir(Edit2, ValorLitroMin, ls * Minuto);
        Escribir(Edit3, ValorLitroHora, ls * Hora);
        Escribir(Edit4, ValorLitroDia, ls * Dia);
        Escribir(Edit5, ValorM3Seg, ls / LitrosPorM3);
        Escribir(Edit6, ValorM3Min, ValorM3Seg * Minuto);
        Escribir(Edit7, ValorM3Hora, ValorM3Min * Minuto);
        Escribir(Edit8, ValorM3Dia, ValorM3Hora * HorasDia);
        Escribir(Edit21, ValorCm3Seg, ValorM3Seg * Cm3PorM3);
        Escribir(Edit22, ValorCm3Min, ValorCm3Seg * Minuto);
        Escribir(Edit23, ValorCm3Hora, ValorCm3Min * Minuto);
        Escribir(Edit24, ValorCm3Dia, ValorCm3Hora * HorasDia);
        Escribir(Edit9, ValorPie3Seg, ValorCm3Seg / Cm3PorPie3);
        Escribir(Edit10, ValorPie3Min, ValorPie3Seg * Minuto);
        Escribir(Edit11, ValorPie3Hora, ValorPie3Min * Minuto);
        Escribir(Edit12, ValorPie3Dia, ValorPie3Hora * HorasDia);
        Escribir(Edit13, ValorGalonSeg, ValorCm3Seg / Cm3PorGalon);
        Escribir(Edit14, ValorGalonMin, ValorGalonSeg * Minuto);
        Escribir(Edit15, ValorGalonHora, ValorGalonMin * Minuto);
        Escribir(Edit16, ValorGalonDia, ValorGalonHora * HorasDia);
        Escribir(Edit17, ValorBarrilSeg, ValorGalonSeg / GalonesPorBarril);
        Escribir(Edit18, ValorBarrilMin, ValorBarrilSeg * Minuto);
        Escribir(Edit19, ValorBarrilHora, ValorBarrilMin * Minuto);
        Escribir(Edit20, ValorBarrilDia, ValorBarrilHora * HorasDia);
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
    }
}

// Manejador común de las demás unidades: convierte la que tiene el foco.
void TFormCaudal::Edit2Change(TObject* Sender) {
    if (!TextoCompletoEn(Sender)) return;
    try {
        double v = 0.0;
        if (Edit2->Focused()) {
            v = StrToFloat(Edit2->Text());
            ValorLitroSeg = ComprobarDouble(v / Minuto);
        } else if (Edit3->Focused()) {
            v = StrToFloat(Edit3->Text());
            ValorLitroSeg = ComprobarDouble(v / Hora);
        } else if (Edit4->Focused()) {
            v = StrToFloat(Edit4->Text());
            ValorLitroSeg = ComprobarDouble(v / Dia);
        } else if (Edit5->Focused()) {
            ValorM3Seg = v = StrToFloat(Edit5->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorM3);
        } else if (Edit6->Focused()) {
            ValorM3Min = v = StrToFloat(Edit6->Text());
            ValorLitroSeg = ComprobarDouble(v / 6 * 100);
        } else if (Edit7->Focused()) {
            ValorM3Hora = v = StrToFloat(Edit7->Text());
            ValorLitroSeg = ComprobarDouble(v / 36 * 10);
        } else if (Edit8->Focused()) {
            ValorM3Dia = v = StrToFloat(Edit8->Text());
            ValorLitroSeg = ComprobarDouble(v / 864 * 10);
        } else if (Edit9->Focused()) {
            ValorPie3Seg = v = StrToFloat(Edit9->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorPie3);
        } else if (Edit10->Focused()) {
            ValorPie3Min = v = StrToFloat(Edit10->Text());
            ValorLitroSeg = ComprobarDouble(v / Pie3MinPorLitroSeg);
        } else if (Edit11->Focused()) {
            ValorPie3Hora = v = StrToFloat(Edit11->Text());
            ValorLitroSeg = ComprobarDouble(v / Pie3HoraPorLitroSeg);
        } else if (Edit12->Focused()) {
            ValorPie3Dia = v = StrToFloat(Edit12->Text());
            ValorLitroSeg = ComprobarDouble(v * LitroSegPorPie3Dia);
        } else if (Edit13->Focused()) {
            ValorGalonSeg = v = StrToFloat(Edit13->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorGalon);
        } else if (Edit14->Focused()) {
            ValorGalonMin = v = StrToFloat(Edit14->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorGalon / Minuto);
        } else if (Edit15->Focused()) {
            ValorGalonHora = v = StrToFloat(Edit15->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorGalon / Hora);
        } else if (Edit16->Focused()) {
            ValorGalonDia = v = StrToFloat(Edit16->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorGalon / Dia);
        } else if (Edit17->Focused()) {
            ValorBarrilSeg = v = StrToFloat(Edit17->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorBarril);
        } else if (Edit18->Focused()) {
            ValorBarrilMin = v = StrToFloat(Edit18->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorBarril / Minuto);
        } else if (Edit19->Focused()) {
            ValorBarrilHora = v = StrToFloat(Edit19->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorBarril / Hora);
        } else if (Edit20->Focused()) {
            ValorBarrilDia = v = StrToFloat(Edit20->Text());
            ValorLitroSeg = ComprobarDouble(v * LitrosPorBarril / Dia);
        } else if (Edit21->Focused()) {
            ValorCm3Seg = v = StrToFloat(Edit21->Text());
            ValorLitroSeg = ComprobarDouble(v / 1000);
        } else if (Edit22->Focused()) {
            ValorCm3Min = v = StrToFloat(Edit22->Text());
            ValorLitroSeg = ComprobarDouble(v / 60000);
        } else if (Edit23->Focused()) {
            ValorCm3Hora = v = StrToFloat(Edit23->Text());
            ValorLitroSeg = ComprobarDouble(v / 3600000);
        } else if (Edit24->Focused()) {
            ValorCm3Dia = v = StrToFloat(Edit24->Text());
            ValorLitroSeg = ComprobarDouble(v / 86400000);
        }
        if (Edit1->Focused()) return;
        Edit1->SetText(TextoSinRedondeo(ValorLitroSeg));
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
    }
}
