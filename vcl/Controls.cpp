#include "Controls.h"
#include "Forms.h"
#include "Menus.h"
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
    if (vista_) {
        vista_->Desligar();
        delete vista_;
    }
    delete font_;
}

void TControl::FijarVista(VistaNativa* v) {
    vista_ = v;
    v->Ligar(this);
    v->PonerRelleno(false);
    v->PonerVisible(false);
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
        if (vista_) {
            vista_->PonerPadre(p->Widget());
            vista_->PonerGeometria(left_, top_, width_, height_);
            vista_->PonerVisible(visible_);
        }
        AplicarEstilo();
        AplicarHint();
        TomarReferenciaAnclaje();
        p->AjustarAlineado();
    } else if (vista_) {
        vista_->PonerPadre(nullptr);
    }
}

void TControl::SetBounds(int l, int t, int w, int h) {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    if (vista_ && parent_) vista_->PonerGeometria(l, t, w, h);
    if (!disponiendo_) TomarReferenciaAnclaje();
    if (auto* wc = dynamic_cast<TWinControl*>(this)) wc->AjustarAlineado();
}

void TControl::SetAnchors(TAnchors a) {
    anchors_ = a;
    TomarReferenciaAnclaje();
}

void TControl::TomarReferenciaAnclaje() {
    refLimites_ = BoundsRect();
    if (!parent_) return;
    const TRect area = parent_->RectAlineado();
    refAnchoPadre_ = area.Width();
    refAltoPadre_ = area.Height();
}

namespace {
// Un eje: anclado a los dos bordes se estira; sólo al final, conserva su distancia a él; sólo al principio, se
// queda; sin ninguno, su centro guarda la proporción del área (como el centro proporcional de la biblioteca).
void EjeAnclado(bool inicio, bool fin, int pos, int tam, int areaRef, int area, int& nuevaPos, int& nuevoTam) {
    nuevaPos = pos;
    nuevoTam = tam;
    if (inicio && fin)
        nuevoTam = qMax(0, tam + area - areaRef);
    else if (fin)
        nuevaPos = pos + area - areaRef;
    else if (!inicio && areaRef > 0)
        nuevaPos = int(qRound64(double(pos + tam / 2) * area / areaRef)) - tam / 2;
}
}  // namespace

TRect TControl::LimitesAnclados(int ancho, int alto) const {
    int l = 0, t = 0, w = 0, h = 0;
    EjeAnclado(anchors_.Contains(akLeft), anchors_.Contains(akRight), refLimites_.Left, refLimites_.Width(),
               refAnchoPadre_, ancho, l, w);
    EjeAnclado(anchors_.Contains(akTop), anchors_.Contains(akBottom), refLimites_.Top, refLimites_.Height(),
               refAltoPadre_, alto, t, h);
    return TRect{l, t, l + w, t + h};
}

void TControl::SetVisible(bool v) {
    visible_ = v;
    if (vista_ && parent_) vista_->PonerVisible(v);
}

void TControl::SetEnabled(bool v) {
    enabled_ = v;
    if (vista_) vista_->PonerHabilitada(v);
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
    // El hint lo muestra la aplicación (TApplication::PunteroEntra); la vista sólo lleva el texto largo.
    if (vista_) vista_->PonerAyudaLarga(hint_.section(QLatin1Char('|'), -1));
}

void TControl::SetCursor(TCursor c) {
    cursor_ = c;
    if (vista_) vista_->PonerCursor(c);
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
    if (vista_) vista_->Repintar();
}

void TControl::PaintTo(TCanvas* Canvas, int X, int Y) const { Canvas->DibujarControl(*this, X, Y); }

void TControl::BringToFront() {
    if (vista_) vista_->AlFrente();
}

TForm* TControl::FormaPadre() const { return GetParentForm(this); }

TForm* GetParentForm(const TControl* c) {
    const TControl* x = c;
    while (x && x->Parent()) x = x->Parent();
    return const_cast<TForm*>(dynamic_cast<const TForm*>(x));
}

TPoint TControl::ClientToScreen(TPoint p) const { return vista_ ? vista_->APantalla(p) : p; }

void TControl::RatonAbajo(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}
void TControl::RatonArriba(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}
void TControl::RatonMovido(TShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
    if (Application) Application->PunteroMovido(this);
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

bool TControl::MenuContextualPedido(TPoint local, TPoint pantalla) {
    bool atendido = false;
    const std::weak_ptr<void> vivo = Testigo();
    if (OnContextPopup) OnContextPopup(this, local, atendido);
    if (atendido || vivo.expired()) return true;
    TPopupMenu* pm = PopupMenu();
    if (!pm || !pm->AutoPopup) return false;
    pm->Popup(pantalla.X, pantalla.Y);
    return true;
}

void TControl::AplicarEstilo() {
    if (!vista_) return;
    if (parentFont_ && parent_) {
        const auto cb = font_->OnChange;
        font_->OnChange = nullptr;
        font_->Assign(*parent_->Font());
        font_->OnChange = cb;
    }
    vista_->PonerEstilo(*font_, (parentColor_ && parent_) ? parent_->Color() : color_);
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

TWinControl* TWinControl::FindChildControl(const UnicodeString& nombre) const {
    for (TControl* c : hijos_)
        if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->Name.compare(nombre, Qt::CaseInsensitive) == 0)
            return wc;
    return nullptr;
}

void TWinControl::AlinearHijos() { AjustarAlineado(); }

void TWinControl::Loaded() {
    TControl::Loaded();
    AjustarAlineado();
}

void TWinControl::AjustarAlineado() {
    // Mientras se lee la definición no se alinea: al terminar, cada fila ya tiene el Top guardado.
    if (Cargando()) return;
    const TRect area = RectAlineado();
    int arriba = area.Top, abajo = area.Bottom, izq = area.Left, der = area.Right;
    // Las filas alineadas arriba se apilan en el orden de su Top (a igual Top, en el de creación).
    std::vector<TControl*> filas;
    for (TControl* c : hijos_)
        if (c->Visible() && c->Align() == alTop) filas.push_back(c);
    std::stable_sort(filas.begin(), filas.end(),
                     [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); });
    for (TControl* c : filas) {
        Disponer(c, izq, arriba, der - izq, c->Height());
        arriba += c->Height();
    }
    for (TControl* c : hijos_) {
        if (!c->Visible()) continue;
        switch (c->Align()) {
        case alBottom:
            abajo -= c->Height();
            Disponer(c, izq, abajo, der - izq, c->Height());
            break;
        default: break;
        }
    }
    for (TControl* c : hijos_) {
        if (!c->Visible()) continue;
        switch (c->Align()) {
        case alLeft:
            Disponer(c, izq, arriba, c->Width(), abajo - arriba);
            izq += c->Width();
            break;
        case alRight:
            der -= c->Width();
            Disponer(c, der, arriba, c->Width(), abajo - arriba);
            break;
        default: break;
        }
    }
    for (TControl* c : hijos_)
        if (c->Visible() && c->Align() == alClient) Disponer(c, izq, arriba, der - izq, abajo - arriba);
    // Los que no se alinean siguen sus anclajes, visibles o no, medidos sobre toda el área.
    const TAnchors porOmision{akLeft, akTop};
    for (TControl* c : hijos_) {
        if (c->Align() != alNone || c->Anchors() == porOmision) continue;
        const TRect r = c->LimitesAnclados(area.Width(), area.Height());
        if (r.Left != c->Left() || r.Top != c->Top() || r.Width() != c->Width() || r.Height() != c->Height())
            Disponer(c, r.Left, r.Top, r.Width(), r.Height());
    }
}

void TWinControl::Disponer(TControl* c, int l, int t, int w, int h) {
    c->disponiendo_ = true;
    c->SetBounds(l, t, w, h);
    c->disponiendo_ = false;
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
    // Tab y las flechas mueven el foco con el teclado: desde ahí la ventana muestra las señales de foco.
    if (f && (t.vk == VK_TAB || t.vk == VK_LEFT || t.vk == VK_RIGHT || t.vk == VK_UP || t.vk == VK_DOWN))
        f->MostrarSenalesDeTeclado();
    // Un manejador puede destruir el control: se sigue sólo si sigue vivo.
    const std::weak_ptr<void> vivo = Testigo();
    if (f && f->ProcesarAtajo(t.vk, t.shift)) return;
    for (TWinControl* c = this; c && c != f; c = c->Parent())
        if (c->TeclaDelContenedor(t.vk, t.shift)) return;
    if (f && f != this && f->KeyPreview && f->OnKeyDown) {
        f->OnKeyDown(f, t.vk, t.shift);
        if (t.vk == 0) return;
    }
    if (OnKeyDown) {
        OnKeyDown(this, t.vk, t.shift);
        if (t.vk == 0 || vivo.expired()) return;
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
            if (k == 0 || vivo.expired()) return;
        }
        if (OnKeyPress) {
            OnKeyPress(this, k);
            if (k == 0 || vivo.expired()) return;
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

// ---- TCustomControl ----

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(new TCanvas) {}
TCustomControl::~TCustomControl() { delete canvas_; }
