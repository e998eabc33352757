// Pulgadas enteras y fracción de pulgada <--> milímetros.
#pragma once
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "GrupoRadio.h"
#include "StdCtrls.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TStatusBar* StatusBar1 = nullptr;
    TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    TBitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

    void FormCreate(TObject* Sender);
    void FormCanResize(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit2KeyPress(TObject* Sender, WideChar& Key);
    void Edit3KeyPress(TObject* Sender, WideChar& Key);
    void Edit4KeyPress(TObject* Sender, WideChar& Key);

    long long PulgadasEnteras = 0;
    int Numerador = 0;
    int Denominador = 0;
    double Milimetros = 0.0;
    double ValorAuxiliar = 0.0;
    int PrecisionFraccion = 0;

private:
    // Un paso de 1/PrecisionFraccion pulgada: +1 siguiente, -1 anterior.
    void Paso(int sentido);
    // Modo de fracción: campos de fracción y botones de paso habilitados.
    void ModoFraccion();
    // El numerador que se lee es el que queda escrito: uno negativo cuenta como 0 y su texto pasa a "0".
    void LeerNumerador();
};
