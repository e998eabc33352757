// Pies, pulgadas y fracción de pulgada <--> metros, centímetros o milímetros.
#pragma once
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "GrupoRadio.h"
#include "StdCtrls.h"

class TFormPie : public TForm {
public:
    explicit TFormPie(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TPanel* Panel2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr,
                 *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    TBitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit2KeyPress(TObject* Sender, WideChar& Key);
    void Edit3KeyPress(TObject* Sender, WideChar& Key);
    void Edit4KeyPress(TObject* Sender, WideChar& Key);
    void Edit5KeyPress(TObject* Sender, WideChar& Key);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void RadioButton5Click(TObject* Sender);
    void RadioButton9Click(TObject* Sender);
    void RadioButton10Click(TObject* Sender);
    void RadioButton11Click(TObject* Sender);

    int UnidadMetrica = 2;       // 1 metro, 2 centímetro, 3 milímetro
    int PrecisionFraccion = 64;  // 0 decimal, 1 pulgada entera, o el denominador de la fracción
    double ValorMetrico = 0.0;
    double Pies = 0.0;
    double Pulgadas = 0.0;
    unsigned Numerador = 0;
    unsigned Denominador = 1;

private:
    // Un paso de una fracción de la precisión actual: +1 siguiente, -1 anterior.
    void Paso(int sentido);
    // Cambio de la unidad del campo métrico.
    void CambiarUnidad(int unidad);
    // Estado de los campos de pulgadas y fracción y de los botones de paso.
    void HabilitarCampos(bool pulgadas, bool fraccion);
};
