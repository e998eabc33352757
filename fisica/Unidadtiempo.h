// Ventana de unidades de tiempo.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Segundos por unidad. Milisegundo, microsegundo y nanosegundo usan otra constante en cada sentido.
namespace FactoresTiempo {
constexpr double Minuto = 60, Hora = 3600, Dia = 86400, Semana = 604800, Mes = 2592000, Anio = 31104000,
                 Decada = 311040000, Siglo = 3110400000.0;
constexpr double MilisegundoDivisor = 0.001, MicrosegundoDivisor = 1e-06, NanosegundoDivisor = 1e-09;
constexpr double MilisegundosPorSegundo = 1000, MicrosegundosPorSegundo = 1000000, NanosegundosPorSegundo = 1000000000;
constexpr double Blink = 0.864, Shake = 1e-08, Wink = 3.33333e-10, UnidadAtomica = 2.41888e-17, Elemental = 9.3996e-24;
constexpr double MesSideral = 2360590, MesSolarMedio = 2628000, MesLunar = 2551440;
constexpr double AnioSideral = 31558100, AnioSolarMedio = 31557600, AnioCalendario = 31536000, AnioTropical = 31556900;
// Año besseliano: 365,2421988 días.
constexpr double AnioBessel = 31556926;
constexpr double Limite = 1e300;
}  // namespace FactoresTiempo

class TFormTiempo : public TFormCaminoPropio {
public:
    explicit TFormTiempo(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
           *Label26 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
          *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr,
          *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Edit9Change(TObject* Sender);
    void Edit10Change(TObject* Sender);
    void Edit11Change(TObject* Sender);
    void Edit12Change(TObject* Sender);
    void Edit13Change(TObject* Sender);
    void Edit14Change(TObject* Sender);
    void Edit15Change(TObject* Sender);
    void Edit16Change(TObject* Sender);
    void Edit17Change(TObject* Sender);
    void Edit18Change(TObject* Sender);
    void Edit19Change(TObject* Sender);
    void Edit20Change(TObject* Sender);
    void Edit21Change(TObject* Sender);
    void Edit22Change(TObject* Sender);
    void Edit23Change(TObject* Sender);
    void Edit24Change(TObject* Sender);
    void Edit25Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    // Pasos comunes de un edit de unidad: texto, lectura y conversión a segundos.
    void CambioUnidad(TObject* Sender, TEdit* edit, double& valor, double (*aSegundos)(double));
    void ConvertirASegundos(double valor, double (*aSegundos)(double));

    double ValorSegundo = 0.0, ValorMinuto = 0.0, ValorHora = 0.0, ValorDia = 0.0, ValorSemana = 0.0, ValorMes = 0.0,
           ValorAnio = 0.0, ValorDecada = 0.0, ValorSiglo = 0.0, ValorMesSideral = 0.0, ValorMesSolarMedio = 0.0,
           ValorMesLunar = 0.0, ValorAnioBessel = 0.0, ValorAnioCalendario = 0.0, ValorAnioSideral = 0.0,
           ValorAnioSolarMedio = 0.0, ValorAnioTropical = 0.0, ValorMilisegundo = 0.0, ValorMicrosegundo = 0.0,
           ValorNanosegundo = 0.0, ValorBlink = 0.0, ValorShake = 0.0, ValorWink = 0.0, ValorUnidadAtomica = 0.0,
           ValorElemental = 0.0;
    WideChar SeparadorDecimal = u',';
};
