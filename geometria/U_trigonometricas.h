// Funciones trigonométricas: un ángulo en grados-minutos-segundos, en radianes y por los valores de sus diez
// funciones, sobre un círculo trigonométrico que se amplía, se arrastra, se anima y se guarda como mapa de bits.
#pragma once
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"
#include "geometria/CirculoTrigonometrico.h"
#include <memory>

class TForm_Trigonometricas : public TFormCaminoPropio {
public:
    explicit TForm_Trigonometricas(TComponent* Owner);
    ~TForm_Trigonometricas() override;
    static const ListaPublicada& Publicados();

    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
              *CheckBox9 = nullptr, *CheckBox10 = nullptr;
    TEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
          *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
    TPanel *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr, *Panel12 = nullptr;
    TImage* Image1 = nullptr;
    TSavePictureDialog* SavePictureDialog1 = nullptr;

    void FormShow(TObject* Sender);
    // La pulsación y Supr en los catorce edits son las del camino (MarcarYFiltrar, MarcarConSupr).
    // Grados, minutos o segundos.
    void Edit1Change(TObject* Sender);
    // Radianes o el valor de una función.
    void Edit4Change(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void TrackBar1Change(TObject* Sender);
    // La rueda lleva el foco a la barra de zoom (sin darse por atendida).
    void FormMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled);
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    // Animación: un grado por paso mientras el botón sigue pulsado.
    void BitBtn1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void BitBtn1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Guarda el dibujo como mapa de bits.
    void Button1Click(TObject* Sender);

    // Redibuja todo el círculo y escribe los diez valores (salvo en el edit activo).
    void Dibujar();
    // Reparte el ángulo en grados, minutos y segundos (a la centésima) y los escribe.
    void RadianesASexagesimal(double angulo);

    TEdit* EditDeFuncion(FuncionTrig f) const;
    TCheckBox* CasillaDeFuncion(FuncionTrig f) const;

    std::unique_ptr<TPen> Lapiz;
    double Angulo = 0.0;
    double Grados = 0.0, Minutos = 0.0, Segundos = 0.0;
    int CentroX = 0, CentroY = 0;
    int RadioBase = 140;
    int Radio = 140;
    int ArrastreX = 0, ArrastreY = 0;
    // Lo leen las pruebas.
    using TFormCaminoPropio::EditActivo;
    bool Animando = false;

protected:
    // Un edit vacío vale 0: la ventana no vacía los demás.
    void LimpiarEdits() override {}

private:
    // Signo del ángulo de los campos: negativo con grados negativos o con "-" delante en el edit de grados.
    bool AnguloNegativo() const;
    // Aviso de valor fuera de rango de la fila: caja de la ventana y el texto del edit activo seleccionado.
    void AvisoRango(const UnicodeString& texto);
};
