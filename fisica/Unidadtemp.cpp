#include "Unidadtemp.h"
#include "fields/Conversor.h"

using namespace FormulasTemp;

REGISTRAR_VENTANA(TFormTemp);

namespace {
// Todo texto de la ventana lleva cinco decimales como mucho.
UnicodeString Texto5(double x) { return TextoRedondeado(x, 5); }
}  // namespace

const TablaPublicada& TFormTemp::Publicados() {
    using Clase = TFormTemp;
    static const TablaPublicada t = Publicar<Clase>("TFormTemp")
                                        .CAMPO(Panel1)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change);
    return t;
}

TFormTemp::TFormTemp(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadtemp.dfm"), Publicados());
    BloqueoRecalculo = false;
    ErrorConversion = false;
    EditActivo = Edit1;
}

// Vacía Edit1..Edit<ComponentCount>; el error de conversión lo limpia quien llama.
void TFormTemp::LimpiarEdits() { LimpiarEditsSegunComponentes(this); }

// Rojo bajo el cero absoluto; cero y NaN quedan en azul marino.
void TFormTemp::ColorKelvin() { Label4->Font()->SetColor(ValorKelvin < 0 ? clRed : clNavy); }

void TFormTemp::Edit1Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!LeerEditUnidad(Sender, Edit1, ValorCelsius)) return;
    if (EditActivo != Edit2) {
        ValorFahrenheit = ComprobarDouble(CelsiusAFahrenheit(ValorCelsius));
        Edit2->SetText(Texto5(ValorFahrenheit));
    }
    if (EditActivo != Edit3) {
        ValorReaumur = ComprobarDouble(CelsiusAReaumur(ValorCelsius));
        Edit3->SetText(Texto5(ValorReaumur));
    }
    if (EditActivo != Edit4) {
        ValorKelvin = ComprobarDouble(CelsiusAKelvin(ValorCelsius));
        Edit4->SetText(Texto5(ValorKelvin));
        ColorKelvin();
    }
    if (EditActivo != Edit5) {
        // Rankine sale del Fahrenheit guardado: el de esta pasada o el tecleado.
        ValorRankine = ComprobarDouble(FahrenheitARankine(ValorFahrenheit));
        Edit5->SetText(Texto5(ValorRankine));
    }
}

// Los pasos comunes y, además, que escribir el Celsius toque: no es el activo ni hay refresco en curso.
bool TFormTemp::LeerUnidad(TObject* Sender, TEdit* edit, double& valor) {
    return LeerEditUnidad(Sender, edit, valor) && EditActivo != Edit1 && !BloqueoRecalculo;
}

bool TFormTemp::EscribirCelsius(double celsius) {
    ValorCelsius = ComprobarDouble(celsius);
    Edit1->SetText(Texto5(ValorCelsius));
    return true;
}

void TFormTemp::Edit2Change(TObject* Sender) {
    if (LeerUnidad(Sender, Edit2, ValorFahrenheit)) EscribirCelsius(FahrenheitACelsius(ValorFahrenheit));
}

void TFormTemp::Edit3Change(TObject* Sender) {
    if (LeerUnidad(Sender, Edit3, ValorReaumur)) EscribirCelsius(ReaumurACelsius(ValorReaumur));
}

void TFormTemp::Edit4Change(TObject* Sender) {
    if (!LeerUnidad(Sender, Edit4, ValorKelvin)) return;
    EscribirCelsius(KelvinACelsius(ValorKelvin));
    ColorKelvin();
}

void TFormTemp::Edit5Change(TObject* Sender) {
    if (LeerUnidad(Sender, Edit5, ValorRankine)) EscribirCelsius(RankineACelsius(ValorRankine));
}
