/*
 * Translates Qt input into calls on the layer's controls and implements the shared VistaQt
 * operations on each widget. Every WidgetVcl sends its events through EventoComun first.
 * EventoComun turns key, mouse, focus, wheel and context-menu events into calls on the bound
 * TControl, each wrapped in Despachar. Through `consumido` it tells the caller whether Qt's own
 * handling must be skipped. TraducirTecla, EstadoRaton and BotonRaton convert keys, modifiers and
 * buttons into the layer's types, and RuedaEnVentana routes the wheel from the form to the focused
 * control. The VistaQt methods apply geometry, visibility, cursor, style and focus to the widget
 * from WidgetQt, and children hang from ContenedorQt.
 */
#include "Puente.h"
#include "../Forms.h"
#include "../Menus.h"
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWheelEvent>

namespace {
// Letters map to the uppercase code ('a', 0x61, gives 0x41), capitals and digits to themselves,
// and a few punctuation marks to their OEM keys.
WORD VkDeCaracter(QChar c) {
    const ushort u = c.unicode();
    if (u >= 'a' && u <= 'z') return WORD(u - 32);
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return WORD(u);
    switch (u) {
    case ' ': return VK_SPACE;
    case ',': return VK_OEM_COMMA;
    case '.': return VK_OEM_PERIOD;
    case '-': return VK_OEM_MINUS;
    case '+': return VK_OEM_PLUS;
    default: return 0xE5;  // VK_PROCESSKEY: carácter sin tecla propia
    }
}
}  // namespace

TeclaVcl TraducirTecla(const QKeyEvent* e) {
    TeclaVcl t;
    const auto m = e->modifiers();
    // Modifiers are collected first, so every return below carries them.
    if (m & Qt::ShiftModifier) t.shift << ssShift;
    if (m & Qt::ControlModifier) t.shift << ssCtrl;
    if (m & Qt::AltModifier) t.shift << ssAlt;
    const int k = e->key();
    const bool teclado = (m & Qt::KeypadModifier) != 0;
    switch (k) {
    case Qt::Key_Backspace:
        t.vk = VK_BACK;
        // Backspace, Enter and Escape also carry their control character (8, 13, 27); the
        // navigation and modifier keys below carry none.
        t.caracter = 8;
        return t;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        t.vk = VK_TAB;
        // Qt reports shifted Tab as Backtab; the layer gets VK_TAB with Shift instead.
        if (k == Qt::Key_Backtab) t.shift << ssShift;
        return t;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        t.vk = VK_RETURN;
        t.caracter = 13;
        return t;
    case Qt::Key_Escape:
        t.vk = VK_ESCAPE;
        t.caracter = 27;
        return t;
    case Qt::Key_PageUp: t.vk = VK_PRIOR; return t;
    case Qt::Key_PageDown: t.vk = VK_NEXT; return t;
    case Qt::Key_End: t.vk = VK_END; return t;
    case Qt::Key_Home: t.vk = VK_HOME; return t;
    case Qt::Key_Left: t.vk = VK_LEFT; return t;
    case Qt::Key_Up: t.vk = VK_UP; return t;
    case Qt::Key_Right: t.vk = VK_RIGHT; return t;
    case Qt::Key_Down: t.vk = VK_DOWN; return t;
    case Qt::Key_Insert: t.vk = VK_INSERT; return t;
    case Qt::Key_Delete: t.vk = VK_DELETE; return t;
    case Qt::Key_Shift: t.vk = VK_SHIFT; return t;
    case Qt::Key_Control: t.vk = VK_CONTROL; return t;
    case Qt::Key_Alt: t.vk = VK_MENU; return t;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) {
        // Function keys are contiguous in both schemes: Qt::Key_F5 gives VK_F1 + 4.
        t.vk = WORD(VK_F1 + (k - Qt::Key_F1));
        return t;
    }
    // With Ctrl a letter yields its control character: Ctrl+C gives vk 'C' and caracter 3, since
    // Qt::Key_A equals 'A'.
    if (t.shift.Contains(ssCtrl) && k >= Qt::Key_A && k <= Qt::Key_Z) {
        t.vk = WORD(k);
        t.caracter = WideChar(k - Qt::Key_A + 1);
        return t;
    }
    const QString texto = e->text();
    // Keypad digits get VK_NUMPAD codes but keep the digit as character: keypad 7 gives VK_NUMPAD0
    // + 7 and '7'.
    if (teclado && k >= Qt::Key_0 && k <= Qt::Key_9) {
        t.vk = WORD(VK_NUMPAD0 + (k - Qt::Key_0));
        t.caracter = WideChar(u'0' + (k - Qt::Key_0));
        return t;
    }
    // Only the first character of the text counts, and anything below 32 is a control character
    // that falls through.
    if (!texto.isEmpty() && !texto.at(0).isNull() && texto.at(0).unicode() >= 32) {
        t.caracter = texto.at(0).unicode();
        t.vk = teclado && texto.at(0) == QLatin1Char('.') ? WORD(VK_DECIMAL) : VkDeCaracter(texto.at(0));
        return t;
    }
    // With no usable text, letters and digits still get their key code, with no character.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        t.vk = WORD(k);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        t.vk = WORD(k);
    return t;
}

// ---- Eventos ----

bool TragarBotonCentral(QMouseEvent* e) {
    // Any other button returns false so the caller handles it normally.
    if (e->button() != Qt::MiddleButton) return false;
    e->accept();
    return true;
}

void EntregarMetodoEntrada(TWinControl* control, QInputMethodEvent* e) {
    const QString t = e->commitString();
    // The event is accepted even when no control is bound.
    e->accept();
    if (!control) return;
    // Each committed character becomes its own key entry with the 0xE5 code, so a three-character
    // commit makes three EntradaTecla calls.
    for (QChar c : t) {
        TeclaVcl tecla;
        tecla.vk = 0xE5;
        tecla.caracter = c.unicode();
        Despachar([&] { control->EntradaTecla(tecla); });
    }
}

TShiftState EstadoRaton(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    TShiftState s;
    if (m & Qt::ShiftModifier) s << ssShift;
    if (m & Qt::ControlModifier) s << ssCtrl;
    if (m & Qt::AltModifier) s << ssAlt;
    if (b & Qt::LeftButton) s << ssLeft;
    if (b & Qt::RightButton) s << ssRight;
    if (b & Qt::MiddleButton) s << ssMiddle;
    return s;
}

// Any button other than right or middle, extra buttons included, counts as left.
TMouseButton BotonRaton(Qt::MouseButton b) {
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

VistaQt* VistaDe(QWidget* w) { return dynamic_cast<VistaQt*>(w); }

bool EstadoFocoDeCapa(QStyleOption& o, const TControl* c) {
    auto* wc = dynamic_cast<const TWinControl*>(c);
    const TForm* f = wc ? GetParentForm(wc) : nullptr;
    // The focus state is set only for a windowed control that has layer focus on a form already
    // showing keyboard cues; otherwise HasFocus is removed even if Qt had set it.
    const bool foco = wc && wc->Focused() && f && f->SenalesDeTeclado();
    if (foco)
        o.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    else
        o.state &= ~QStyle::State_HasFocus;
    return foco;
}

// Un giro de la rueda va primero a OnMouseWheel de la ventana y, si no lo atiende, al control enfocado
// (no al que está bajo el puntero). En una ventana que se desplaza, el giro sobre otro control que el enfocado, o
// el que el enfocado no usa, desplaza la ventana.
bool RuedaEnVentana(QWidget* w, TControl* c, QWheelEvent* we, bool& consumido) {
    // The copy sent below to the focused widget comes back here through its EventoComun; while it
    // is in flight this returns false, so that widget's own Qt wheel handling runs.
    static bool reenviando = false;
    if (reenviando) return false;
    TForm* f = dynamic_cast<TForm*>(c);
    if (!f) f = GetParentForm(c);
    // Without a form, the event is left to Qt.
    if (!f) return false;
    // From here on, the wheel is consumed whoever handles it.
    consumido = true;
    we->accept();
    // Handlers can destroy the widget; `vivo` turns null then and stops the chain.
    QPointer<QWidget> vivo(w);
    bool atendido = false;
    const QPoint g = we->globalPosition().toPoint();
    const TShiftState shift = EstadoRaton(we->modifiers(), we->buttons());
    Despachar([&] { atendido = f->RuedaRaton(shift, we->angleDelta().y(), TPoint{g.x(), g.y()}); });
    if (atendido || !vivo) return true;
    TWinControl* foco = f->Foco();
    auto* bajo = dynamic_cast<TWinControl*>(c);
    // The host is compared with the focused control, so a sub-widget of the focused control counts
    // as over it.
    if (bajo) bajo = bajo->Anfitrion();
    const TPoint giro{we->angleDelta().x(), we->angleDelta().y()};
    const bool sobreElFoco = foco && bajo == foco;
    // Over some other control, the form scrolls first, and only when it does not scroll does the
    // wheel go on to the focused control.
    if (!sobreElFoco) {
        bool desplazada = false;
        Despachar([&] { desplazada = f->DesplazarConRueda(shift, giro); });
        if (desplazada) return true;
    }
    QWidget* destino = foco ? WidgetQt(foco) : nullptr;
    if (!destino) return true;
    // Same deltas, buttons, modifiers and phase, with the position remapped into the destination
    // widget.
    QWheelEvent copia(destino->mapFromGlobal(we->globalPosition()), we->globalPosition(), we->pixelDelta(),
                      we->angleDelta(), we->buttons(), we->modifiers(), we->phase(), we->inverted());
    reenviando = true;
    QCoreApplication::sendEvent(destino, &copia);
    reenviando = false;
    // A focused control that leaves the wheel unaccepted lets the form scroll instead.
    if (sobreElFoco && !copia.isAccepted() && vivo) Despachar([&] { f->DesplazarConRueda(shift, giro); });
    return true;
}

bool EventoComun(QWidget* w, VistaQt* p, QEvent* e, bool& consumido) {
    TControl* c = p->control;
    consumido = false;
    if (!c) return false;
    auto* wc = dynamic_cast<TWinControl*>(c);
    // Key and focus events go to the host windowed control; mouse events go to the control itself.
    if (wc) wc = wc->Anfitrion();
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // Alt solo sigue hasta la ventana: su barra de menú lo espera ahí para pasar al modo de teclado.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Alt) return false;
        // Ningún atajo propio de Qt: toda tecla sigue el camino de la biblioteca.
        e->accept();
        // Accepting ShortcutOverride turns the press into a plain KeyPress on this widget, so Qt's
        // shortcuts never fire.
        consumido = true;
        return true;
    case QEvent::KeyPress:
        // Key presses are always consumed, even with no windowed control, so the widget's own Qt
        // key handling never runs.
        consumido = true;
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Menu) {
            // La tecla de menú pide el menú contextual del control enfocado, como un clic derecho.
            const QPoint centro = w->rect().center();
            // The menu is requested at the widget's centre with reason Keyboard, which the
            // ContextMenu case below reports as local point (-1, -1).
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, centro, w->mapToGlobal(centro));
            QCoreApplication::sendEvent(w, &menu);
            return true;
        }
        if (wc) {
            const TeclaVcl t = TraducirTecla(static_cast<QKeyEvent*>(e));
            Despachar([&] { wc->EntradaTecla(t); });
        }
        return true;
    case QEvent::KeyRelease:
        consumido = true;
        if (wc) {
            const TeclaVcl t = TraducirTecla(static_cast<QKeyEvent*>(e));
            Despachar([&] { wc->TeclaSoltada(t); });
        }
        return true;
    case QEvent::FocusIn: {
        auto* fe = static_cast<QFocusEvent*>(e);
        // Only focus gained with the mouse is passed to the form, and only if its focus differs;
        // other reasons are not reported here.
        if (wc && fe->reason() == Qt::MouseFocusReason) {
            TForm* f = GetParentForm(wc);
            if (f && f->Foco() != wc) Despachar([&] { f->CambiarFoco(wc, false); });
        }
        // Qt still does its own focus-in handling.
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (!c->Enabled()) return false;
        const QPoint pos = me->position().toPoint();
        TForm* f = GetParentForm(c);
        // While a modal window blocks the form, the press is swallowed entirely.
        if (f && Application->BloqueadaPorModal(f)) {
            consumido = true;
            return true;
        }
        QPointer<QWidget> vivo(w);
        // `pulsando` marks a press handler in progress, and `soltadoAlPulsar` is cleared first so
        // only a release during this handler sets it.
        ++p->pulsando;
        p->soltadoAlPulsar = false;
        Despachar([&] {
            c->RatonAbajo(BotonRaton(me->button()), EstadoRaton(me->modifiers(), me->buttons()), pos.x(), pos.y());
        });
        // In WidgetVcl, `p` is the widget itself, so once the widget is destroyed nothing more is
        // touched.
        if (!vivo) {
            consumido = true;
            return true;
        }
        --p->pulsando;
        // Soltado mientras el manejador bombeaba mensajes: el widget no llega a hundirse ni debe un clic.
        if (p->soltadoAlPulsar) {
            p->soltadoAlPulsar = false;
            consumido = true;
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (!c->Enabled()) return false;
        const QPoint pos = me->position().toPoint();
        QPointer<QWidget> vivo(w);
        // A release that arrives while a press handler still runs is flagged, so that press
        // returns consumed and no click follows.
        if (p->pulsando) p->soltadoAlPulsar = true;
        Despachar([&] {
            // Qt no longer lists the released button as down, so it is added back: a left release
            // reports ssLeft.
            c->RatonArriba(BotonRaton(me->button()), EstadoRaton(me->modifiers(), me->buttons() | me->button()),
                           pos.x(), pos.y());
            // Click needs a left release inside the widget on a view with `clicAlSoltar`, and no
            // release already taken inside the press handler.
            if (vivo && p->clicAlSoltar && !p->soltadoAlPulsar && me->button() == Qt::LeftButton &&
                w->rect().contains(pos))
                c->Click();
        });
        // Returning false lets the Qt widget see the release too.
        return false;
    }
    case QEvent::Wheel: return RuedaEnVentana(w, c, static_cast<QWheelEvent*>(e), consumido);
    case QEvent::MouseButtonDblClick: Despachar([&] { c->RatonDoble(); }); return false;
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint pos = me->position().toPoint();
        Despachar([&] { c->RatonMovido(EstadoRaton(me->modifiers(), me->buttons()), pos.x(), pos.y()); });
        return false;
    }
    // Qt's own tooltips are suppressed.
    case QEvent::ToolTip: consumido = true; return true;
    case QEvent::Enter:
        // Un control con OnMouseMove recibe también los movimientos sin botón pulsado.
        if (c->OnMouseMove && !w->hasMouseTracking()) w->setMouseTracking(true);
        Despachar([&] { c->RatonEntra(); });
        return false;
    case QEvent::Leave: Despachar([&] { c->RatonSale(); }); return false;
    case QEvent::ContextMenu: {
        auto* ce = static_cast<QContextMenuEvent*>(e);
        // With no OnContextPopup and no auto-popping menu, Qt handles the event as usual.
        if (!c->OnContextPopup && !(c->PopupMenu() && c->PopupMenu()->AutoPopup)) return false;
        consumido = true;
        const bool teclado = ce->reason() == QContextMenuEvent::Keyboard;
        const TPoint local = teclado ? TPoint{-1, -1} : TPoint{ce->pos().x(), ce->pos().y()};
        const TPoint pantalla{ce->globalPos().x(), ce->globalPos().y()};
        bool atendido = true;
        Despachar([&] { atendido = c->MenuContextualPedido(local, pantalla); });
        // Sin menú ni manejador que lo atienda, el pedido sigue hacia el padre.
        if (!atendido) e->ignore();
        return atendido;
    }
    default: return false;
    }
}

// ---- VistaQt ----

VistaQt::~VistaQt() {
    // The bound control is told its view is being destroyed.
    if (control) control->VistaDestruida();
}

// Every VistaNativa passed here is taken to be a VistaQt.
QWidget* WidgetQt(VistaNativa* v) { return v ? static_cast<VistaQt*>(v)->WidgetQt() : nullptr; }
QWidget* WidgetQt(const TControl* c) { return c ? WidgetQt(c->Widget()) : nullptr; }
QWidget* ContenedorQt(const TControl* c) {
    return c && c->Widget() ? static_cast<VistaQt*>(c->Widget())->ContenedorQt() : nullptr;
}

void VistaQt::PonerPadre(VistaNativa* padre) {
    // The widget hangs from the parent's ContenedorQt, not from its widget; a null parent leaves
    // it without one.
    WidgetQt()->setParent(padre ? static_cast<VistaQt*>(padre)->ContenedorQt() : nullptr);
}

void VistaQt::PonerGeometria(int izquierda, int arriba, int ancho, int alto) {
    // Negative sizes are clamped to 0.
    WidgetQt()->setGeometry(izquierda, arriba, qMax(0, ancho), qMax(0, alto));
}

void VistaQt::PonerVisible(bool visible) { WidgetQt()->setVisible(visible); }
bool VistaQt::EnPantalla() const { return WidgetQt()->isVisible(); }
void VistaQt::PonerHabilitada(bool habilitada) { WidgetQt()->setEnabled(habilitada); }

void VistaQt::PonerAyudaLarga(const UnicodeString& larga) { WidgetQt()->setStatusTip(larga); }

void VistaQt::PonerCursor(int c) {
    QWidget* w = WidgetQt();
    Qt::CursorShape forma = Qt::ArrowCursor;
    switch (c) {
    case crHandPoint: forma = Qt::PointingHandCursor; break;
    case crIBeam: forma = Qt::IBeamCursor; break;
    case crCross: forma = Qt::CrossCursor; break;
    case crHourGlass: forma = Qt::WaitCursor; break;
    case crSizeAll: forma = Qt::SizeAllCursor; break;
    case crSizeWE: forma = Qt::SizeHorCursor; break;
    case crSizeNS: forma = Qt::SizeVerCursor; break;
    case crNo: forma = Qt::ForbiddenCursor; break;
    default: break;
    }
    // crDefault unsets the cursor so the parent's shows; unlisted codes get the arrow.
    if (c == crDefault)
        w->unsetCursor();
    else
        w->setCursor(forma);
}

void VistaQt::PonerEstilo(const TFont& fuente, int colorFondo) {
    QWidget* w = WidgetQt();
    w->setFont(fuente.AFuenteQt());
    QPalette pal = w->palette();
    // The background goes to both Window and Base, and the font colour to WindowText, Text and
    // ButtonText, so plain and input widgets follow them.
    pal.setColor(QPalette::Window, AColorQt(colorFondo));
    pal.setColor(QPalette::Base, AColorQt(colorFondo));
    pal.setColor(QPalette::WindowText, AColorQt(fuente.Color()));
    pal.setColor(QPalette::Text, AColorQt(fuente.Color()));
    pal.setColor(QPalette::ButtonText, AColorQt(fuente.Color()));
    w->setPalette(pal);
}

void VistaQt::PonerRelleno(bool opaca) { WidgetQt()->setAutoFillBackground(opaca); }
void VistaQt::Repintar() {
    WidgetQt()->update();
    // El área de hijos de una ventana es un widget aparte.
    if (ContenedorQt() != WidgetQt()) ContenedorQt()->update();
}
void VistaQt::AlFrente() { WidgetQt()->raise(); }

TPoint VistaQt::APantalla(TPoint p) const {
    const QPoint g = WidgetQt()->mapToGlobal(QPoint(p.X, p.Y));
    return TPoint{g.x(), g.y()};
}

void VistaQt::TomarFoco() {
    // A widget with NoFocus never takes focus this way.
    if (WidgetQt()->focusPolicy() != Qt::NoFocus) WidgetQt()->setFocus(Qt::OtherFocusReason);
}
