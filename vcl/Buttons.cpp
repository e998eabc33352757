#include "Buttons.h"
#include "Forms.h"
#include "qt/Puente.h"
#include <QPushButton>
#include <QToolButton>

namespace {
class BotonRapidoQt : public WidgetVcl<QToolButton> {
public:
    BotonRapidoQt() {
        clicAlSoltar = false;
        setFocusPolicy(Qt::NoFocus);
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(this, &QToolButton::clicked, this, [this] {
            if (control) Despachar([c = control] { c->Click(); });
        });
    }
};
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
    auto* w = static_cast<QPushButton*>(WidgetQt(this));
    // Glifo a la derecha del texto (Layout se lee antes que el glifo).
    w->setLayoutDirection(Layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
    if (glyph_->Vacia()) {
        w->setIcon(QIcon());
        return;
    }
    QImage img = glyph_->Imagen;
    if (NumGlyphs > 1) img = img.copy(0, 0, img.width() / NumGlyphs, img.height());
    w->setIcon(QIcon(QPixmap::fromImage(img)));
    w->setIconSize(img.size());
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner), glyph_(new TPicture) {
    FijarVista(new BotonRapidoQt);
    SetBounds(0, 0, 23, 22);
    glyph_->OnChange = [this] { MostrarGlifo(); };
}

TSpeedButton::~TSpeedButton() { delete glyph_; }

void TSpeedButton::SetFlat(bool v) {
    flat_ = v;
    static_cast<QToolButton*>(WidgetQt(this))->setAutoRaise(v);
}

void TSpeedButton::TextoCambiado() { static_cast<QToolButton*>(WidgetQt(this))->setText(texto_); }

void TSpeedButton::AplicarEstilo() { TControl::AplicarEstilo(); }

void TSpeedButton::MostrarGlifo() {
    auto* w = static_cast<QToolButton*>(WidgetQt(this));
    w->setLayoutDirection(Layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
    if (glyph_->Vacia()) {
        w->setIcon(QIcon());
        return;
    }
    QImage img = glyph_->Imagen;
    if (NumGlyphs > 1) img = img.copy(0, 0, img.width() / NumGlyphs, img.height());
    w->setIcon(QIcon(QPixmap::fromImage(img)));
    w->setIconSize(img.size());
    w->setToolButtonStyle(texto_.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}
