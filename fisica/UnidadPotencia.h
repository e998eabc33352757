// Ventana de unidades de potencia.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

namespace FactoresPotencia {
constexpr double Kilo = 1000, Hora = 3600, Minuto = 60, Gravedad = 9.80665, HP = 745.701, KgfCV = 75,
                 CVPorKgmMin = 4500, LibraPulgada = 0.112985, PulgadasPie = 12, AtmCm3Hora = 2.8145833333333334e-05,
                 AtmCm3 = 0.101325, AtmCm3SegPorWatt = 9.86923266716014, Kcal = 4185.5, BTU = 1055.06;
constexpr double Limite = 1e+300;
// Vatios a partir del valor de la unidad del edit 2..26 (operaciones de izquierda a derecha).
double AWatt(int edit, double v);
}  // namespace FactoresPotencia

class TFormPotencia : public TFormCaminoPropio {
public:
    explicit TFormPotencia(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TPanel* Panel1 = nullptr;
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
          *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    TEdit* EditNumero(int n) const;
    double& Valor(int n) { return Valores[n - 1]; }

    double Valores[26] = {};  // uno por edit, Edit1 (vatios) primero
};
