// Ventana de unidades de energía, trabajo y cantidad de calor.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Julios por unidad (el ergio, ergios por julio; el HP.hora métrico se aplica en tres factores).
namespace FactoresEnergia {
constexpr double ErgiosPorJoule = 10000000, KWattHora = 3600000, WattHora = 3600, ElectronVolt = 1.60218e-19,
                 MegaEV = 1.60218e-13, Rydberg = 2.17987e-18, KgMetro = 9.80665, HPHora = 2684523.6, LibraPie = 1.35582,
                 LibraPulgada = 0.112985, AtmCm3 = 0.101325, AtmPie3 = 2869.2, Caloria = 4.1855, Kilocaloria = 4185.5,
                 BTU = 1055.06, ThermEEG = 105506000, ThermUS = 105480000, Celsius = 1899.18, Bboe = 6.12e9,
                 Toe = 4.187e10, Tce = 2.929e10, TNT = 4.18e9, Accion = 4.35975e-18, GramoMasa = 8.987e13,
                 Quad = 1.05506e18, ThermsPorQuad = 1e10, Segundos = 3600, Kgf = 75, Gravedad = 9.80665;
constexpr double LimiteElectronVolt = 1e300;
}  // namespace FactoresEnergia

class TFormEnergia : public TFormCaminoPropio {
public:
    explicit TFormEnergia(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TPanel* Panel1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
           *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr,
           *Label31 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
          *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr,
          *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr,
          *Edit28 = nullptr, *Edit29 = nullptr;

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
    void Edit26Change(TObject* Sender);
    void Edit27Change(TObject* Sender);
    void Edit28Change(TObject* Sender);
    void Edit29Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    void EscribirJoule(double joule);
    void CambioUnidad(TObject* Sender, TEdit* edit, double& valor, double (*aJoule)(double));

    double ValorJoule = 0.0, ValorCoulombVolt = 0.0, ValorErgio = 0.0, ValorKWattHora = 0.0, ValorWattHora = 0.0,
           ValorElectronVolt = 0.0, ValorMegaEV = 0.0, ValorRydberg = 0.0, ValorNewtonMetro = 0.0, ValorKgMetro = 0.0,
           ValorHPHora = 0.0, ValorHPHoraMetrico = 0.0, ValorLibraPie = 0.0, ValorLibraPulgada = 0.0, ValorAtmCm3 = 0.0,
           ValorAtmPie3 = 0.0, ValorCaloria = 0.0, ValorKilocaloria = 0.0, ValorBTU = 0.0, ValorThermEEG = 0.0,
           ValorThermUS = 0.0, ValorCelsius = 0.0, ValorBboe = 0.0, ValorToe = 0.0, ValorTce = 0.0, ValorTNT = 0.0,
           ValorQuad = 0.0, ValorAccion = 0.0, ValorGramoMasa = 0.0;
};
