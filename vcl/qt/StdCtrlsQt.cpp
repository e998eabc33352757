// Adaptadores de Qt de los controles estándar: muestran el estado de nuestras clases y les pasan lo que hace
// la persona.
#include "../Buttons.h"
#include "../Forms.h"
#include "../StdCtrls.h"
#include "../VistasEstandar.h"
#include "Puente.h"
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <limits>
#include <type_traits>

namespace {

Qt::Alignment AlineacionQt(TAlignment a) {
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Edit de Qt que sólo muestra: cada tecla, pegado u orden contextual pasa por el camino de la biblioteca.
class LineEditQt : public WidgetVcl<QLineEdit>, public VistaEdit {
public:
    explicit LineEditQt(TCustomEdit* ed) {
        setAcceptDrops(false);
        setDragEnabled(false);
        clicAlSoltar = true;
        SeguirSeleccionQt(this, ed, [this] { return actualizando_ || !control; });
    }
    VistaNativa* Nativa() override { return this; }
    void MostrarTexto(const UnicodeString& texto, int ancla, int cursor) override {
        actualizando_ = true;
        {
            QSignalBlocker b(this);
            MostrarLineaQt(this, texto, ancla, cursor);
        }
        actualizando_ = false;
    }
    void PonerSoloLectura(bool v) override { setReadOnly(v); }
    void PonerAlineacion(TAlignment a) override { setAlignment(AlineacionQt(a) | Qt::AlignVCenter); }
    void PonerMarco(bool conMarco) override { setFrame(conMarco); }

protected:
    void focusOutEvent(QFocusEvent* e) override {
        // Qt quita la selección al perder el foco; el edit la conserva (sólo deja de verse).
        actualizando_ = true;
        QLineEdit::focusOutEvent(e);
        actualizando_ = false;
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!TragarBotonCentral(e)) QLineEdit::mouseReleaseEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!TragarBotonCentral(e)) QLineEdit::mousePressEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        EntregarMetodoEntrada(static_cast<TCustomEdit*>(control), e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (!control) return;
        if (control->PopupMenu()) {
            QLineEdit::event(e);
            return;
        }
        const QPoint g = e->globalPos();
        Despachar([c = control, g] { static_cast<TCustomEdit*>(c)->MenuContextual(g.x(), g.y()); });
    }

private:
    bool actualizando_ = false;
};

// Memo de Qt que sólo muestra: las teclas, el pegado y el menú contextual pasan por el camino de la biblioteca.
class MemoQt : public WidgetVcl<QPlainTextEdit>, public VistaMemo {
public:
    MemoQt() {
        setAcceptDrops(false);
        clicAlSoltar = true;
        auto seguir = [this] {
            if (actualizando_ || !control) return;
            const QTextCursor c = textCursor();
            static_cast<TMemo*>(control)->SelectionDesdeWidget(c.anchor(), c.position());
        };
        connect(this, &QPlainTextEdit::cursorPositionChanged, this, seguir);
        connect(this, &QPlainTextEdit::selectionChanged, this, seguir);
    }
    VistaNativa* Nativa() override { return this; }
    void MostrarTexto(const UnicodeString& texto, int ancla, int cursor) override {
        actualizando_ = true;
        {
            QSignalBlocker b(this);
            if (texto != texto_) {
                texto_ = texto;
                setPlainText(texto);
            }
            QTextCursor c(document());
            c.setPosition(qBound(0, ancla, int(texto.size())));
            c.setPosition(qBound(0, cursor, int(texto.size())), QTextCursor::KeepAnchor);
            setTextCursor(c);
        }
        actualizando_ = false;
    }
    void PonerSoloLectura(bool v) override { setReadOnly(v); }
    void PonerBarras(TScrollStyle s) override {
        setVerticalScrollBarPolicy((s == ssVertical || s == ssBoth) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy((s == ssHorizontal || s == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
    }
    void PonerAjusteLineas(bool v) override {
        setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }
    void PonerMarco(TBevelKind bisel, bool bordeSencillo) override {
        if (bisel != bkNone) {
            setFrameStyle(QFrame::Box | (bisel == bkFlat ? QFrame::Plain : QFrame::Sunken));
            setLineWidth(1);
            setMidLineWidth(0);
        } else if (bordeSencillo) {
            setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        } else {
            setFrameStyle(QFrame::NoFrame);
        }
    }
    void PonerSeleccionOculta(bool oculta) override {
        QPalette pal = palette();
        const QPalette base = QApplication::palette(this);
        if (oculta) {
            pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(Qt::transparent));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Inactive, QPalette::Text));
        } else {
            pal.setColor(QPalette::Inactive, QPalette::Highlight, base.color(QPalette::Active, QPalette::Highlight));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         base.color(QPalette::Active, QPalette::HighlightedText));
        }
        setPalette(pal);
    }
    int LineasPorPagina() const override {
        return qMax(1, viewport()->height() / qMax(1, fontMetrics().lineSpacing()));
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (!TragarBotonCentral(e)) QPlainTextEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!TragarBotonCentral(e)) QPlainTextEdit::mouseReleaseEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override { EntregarMetodoEntrada(static_cast<TMemo*>(control), e); }
    void contextMenuEvent(QContextMenuEvent* e) override {
        e->accept();
        if (!control || control->PopupMenu()) return;
        const QPoint g = e->globalPos();
        Despachar([c = control, g] { static_cast<TMemo*>(c)->MenuContextual(g.x(), g.y()); });
    }

private:
    bool actualizando_ = false;
    QString texto_;
};

class LabelQt : public WidgetVcl<QLabel>, public VistaEtiqueta {
public:
    LabelQt() { setTextFormat(Qt::PlainText); }
    VistaNativa* Nativa() override { return this; }
    void PonerTexto(const UnicodeString& texto) override { setText(texto); }
    void PonerAlineacion(TAlignment a, TTextLayout l) override {
        const Qt::Alignment v = l == tlCenter ? Qt::AlignVCenter : (l == tlBottom ? Qt::AlignBottom : Qt::AlignTop);
        setAlignment(AlineacionQt(a) | v);
    }
    void PonerAjusteLineas(bool ajustar) override { setWordWrap(ajustar); }
    TPoint MedirTexto(int anchoAjuste) const override {
        const QFontMetrics fm(font());
        const QString t = text();
        if (anchoAjuste > 0) {
            const QRect r = fm.boundingRect(QRect(0, 0, anchoAjuste, 10000), Qt::TextWordWrap, t);
            return TPoint{r.width(), qMax(r.height(), fm.height())};
        }
        int ancho = 0;
        for (const auto& l : t.split(QLatin1Char('\n'))) ancho = qMax(ancho, fm.horizontalAdvance(l));
        return TPoint{ancho, fm.height() * int(qMax<qsizetype>(1, t.count(QLatin1Char('\n')) + 1))};
    }
};

// El glifo estándar de una clase de botón (nulo si la clase no trae ninguno).
QImage GlifoEstandarQt(TBitBtnKind clase) {
    QImage im(16, 16, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    switch (clase) {
    case bkOK:
    case bkYes:
    case bkAll:
        p.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.0, 12.5), QPointF(13.5, 3.5)}));
        break;
    case bkCancel:
    case bkNo:
    case bkAbort:
        p.setPen(QPen(QColor(192, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case bkHelp: {
        QFont f = p.font();
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 160));
        p.drawText(im.rect(), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default: return QImage();
    }
    return im;
}

// Glifo y texto de un botón, como un grupo dentro de 'cliente'.
void PintarGlifoYTexto(QPainter& p, const QWidget* w, const QRect& cliente, const QString& texto, const GlifoBoton& g) {
    const QImage glifo = g.imagen.isNull() ? GlifoEstandarQt(g.clase) : g.imagen;
    const int banderas = Qt::AlignCenter | Qt::TextShowMnemonic;
    // La letra sustituta es más ancha que la de la definición: un texto que no cabe junto al glifo se estrecha
    // hasta caber, en vez de cortarse por los dos lados.
    QFont letra = w->font();
    QSize tamTexto = texto.isEmpty() ? QSize() : QFontMetrics(letra).size(banderas, texto);
    const int cabe = cliente.width() - (glifo.isNull() ? 0 : glifo.width() + qMax(0, g.spacing));
    for (int i = 0; i < 3 && cabe > 0 && tamTexto.width() > cabe; ++i) {
        const int ancho = letra.stretch() > 0 ? letra.stretch() : 100;
        letra.setStretch(qMax(75, ancho * cabe / tamTexto.width()));
        tamTexto = QFontMetrics(letra).size(banderas, texto);
    }
    const DisposicionBoton d = CalcularDisposicionBoton(
        TRect{cliente.left(), cliente.top(), cliente.left() + cliente.width(), cliente.top() + cliente.height()},
        TPoint{glifo.width(), glifo.height()}, TPoint{tamTexto.width(), tamTexto.height()}, g.layout, g.margin,
        g.spacing);
    if (!glifo.isNull()) {
        const QPoint donde(d.glifo.Left, d.glifo.Top);
        if (w->isEnabled())
            p.drawImage(donde, glifo);
        else
            p.drawPixmap(donde, QIcon(QPixmap::fromImage(glifo)).pixmap(glifo.size(), QIcon::Disabled));
    }
    if (!texto.isEmpty()) {
        p.setFont(letra);
        p.setPen(w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(QRect(d.texto.Left, d.texto.Top, d.texto.Width(), d.texto.Height()), banderas, texto);
    }
}

// Lo común a los dos botones: el clic pasa por la capa y el texto y el glifo se pintan juntos (PintarGlifoYTexto).
template <class B>
class BotonConGlifoQt : public WidgetVcl<B>, public VistaBoton {
public:
    BotonConGlifoQt() {
        this->clicAlSoltar = false;
        QObject::connect(this, &B::clicked, this, [this] {
            if (this->control) Despachar([c = this->control] { c->Click(); });
        });
    }
    VistaNativa* Nativa() override { return this; }
    void PonerTexto(const UnicodeString& texto) override {
        this->setText(texto);
        this->update();
    }
    void PonerGlifo(const GlifoBoton& glifo) override {
        glifo_ = glifo;
        this->update();
    }

protected:
    GlifoBoton glifo_;
};

class BotonQt : public BotonConGlifoQt<QPushButton> {
public:
    BotonQt() { setAutoDefault(false); }
    void PonerPlano(bool plano) override { setFlat(plano); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        o.text.clear();
        o.icon = QIcon();
        const bool foco = EstadoFocoDeCapa(o, control);
        // El botón que pulsará Intro lleva el contorno de botón por defecto del estilo desde que se abre la ventana.
        const TForm* forma = control ? GetParentForm(control) : nullptr;
        if (forma && forma->BotonDeIntro() == control) o.features |= QStyleOptionButton::DefaultButton;
        p.drawControl(QStyle::CE_PushButtonBevel, o);
        QRect cliente = rect().adjusted(2, 2, -2, -2);
        if (isDown()) cliente.translate(1, 1);
        PintarGlifoYTexto(p, this, cliente, text(), glifo_);
        if (foco) {
            QStyleOptionFocusRect f;
            f.QStyleOption::operator=(o);
            f.rect = rect().adjusted(4, 4, -4, -4);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, f);
        }
    }
};

// Botón rápido: nunca toma el foco.
class BotonRapidoQt : public BotonConGlifoQt<QToolButton> {
public:
    BotonRapidoQt() { setFocusPolicy(Qt::NoFocus); }
    void PonerPlano(bool plano) override { setAutoRaise(plano); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionToolButton o;
        initStyleOption(&o);
        o.text.clear();
        o.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, o);
        QRect cliente = rect().adjusted(1, 1, -1, -1);
        if (isDown()) cliente.translate(1, 1);
        PintarGlifoYTexto(p, this, cliente, text(), glifo_);
    }
};

template <class B>
class CasillaQt : public WidgetVcl<B>, public VistaCasilla {
public:
    VistaNativa* Nativa() override { return this; }
    void PonerTexto(const UnicodeString& texto) override { this->setText(texto); }
    void PonerMarcada(bool marcada) override {
        QSignalBlocker b(this);
        this->setChecked(marcada);
    }

protected:
    // Como la de Qt, con la señal de foco del foco de la capa.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton o;
        this->initStyleOption(&o);
        EstadoFocoDeCapa(o, this->control);
        p.drawControl(std::is_same_v<B, QRadioButton> ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, o);
    }
};

class CheckQt : public CasillaQt<QCheckBox> {
public:
    CheckQt() {
        clicAlSoltar = false;
        connect(this, &QCheckBox::clicked, this, [this](bool marcado) {
            if (control) Despachar([c = control, marcado] { static_cast<TCheckBox*>(c)->SetChecked(marcado); });
        });
    }
};

class RadioQt : public CasillaQt<QRadioButton> {
public:
    RadioQt() {
        clicAlSoltar = false;
        setAutoExclusive(false);
        connect(this, &QRadioButton::clicked, this, [this] {
            if (control) Despachar([c = control] { static_cast<TRadioButton*>(c)->SetChecked(true); });
        });
    }
};

// El marco grabado baja hasta media altura del título, que va a 8 píxeles del borde izquierdo sobre el color
// del grupo y corta el marco.
class GroupBoxQt : public WidgetVcl<QGroupBox>, public VistaGrupo {
public:
    VistaNativa* Nativa() override { return this; }
    void PonerTitulo(const UnicodeString& titulo) override { setTitle(titulo); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int arriba = title().isEmpty() ? 0 : fm.height() / 2;
        const QRect marco(0, arriba, width() - 2, height() - arriba - 2);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(marco);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(marco.translated(1, 1));
        if (title().isEmpty()) return;
        const QRect texto(8, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        p.fillRect(texto, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(texto, int(Qt::AlignCenter), title());
    }
};
}  // namespace

void MostrarLineaQt(QLineEdit* l, const QString& texto, int ancla, int cursor) {
    // La longitud la limita el control (MaxLength); la vista de Qt, que corta en 32767, muestra todo el texto.
    if (l->maxLength() != std::numeric_limits<int>::max()) l->setMaxLength(std::numeric_limits<int>::max());
    if (l->text() != texto) l->setText(texto);
    if (ancla == cursor) {
        l->deselect();
        l->setCursorPosition(cursor);
    } else {
        l->setSelection(ancla, cursor - ancla);
    }
}

void SeguirSeleccionQt(QLineEdit* l, LineaEditable* linea, std::function<bool()> ignorar) {
    auto seguir = [l, linea, ignorar] {
        if (ignorar()) return;
        const int cur = l->cursorPosition();
        int ancla = cur;
        if (l->hasSelectedText()) {
            const int ini = l->selectionStart();
            const int fin = ini + int(l->selectedText().size());
            ancla = cur == ini ? fin : ini;
        }
        linea->SelectionDesdeWidget(ancla, cur);
    };
    QObject::connect(l, &QLineEdit::selectionChanged, l, seguir);
    QObject::connect(l, &QLineEdit::cursorPositionChanged, l, seguir);
}

VistaEdit* CrearVistaEdit(TCustomEdit* edit) { return new LineEditQt(edit); }
VistaMemo* CrearVistaMemo() { return new MemoQt; }
VistaEtiqueta* CrearVistaEtiqueta() { return new LabelQt; }
VistaBoton* CrearVistaBoton() { return new BotonQt; }
VistaBoton* CrearVistaBotonRapido() { return new BotonRapidoQt; }
VistaCasilla* CrearVistaCasilla() { return new CheckQt; }
VistaCasilla* CrearVistaRadio() { return new RadioQt; }
VistaGrupo* CrearVistaGrupo() { return new GroupBoxQt; }
