// Paneles, biseles, imágenes y etiqueta de enlace (unidad ExtCtrls).
#pragma once
#include "Controls.h"

class VistaEnlace;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };
enum TSysLinkType { sltURL, sltID };
using TSysLinkEvent = std::function<void(TObject* Sender, const UnicodeString& Link, TSysLinkType LinkType)>;

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b) {
        bevelOuter_ = b;
        Repaint();
    }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b) {
        bevelInner_ = b;
        Repaint();
    }
    // Marco exterior suave, fino o de mosaico (un anillo por cada bisel que no sea bvNone), fuera de los biseles.
    TBevelKind BevelKind() const { return bevelKind_; }
    void SetBevelKind(TBevelKind k) {
        bevelKind_ = k;
        Repaint();
    }
    // Anillo del color del panel entre los biseles: los hijos alineados quedan dentro de él.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    TAlignment Alignment = taCenter;
    bool ParentBackground = true;
    void AplicarEstilo() override;
    // Con TabStop toma el foco con Tab o SetFocus, nunca con un clic.
    bool TomaFocoAlClic() const override { return false; }

protected:
    void TextoCambiado() override { Repaint(); }

private:
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    TBevelKind bevelKind_ = bkNone;
    int borderWidth_ = 0;

protected:
    TRect RectAlineado() const override;
};

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* AOwner);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape s) {
        shape_ = s;
        Repaint();
    }
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle s) {
        style_ = s;
        Repaint();
    }

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

// Marco en relieve de 'Width' anillos de un píxel: arriba e izquierda en TopColor, abajo y derecha en
// BottomColor. Deja Rect reducido un píxel por anillo en cada lado y el lápiz en BottomColor.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);

class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    TPicture* Picture() const { return picture_; }
    // Lienzo de la imagen: sin imagen, un mapa de bits blanco del tamaño del control.
    TCanvas* Canvas();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) {
        stretch_ = v;
        Repaint();
    }
    bool Center() const { return center_; }
    void SetCenter(bool v) {
        center_ = v;
        Repaint();
    }
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v) {
        proportional_ = v;
        Repaint();
    }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) {
        transparent_ = v;
        Repaint();
    }

private:
    TPicture* picture_ = nullptr;
    bool stretch_ = false, center_ = false, proportional_ = false, transparent_ = false;
};

class TLinkLabel : public TWinControl {
public:
    explicit TLinkLabel(TComponent* AOwner);
    TSysLinkEvent OnLinkClick;
    // El clic en un enlace (de la persona o de las pruebas).
    void ClicEnlace(const UnicodeString& enlace);
    // Texto visible (sin marcas de enlace).
    UnicodeString TextoVisible() const;

protected:
    void TextoCambiado() override;

private:
    VistaEnlace* enlace_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};
