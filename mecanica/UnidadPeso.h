// Ventana de unidades de fuerza (peso).
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"

// Constantes de la ventana, referidas a la libra avoirdupois.
namespace FactoresPeso {
constexpr double ToneladasPorLibra = 0.00045359237;
constexpr double KilogramosPorLibra = 0.45359237;
constexpr double GramosPorLibra = 453.59237;
constexpr double MiligramosPorLibra = 453592.37;
constexpr double GranosPorLibra = 7000.0;
constexpr double OnzasPorLibra = 16.0;
constexpr double LibrasPorOnza = 0.0625;
constexpr double LibrasPorOnzaTroy = 0.068571428571;
constexpr double OnzasTroyPorLibraTroy = 12.0;
constexpr double LibrasPorStone = 14.0;
constexpr double LibrasPorArroba = 28.0;
constexpr double LibrasPorQuintal = 116.0;
constexpr double LibrasPorToneladaCorta = 2000.0;
constexpr double LibrasPorToneladaLarga = 2240.0;
constexpr double LibrasPorDecanewton = 2.2480894387096;
constexpr double LibrasPorNewton = 0.22480894387096;
constexpr double LibrasPorDina = 2.2480894387096e-06;
constexpr double Mil = 1000.0, Millon = 1000000.0;  // entre tonelada, kilogramo, gramo y miligramo
}  // namespace FactoresPeso

class TFormPeso : public TFormCaminoPropio {
public:
    explicit TFormPeso(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label12 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr;

    void Edit12Enter(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit9Change(TObject* Sender);
    void Edit10Change(TObject* Sender);
    void Edit11Change(TObject* Sender);
    void Edit12Change(TObject* Sender);
    void Edit13Change(TObject* Sender);
    void Edit14Change(TObject* Sender);
    void Edit15Change(TObject* Sender);
    void Edit17Change(TObject* Sender);
    void Edit18Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    void QuitarBloqueos() override;
    void AvisoNumeroInvalido();
    // Estado del texto y conversión del edit; false si el manejador debe volver.
    bool Leer(TEdit* edit, double& v);
    // Escribe la libra, salvo si es el edit activo o (si 'espera') mientras corre un refresco; con el mismo
    // texto corre igual su refresco.
    void EscribirLibra(bool espera, double libra, const Formato& formato);

    // Bloqueo del gramo, además del BloqueoRecalculo de la libra.
    bool BloqueoMetrico = false;
    double ValorTonelada = 0.0, ValorKilogramo = 0.0, ValorGramo = 0.0, ValorMiligramo = 0.0, ValorNewton = 0.0,
           ValorDecanewton = 0.0, ValorDina = 0.0, ValorGrano = 0.0, ValorOnza = 0.0, ValorOnzaTroy = 0.0,
           ValorLibra = 0.0, ValorLibraTroy = 0.0, ValorStone = 0.0, ValorArroba = 0.0, ValorQuintal = 0.0,
           ValorToneladaCorta = 0.0, ValorToneladaLarga = 0.0;
};
