// Ventana de unidades de densidad.
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// kg/m³ en una unidad de cada fila.
namespace FactoresDensidad {
constexpr double KgLitro = 1000.0;
constexpr double GramoCm3 = 1000.0;
constexpr double SlugPulgada3 = 890574.4189441134;
constexpr double SlugPie3 = 515.3787146667323;
constexpr double SlugYarda3 = 19.08810054321231;
constexpr double LibraGalonUS = 119.82642731689663;
constexpr double LibraGalonUK = 99.77643220997247;
constexpr double LibraPulgada3 = 27679.90471020312;
constexpr double LibraPie3 = 16.018463373960138;
constexpr double LibraYarda3 = 0.5932764212577829;
constexpr double OnzaPulgada3 = 1729.994044387695;
constexpr double OnzaPie3 = 1.0011539608725086;
constexpr double OnzaGalonUS = 0.133526471232309;  // kg/m³ = v ÷ este valor
constexpr double OnzasPorLibra = 16.0;
}  // namespace FactoresDensidad

class TFormDensidad : public TFormCaminoPropio {
public:
    explicit TFormDensidad(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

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

private:
    void LimpiarEdits() override;
    void Escribir(TEdit* edit, double& valor, double nuevo);
    // Pasos de un manejador de unidad: estado, lectura, error, bloqueo y escritura de kg/m³ con 'aKgM3'.
    void CambioUnidad(TEdit* edit, double& valor, double (*aKgM3)(double));

    double ValorKgM3 = 0.0, ValorKgLitro = 0.0, ValorGramoCm3 = 0.0, ValorGramoLitro = 0.0, ValorSlugPulgada3 = 0.0,
           ValorSlugPie3 = 0.0, ValorSlugYarda3 = 0.0, ValorLibraGalonUS = 0.0, ValorLibraGalonUK = 0.0,
           ValorLibraPulgada3 = 0.0, ValorLibraPie3 = 0.0, ValorLibraYarda3 = 0.0, ValorOnzaPulgada3 = 0.0,
           ValorOnzaPie3 = 0.0, ValorOnzaGalonUS = 0.0;
};
