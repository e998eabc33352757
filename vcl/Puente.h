// Puente privado entre los widgets de Qt y nuestros controles. Sólo lo incluye vcl/.
#pragma once
#include "Controls.h"
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

// Despacho exterior: toda entrada desde Qt pasa por aquí; atrapa las excepciones y las presenta.
void Despachar(const std::function<void()>& f);

TShiftState EstadoRaton(Qt::KeyboardModifiers m, Qt::MouseButtons b);
TMouseButton BotonRaton(Qt::MouseButton b);

class PuenteBase {
public:
    virtual ~PuenteBase() = default;
    TControl* control = nullptr;
    // true: el widget genera OnClick al soltar el botón izquierdo dentro (etiquetas, paneles, imágenes).
    bool clicAlSoltar = true;
};

PuenteBase* PuenteDe(QWidget* w);

class QLineEdit;
class LineaEditable;
// Muestra en un QLineEdit el texto, el cursor y la selección de una línea editable.
void MostrarLineaQt(QLineEdit* l, const QString& texto, int ancla, int cursor);
// La selección que la persona hace con el ratón en el QLineEdit pasa a la línea (salvo mientras 'ignorar').
void SeguirSeleccionQt(QLineEdit* l, LineaEditable* linea, std::function<bool()> ignorar);

// Eventos comunes de todos los widgets de la capa.
bool EventoComun(QWidget* w, PuenteBase* p, QEvent* e, bool& consumido);

template <class B>
class WidgetVcl : public B, public PuenteBase {
public:
    using B::B;

protected:
    bool event(QEvent* e) override {
        bool consumido = false;
        const bool r = EventoComun(this, this, e, consumido);
        if (consumido) return r;
        return B::event(e);
    }
};
