#include "Buttons.h"
#include "Forms.h"
#include "VistasEstandar.h"

namespace {
// La primera de las NumGlyphs imágenes que lleva el glifo (nula si no hay glifo).
QImage GlifoVisible(const TPicture& glifo, int numGlyphs) {
    if (glifo.Vacia()) return QImage();
    if (numGlyphs > 1) return glifo.Imagen.copy(0, 0, glifo.Imagen.width() / numGlyphs, glifo.Imagen.height());
    return glifo.Imagen;
}
}  // namespace

DisposicionBoton CalcularDisposicionBoton(TRect cliente, TPoint tamGlifo, TPoint tamTexto, TButtonLayout layout,
                                          int margin, int spacing) {
    const int ancho = cliente.Right - cliente.Left, alto = cliente.Bottom - cliente.Top;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    TPoint glifo{0, 0}, texto{0, 0};
    // El eje que no lleva el grupo centra cada pieza por separado.
    if (horizontal) {
        glifo.Y = (alto - tamGlifo.Y + 1) / 2;
        texto.Y = (alto - tamTexto.Y + 1) / 2;
    } else {
        glifo.X = (ancho - tamGlifo.X + 1) / 2;
        texto.X = (ancho - tamTexto.X + 1) / 2;
    }
    if (tamTexto.X == 0 || tamGlifo.X == 0) spacing = 0;
    const int libre = horizontal ? ancho : alto;
    const int pieGlifo = horizontal ? tamGlifo.X : tamGlifo.Y;
    const int pieTexto = horizontal ? tamTexto.X : tamTexto.Y;
    if (margin == -1) {
        if (spacing == -1) {
            margin = (libre - (pieGlifo + pieTexto)) / 3;
            spacing = margin;
        } else {
            margin = (libre - (pieGlifo + spacing + pieTexto) + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (libre - (margin + pieGlifo) - pieTexto) / 2;
    }
    switch (layout) {
    case blGlyphLeft:
        glifo.X = margin;
        texto.X = glifo.X + tamGlifo.X + spacing;
        break;
    case blGlyphRight:
        glifo.X = ancho - margin - tamGlifo.X;
        texto.X = glifo.X - spacing - tamTexto.X;
        break;
    case blGlyphTop:
        glifo.Y = margin;
        texto.Y = glifo.Y + tamGlifo.Y + spacing;
        break;
    case blGlyphBottom:
        glifo.Y = alto - margin - tamGlifo.Y;
        texto.Y = glifo.Y - spacing - tamTexto.Y;
        break;
    }
    const int x = cliente.Left, y = cliente.Top;
    return DisposicionBoton{TRect{x + glifo.X, y + glifo.Y, x + glifo.X + tamGlifo.X, y + glifo.Y + tamGlifo.Y},
                            TRect{x + texto.X, y + texto.Y, x + texto.X + tamTexto.X, y + texto.Y + tamTexto.Y}};
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), glyph_(new TPicture) {
    glyph_->OnChange = [this] { MostrarGlifo(); };
}

TBitBtn::~TBitBtn() { delete glyph_; }

void TBitBtn::SetKind(TBitBtnKind k) {
    kind_ = k;
    switch (k) {
    case bkOK:
        ModalResult = mrOk;
        Default = true;
        if (Caption().isEmpty()) SetCaption(QStringLiteral("OK"));
        break;
    case bkCancel:
        ModalResult = mrCancel;
        Cancel = true;
        if (Caption().isEmpty()) SetCaption(QStringLiteral("Cancel"));
        break;
    case bkYes:
        ModalResult = mrYes;
        Default = true;
        break;
    case bkNo:
        ModalResult = mrNo;
        Cancel = true;
        break;
    case bkClose: ModalResult = mrClose; break;
    case bkAbort: ModalResult = mrAbort; break;
    case bkRetry: ModalResult = mrRetry; break;
    case bkIgnore: ModalResult = mrIgnore; break;
    default: break;
    }
    MostrarGlifo();
}

TBitBtnKind TBitBtn::GlifoDeClase() const { return glyph_->Vacia() ? kind_ : bkCustom; }

void TBitBtn::Loaded() {
    TButton::Loaded();
    MostrarGlifo();
}

void TBitBtn::MostrarGlifo() {
    if (!Widget()) return;
    boton_->PonerGlifo(GlifoBoton{GlifoVisible(*glyph_, NumGlyphs), GlifoDeClase(), Layout, Margin, Spacing});
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner), glyph_(new TPicture) {
    boton_ = CrearVistaBotonRapido();
    FijarVista(boton_->Nativa());
    SetBounds(0, 0, 23, 22);
    glyph_->OnChange = [this] { MostrarGlifo(); };
}

TSpeedButton::~TSpeedButton() { delete glyph_; }

void TSpeedButton::SetFlat(bool v) {
    flat_ = v;
    if (Widget()) boton_->PonerPlano(v);
}

void TSpeedButton::TextoCambiado() {
    if (Widget()) boton_->PonerTexto(texto_);
}

void TSpeedButton::AplicarEstilo() { TControl::AplicarEstilo(); }

void TSpeedButton::Loaded() {
    TControl::Loaded();
    MostrarGlifo();
}

void TSpeedButton::MostrarGlifo() {
    if (Widget()) boton_->PonerGlifo(GlifoBoton{GlifoVisible(*glyph_, NumGlyphs), bkCustom, Layout, Margin, Spacing});
}
