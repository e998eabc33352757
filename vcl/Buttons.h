// Botones con imagen (unidad Buttons).
#pragma once
#include "StdCtrls.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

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

protected:
    void TextoCambiado() override;

private:
    void MostrarGlifo();
    bool flat_ = false;
    TPicture* glyph_ = nullptr;
    VistaBoton* boton_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};
