// Unidades gráficas: twip, píxel, punto, carácter, pulgada, milímetro y centímetro, con una regla.
#pragma once
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Form for the graphic unit converter. CargarDefinicion fills the published label, panel, edit and
// track bar pointers in the constructor, and Publicados binds the handlers by name.
class TFormGraf : public TForm {
public:
    explicit TFormGraf(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr;
    TPanel* Panel2 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    TPanel* Panel3 = nullptr;

    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Edit1Enter(TObject* Sender);
    void Edit2Enter(TObject* Sender);
    void Edit3Enter(TObject* Sender);
    void Edit4Enter(TObject* Sender);
    void Edit5Enter(TObject* Sender);
    void Edit6Enter(TObject* Sender);
    void Edit7Enter(TObject* Sender);
    void TrackBar1Enter(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void TrackBar1Change(TObject* Sender);

private:
    // Vacío, terminado en el separador o "-" solo: incompleto.
    bool TextoCompleto(const UnicodeString& texto) const;

    // Last value of each unit, held in that unit. ValorTwip is the base that all the others are
    // derived from.
    double ValorTwip = 0.0;
    double ValorPixel = 0.0;
    double ValorPunto = 0.0;
    double ValorCaracter = 0.0;
    double ValorPulgada = 0.0;
    double ValorMilimetro = 0.0;
    double ValorCentimetro = 0.0;
    // Raised by Edit1Change while it refreshes the other units; key presses, Delete and ruler
    // moves lower it.
    bool BloqueoRecalculo = false;
    // Edit whose text is the source of the current conversion; refreshes skip it.
    TEdit* EditActivo = nullptr;
    // Ruler length in pixels, as last written to Edit7.
    int PixelesRegla = 0;
    // Replaced in the constructor by LeerSeparadorDecimal.
    WideChar SeparadorDecimal = u',';
};
