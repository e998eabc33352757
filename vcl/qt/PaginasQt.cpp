// Adaptadores de Qt del control de páginas y de sus hojas.
#include "../Paginas.h"
#include "../VistasPaginas.h"
#include "Puente.h"
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QWheelEvent>

namespace {

class HojaQt : public WidgetVcl<QWidget> {
public:
    // A sheet makes OnClick on a left release inside it, through EventoComun.
    HojaQt() { clicAlSoltar = true; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        // Shown and hidden reach the TTabSheet after Qt's own handling; nothing is sent while no
        // control is bound.
        if (control) Despachar([c = control] { static_cast<TTabSheet*>(c)->VistaMostrada(); });
    }
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        if (control) Despachar([c = control] { static_cast<TTabSheet*>(c)->VistaOcultada(); });
    }
};

// Barra de pestañas: con un ancho fijo, todas de ese ancho. La pestaña actual lleva la señal de foco del control
// de páginas, y la rueda no elige pestaña: sigue su camino, como sobre una etiqueta. La pestaña elegida es la que
// pone la capa: la de un clic que OnChanging niega no queda elegida.
class BarraQt : public QTabBar {
public:
    using QTabBar::QTabBar;
    // Fixed tab width in pixels; 0 or less keeps Qt's own size per tab.
    int ancho = 0;
    // Tab index the layer last set; -1 leaves a click as Qt resolved it.
    int elegida = -1;

protected:
    QSize tabSizeHint(int i) const override {
        QSize s = QTabBar::tabSizeHint(i);
        if (ancho > 0) s.setWidth(ancho);
        return s;
    }
    void initStyleOption(QStyleOptionTab* o, int i) const override {
        QTabBar::initStyleOption(o, i);
        const VistaQt* v = VistaDe(parentWidget());
        // Only the current tab gets the focus state, and only when the parent is a layer view.
        if (i == currentIndex() && v) EstadoFocoDeCapa(*o, v->control);
    }
    // Ignored, the event goes on to the parent instead of changing tab.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
    void mousePressEvent(QMouseEvent* e) override {
        // Qt's press handling emits tabBarClicked, whose handler can run layer code; the guard
        // checks the bar still exists before touching it.
        QPointer<BarraQt> viva(this);
        QTabBar::mousePressEvent(e);
        // After the press, `elegida` holds what the layer last set through PonerPestanias; if Qt's
        // current tab differs, it is put back with signals blocked.
        if (viva && elegida >= 0 && currentIndex() != elegida) {
            QSignalBlocker b(this);
            setCurrentIndex(elegida);
        }
    }
};

class PaginasQt : public WidgetVcl<QWidget>, public VistaPaginas {
public:
    PaginasQt() {
        // The page control makes no OnClick on release; tab choices come through tabBarClicked.
        clicAlSoltar = false;
        setFocusPolicy(Qt::StrongFocus);
        barra_ = new BarraQt(this);
        // The bar never takes focus, so keyboard focus stays on the StrongFocus page control.
        barra_->setFocusPolicy(Qt::NoFocus);
        barra_->setDrawBase(false);
        barra_->setExpanding(false);
        connect(barra_, &QTabBar::tabBarClicked, this, [this](int pestania) {
            if (!control || pestania < 0) return;
            const QVariant v = barra_->tabData(pestania);
            // The tab data holds the page number from PonerPestanias, which can differ from the
            // tab's position.
            Despachar([c = control, i = v.toInt()] { static_cast<TPageControl*>(c)->Elegir(i); });
        });
    }
    VistaNativa* Nativa() override { return this; }
    void PonerPestanias(const std::vector<PestaniaVisible>& pestanias, int elegida, int anchoFijo) override {
        // Signals stay blocked while the tabs are rebuilt, so the intermediate states emit
        // nothing.
        QSignalBlocker b(barra_);
        barra_->ancho = anchoFijo;
        while (barra_->count() > 0) barra_->removeTab(0);
        for (const PestaniaVisible& p : pestanias) {
            const int t = barra_->addTab(p.titulo);
            barra_->setTabData(t, p.pagina);
        }
        // A negative `elegida` leaves whatever tab Qt made current after adding.
        if (elegida >= 0) barra_->setCurrentIndex(elegida);
        barra_->elegida = elegida;
    }
    void PonerZonaHojas(const TRect& zona, int ancho) override {
        zona_ = zona;
        // The bar sits 2 pixels in from each side and is as tall as the area's Top; an ancho of 3
        // clamps the width to 0.
        barra_->setGeometry(2, 0, qMax(0, ancho - 4), zona.Top);
        update();
    }
    void PonerLetraPestanias(const TFont& fuente) override { barra_->setFont(fuente.AFuenteQt()); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!control) return;
        QPainter p(this);
        // The frame starts 2 pixels before the sheet area: Left 10, Top 30, Width 100, Height 100
        // give (8, 28), 103 by 103.
        const QRect marco(zona_.Left - 2, zona_.Top - 2, zona_.Width() + 3, zona_.Height() + 3);
        p.fillRect(marco, palette().color(QPalette::Window));
        p.setPen(QColor(160, 160, 160));
        p.drawRect(marco);
    }

private:
    BarraQt* barra_ = nullptr;
    TRect zona_{};
};
}  // namespace

VistaPaginas* CrearVistaPaginas() { return new PaginasQt; }
VistaNativa* CrearVistaHoja() { return new HojaQt; }
