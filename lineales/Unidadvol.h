// Ventana de unidades de volumen y capacidad.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"

class TFormVol : public TFormCaminoPropio {
public:
    explicit TFormVol(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label8 = nullptr, *Label23 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr,
          *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr,
          *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit14 = nullptr;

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

private:
    // Indicadores de los edits base: puestos desde que ese edit empezó a refrescar tras la última tecla.
    int BloqueoCentimetroCubico = 0;
    int BloqueoLitroAntiguo = 0;
    int BloqueoPulgadaCubica = 0;
    int BloqueoGalonImperial = 0;
    bool BloqueoPieCubico = false;

    double ValorMetroCubico = 0.0;
    double ValorCentimetroCubico = 0.0;
    double ValorLitroAntiguo = 0.0;
    double ValorPulgadaCubica = 0.0;
    double ValorPieCuadradoPulgada = 0.0;
    double ValorPieCubico = 0.0;
    double ValorYardaCubica = 0.0;
    double ValorGalonImperial = 0.0;
    double ValorCuartoImperial = 0.0;
    double ValorPintaImperial = 0.0;
    double ValorGalonAridos = 0.0;
    double ValorGalonLiquidos = 0.0;
    double ValorToneladaRegistro = 0.0;
    double ValorToneladaMarina = 0.0;
    double ValorLitro = 0.0;
    double ValorHectolitro = 0.0;
    double ValorDecimetroCubico = 0.0;
    double ValorAcrePie = 0.0;
    double ValorBarril = 0.0;
    double ValorCuartoLiquidos = 0.0;
    double ValorPintaLiquidos = 0.0;
    double ValorOnza = 0.0;
    double ValorDram = 0.0;
    double ValorBushel = 0.0;
    double ValorPintaAridos = 0.0;
    double ValorCuartoAridos = 0.0;

    bool ValorPropio(TEdit* Edit, double& Valor);
    void LimpiarEdits() override;
    void QuitarBloqueos() override;
    void ReiniciarPorDesborde();
};
