// Prefijos del SI: la unidad y sus veinte prefijos, de yotta a yocto, convertidos mientras se teclea.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"

// Un prefijo: cuántas unidades vale (la potencia de diez positiva por la que se multiplica o divide) y
// si su valor pasa a la unidad multiplicando (de deca hacia arriba) o dividiendo (de deci hacia abajo).
struct Prefijo {
    double Factor;
    bool MultiplicaALaUnidad;
};
constexpr int CuentaPrefijos = 20;
// En el orden de los edits Edit1 (yotta) .. Edit20 (yocto).
extern const Prefijo Prefijos[CuentaPrefijos];
// Valor en la unidad de un valor del prefijo, y al revés; siempre una sola multiplicación o división.
double PrefijoAUnidad(const Prefijo& p, double valor);
double UnidadAPrefijo(const Prefijo& p, double unidad);
// Mayor valor de la unidad que se admite (el double más cercano a 10^276).
constexpr double LimiteUnidad = 1E276;

class TFormPrefijos : public TFormCaminoPropio {
public:
    explicit TFormPrefijos(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
          *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr;

    // Pulsación de los 21 edits: marca el edit, baja el indicador y filtra la tecla.
    void Edit21KeyPress(TObject* Sender, WideChar& Key);
    // Tecla abajo de los 21 edits: marca el edit y baja el indicador.
    void Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    // El edit de la unidad: escribe todos los demás desde el valor guardado.
    void Edit21Change(TObject* Sender);
    // Los veinte edits de prefijo (Edit1Change .. Edit20Change): escriben la unidad.
    void CambioPrefijo(TObject* Sender);

private:
    void LimpiarEdits() override;
    // Reacción al pasar del límite: aviso, "0" en la unidad con el foco, indicador bajado.
    void ReiniciarPorDesborde();
    // Camino de fallo de la lectura de la unidad: todo a "0", pausa y error.
    [[noreturn]] void FalloInesperado();
    // Escribe cada prefijo menos el activo desde ValorUnidad.
    void RefrescarPrefijos();

    TEdit* EditsPrefijo[CuentaPrefijos] = {};
    double ValorUnidad = 0.0;
    double ValoresPrefijo[CuentaPrefijos] = {};
};
