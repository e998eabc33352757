// Ventana de caudal.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Constantes de la ventana.
namespace FactoresCaudal {
constexpr double Minuto = 60.0, Hora = 3600.0, Dia = 86400.0, HorasDia = 24.0;
constexpr double LitrosPorM3 = 1000.0;
constexpr double Cm3PorM3 = 1000000.0;
constexpr double Cm3PorPie3 = 28316.846592;
constexpr double LitrosPorPie3 = 28.316846592;
constexpr double Pie3MinPorLitroSeg = 2.1188800032893154;  // ft³/min en un l/s
constexpr double Pie3HoraPorLitroSeg = 127.1328001973589;  // ft³/h en un l/s
constexpr double LitroSegPorPie3Dia = 0.00032774128;       // l/s en un ft³/día
constexpr double Cm3PorGalon = 3785.411784;
constexpr double LitrosPorGalon = 3.785411784;
constexpr double GalonesPorBarril = 42.0;
constexpr double LitrosPorBarril = 158.987294928;
}  // namespace FactoresCaudal

class TFormCaudal : public TFormCaminoPropio {
public:
    explicit TFormCaudal(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
          *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr,
          *Edit23 = nullptr, *Edit24 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    void Escribir(TEdit* edit, double& valor, double nuevo);

    double ValorLitroSeg = 0.0, ValorLitroMin = 0.0, ValorLitroHora = 0.0, ValorLitroDia = 0.0, ValorM3Seg = 0.0,
           ValorM3Min = 0.0, ValorM3Hora = 0.0, ValorM3Dia = 0.0, ValorCm3Seg = 0.0, ValorCm3Min = 0.0,
           ValorCm3Hora = 0.0, ValorCm3Dia = 0.0, ValorPie3Seg = 0.0, ValorPie3Min = 0.0, ValorPie3Hora = 0.0,
           ValorPie3Dia = 0.0, ValorGalonSeg = 0.0, ValorGalonMin = 0.0, ValorGalonHora = 0.0, ValorGalonDia = 0.0,
           ValorBarrilSeg = 0.0, ValorBarrilMin = 0.0, ValorBarrilHora = 0.0, ValorBarrilDia = 0.0;
};
