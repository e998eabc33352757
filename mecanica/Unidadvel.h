// Ventana de unidades de velocidad.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Factores de la ventana (a kilómetros por hora o a la unidad intermedia que dice cada uno).
namespace FactoresVel {
constexpr double SegundosHora = 3600.0;       // km/s -> km/h
constexpr double MetrosKm = 1000.0;           // km/s -> m/s
constexpr double KmHoraPorMSeg = 3.6;         // m/s -> km/h
constexpr double KmHoraPorMach = 1225.05588;  // mach -> km/h
constexpr double KmSegPorLuz = 299792.458;    // c -> km/s
constexpr double KmPorMilla = 1.609344;       // milla -> km
constexpr double PiesPorMilla = 5280.0;       // milla -> pie
constexpr double KmHoraPorNudo = 1.852;       // nudo -> km/h
}  // namespace FactoresVel

class TFormVel : public TFormCaminoPropio {
public:
    explicit TFormVel(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;

    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Edit9Change(TObject* Sender);

private:
    void LimpiarEdits() override;

    double ValorKmHora = 0.0, ValorKmSeg = 0.0, ValorMSeg = 0.0, ValorMillaHora = 0.0, ValorMillaSeg = 0.0,
           ValorPieSeg = 0.0, ValorNudo = 0.0, ValorMach = 0.0, ValorLuz = 0.0;
};
