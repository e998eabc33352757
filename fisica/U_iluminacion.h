// Ventana de unidades de iluminación.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

namespace FactoresIlum {
constexpr double CmCuadradosPorM2 = 10000, Pie = 0.3048, FlamasPorLumenPie2 = 4, NoxPorLux = 1000;
constexpr double Limite = 1.5e+300;
// Lumen por metro cuadrado a partir del valor del edit con ese orden de tabulación (1..9).
double ALumenM2(int ordenTab, double v);
}  // namespace FactoresIlum

class TFIlum : public TFormCaminoPropio {
public:
    explicit TFIlum(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

private:
    void LimpiarEdits() override;

    double ValorBase = 0.0;  // lumen por metro cuadrado
};
