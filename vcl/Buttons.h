// Botones con imagen (unidad Buttons).
#pragma once
#include "StdCtrls.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Dónde van el glifo y el texto de un botón: un solo grupo (glifo, Spacing, texto) dentro de 'cliente', centrado
// salvo que Margin (>= 0) lo aparte del borde del lado del glifo; Spacing -1 reparte el sobrante a partes iguales.
// Sin texto o sin glifo no hay espacio entre ambos. Cada tamaño es ancho (X) y alto (Y).
struct DisposicionBoton {
    TRect glifo;
    TRect texto;
};
DisposicionBoton CalcularDisposicionBoton(TRect cliente, TPoint tamGlifo, TPoint tamTexto, TButtonLayout layout,
                                          int margin, int spacing);

// Lo que la vista de un botón necesita para dibujar su glifo junto al texto.
struct GlifoBoton {
    QImage imagen;                 // el glifo propio (nulo: ninguno)
    TBitBtnKind clase = bkCustom;  // sin glifo propio, el glifo estándar de esta clase (bkCustom: ninguno)
    TButtonLayout layout = blGlyphLeft;
    int margin = -1;
    int spacing = 4;
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    TBitBtnKind Kind() const { return kind_; }
    // Cada clase de botón trae su resultado modal y su papel de botón por defecto o de cancelación.
    void SetKind(TBitBtnKind k);
    TPicture* Glyph() const { return glyph_; }
    TButtonLayout Layout = blGlyphLeft;
    int Spacing = 4;
    int Margin = -1;
    int NumGlyphs = 1;
    // La clase cuyo glifo estándar se ve: la del botón si no tiene glifo propio (bkCustom si no se ve ninguno).
    TBitBtnKind GlifoDeClase() const;
    void Loaded() override;

private:
    void MostrarGlifo();
    TBitBtnKind kind_ = bkCustom;
    TPicture* glyph_ = nullptr;
};

// Botón rápido: nunca toma el foco.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    TPicture* Glyph() const { return glyph_; }
    int GroupIndex = 0;
    bool Down = false;
    bool AllowAllUp = false;
    TButtonLayout Layout = blGlyphLeft;
    int Spacing = 4;
    int Margin = -1;
    int NumGlyphs = 1;
    void AplicarEstilo() override;
    void Loaded() override;

protected:
    void TextoCambiado() override;

private:
    void MostrarGlifo();
    bool flat_ = false;
    TPicture* glyph_ = nullptr;
    VistaBoton* boton_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};
