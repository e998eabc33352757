// Adaptadores de Qt de los paneles, biseles, imágenes y etiquetas de enlace: pintan el estado del control.
#include "../ExtCtrls.h"
#include "../VistasExtCtrls.h"
#include "Puente.h"
#include <QLabel>
#include <QPainter>

namespace {

// Draws a one-pixel ring on the edges of r. A raised cut is white top/left and gray bottom/right,
// and any other visible cut is the reverse. bvNone and bvSpace draw nothing.
void Bisel(QPainter& p, QRect r, TBevelCut corte) {
    if (corte == bvNone || corte == bvSpace) return;
    const QColor claro(255, 255, 255), oscuro(160, 160, 160);
    const QColor a = corte == bvRaised ? claro : oscuro;
    const QColor b = corte == bvRaised ? oscuro : claro;
    p.setPen(a);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(b);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Marco de BevelKind: un anillo por bisel; el suave aclara el lado oscuro, el fino es de un solo color.
void Marco(QPainter& p, QRect& r, const TPanel& panel) {
    if (panel.BevelKind() == bkNone) return;
    // The outer cut comes before the inner one. Each drawn ring shrinks r by one pixel per side,
    // so the next ring lands inside it, and the caller receives the shrunk r. Skipped cuts take no
    // space.
    for (TBevelCut corte : {panel.BevelOuter(), panel.BevelInner()}) {
        if (corte == bvNone || corte == bvSpace) continue;
        if (panel.BevelKind() == bkFlat) {
            p.setPen(QColor(160, 160, 160));
            // A flat kind draws one gray rectangle, whatever the cut's direction.
            p.drawRect(r);
        } else {
            const QColor claro(255, 255, 255),
                oscuro = panel.BevelKind() == bkSoft ? QColor(200, 200, 200) : QColor(160, 160, 160);
            p.setPen(corte == bvRaised ? claro : oscuro);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(corte == bvRaised ? oscuro : claro);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        r.adjust(1, 1, -1, -1);
    }
}

// Paints a TPanel: the BevelKind rings, then the outer bevel, then the BorderWidth gap, then the
// inner bevel, with the caption drawn over the whole panel.
class PanelQt : public WidgetVcl<QWidget> {
public:
    // Toma el foco del teclado aunque un clic no se lo dé.
    void TomarFoco() override { setFocus(Qt::OtherFocusReason); }

protected:
    void paintEvent(QPaintEvent*) override {
        auto* panel = static_cast<TPanel*>(control);
        if (!panel) return;
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        // rect() ya acaba en la última fila y columna del panel.
        QRect r = rect();
        // For example, a 100x40 panel with no BevelKind, BevelOuter raised, BorderWidth 2 and
        // BevelInner lowered: the outer ring is drawn at 0..99, r shrinks to 1..98, then to 3..96,
        // and the inner ring is drawn there.
        Marco(p, r, *panel);
        Bisel(p, r, panel->BevelOuter());
        // Any outer cut other than bvNone takes a pixel, including bvSpace, which draws nothing.
        if (panel->BevelOuter() != bvNone) r.adjust(1, 1, -1, -1);
        const int borde = panel->BorderWidth();
        r.adjust(borde, borde, -borde, -borde);
        Bisel(p, r, panel->BevelInner());
        if (!panel->Caption().isEmpty()) {
            p.setPen(palette().color(QPalette::WindowText));
            p.setFont(font());
            Qt::Alignment al = Qt::AlignVCenter;
            al |= panel->Alignment == taLeftJustify    ? Qt::AlignLeft
                  : panel->Alignment == taRightJustify ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
            // The caption uses the full panel rectangle inset 2 px horizontally, not the area
            // inside the bevels.
            p.drawText(rect().adjusted(2, 0, -2, 0), int(al), panel->Caption());
        }
    }
};

class BevelQt : public WidgetVcl<QWidget> {
public:
    // Mouse events pass through the bevel to whatever lies beneath it.
    BevelQt() { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        auto* b = static_cast<TBevel*>(control);
        if (!b) return;
        QPainter p(this);
        const QColor claro(255, 255, 255), oscuro(160, 160, 160);
        // A lowered bevel draws dark first and then light, and every other style draws light
        // first.
        const QColor primero = b->Style() == bsLowered ? oscuro : claro;
        const QColor segundo = b->Style() == bsLowered ? claro : oscuro;
        // w and h are the last column and row, not the size.
        const int w = width() - 1, h = height() - 1;
        auto linea = [&](int x1, int y1, int x2, int y2, const QColor& c) {
            p.setPen(c);
            p.drawLine(x1, y1, x2, y2);
        };
        switch (b->Shape()) {
        case bsTopLine:
            linea(0, 0, w, 0, primero);
            linea(0, 1, w, 1, segundo);
            break;
        case bsBottomLine:
            // The bottom line uses the last two rows, h-1 and h.
            linea(0, h - 1, w, h - 1, primero);
            linea(0, h, w, h, segundo);
            break;
        case bsLeftLine:
            linea(0, 0, 0, h, primero);
            linea(1, 0, 1, h, segundo);
            break;
        case bsRightLine:
            linea(w - 1, 0, w - 1, h, primero);
            linea(w, 0, w, h, segundo);
            break;
        case bsBox:
            linea(0, 0, w, 0, primero);
            linea(0, 0, 0, h, primero);
            linea(0, h, w, h, segundo);
            linea(w, 0, w, h, segundo);
            break;
        case bsFrame:
            // Two one-pixel-offset rectangles, dark at 0..w-1 and light at 1..w, give an etched
            // frame.
            p.setPen(primero);
            p.drawRect(0, 0, w - 1, h - 1);
            p.setPen(segundo);
            p.drawRect(1, 1, w - 1, h - 1);
            break;
        case bsSpacer: break;
        }
    }
};

class ImagenQt : public WidgetVcl<QWidget> {
protected:
    void paintEvent(QPaintEvent*) override {
        auto* im = static_cast<TImage*>(control);
        // An empty picture draws nothing.
        if (!im || im->Picture()->Vacia()) return;
        QPainter p(this);
        const QImage& img = im->Picture()->Imagen;
        // Without Stretch the image keeps its natural size at the top-left, and any part beyond
        // the widget is clipped.
        QRect destino(0, 0, img.width(), img.height());
        if (im->Stretch()) {
            // For example, a 200x100 image in a 50x50 widget scales to 50x25 with Proportional, or
            // fills the whole 50x50 without it.
            if (im->Proportional()) {
                QSize s = img.size();
                s.scale(size(), Qt::KeepAspectRatio);
                destino.setSize(s);
            } else {
                destino = rect();
            }
        }
        // Center moves the destination's centre onto the widget's centre. An unstretched image
        // larger than the widget is then clipped evenly on both sides.
        if (im->Center()) destino.moveCenter(rect().center());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(destino, img);
    }
};

class LinkQt : public WidgetVcl<QLabel>, public VistaEnlace {
public:
    LinkQt() {
        clicAlSoltar = false;
        setTextFormat(Qt::RichText);
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // Qt does not open links itself: linkActivated hands the link target to the control's
        // ClicEnlace.
        setOpenExternalLinks(false);
        connect(this, &QLabel::linkActivated, this, [this](const QString& enlace) {
            if (control) Despachar([&] { static_cast<TLinkLabel*>(control)->ClicEnlace(enlace); });
        });
    }
    VistaNativa* Nativa() override { return this; }
    // The HTML is shown as rich text, as set in the constructor.
    void PonerHtml(const UnicodeString& html) override { setText(html); }
};
}  // namespace

// Each creator returns a new view through a raw pointer, and the caller takes it.
VistaNativa* CrearVistaPanel() { return new PanelQt; }
VistaNativa* CrearVistaBisel() { return new BevelQt; }
VistaNativa* CrearVistaImagen() { return new ImagenQt; }
VistaEnlace* CrearVistaEnlace() { return new LinkQt; }
