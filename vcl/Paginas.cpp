/*
 * Implements the tabbed page control and its sheets. A sheet joins a control by being parented to
 * it, and the control keeps the sheets in order in paginas_ with the active one in activa_. Every
 * page switch goes through CambiarPagina: it hides the old sheet, shows the new one and runs
 * OnHide and OnShow itself, while the suppression counter mutes the widget's own notices, and it
 * moves the focus. Tab clicks and keys go through CambiarSiSePermite, which adds OnChanging and
 * OnChange, while SetActivePage skips those events. ActualizarPestanias rebuilds the tab strip
 * from the sheets whose tabs are visible.
 */
#include "Paginas.h"
#include "Forms.h"
#include "VistasPaginas.h"

namespace {

// Mientras la capa cambia la visibilidad de las hojas, los avisos del widget no cuentan:
// la capa corre OnShow/OnHide ella misma para que una excepción viaje a quien cambió la página.
int suprimirAvisos = 0;

// This is a counter rather than a flag, so nested scopes (SetParent called while a page is
// changing) stay muted until the outermost one ends. The destructor also restores the count when
// an exception unwinds.
struct Supresion {
    Supresion() { ++suprimirAvisos; }
    ~Supresion() { --suprimirAvisos; }
};

// Used when TabHeight is 0; DisplayRect adds 2 to it.
constexpr int kAltoPestania = 22;
}  // namespace

// ---- TTabSheet ----

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    FijarVista(CrearVistaHoja());
    // Sheets start hidden; only CambiarPagina makes the active sheet visible.
    visible_ = false;
}

TTabSheet::~TTabSheet() {
    // Unregisters the sheet so the page control does not keep a dangling pointer to it.
    if (pageControl_) pageControl_->QuitarHoja(this);
}

void TTabSheet::SetParent(TWinControl* p) {
    // Reparenting can show or hide the widget; those notices must not run OnShow or OnHide.
    Supresion s;
    TWinControl::SetParent(p);
    auto* pc = dynamic_cast<TPageControl*>(p);
    // Reparenting to the same control changes nothing, so no duplicate entry is added. A parent
    // that is not a TPageControl only removes the sheet from its old control.
    if (pc != pageControl_) {
        if (pageControl_) pageControl_->QuitarHoja(this);
        pageControl_ = pc;
        if (pc) pc->InsertarHoja(this);
    }
}

void TTabSheet::SetPageControl(TPageControl* p) { SetParent(p); }

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& v = pageControl_->paginas_;
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : int(it - v.begin());
}

void TTabSheet::SetPageIndex(int i) {
    if (!pageControl_) return;
    auto& v = pageControl_->paginas_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // The clamp is applied after removal. For example, with 3 sheets and i = 10, removal leaves 2,
    // i becomes 2, and the sheet goes last.
    i = qBound(0, i, int(v.size()));
    v.insert(v.begin() + i, this);
    pageControl_->ActualizarPestanias();
}

void TTabSheet::SetTabVisible(bool v) {
    tabVisible_ = v;
    if (pageControl_) {
        // Activation moves forward, with wrap, to the next visible tab. This sheet's tab is
        // already hidden, so if no other tab is visible the result is null and no page stays
        // active.
        if (!v && pageControl_->ActivePage() == this)
            pageControl_->SetActivePage(pageControl_->FindNextPage(this, true, true));
        pageControl_->ActualizarPestanias();
    }
}

void TTabSheet::TextoCambiado() {
    if (pageControl_) pageControl_->ActualizarPestanias();
}

void TTabSheet::Mostrada() {
    if (OnShow) OnShow(this);
}

void TTabSheet::Ocultada() {
    if (OnHide) OnHide(this);
}

// Notices from the view count only when no Supresion is alive.
void TTabSheet::VistaMostrada() {
    if (suprimirAvisos == 0) Mostrada();
}

void TTabSheet::VistaOcultada() {
    if (suprimirAvisos == 0) Ocultada();
}

// ---- TPageControl ----

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
    vistaPaginas_ = CrearVistaPaginas();
    FijarVista(vistaPaginas_->Nativa());
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    // Clears the back pointers so that sheets destroyed later do not call QuitarHoja on this freed
    // control.
    for (TTabSheet* h : paginas_) h->pageControl_ = nullptr;
}

void TPageControl::InsertarHoja(TTabSheet* h) {
    paginas_.push_back(h);
    ActualizarPestanias();
    ColocarHojas();
    // The first sheet added becomes active, except while loading; Loaded makes that choice
    // instead.
    if (!activa_ && !Cargando() && !(Owner() && Owner()->Cargando())) SetActivePage(h);
}

void TPageControl::QuitarHoja(TTabSheet* h) {
    paginas_.erase(std::remove(paginas_.begin(), paginas_.end(), h), paginas_.end());
    // Removing the active sheet leaves no active page; no other page is chosen and no event runs.
    if (activa_ == h) activa_ = nullptr;
    ActualizarPestanias();
}

TRect TPageControl::DisplayRect() const {
    // The bounds are left, top, right, bottom. With TabHeight 0 and the default 289x193 size this
    // gives (4, 24, 285, 189). The qMax calls keep the area from inverting when the control is
    // very small.
    const int alto = TabHeight > 0 ? TabHeight + 2 : kAltoPestania + 2;
    return Rect(4, alto, qMax(4, Width() - 4), qMax(alto, Height() - 4));
}

void TPageControl::ColocarHojas() {
    const TRect r = DisplayRect();
    for (TTabSheet* h : paginas_) h->TControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
    if (Widget()) vistaPaginas_->PonerZonaHojas(r, Width());
}

void TPageControl::AjustarAlineado() {
    ColocarHojas();
    TWinControl::AjustarAlineado();
}

void TPageControl::ActualizarPestanias() {
    if (!Widget()) return;
    std::vector<PestaniaVisible> pestanias;
    int elegida = -1;
    for (size_t i = 0; i < paginas_.size(); ++i) {
        TTabSheet* h = paginas_[i];
        if (!h->TabVisible()) continue;
        // elegida counts only visible tabs, while each tab carries its index in paginas_. For
        // pages A (hidden), B and C (active), the tabs are B and C, elegida is 1, and C carries 2.
        if (h == activa_) elegida = int(pestanias.size());
        pestanias.push_back({h->Caption(), int(i)});
    }
    vistaPaginas_->PonerPestanias(pestanias, elegida, TabWidth);
}

int TPageControl::ActivePageIndex() const {
    if (!activa_) return -1;
    auto it = std::find(paginas_.begin(), paginas_.end(), activa_);
    return it == paginas_.end() ? -1 : int(it - paginas_.begin());
}

void TPageControl::SetActivePageIndex(int i) {
    SetActivePage(i >= 0 && i < PageCount() ? paginas_[size_t(i)] : nullptr);
}

int TPageControl::TabIndex() const {
    int t = 0;
    for (TTabSheet* h : paginas_) {
        if (!h->TabVisible()) continue;
        if (h == activa_) return t;
        ++t;
    }
    return -1;
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* actual, bool adelante, bool soloVisibles) const {
    const int n = PageCount();
    if (n == 0) return nullptr;
    auto it = std::find(paginas_.begin(), paginas_.end(), actual);
    // When actual is not found, the start is set so the first step lands on page 0 going forward,
    // or on page n-1 going back. There are n steps, so actual itself is checked last.
    int i = it == paginas_.end() ? (adelante ? n - 1 : 0) : int(it - paginas_.begin());
    for (int k = 0; k < n; ++k) {
        i = adelante ? (i + 1) % n : (i - 1 + n) % n;
        TTabSheet* h = paginas_[size_t(i)];
        if (!soloVisibles || h->TabVisible()) return h;
    }
    return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* p) {
    // A sheet from another control is ignored. Null means no active page.
    if (p && p->pageControl_ != this) return;
    CambiarPagina(p);
}

namespace {
// Si 'c' es 'contenedor' o está dentro de él.
bool Dentro(const TControl* c, const TControl* contenedor) {
    for (; c; c = c->Parent())
        if (c == contenedor) return true;
    return false;
}
}  // namespace

void TPageControl::CambiarPagina(TTabSheet* nueva) {
    // Choosing the page that is already active runs no events.
    if (nueva == activa_) return;
    TTabSheet* vieja = activa_;
    activa_ = nueva;
    // El foco que estaba en la hoja que se oculta pasa al control de páginas mientras cambian, y luego al primer
    // control de la hoja nueva en orden de tabulación (si no tiene ninguno, se queda en el control de páginas).
    TForm* f = GetParentForm(this);
    bool focoEnVieja = false;
    TWinControl* puesto = nullptr;
    if (f && vieja && Dentro(f->Foco(), vieja)) {
        focoEnVieja = true;
        // Focus is parked here, or cleared if this control cannot take it, before the old sheet
        // hides. puesto records where it landed, so a move made by OnShow can be detected later.
        f->CambiarFoco(CanFocus() ? this : nullptr, false);
        puesto = f->Foco();
    }
    const bool enPantalla = Widget() && Widget()->EnPantalla();
    bool viejaSeVeia = false, nuevaSeVe = false;
    {
        // Visibility is sampled inside the muted scope. OnHide then runs only for a sheet that was
        // really on screen, and OnShow only if the new sheet actually appeared.
        Supresion s;
        if (vieja) {
            viejaSeVeia = vieja->Widget() && vieja->Widget()->EnPantalla();
            vieja->SetVisible(false);
        }
        if (nueva) {
            nueva->SetVisible(true);
            nueva->BringToFront();
            nuevaSeVe = enPantalla && nueva->Widget() && nueva->Widget()->EnPantalla();
        }
    }
    ActualizarPestanias();
    // While the control or its owner is loading, the page is switched but no events run and focus
    // stays where it was.
    if (Cargando() || (Owner() && Owner()->Cargando())) return;
    if (vieja && viejaSeVeia) vieja->Ocultada();
    // The activa_ check skips OnShow if an OnHide handler has already switched to another page.
    if (nueva && nuevaSeVe && activa_ == nueva) {
        nueva->Mostrada();
        MostrarHojasInteriores(nueva);
    }
    // Salvo que OnShow ya lo moviera.
    if (!focoEnVieja || !nueva || activa_ != nueva || f->Foco() != puesto) return;
    // f is non-null here, because focoEnVieja is only set when a form was found.
    for (TWinControl* c : f->ControlesEnOrdenTab())
        if (Dentro(c, nueva)) {
            f->CambiarFoco(c, true);
            return;
        }
}

// Las hojas activas de los controles de páginas de dentro vuelven a verse con la que se muestra.
void TPageControl::MostrarHojasInteriores(TWinControl* w) {
    // The widget notices of nested sheets were muted during the switch, so the active sheet of
    // each nested page control gets its OnShow here. Hidden children and their contents are
    // skipped.
    for (int i = 0; i < w->ControlCount(); ++i) {
        auto* hijo = dynamic_cast<TWinControl*>(w->Controls(i));
        if (!hijo || !hijo->Visible()) continue;
        if (auto* pc = dynamic_cast<TPageControl*>(hijo); pc && pc->activa_) {
            pc->activa_->Mostrada();
            MostrarHojasInteriores(pc->activa_);
        } else {
            MostrarHojasInteriores(hijo);
        }
    }
}

void TPageControl::Elegir(int indicePagina) {
    if (indicePagina < 0 || indicePagina >= PageCount()) return;
    TTabSheet* nueva = paginas_[size_t(indicePagina)];
    // Clicking a tab first gives the focus to the page control.
    if (TForm* f = GetParentForm(this); f && CanFocus() && f->Foco() != this) f->CambiarFoco(this, false);
    if (nueva == activa_) {
        // Re-syncs the tab strip with activa_, since the view may have already marked the clicked
        // tab.
        ActualizarPestanias();
        return;
    }
    CambiarSiSePermite(nueva);
}

void TPageControl::CambiarSiSePermite(TTabSheet* nueva) {
    bool permitir = true;
    // OnChanging vetoes by clearing permitir; the tab strip is then redrawn to mark the active tab
    // again.
    if (OnChanging) OnChanging(this, permitir);
    if (!permitir) {
        ActualizarPestanias();
        return;
    }
    CambiarPagina(nueva);
    if (OnChange) OnChange(this);
}

void TPageControl::SelectNextPage(bool adelante, bool soloVisibles) {
    TTabSheet* h = FindNextPage(activa_, adelante, soloVisibles);
    // With a single visible tab, the next page is the same one, so no events run.
    if (h && h != activa_) CambiarSiSePermite(h);
}

bool TPageControl::TeclaDelContenedor(WORD vk, TShiftState shift) {
    // Only Ctrl without Alt is handled. Shift with PgUp or PgDn is not handled and falls through
    // as unhandled.
    if (!shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return false;
    bool adelante = true;
    if (vk == VK_TAB)
        adelante = !shift.Contains(ssShift);
    else if ((vk == VK_NEXT || vk == VK_PRIOR) && !shift.Contains(ssShift))
        adelante = vk == VK_NEXT;
    else
        return false;
    // Cambiar de página con el teclado es mover el foco con él.
    if (TForm* f = GetParentForm(this)) f->MostrarSenalesDeTeclado();
    SelectNextPage(adelante);
    return true;
}

bool TPageControl::AccionTecla(WORD vk, TShiftState shift) {
    (void)shift;
    if (vk != VK_LEFT && vk != VK_RIGHT && vk != VK_HOME && vk != VK_END) return false;
    std::vector<TTabSheet*> visibles;
    for (TTabSheet* h : paginas_)
        if (h->TabVisible()) visibles.push_back(h);
    // The arrow keys are consumed even when no tab is visible.
    if (visibles.empty()) return true;
    auto it = std::find(visibles.begin(), visibles.end(), activa_);
    // Unlike SelectNextPage, these keys do not wrap. With 3 visible tabs and the active one at 1,
    // Left gives 0 and Right gives 2. An active page whose tab is hidden counts as position 0.
    int i = it == visibles.end() ? 0 : int(it - visibles.begin());
    const int n = int(visibles.size());
    if (vk == VK_LEFT)
        i = qMax(0, i - 1);
    else if (vk == VK_RIGHT)
        i = qMin(n - 1, i + 1);
    else if (vk == VK_HOME)
        i = 0;
    else
        i = n - 1;
    // Goes through Elegir, so OnChanging and OnChange run.
    if (visibles[size_t(i)] != activa_) Elegir(visibles[size_t(i)]->PageIndex());
    return true;
}

void TPageControl::Loaded() {
    TWinControl::Loaded();
    // If no page was set while loading, the first sheet with a visible tab becomes active, without
    // OnChanging or OnChange.
    if (!activa_) {
        for (TTabSheet* h : paginas_)
            if (h->TabVisible()) {
                CambiarPagina(h);
                break;
            }
    }
    ColocarHojas();
    ActualizarPestanias();
}

void TPageControl::AplicarEstilo() {
    TWinControl::AplicarEstilo();
    // The tabs use the control's font.
    if (Widget()) vistaPaginas_->PonerLetraPestanias(*Font());
}

// ---- Registro para el lector de definiciones ----
