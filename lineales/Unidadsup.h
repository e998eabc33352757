// Ventana de unidades de superficie.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"

class TFormSup : public TFormCaminoPropio {
public:
    explicit TFormSup(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit12 = nullptr, *Edit11 = nullptr,
          *Edit13 = nullptr;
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
    void FormShortCut(TWMKey& Msg, bool& Handled);

private:
    double ValorKilometroCuadrado = 0.0;
    double ValorHectarea = 0.0;
    double ValorArea = 0.0;
    double ValorMetroCuadrado = 0.0;
    double ValorCentimetroCuadrado = 0.0;
    double ValorPulgadaCuadrada = 0.0;
    double ValorPieCuadrado = 0.0;
    double ValorYardaCuadrada = 0.0;
    double ValorAcre = 0.0;
    double ValorMillaCuadrada = 0.0;
    double ValorCentiarea = 0.0;
    double ValorDunam = 0.0;
    double ValorMarjal = 0.0;
    // Un indicador por edit base: mientras está puesto, ese edit no se recalcula ni se reescribe (tapa el
    // indicador único de la base).
    struct {
        bool KilometroCuadrado = false;
        bool Hectarea = false;
        bool MetroCuadrado = false;
        bool CentimetroCuadrado = false;
        bool PulgadaCuadrada = false;
    } BloqueoRecalculo;

    void QuitarBloqueos() override;
    bool Calcular(TEdit* Destino, bool Bloqueado, double& Valor, double Nuevo, UnicodeString& Texto);
    void Escribir(TEdit* Destino, bool Bloqueado, double& Valor, double Nuevo);
    void CopiarTexto(TEdit* Destino, bool Bloqueado, double& Valor, TEdit* Origen, double ValorOrigen);
    void LimpiarEdits() override;
    void AvisoNumeroInvalido(TEdit* Edit);
    void ReiniciarPorDesborde();
};
