// Adaptadores de Qt de la barra deslizante y la barra de estado.
#include "../ComCtrls.h"
#include "../Forms.h"
#include "../VistasEstandar.h"
#include "Puente.h"
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>
#include <memory>

namespace {

// Qt slider behind a TTrackBar. State from the control comes in only through Mostrar, and a user's
// mouse or wheel change goes back out through valueChanged to SetPosition.
class SliderQt : public WidgetVcl<QSlider>, public VistaBarraDeslizante {
public:
    SliderQt() {
        clicAlSoltar = false;
        setFocusPolicy(Qt::StrongFocus);
        // Lo que mueve la persona (ratón o rueda) pasa por Position, dentro del despacho exterior.
        connect(this, &QSlider::valueChanged, this, [this](int v) {
            // Values set while Mostrar applies the control's state are not sent back as if the
            // user had moved the slider. Nothing is sent when there is no control to receive it.
            if (actualizando_ || !control) return;
            auto* tb = static_cast<TTrackBar*>(control);
            // The lambda captures tb and v by value, so the dispatched call does not rely on the
            // signal's frame.
            Despachar([tb, v] { tb->SetPosition(v); });
        });
    }
    VistaNativa* Nativa() override { return this; }
    // Each call reapplies the whole state, including orientation, range, position, steps and tick
    // marks.
    void Mostrar(const EstadoBarraDeslizante& e) override {
        actualizando_ = true;
        {
            QSignalBlocker b(this);
            setOrientation(e.horizontal ? Qt::Horizontal : Qt::Vertical);
            setRange(e.minimo, e.maximo);
            setValue(e.posicion);
            setSingleStep(e.paso);
            setPageStep(e.pagina);
            // Both flags give ticks on both sides. Top/left alone gives TicksAbove on a horizontal
            // bar and TicksLeft on a vertical one. For example, a vertical bar with only
            // marcasAbajoDerecha gets TicksRight.
            if (e.marcasArribaIzquierda && e.marcasAbajoDerecha)
                setTickPosition(QSlider::TicksBothSides);
            else if (e.marcasArribaIzquierda)
                setTickPosition(e.horizontal ? QSlider::TicksAbove : QSlider::TicksLeft);
            else if (e.marcasAbajoDerecha)
                setTickPosition(e.horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
            else
                setTickPosition(QSlider::NoTicks);
            setTickInterval(e.intervaloMarcas);
        }
        actualizando_ = false;
    }

protected:
    // Con la señal de foco de la capa (EstadoFocoDeCapa).
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionSlider o;
        initStyleOption(&o);
        // The groove and handle are always drawn, and tick marks only when a tick position is set.
        o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        if (tickPosition() != NoTicks) o.subControls |= QStyle::SC_SliderTickmarks;
        EstadoFocoDeCapa(o, control);
        p.drawComplexControl(QStyle::CC_Slider, o);
    }
    // La rueda sólo mueve la barra que tiene el foco de su ventana.
    void wheelEvent(QWheelEvent* e) override {
        // With no control or no parent form, the event is also ignored, so the wheel goes on to
        // the parent widget.
        TForm* f = control ? GetParentForm(control) : nullptr;
        if (!f || f->Foco() != control) {
            e->ignore();
            return;
        }
        QSlider::wheelEvent(e);
    }

private:
    bool actualizando_ = false;
};

// Sigue al puntero por toda la aplicación para el AutoHint de una barra.
class VigiaPuntero : public QObject {
public:
    // The filter is installed on the application at construction and removed by the destructor.
    // BarraEstadoQt controls its lifetime through vigia_.
    explicit VigiaPuntero(VistaQt* b) : barra_(b) { qApp->installEventFilter(this); }
    ~VigiaPuntero() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Enter && e->type() != QEvent::Leave) return false;
        auto* barra = static_cast<TStatusBar*>(barra_->control);
        if (!barra) return false;
        TControl* c = nullptr;
        // The walk starts at the widget under the cursor and climbs through its parents until one
        // has a layer view, so the nearest enclosing control is the one reported.
        for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w && !c; w = w->parentWidget())
            if (VistaQt* p = VistaDe(w)) c = p->control;
        // Only controls in the same form as the status bar are reported. The filter returns false,
        // so Enter and Leave still reach their targets.
        if (c && GetParentForm(c) == GetParentForm(barra)) Despachar([&] { barra->RatonSobre(c); });
        return false;
    }

private:
    VistaQt* barra_;
};

class BarraEstadoQt : public WidgetVcl<QWidget>, public VistaBarraEstado {
public:
    BarraEstadoQt() { clicAlSoltar = true; }
    VistaNativa* Nativa() override { return this; }
    void Mostrar(const EstadoBarraEstado& e) override {
        estado_ = e;
        update();
    }
    // Asking to follow again keeps the existing watcher. Stopping destroys it, which removes its
    // application-wide filter.
    void SeguirPuntero(bool seguir) override {
        if (seguir && !vigia_)
            vigia_ = std::make_unique<VigiaPuntero>(this);
        else if (!seguir)
            vigia_.reset();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The background fill comes first, then a gray line across the top row separates the bar
        // from what is above it.
        p.fillRect(rect(), palette().color(QPalette::Window));
        const QColor sombra(160, 160, 160);
        p.setPen(sombra);
        p.drawLine(0, 0, width() - 1, 0);
        p.setFont(font());
        // A disabled bar draws its text in the same gray as the lines.
        const QColor tinta = isEnabled() ? palette().color(QPalette::WindowText) : sombra;
        auto texto = [&](const QRect& r, const QString& s, TAlignment a) {
            Qt::Alignment al = Qt::AlignVCenter;
            al |= a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
            p.setPen(tinta);
            // Text is inset 3 px on each side and 1 px from the top, then centred vertically.
            p.drawText(r.adjusted(3, 1, -3, 0), int(al), s);
        };
        // In simple mode only textoSimple is drawn across the whole bar, and the panels are
        // ignored.
        if (estado_.simple) {
            texto(rect(), estado_.textoSimple, taLeftJustify);
            return;
        }
        int x = 0;
        const size_t n = estado_.paneles.size();
        for (size_t i = 0; i < n; ++i) {
            const PanelBarraEstado& pa = estado_.paneles[i];
            // El último panel llega hasta el borde derecho.
            const int w = i == n - 1 ? qMax(pa.ancho, width() - x) : pa.ancho;
            // Each panel leaves a 2 px gap to the next one and starts 2 px below the top line.
            const QRect r(x, 2, w - 2, height() - 3);
            p.setPen(sombra);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            texto(r, pa.texto, pa.alineacion);
            x += w;
        }
    }

private:
    EstadoBarraEstado estado_;
    std::unique_ptr<VigiaPuntero> vigia_;
};
}  // namespace

// Each creator returns a new view through a raw pointer, and the caller takes it.
VistaBarraDeslizante* CrearVistaBarraDeslizante() { return new SliderQt; }
VistaBarraEstado* CrearVistaBarraEstado() { return new BarraEstadoQt; }
