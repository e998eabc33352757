// Ventana de sensación térmica: índice de calor (verano) y sensación por viento (invierno).
#pragma once
#include "ComCtrls.h"
#include "Combos.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Paginas.h"
#include "StdCtrls.h"

// Categoría de peligro que muestran el panel y la etiqueta de consejo.
struct CategoriaPeligro {
    TColor Color;
    const char16_t* Titulo;
    const char16_t* Consejo;
    bool AvisoEnBarra;  // sólo el calor: se escribe el aviso en la barra de estado
};

// Categoría del índice de calor H (°C).
CategoriaPeligro CategoriaCalor(int H);
// Categoría de la sensación por viento W (°C). Toda W tiene categoría.
CategoriaPeligro CategoriaViento(double W);
// Sensación térmica por viento (°C) para la temperatura T (°C) y el elemento j de la lista de velocidades
// (j × 4 km/h).
double SensacionPorViento(int T, int j);

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TStatusBar* StatusBar1 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TEdit* Edit1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TComboBox* ComboBox6 = nullptr;
    TEdit* Edit2 = nullptr;
    TPanel* Panel3 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label15 = nullptr;
    TLabel* Label20 = nullptr;

    void FormCreate(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void ComboBox1Change(TObject* Sender);
    void ComboBox2Change(TObject* Sender);
    void ComboBox3Change(TObject* Sender);
    void ComboBox4Change(TObject* Sender);
    void ComboBox6Change(TObject* Sender);

    int SensacionCalorActual() const { return SensacionCalor; }
    double SensacionVientoActual() const { return SensacionViento; }

private:
    void RecalcularCalor();
    void RecalcularViento();
    void MostrarPeligroCalor(int H);
    void MostrarPeligroViento(double W);

    int TablaCalor[26][31] = {};
    int SensacionCalor = 0;
    double SensacionViento = 0.0;
    WideChar SeparadorDecimal = u',';
};
