#include "Controls.h"
#include "Forms.h"
#include "Menus.h"
#include "Puente.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

// ---- Teclas ----

WideChar CaracterDeTecla(WORD vk, TShiftState shift) {
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return WideChar(u'0' + (vk - VK_NUMPAD0));
    if (vk >= '0' && vk <= '9' && !shift.Contains(ssCtrl)) return WideChar(vk);
    if (vk >= 'A' && vk <= 'Z') {
        if (shift.Contains(ssCtrl)) return WideChar(vk - 64);
        return WideChar(shift.Contains(ssShift) ? vk : vk + 32);
    }
    switch (vk) {
    case VK_BACK: return 8;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return u' ';
    case VK_DECIMAL: return u'.';
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return u'-';
    case VK_ADD: return u'+';
    case VK_MULTIPLY: return u'*';
    case VK_DIVIDE: return u'/';
    case VK_OEM_COMMA: return u',';
    case VK_OEM_PERIOD: return u'.';
    default: return 0;
    }
}

namespace {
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
    if (m & Qt::ShiftModifier) t.shift << ssShift;
    if (m & Qt::ControlModifier) t.shift << ssCtrl;
    if (m & Qt::AltModifier) t.shift << ssAlt;
    const int k = e->key();
    const bool teclado = (m & Qt::KeypadModifier) != 0;
    switch (k) {
    case Qt::Key_Backspace:
        t.vk = VK_BACK;
        t.caracter = 8;
        return t;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        t.vk = VK_TAB;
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
        t.vk = WORD(VK_F1 + (k - Qt::Key_F1));
        return t;
    }
    if (t.shift.Contains(ssCtrl) && k >= Qt::Key_A && k <= Qt::Key_Z) {
        t.vk = WORD(k);
        t.caracter = WideChar(k - Qt::Key_A + 1);
        return t;
    }
    const QString texto = e->text();
    if (teclado && k >= Qt::Key_0 && k <= Qt::Key_9) {
        t.vk = WORD(VK_NUMPAD0 + (k - Qt::Key_0));
        t.caracter = WideChar(u'0' + (k - Qt::Key_0));
        return t;
    }
    if (!texto.isEmpty() && !texto.at(0).isNull() && texto.at(0).unicode() >= 32) {
        t.caracter = texto.at(0).unicode();
        t.vk = teclado && texto.at(0) == QLatin1Char('.') ? WORD(VK_DECIMAL) : VkDeCaracter(texto.at(0));
        return t;
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        t.vk = WORD(k);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        t.vk = WORD(k);
    return t;
}

// ---- Puente ----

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

TMouseButton BotonRaton(Qt::MouseButton b) {
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

PuenteBase* PuenteDe(QWidget* w) { return dynamic_cast<PuenteBase*>(w); }

bool EventoComun(QWidget* w, PuenteBase* p, QEvent* e, bool& consumido) {
    TControl* c = p->control;
    consumido = false;
    if (!c) return false;
    auto* wc = dynamic_cast<TWinControl*>(c);
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // Ningún atajo propio de Qt: toda tecla sigue el camino de la biblioteca.
        e->accept();
        consumido = true;
        return true;
    case QEvent::KeyPress:
        consumido = true;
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
        if (wc && fe->reason() == Qt::MouseFocusReason) {
            TForm* f = GetParentForm(wc);
            if (f && f->Foco() != wc) Despachar([&] { f->CambiarFoco(wc, false); });
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (!c->Enabled()) return false;
        const QPoint pos = me->position().toPoint();
        TForm* f = GetParentForm(c);
        if (f && Application->BloqueadaPorModal(f)) {
            consumido = true;
            return true;
        }
        Despachar([&] {
            c->RatonAbajo(BotonRaton(me->button()), EstadoRaton(me->modifiers(), me->buttons()), pos.x(), pos.y());
        });
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (!c->Enabled()) return false;
        const QPoint pos = me->position().toPoint();
        QPointer<QWidget> vivo(w);
        Despachar([&] {
            c->RatonArriba(BotonRaton(me->button()), EstadoRaton(me->modifiers(), me->buttons() | me->button()),
                           pos.x(), pos.y());
            if (vivo && p->clicAlSoltar && me->button() == Qt::LeftButton && w->rect().contains(pos)) c->Click();
        });
        return false;
    }
    case QEvent::MouseButtonDblClick: Despachar([&] { c->RatonDoble(); }); return false;
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint pos = me->position().toPoint();
        Despachar([&] { c->RatonMovido(EstadoRaton(me->modifiers(), me->buttons()), pos.x(), pos.y()); });
        return false;
    }
    case QEvent::ToolTip: consumido = true; return true;
    case QEvent::Enter: Despachar([&] { c->RatonEntra(); }); return false;
    case QEvent::Leave: Despachar([&] { c->RatonSale(); }); return false;
    case QEvent::ContextMenu: {
        auto* ce = static_cast<QContextMenuEvent*>(e);
        TPopupMenu* pm = c->PopupMenu();
        if (pm && pm->AutoPopup) {
            consumido = true;
            const QPoint g = ce->globalPos();
            Despachar([&] { pm->Popup(g.x(), g.y()); });
            return true;
        }
        return false;
    }
    default: return false;
    }
}

// ---- TControl ----

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_(new TFont) {
    font_->OnChange = [this] {
        parentFont_ = false;
        AplicarEstilo();
    };
}

TControl::~TControl() {
    if (parent_) {
        auto& h = parent_->hijos_;
        h.erase(std::remove(h.begin(), h.end(), this), h.end());
        auto& o = parent_->ordenTab_;
        o.erase(std::remove(o.begin(), o.end(), this), o.end());
    }
    if (auto* wc = dynamic_cast<TWinControl*>(this)) {
        for (auto* h : wc->hijos_) h->parent_ = nullptr;
    }
    if (widget_) {
        if (auto* p = PuenteDe(widget_)) p->control = nullptr;
        delete widget_.data();
    }
    delete font_;
}

void TControl::FijarWidget(QWidget* w) {
    widget_ = w;
    if (auto* p = PuenteDe(w)) p->control = this;
    w->setAutoFillBackground(false);
    w->hide();
}

void TControl::SetParent(TWinControl* p) {
    if (p == parent_) return;
    if (parent_) {
        auto& h = parent_->hijos_;
        h.erase(std::remove(h.begin(), h.end(), this), h.end());
        auto& o = parent_->ordenTab_;
        o.erase(std::remove(o.begin(), o.end(), this), o.end());
    }
    parent_ = p;
    if (p) {
        p->hijos_.push_back(this);
        if (auto* wc = dynamic_cast<TWinControl*>(this)) p->ordenTab_.push_back(wc);
        if (widget_) {
            widget_->setParent(p->AreaHijos());
            widget_->setGeometry(left_, top_, width_, height_);
            widget_->setVisible(visible_);
        }
        AplicarEstilo();
        AplicarHint();
        p->AjustarAlineado();
    } else if (widget_) {
        widget_->setParent(nullptr);
    }
}

void TControl::SetBounds(int l, int t, int w, int h) {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    if (widget_ && parent_) widget_->setGeometry(l, t, qMax(0, w), qMax(0, h));
    if (auto* wc = dynamic_cast<TWinControl*>(this)) wc->AjustarAlineado();
}

void TControl::SetVisible(bool v) {
    visible_ = v;
    if (widget_ && parent_) widget_->setVisible(v);
}

void TControl::SetEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
}

void TControl::SetTexto(const UnicodeString& s) {
    if (s == texto_) return;
    texto_ = s;
    TextoCambiado();
}

void TControl::SetColor(TColor c) {
    color_ = c;
    parentColor_ = false;
    AplicarEstilo();
    if (auto* wc = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < wc->ControlCount(); ++i)
            if (wc->Controls(i)->ParentColor()) wc->Controls(i)->AplicarEstilo();
}

void TControl::SetParentColor(bool v) {
    parentColor_ = v;
    AplicarEstilo();
}
void TControl::SetParentFont(bool v) {
    parentFont_ = v;
    AplicarEstilo();
}

void TControl::SetHint(const UnicodeString& h) {
    hint_ = h;
    AplicarHint();
}

bool TControl::HintEfectivo() const {
    if (!parentShowHint_) return showHint_;
    if (parent_) return parent_->HintEfectivo();
    return showHint_;
}

void TControl::AplicarHint() {
    if (!widget_) return;
    // El hint lo muestra la aplicación (TApplication::PunteroEntra), no Qt.
    widget_->setStatusTip(hint_.section(QLatin1Char('|'), -1));
}

void TControl::SetCursor(TCursor c) {
    cursor_ = c;
    if (!widget_) return;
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
    if (c == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(forma);
}

void TControl::SetAlign(TAlign a) {
    align_ = a;
    if (parent_) parent_->AjustarAlineado();
}

void TControl::AjustarAlineado() {}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::Repaint() {
    if (widget_) widget_->update();
}

void TControl::BringToFront() {
    if (widget_) widget_->raise();
}

TForm* TControl::FormaPadre() const { return GetParentForm(this); }

TForm* GetParentForm(const TControl* c) {
    const TControl* x = c;
    while (x && x->Parent()) x = x->Parent();
    return const_cast<TForm*>(dynamic_cast<const TForm*>(x));
}

TPoint TControl::ClientToScreen(TPoint p) const {
    if (!widget_) return p;
    const QPoint g = widget_->mapToGlobal(QPoint(p.X, p.Y));
    return TPoint{g.x(), g.y()};
}

void TControl::RatonAbajo(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}
void TControl::RatonArriba(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}
void TControl::RatonMovido(TShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
}
void TControl::RatonDoble() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::RatonEntra() {
    if (Application) Application->PunteroEntra(this);
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::RatonSale() {
    if (Application) Application->PunteroSale(this);
    if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::AplicarEstilo() {
    if (!widget_) return;
    if (parentFont_ && parent_) {
        const auto cb = font_->OnChange;
        font_->OnChange = nullptr;
        font_->Assign(*parent_->Font());
        font_->OnChange = cb;
    }
    widget_->setFont(font_->AFuenteQt());
    QPalette pal = widget_->palette();
    const TColor fondo = (parentColor_ && parent_) ? parent_->Color() : color_;
    pal.setColor(QPalette::Window, AColorQt(fondo));
    pal.setColor(QPalette::Base, AColorQt(fondo));
    pal.setColor(QPalette::WindowText, AColorQt(font_->Color()));
    pal.setColor(QPalette::Text, AColorQt(font_->Color()));
    pal.setColor(QPalette::ButtonText, AColorQt(font_->Color()));
    widget_->setPalette(pal);
    if (auto* wc = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < wc->ControlCount(); ++i) wc->Controls(i)->AplicarEstilo();
}

void TControl::Loaded() {
    AplicarEstilo();
    AplicarHint();
    SetCursor(cursor_);
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    if (TForm* f = GetParentForm(this); f && f != this && f->Foco() == this) f->CambiarFoco(nullptr, false);
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& o = Parent()->ordenTab_;
    auto it = std::find(o.begin(), o.end(), this);
    return it == o.end() ? -1 : int(it - o.begin());
}

void TWinControl::SetTabOrder(int v) {
    // Durante la lectura se guarda: los hermanos que siguen aún no existen.
    if (Cargando()) {
        tabOrderLeido_ = v;
        return;
    }
    if (!Parent()) return;
    auto& o = Parent()->ordenTab_;
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
    if (v < 0) v = 0;
    if (v > int(o.size())) v = int(o.size());
    o.insert(o.begin() + v, this);
}

std::vector<TWinControl*> TWinControl::HijosEnOrdenTab() const { return ordenTab_; }

void TWinControl::AplicarOrdenTabLeido() {
    // Sin TabOrder leído, un hijo conserva el puesto en que se creó.
    std::vector<std::pair<int, TWinControl*>> claves;
    for (size_t i = 0; i < ordenTab_.size(); ++i) {
        TWinControl* c = ordenTab_[i];
        claves.emplace_back(c->tabOrderLeido_ >= 0 ? c->tabOrderLeido_ : int(i), c);
    }
    std::stable_sort(claves.begin(), claves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < claves.size(); ++i) ordenTab_[i] = claves[i].second;
    for (TWinControl* c : ordenTab_) c->tabOrderLeido_ = -1;
}

bool TWinControl::Focused() const {
    TForm* f = GetParentForm(this);
    if (!f || f->Foco() != this) return false;
    if (VentanasEmergentesAbiertas() > 0) return false;
    return Application && Application->FormaActiva() == f;
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    TForm* f = GetParentForm(this);
    if (!f) return;
    if (!CanFocus()) throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    f->CambiarFoco(this, true);
}

void TWinControl::AlinearHijos() { AjustarAlineado(); }

void TWinControl::AjustarAlineado() {
    int arriba = 0, abajo = ClientHeight(), izq = 0, der = ClientWidth();
    for (TControl* c : hijos_) {
        if (!c->Visible()) continue;
        switch (c->Align()) {
        case alTop:
            c->TControl::SetBounds(izq, arriba, der - izq, c->Height());
            arriba += c->Height();
            break;
        case alBottom:
            abajo -= c->Height();
            c->TControl::SetBounds(izq, abajo, der - izq, c->Height());
            break;
        default: break;
        }
    }
    for (TControl* c : hijos_) {
        if (!c->Visible()) continue;
        switch (c->Align()) {
        case alLeft:
            c->TControl::SetBounds(izq, arriba, c->Width(), abajo - arriba);
            izq += c->Width();
            break;
        case alRight:
            der -= c->Width();
            c->TControl::SetBounds(der, arriba, c->Width(), abajo - arriba);
            break;
        default: break;
        }
    }
    for (TControl* c : hijos_)
        if (c->Visible() && c->Align() == alClient) c->TControl::SetBounds(izq, arriba, der - izq, abajo - arriba);
}

void TWinControl::EntradaTecla(TeclaVcl t) {
    TForm* f = GetParentForm(this);
    if (f && Application->BloqueadaPorModal(f)) return;
    // Mayús+Insert pega y Mayús+Supr corta, como Ctrl+V y Ctrl+X.
    if (t.shift.Contains(ssShift) && !t.shift.Contains(ssCtrl) && (t.vk == VK_INSERT || t.vk == VK_DELETE)) {
        const bool pegar = t.vk == VK_INSERT;
        t.vk = pegar ? WORD('V') : WORD('X');
        t.shift = TShiftState{ssCtrl};
        t.caracter = pegar ? 22 : 24;
    }
    QPointer<QWidget> vivo(Widget());
    if (f && f->ProcesarAtajo(t.vk, t.shift)) return;
    if (f && f != this && f->KeyPreview && f->OnKeyDown) {
        f->OnKeyDown(f, t.vk, t.shift);
        if (t.vk == 0) return;
    }
    if (OnKeyDown) {
        OnKeyDown(this, t.vk, t.shift);
        if (t.vk == 0 || !vivo) return;
    }
    if ((t.vk == VK_RETURN || t.vk == VK_ESCAPE || t.vk == VK_TAB) && !QuiereTecla(t.vk) && f &&
        !t.shift.Contains(ssAlt) && !t.shift.Contains(ssCtrl)) {
        if (f->TeclaDialogo(t.vk, t.shift, this)) return;
        if (t.vk == VK_TAB) return;
    }
    if (t.caracter != 0) {
        WideChar k = t.caracter;
        if (f && f != this && f->KeyPreview && f->OnKeyPress) {
            f->OnKeyPress(f, k);
            if (k == 0 || !vivo) return;
        }
        if (OnKeyPress) {
            OnKeyPress(this, k);
            if (k == 0 || !vivo) return;
        }
        AccionCaracter(k);
    } else {
        AccionTecla(t.vk, t.shift);
    }
}

void TWinControl::TeclaSoltada(TeclaVcl t) {
    TForm* f = GetParentForm(this);
    if (f && Application->BloqueadaPorModal(f)) return;
    if (f && f != this && f->KeyPreview && f->OnKeyUp) {
        f->OnKeyUp(f, t.vk, t.shift);
        if (t.vk == 0) return;
    }
    if (OnKeyUp) OnKeyUp(this, t.vk, t.shift);
}

bool TWinControl::AccionTecla(WORD vk, TShiftState shift) {
    (void)vk;
    (void)shift;
    return false;
}

void TWinControl::AccionCaracter(WideChar c) { (void)c; }
