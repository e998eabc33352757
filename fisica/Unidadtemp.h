// Ventana de unidades de temperatura.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Fórmulas de la ventana, en el orden exacto de sus operaciones.
namespace FormulasTemp {
inline double CelsiusAFahrenheit(double c) { return c * 1.8 + 32; }
inline double CelsiusAReaumur(double c) { return c * 0.8; }
inline double CelsiusAKelvin(double c) { return c + 273.15; }
inline double FahrenheitARankine(double f) { return f + 459.67; }
inline double FahrenheitACelsius(double f) { return ((f - 32) * 10) / 18; }
inline double ReaumurACelsius(double r) { return (r * 10) * 0.125; }
inline double KelvinACelsius(double k) { return k - 273.15; }
inline double RankineACelsius(double r) { return (((r - 459.67) - 32) * 10) / 18; }
}  // namespace FormulasTemp

class TFormTemp : public TFormCaminoPropio {
public:
    explicit TFormTemp(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TPanel* Panel1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    bool LeerUnidad(TObject* Sender, TEdit* edit, double& valor);
    bool EscribirCelsius(double celsius);
    void ColorKelvin();

    double ValorCelsius = 0.0, ValorReaumur = 0.0, ValorKelvin = 0.0, ValorFahrenheit = 0.0, ValorRankine = 0.0;
};
