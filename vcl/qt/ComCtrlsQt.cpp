// Adaptador de Qt de la barra deslizante.
#include "../ComCtrls.h"
#include "../Forms.h"
#include "../VistasEstandar.h"
#include "Puente.h"
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

namespace {

class SliderQt : public WidgetVcl<QSlider>, public VistaBarraDeslizante {
public:
    SliderQt() {
        clicAlSoltar = false;
        setFocusPolicy(Qt::StrongFocus);
        // Lo que mueve la persona (ratón o rueda) pasa por Position, dentro del despacho exterior.
        connect(this, &QSlider::valueChanged, this, [this](int v) {
            if (actualizando_ || !control) return;
            auto* tb = static_cast<TTrackBar*>(control);
            Despachar([tb, v] { tb->SetPosition(v); });
        });
    }
    VistaNativa* Nativa() override { return this; }
    void Mostrar(const EstadoBarraDeslizante& e) override {
        actualizando_ = true;
        {
            QSignalBlocker b(this);
            setOrientation(e.horizontal ? Qt::Horizontal : Qt::Vertical);
            setRange(e.minimo, e.maximo);
            setValue(e.posicion);
            setSingleStep(e.paso);
            setPageStep(e.pagina);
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
    // La rueda sólo mueve la barra que tiene el foco de su ventana.
    void wheelEvent(QWheelEvent* e) override {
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
}  // namespace

VistaBarraDeslizante* CrearVistaBarraDeslizante() { return new SliderQt; }
