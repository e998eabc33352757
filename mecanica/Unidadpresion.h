// Ventana de unidades de presión.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"

// Constantes de la ventana: cuántas unidades hay en una atmósfera, o la relación que dice cada una.
namespace FactoresPresion {
constexpr double BarPorAtm = 1.01325;
constexpr double MilibarPorAtm = 1013.25;
constexpr double MilibarPorBar = 1000.0;
constexpr double PascalPorAtm = 101325.0;
constexpr double PascalPorHectopascal = 100.0;
constexpr double PascalPorKilopascal = 1000.0;
constexpr double MmHgPorAtm = 760.0;    // mercurio a 0 °C
constexpr double MmHg15PorAtm = 762.0;  // mercurio a 15 °C
constexpr double MmPorPulgada = 25.4;
constexpr double PulgadaHgPorAtm = 29.921259842519685;
constexpr double MetroAguaHectopascal = 98.0665;  // hPa en un metro de agua
constexpr double PulgadaEnMetros = 0.0254;
constexpr double CienMil = 100000.0, DosMilQuinientosCuarenta = 2540.0;  // de metro a pulgada de agua
constexpr double KgCm2Hectopascal = 980.665;                             // hPa en un kgf/cm²
constexpr double PsiPorAtm = 14.695948775513449;
constexpr double PulgadasCuadradasPorPie = 144.0;
constexpr double PulgadaParisPorAtm = 28.075;
}  // namespace FactoresPresion

class TFormPresion : public TFormCaminoPropio {
public:
    explicit TFormPresion(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr;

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
    void QuitarBloqueos() override;
    void AvisoNumeroInvalido();
    // Pasos 1 y 2 de los manejadores de unidad: estado del texto y lectura. Devuelve false si hay que volver.
    bool LeerUnidad(TEdit* edit, double& valor);
    // Un manejador de unidad de la base: escribe la atmósfera con la fórmula dada.
    void CambioUnidadBase(TEdit* edit, double& valor, double (*aAtm)(double), bool bloquea);

    double ValorAtm = 0.0, ValorMmHg = 0.0, ValorPulgadaHg = 0.0, ValorMetroAgua = 0.0, ValorPulgadaAgua = 0.0,
           ValorKgCm2 = 0.0, ValorPsi = 0.0, ValorLibraPie2 = 0.0, ValorBar = 0.0, ValorMilibar = 0.0,
           ValorPascal = 0.0, ValorHectopascal = 0.0, ValorKilopascal = 0.0, ValorPulgadaParis = 0.0, ValorMmHg15 = 0.0;
    // Bloqueo del pascal, sub-base del hectopascal y del kilopascal, además del BloqueoRecalculo de la atmósfera.
    bool BloqueoSubbase = false;
};
