// Ventana de unidades de masa.
#pragma once
#include "Buttons.h"
#include "Conversor.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Kilogramos por unidad (el miligramo y el quilate, como los usa la ventana).
namespace FactoresMasa {
constexpr double Tonelada = 1000.0;
constexpr double KgAGramo = 1000.0;  // del kilogramo al gramo
constexpr double GramoAKg = 0.001;   // del gramo al kilogramo
constexpr double UnidadMKpS = 9.80665;
constexpr double UmaC12 = 1.66054e-27;
constexpr double UmaO16 = 1.66001e-27;
constexpr double UmaH1 = 1.67353e-27;
constexpr double Avogramo = 1.66036e-27;  // 1 g / número de Avogadro
constexpr double ToneladaLarga = 1016.0469088;
constexpr double ToneladaCorta = 907.18474;
constexpr double GrossCwt = 50.80234544;
constexpr double NetCwt = 45.359237;
constexpr double Slug = 14.5939;
constexpr double Hyl = 9.80665;
constexpr double LibraAvoird = 0.45359237;
constexpr double LibraTroy = 0.3732417216;
constexpr double OnzaTroy = 0.0311034768;
constexpr double OnzaAvoird = 0.028349523125;
constexpr double DramApot = 0.0038879346;
constexpr double DramAvoird = 0.0017718451953125;
constexpr double Pennyweight = 0.00155517384;
constexpr double ScrupleApot = 0.0012959782;
constexpr double CaratTroy = 0.000205393;
constexpr double Grano = 6.479891e-05;
constexpr double MgPorKg = 1000000.0;
constexpr double Quilate = 0.0002;
constexpr double MgPorQuilate = 200.0;
constexpr double Wey = 114.30527724;
constexpr double Truss = 16.32932532;
constexpr double Stone = 6.35029318;
}  // namespace FactoresMasa

class TFormMasa : public TFormConversor {
public:
    explicit TFormMasa(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TPanel* Panel1 = nullptr;
    TBevel *Bevel1 = nullptr, *Bevel2 = nullptr, *Bevel3 = nullptr, *Bevel4 = nullptr, *Bevel5 = nullptr,
           *Bevel6 = nullptr, *Bevel7 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
           *Label26 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
          *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr,
          *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit28 = nullptr,
          *Edit29 = nullptr, *Edit30 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    void Edit2Change(TObject* Sender);
    void Edit1Change(TObject* Sender);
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
    void Edit28Change(TObject* Sender);
    void Edit29Change(TObject* Sender);
    void Edit30Change(TObject* Sender);

private:
    void LimpiarEdits() override;
    // Pasos de un manejador de unidad: estado, lectura si tiene el foco, error, bloqueo y escritura del kilogramo.
    enum Sentido { Multiplica, Divide };
    void CambioUnidad(TEdit* edit, double& valor, Sentido sentido, double factor);
    // Un paso del refresco: si el edit no es el activo, guarda el valor y escribe su texto.
    void Refrescar(TEdit* edit, double& valor, double nuevo);

    double ValorTonelada = 0.0, ValorKilogramo = 0.0, ValorGramo = 0.0, ValorQuilate = 0.0, ValorMKpS = 0.0,
           ValorUmaC12 = 0.0, ValorUmaO16 = 0.0, ValorUmaH1 = 0.0, ValorMiligramo = 0.0, ValorAvogramo = 0.0,
           ValorToneladaLarga = 0.0, ValorToneladaCorta = 0.0, ValorGrossCwt = 0.0, ValorNetCwt = 0.0, ValorSlug = 0.0,
           ValorHyl = 0.0, ValorLibraAvoird = 0.0, ValorLibraTroy = 0.0, ValorOnzaTroy = 0.0, ValorOnzaAvoird = 0.0,
           ValorDramApot = 0.0, ValorDramAvoird = 0.0, ValorPennyweight = 0.0, ValorScruple = 0.0, ValorCaratTroy = 0.0,
           ValorGrano = 0.0, ValorWey = 0.0, ValorTruss = 0.0, ValorStone = 0.0;
};
