// Unidades de datos clínicos: la rejilla de análisis, ordenable por cualquiera de sus dos cabeceras, y la
// conversión de un resultado entre su unidad común y su unidad SI mientras se teclea.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Grids.h"
#include "StdCtrls.h"
#include <QByteArray>

// Botón de ordenación de una celda de cabecera. La rejilla no lo posee: lo crea y lo destruye la ventana.
class TCellObject : public TObject {
public:
    // Se guarda a sí mismo en Objects de la rejilla, en su celda; estilo 2.
    TCellObject(TStringGrid* grid, int col, int row);
    // Un estilo distinto se guarda de nuevo en la celda (que se repinta).
    virtual void SetStyle(int style);
    // Texto de la celda en Windows-1252.
    virtual QByteArray GetCellText();
    virtual void SetCellText(const QByteArray& texto);

    TStringGrid* FGrid;
    int FStyle;  // 2: botón de ordenación (flecha, y soltar sobre la cabecera ordena); otro: cabecera sin más
    int FCol;
    int FRow;
};

// Columna cuyo botón se dibuja pulsado.
extern int ColumnaPulsada;

class TFormClinic : public TForm {
public:
    explicit TFormClinic(TComponent* Owner);
    ~TFormClinic() override;
    static const ListaPublicada& Publicados();

    TStringGrid* StringGrid1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr;

    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
    void StringGrid1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void StringGrid1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Edit2KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit2KeyPress(TObject* Sender, WideChar& Key);
    void Label6MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

    // Botones de ordenación.
    bool BotonPulsado = false;
    int UltimaColumnaPulsada = 0;
    int ColumnaOrden = 0;  // 0 español, 1 inglés
    // Mientras está puesto, el cambio de ese edit no hace nada; lo baja sólo una tecla en ese edit.
    bool BloqueoRecalculoEdit1 = false;
    bool BloqueoRecalculoEdit2 = false;
    // Ajustes de hints de la aplicación al crear la ventana.
    int HintHidePauseInicial = 0;
    int HintPauseInicial = 0;
    TColor HintColorInicial = clInfoBk;

private:
    // Cambio del texto de un edit: su bloqueo, el estado del texto y, con el foco, la conversión al otro.
    void CambioEdit(TObject* Sender, TEdit* edit, bool& bloqueo, TEdit* otro, bool haciaSI);
    // Convierte el texto de 'origen' a la unidad de 'destino' con el factor de la fila actual.
    void Convertir(TEdit* origen, TEdit* destino, bool haciaSI);
};

// Rellenan las filas 1 a 138 en orden español o inglés y dejan elegida la misma entrada.
void LlenarGrilla(TFormClinic* f);
void LlenarGrillaIngles(TFormClinic* f);
// Dibuja el botón de ordenación de una cabecera en el rectángulo (ya sin su marco).
void DibujarBotonOrden(TCanvas* canvas, const TRect& r, int estilo, TGridDrawState estado, bool pulsado, int col);
// Vacía los edits numerados de la ventana.
void LimpiarEdits(TForm* f);
// Caja de error con el mensaje de la excepción ("Error message not found." si no tiene).
void MostrarUltimoError(HWND dueno, const Exception& e);
