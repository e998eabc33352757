// Adaptadores de Qt del navegador y de la barra de herramientas.
#include "../Navegador.h"
#include "../VistasNavegador.h"
#include "Puente.h"
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>

namespace {

// No pasa por el camino de teclas de la capa: las teclas de desplazamiento, copiar y seguir enlaces son las
// de la propia vista.
class VistaHtmlQt : public QTextBrowser, public VistaQt, public VistaHtml {
public:
    // The view is itself the widget, so the Qt widget given to the layer is this object with const
    // removed.
    QWidget* WidgetQt() const override { return const_cast<VistaHtmlQt*>(this); }
    VistaHtmlQt() {
        // With both options off, the browser never follows a link by itself; a click only emits
        // anchorClicked, and the control decides.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::StyledPanel);
        setFont(FuentePaginaPorOmision());
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& enlace) {
            // Clicks are passed on only while a control is bound, and the pointer is copied into
            // the call as it stood at click time.
            if (control) Despachar([c = control, &enlace] { static_cast<TWebBrowser*>(c)->Enlace(enlace); });
        });
    }
    VistaNativa* Nativa() override { return this; }
    void MostrarHtml(const QString& html, const QUrl& base) override {
        // The base URL is set before loading, so relative links and images in the page resolve
        // against it.
        document()->setBaseUrl(base);
        CargarPagina(*document(), html);
    }
    QTextDocument* Documento() const override { return document(); }
    void IrAAncla(const QString& ancla) override { scrollToAnchor(ancla); }
};

class BarraQt : public WidgetVcl<QWidget> {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        // Borde grabado arriba.
        p.setPen(QColor(160, 160, 160));
        // A grey line on row 0 and a white line on row 1 give the engraved edge.
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, 1, width() - 1, 1);
    }
};

class BotonBarraQt : public WidgetVcl<QWidget>, public VistaBotonBarra {
public:
    VistaNativa* Nativa() override { return this; }
    void PonerDivisor(bool divisor) override {
        divisor_ = divisor;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A button that is not a divider paints nothing.
        if (!divisor_) return;
        QPainter p(this);
        // For a width of 10, x is 5: grey at column 4 and white at column 5.
        const int x = width() / 2;
        p.setPen(QColor(160, 160, 160));
        p.drawLine(x - 1, 0, x - 1, height() - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(x, 0, x, height() - 1);
    }

private:
    bool divisor_ = false;
};

}  // namespace

VistaHtml* CrearVistaHtml() { return new VistaHtmlQt; }
VistaNativa* CrearVistaBarraHerramientas() { return new BarraQt; }
VistaBotonBarra* CrearVistaBotonBarra() { return new BotonBarraQt; }
