// Código de colores de resistencias de cuatro o cinco bandas: de las bandas al valor y su código con letra, y
// de un valor tecleado a las bandas.
#pragma once
#include "Combos.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "tecnicas/CodigoColores.h"

class TForm_resistencias : public TForm {
public:
    explicit TForm_resistencias(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TEdit *Edit1 = nullptr, *Edit2 = nullptr;
    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr;
    TLabel* Label8 = nullptr;

    // Cambio de una banda de cifra o del multiplicador: valor y código.
    void ComboBox2Change(TObject* Sender);
    // Cambio de la tolerancia: sólo el color y el relieve de su banda.
    void ComboBox1Change(TObject* Sender);
    // Valor tecleado: las bandas y el código de lo que ellas dan.
    void Edit1Change(TObject* Sender);
    // Una tecla de carácter: lo que siga en Edit1 es de la persona.
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    // Dibujo de los elementos de las bandas de cifra y multiplicador; colorea el panel de su banda.
    void ComboBox2DrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);
    // Dibujo de los elementos de la tolerancia; colorea su panel.
    void ComboBox1DrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);

private:
    void FormatearCodigo(double v);
    // Todas las bandas al principio y el código "0R".
    void Reiniciar();
    void PonerBandas(const Bandas& b);
    Bandas BandasElegidas() const;
    void CambiarModo(bool cuatro);
    // Relleno, cifra y muestra de un elemento; el panel toma el color.
    void DibujarBanda(TComboBox* combo, TPanel* panel, const UnicodeString& texto, int xTexto, int xMuestra,
                      TColor color, const TRect& r);

    double ValorBandas = 0.0;
    double ValorTecleado = 0.0;
    bool BloqueoRecalculo = false;
    bool CuatroBandas = false;
};
