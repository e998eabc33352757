#include "ExtCtrls.h"
#include "VistasExtCtrls.h"
#include <QTextDocument>

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    FijarVista(CrearVistaPanel());
    SetBounds(0, 0, 185, 41);
}

void TPanel::AplicarEstilo() {
    TControl::AplicarEstilo();
    Repaint();
}

void TPanel::SetBorderWidth(int v) {
    borderWidth_ = qMax(0, v);
    AjustarAlineado();
    Repaint();
}

TRect TPanel::RectAlineado() const {
    return TRect{borderWidth_, borderWidth_, ClientWidth() - borderWidth_, ClientHeight() - borderWidth_};
}

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner) {
    FijarVista(CrearVistaBisel());
    SetBounds(0, 0, 50, 50);
    SetParentColor(true);
}

TImage::TImage(TComponent* AOwner) : TControl(AOwner), picture_(new TPicture) {
    FijarVista(CrearVistaImagen());
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this] { Repaint(); };
}

TImage::~TImage() { delete picture_; }

TCanvas* TImage::Canvas() {
    if (picture_->Vacia()) picture_->Bitmap()->SetSize(Width(), Height());
    return picture_->Bitmap()->Canvas();
}

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
    Canvas->Pen()->SetWidth(1);
    for (int i = 0; i < Width; ++i) {
        const int l = Rect.Left, t = Rect.Top, r = Rect.Right - 1, b = Rect.Bottom - 1;
        Canvas->Pen()->SetColor(TopColor);
        Canvas->MoveTo(l, b);
        Canvas->LineTo(l, t);
        Canvas->LineTo(r, t);
        Canvas->Pen()->SetColor(BottomColor);
        Canvas->LineTo(r, b);
        Canvas->LineTo(l - 1, b);
        Rect = TRect{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
    }
}

TLinkLabel::TLinkLabel(TComponent* AOwner) : TWinControl(AOwner) {
    enlace_ = CrearVistaEnlace();
    FijarVista(enlace_->Nativa());
    SetBounds(0, 0, 53, 17);
    SetParentColor(true);
}

void TLinkLabel::TextoCambiado() {
    if (Widget()) enlace_->PonerHtml(texto_);
}

void TLinkLabel::ClicEnlace(const UnicodeString& enlace) {
    if (OnLinkClick) OnLinkClick(this, enlace, sltURL);
}

UnicodeString TLinkLabel::TextoVisible() const {
    QTextDocument d;
    d.setHtml(texto_);
    return d.toPlainText();
}
