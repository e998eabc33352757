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
}

void TBitBtn::MostrarGlifo() {
    if (!Widget()) return;
    // Glifo a la derecha del texto (Layout se lee antes que el glifo).
    boton_->PonerGlifo(GlifoVisible(*glyph_, NumGlyphs), Layout == blGlyphRight, false);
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

void TSpeedButton::MostrarGlifo() {
    if (Widget()) boton_->PonerGlifo(GlifoVisible(*glyph_, NumGlyphs), Layout == blGlyphRight, texto_.isEmpty());
}
