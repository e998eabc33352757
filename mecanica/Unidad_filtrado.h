// Ventana de velocidad de filtrado.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

namespace FactoresFiltrado {
constexpr double HorasDia = 24.0;
constexpr double HorasAnio = 8766.0;             // año de 365,25 días
constexpr double LmhPorGfh = 40.74585320172653;  // l/(m²·h) en un galón EE. UU./(pie²·h)
}  // namespace FactoresFiltrado

class TForm_filtrado : public TFormCaminoPropio {
public:
    explicit TForm_filtrado(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    void Escribir(TEdit* edit, double& valor, double nuevo);

    double ValorLmh = 0.0, ValorLmd = 0.0, ValorLma = 0.0, ValorGfh = 0.0, ValorGfd = 0.0, ValorGfy = 0.0;
};
