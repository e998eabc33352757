// Adaptadores de Qt de las listas desplegables y de los cuadros de lista.
#include "../Combos.h"
#include "../Forms.h"
#include "../MenuEdicion.h"
#include "../VistasCombos.h"
#include "ElementoPropioQt.h"
#include "Puente.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStylePainter>
#include <QWheelEvent>

namespace {

class ComboQt : public WidgetVcl<QComboBox>, public VistaCombo {
public:
    ComboQt() {
        clicAlSoltar = false;
        // El tabulador y un clic le dan el foco; la rueda no: sólo elige en la lista que ya lo tiene.
        setFocusPolicy(Qt::StrongFocus);
        // activated sólo llega por una persona: un clic en la lista desplegada o la rueda.
        connect(this, &QComboBox::activated, this, [this](int i) {
            if (control) Despachar([c = control, i] { static_cast<TComboBox*>(c)->Elegir(i); });
        });
    }
    void showPopup() override {
        if (control) Despachar([c = control] { static_cast<TComboBox*>(c)->DesplegadaDesdeWidget(true); });
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (control) Despachar([c = control] { static_cast<TComboBox*>(c)->DesplegadaDesdeWidget(false); });
    }
    VistaNativa* Nativa() override { return this; }
    void Mostrar(const EstadoCombo& e) override {
        auto* c = static_cast<TComboBox*>(control);
        if (!c) return;
        actualizando_ = true;
        // Con dibujo propio los elementos de la lista desplegada los pinta el control.
        if (e.dibujoPropio && !propio_) {
            propio_ = new ElementoPropioQt<TComboBox>(this, c);
            setItemDelegate(propio_);
            // Opaca: repintar el panel que la contiene no la vuelve a dibujar.
            setAutoFillBackground(true);
        }
        {
            QSignalBlocker b(this);
            if (isEditable() != e.editable) {
                setEditable(e.editable);
                if (QLineEdit* l = lineEdit(); e.editable && l) {
                    // Las teclas siguen el camino de la biblioteca: el combo conserva el foco y su texto sólo
                    // muestra (editable, para que se vea el cursor, pero sin soltar ni pegar con el botón central).
                    l->setAcceptDrops(false);
                    l->installEventFilter(this);
                    // El edit tiene al combo por sustituto de foco y Qt le pasa su política: el combo conserva la
                    // suya, y un clic en el texto le da el foco.
                    l->setFocusPolicy(Qt::NoFocus);
                    setFocusPolicy(Qt::StrongFocus);
                    l->setContextMenuPolicy(Qt::NoContextMenu);
                    setFocusProxy(nullptr);
                    SeguirSeleccionQt(l, c, [this] { return actualizando_ || !control; });
                }
            }
            QStringList actuales;
            for (int i = 0; i < count(); ++i) actuales << itemText(i);
            if (actuales != e.elementos) {
                clear();
                addItems(e.elementos);
            }
            setMaxVisibleItems(e.visibles);
            setCurrentIndex(e.elegido);
            if (e.editable && lineEdit()) MostrarLineaQt(lineEdit(), e.texto, e.ancla, e.cursor);
        }
        actualizando_ = false;
    }
    bool Desplegada() const override { return view() && view()->isVisible(); }
    void Desplegar(bool abrir) override {
        if (abrir)
            showPopup();
        else
            hidePopup();
    }

protected:
    // La lista sin texto editable muestra la señal de foco con la regla de los botones (la editable, su cursor).
    void initStyleOption(QStyleOptionComboBox* o) const override {
        QComboBox::initStyleOption(o);
        if (!isEditable()) EstadoFocoDeCapa(*o, control);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == lineEdit() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease))
            return TragarBotonCentral(static_cast<QMouseEvent*>(e));
        return QComboBox::eventFilter(o, e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override { EntregarMetodoEntrada(static_cast<TComboBox*>(control), e); }
    // Menú contextual de la parte editable: sus órdenes van por el camino de las teclas.
    void contextMenuEvent(QContextMenuEvent* e) override {
        auto* c = static_cast<TComboBox*>(control);
        if (!c || !c->Editable()) return QComboBox::contextMenuEvent(e);
        const QPoint g = e->globalPos();
        Despachar([c, g] { MenuEdicion(c, *c, false, g.x(), g.y()); });
    }
    // Con dibujo propio la caja cerrada pinta su marco y el control dibuja el elemento elegido en el campo.
    void paintEvent(QPaintEvent* e) override {
        auto* c = static_cast<TComboBox*>(control);
        if (!c || !c->DibujoPropio()) {
            QComboBox::paintEvent(e);
            return;
        }
        QStyleOptionComboBox o;
        initStyleOption(&o);
        o.currentText.clear();
        o.currentIcon = QIcon();
        QStylePainter p(this);
        p.drawComplexControl(QStyle::CC_ComboBox, o);
        const QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
        TOwnerDrawState estado{odComboBoxEdit};
        const TForm* f = GetParentForm(c);
        if (f && f->Foco() == c) estado << odSelected << odFocused;
        if (!c->Enabled()) estado << odDisabled;
        const TRect r{campo.left(), campo.top(), campo.right() + 1, campo.bottom() + 1};
        PintarConLienzo(p, r, c, c->Canvas(), [c, r, estado] { c->DibujarElemento(c->ItemIndex(), r, estado); });
    }
    // La rueda sólo elige en la lista que tiene el foco, como en el sistema.
    void wheelEvent(QWheelEvent* e) override {
        auto* c = static_cast<TComboBox*>(control);
        TForm* f = c ? GetParentForm(c) : nullptr;
        if (!f || f->Foco() != c) {
            e->ignore();
            return;
        }
        QComboBox::wheelEvent(e);
    }

private:
    QAbstractItemDelegate* propio_ = nullptr;
    bool actualizando_ = false;
};

class ListaQt : public WidgetVcl<QListWidget>, public VistaCuadroLista {
public:
    ListaQt() {
        clicAlSoltar = false;
        connect(this, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
            if (control && it) Despachar([c = control, i = row(it)] { static_cast<TListBox*>(c)->Elegir(i); });
        });
    }
    VistaNativa* Nativa() override { return this; }
    void Mostrar(const QStringList& elementos, int elegido, bool dibujoPropio) override {
        if (dibujoPropio && !propio_ && control) {
            propio_ = new ElementoPropioQt<TListBox>(this, static_cast<TListBox*>(control));
            setItemDelegate(propio_);
            setUniformItemSizes(true);
        }
        QSignalBlocker b(this);
        QStringList actuales;
        for (int i = 0; i < count(); ++i) actuales << item(i)->text();
        if (actuales != elementos) {
            clear();
            addItems(elementos);
        }
        setCurrentRow(elegido);
        if (elegido < 0) clearSelection();
    }
    int PrimeroVisible() const override {
        if (count() == 0) return 0;
        QListWidgetItem* it = itemAt(2, 2);
        return it ? row(it) : 0;
    }

private:
    QAbstractItemDelegate* propio_ = nullptr;
};

}  // namespace

VistaCombo* CrearVistaCombo() { return new ComboQt; }
VistaCuadroLista* CrearVistaCuadroLista() { return new ListaQt; }
