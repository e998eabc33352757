// Puente entre los widgets de Qt y nuestros controles: la parte común de todos los adaptadores.
// Sólo lo incluyen los adaptadores y las pruebas.
#pragma once
#include "SoloAdaptadores.h"
#include "../Controls.h"
#include "../VistaNativa.h"
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

// Despacho exterior: toda entrada desde Qt pasa por aquí; atrapa las excepciones y las presenta.
void Despachar(const std::function<void()>& f);

TShiftState EstadoRaton(Qt::KeyboardModifiers m, Qt::MouseButtons b);
TMouseButton BotonRaton(Qt::MouseButton b);
// Traduce un evento de teclado de Qt.
TeclaVcl TraducirTecla(const QKeyEvent* e);

// El botón central no pega la selección primaria: se traga (true si lo era).
bool TragarBotonCentral(QMouseEvent* e);
class QInputMethodEvent;
// Lo que confirma un método de entrada llega al control carácter a carácter, como teclas.
void EntregarMetodoEntrada(TWinControl* control, QInputMethodEvent* e);

// Vista sobre un widget de Qt.
class VistaQt : public VistaNativa {
public:
    ~VistaQt() override;
    TControl* control = nullptr;
    // true: el widget genera OnClick al soltar el botón izquierdo dentro (etiquetas, paneles, imágenes).
    bool clicAlSoltar = true;
    // Dentro del manejador de la pulsación (que puede bombear mensajes) y si el botón ya se soltó ahí.
    int pulsando = 0;
    bool soltadoAlPulsar = false;

    virtual QWidget* WidgetQt() const = 0;
    // Donde cuelgan los widgets de los hijos (por omisión el propio widget).
    virtual QWidget* ContenedorQt() const { return WidgetQt(); }

    void Ligar(TControl* c) override { control = c; }
    void Desligar() override { control = nullptr; }
    TControl* Ligado() const override { return control; }
    void PonerPadre(VistaNativa* padre) override;
    void PonerGeometria(int izquierda, int arriba, int ancho, int alto) override;
    void PonerVisible(bool visible) override;
    bool EnPantalla() const override;
    void PonerHabilitada(bool habilitada) override;
    void PonerAyudaLarga(const UnicodeString& larga) override;
    void PonerCursor(int cursor) override;
    void PonerEstilo(const TFont& fuente, int colorFondo) override;
    void PonerRelleno(bool opaca) override;
    void Repintar() override;
    void AlFrente() override;
    TPoint APantalla(TPoint p) const override;
    void TomarFoco() override;
};

// La vista de Qt de un widget de la capa (nullptr si no lo es).
VistaQt* VistaDe(QWidget* w);
// El widget de Qt de un control, y donde cuelgan sus hijos (nullptr si no tiene vista).
QWidget* WidgetQt(const TControl* c);
QWidget* ContenedorQt(const TControl* c);
QWidget* WidgetQt(VistaNativa* v);

class QLineEdit;
class LineaEditable;
// Muestra en un QLineEdit el texto, el cursor y la selección de una línea editable.
void MostrarLineaQt(QLineEdit* l, const QString& texto, int ancla, int cursor);
// La selección que la persona hace con el ratón en el QLineEdit pasa a la línea (salvo mientras 'ignorar').
void SeguirSeleccionQt(QLineEdit* l, LineaEditable* linea, std::function<bool()> ignorar);

class QStyleOption;
// La señal de foco que dibuja el estilo sigue al foco de la capa, una vez que la ventana muestra las señales de
// teclado (TForm::SenalesDeTeclado): pone o quita en la opción el estado de foco (true si lo pone).
bool EstadoFocoDeCapa(QStyleOption& o, const TControl* c);

// Eventos comunes de todos los widgets de la capa.
bool EventoComun(QWidget* w, VistaQt* p, QEvent* e, bool& consumido);

template <class B>
class WidgetVcl : public B, public VistaQt {
public:
    using B::B;
    QWidget* WidgetQt() const override { return const_cast<WidgetVcl*>(this); }

protected:
    bool event(QEvent* e) override {
        bool consumido = false;
        const bool r = EventoComun(this, this, e, consumido);
        if (consumido) return r;
        return B::event(e);
    }
};
