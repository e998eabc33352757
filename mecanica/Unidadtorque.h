// Ventana del momento de una fuerza (torque).
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

namespace FactoresTorque {
constexpr double DinaCmPorNm = 10000000.0;
constexpr double NmPorLibraPie = 1.3558179483314003;
constexpr double NmPorPoundalPie = 0.0421401100938048;
constexpr double NmPorLibraPulgada = 0.1129848290276167;
constexpr double KgfMPorNm = 0.101971621;
}  // namespace FactoresTorque

class TFormTorque : public TFormCaminoPropio {
public:
    explicit TFormTorque(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void BitBtn1Click(TObject* Sender);

private:
    void LimpiarEdits() override;
    void NumeroInvalido();
    void Escribir(TEdit* edit, double& valor, double nuevo);
    void CambioUnidad(TEdit* edit, double& valor, double (*aNm)(double));

    double ValorNewtonMetro = 0.0, ValorDinaCentimetro = 0.0, ValorLibraPie = 0.0, ValorPoundalPie = 0.0,
           ValorLibraPulgada = 0.0, ValorKgMetro = 0.0;
};
