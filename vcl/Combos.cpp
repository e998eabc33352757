#include "Combos.h"
#include "Forms.h"
#include "VistasCombos.h"
#include <algorithm>

namespace {

constexpr WORD VK_F4 = 0x73;

// Siguiente elemento que empieza por la letra dada, a partir del actual, dando la vuelta.
int BuscarInicial(const QStringList& l, int desde, QChar c) {
    const int n = int(l.size());
    for (int k = 1; k <= n; ++k) {
        const int i = (desde + k + n) % n;
        if (!l[i].isEmpty() && l[i].at(0).toLower() == c.toLower()) return i;
    }
    return -1;
}

// Ordena la lista sin distinguir mayúsculas conservando el elemento elegido.
void Ordenar(TStringList* l, int& indice, bool& ordenando) {
    QStringList v = l->Lista();
    const QString elegido = indice >= 0 && indice < v.size() ? v[indice] : QString();
    std::stable_sort(v.begin(), v.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    if (v == l->Lista()) return;
    ordenando = true;
    l->Assign(v);
    ordenando = false;
    if (indice >= 0) indice = int(v.indexOf(elegido));
}

// Nuevo índice para una tecla de movimiento; -2 si la tecla no mueve.
int Mover(WORD vk, int actual, int n, int pagina) {
    if (n <= 0) return -2;
    switch (vk) {
    case VK_UP:
    case VK_LEFT: return actual < 0 ? 0 : qMax(0, actual - 1);
    case VK_DOWN:
    case VK_RIGHT: return actual < 0 ? 0 : qMin(n - 1, actual + 1);
    case VK_HOME: return 0;
    case VK_END: return n - 1;
    case VK_PRIOR: return qMax(0, (actual < 0 ? 0 : actual) - pagina);
    case VK_NEXT: return qMin(n - 1, (actual < 0 ? 0 : actual) + pagina);
    default: return -2;
    }
}
}  // namespace

void DibujarElementoPropio(TWinControl* control, TCanvas* lienzo, const TStringList* items,
                           const TDrawItemEvent& alDibujar, int indice, const TRect& r, TOwnerDrawState estado) {
    lienzo->Font()->Assign(*control->Font());
    lienzo->Brush()->SetColor(control->Color());
    lienzo->Brush()->SetStyle(bsSolid);
    if (indice >= 0 && estado.Contains(odSelected)) {
        lienzo->Brush()->SetColor(clHighlight);
        lienzo->Font()->SetColor(clHighlightText);
    }
    if (indice < 0 || indice >= items->Count()) {
        lienzo->FillRect(r);
    } else if (alDibujar) {
        alDibujar(control, indice, r, estado);
    } else {
        lienzo->FillRect(r);
        lienzo->TextOut(r.Left + 2, r.Top, items->Get(indice));
    }
}

// ---- TComboBox ----

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), items_(new TStringList), canvas_(new TCanvas) {
    vistaCombo_ = CrearVistaCombo();
    FijarVista(vistaCombo_->Nativa());
    items_->OnChange = [this] { ItemsCambiados(); };
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
}

TComboBox::~TComboBox() {
    items_->OnChange = nullptr;
    delete items_;
    delete canvas_;
}

void TComboBox::ItemsCambiados() {
    if (ordenando_) return;
    if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
    if (sorted_) Ordenar(items_, itemIndex_, ordenando_);
    Mostrar();
}

void TComboBox::SetSorted(bool v) {
    sorted_ = v;
    ItemsCambiados();
}

void TComboBox::Mostrar() {
    if (!Widget() || mostrando_) return;
    mostrando_ = true;
    EstadoCombo e;
    e.elementos = items_->Lista();
    e.elegido = itemIndex_;
    e.visibles = qMax(1, dropDownCount_);
    e.editable = Editable();
    e.dibujoPropio = DibujoPropio();
    e.texto = textoEditado_;
    e.ancla = PosicionAncla();
    e.cursor = PosicionCursor();
    vistaCombo_->Mostrar(e);
    mostrando_ = false;
}

void TComboBox::SetItemIndex(int i) {
    if (i < -1 || i >= items_->Count()) i = -1;
    itemIndex_ = i;
    if (i >= 0) {
        textoEditado_ = items_->Get(i);
        ReiniciarEdicion();
    }
    Mostrar();
    // Elegir por programa redibuja la caja aunque el elemento no cambie: con dibujo propio vuelve a llamar a
    // OnDrawItem.
    if (Widget()) Widget()->Repintar();
}

void TComboBox::SetStyle(TComboBoxStyle s) {
    style_ = s;
    Mostrar();
}

void TComboBox::SetDropDownCount(int n) {
    dropDownCount_ = n;
    Mostrar();
}

bool TComboBox::DroppedDown() const { return Widget() && vistaCombo_->Desplegada(); }

void TComboBox::SetDroppedDown(bool v) {
    if (Widget()) vistaCombo_->Desplegar(v);
}

void TComboBox::DesplegadaDesdeWidget(bool abierta) {
    if (abierta) {
        if (OnDropDown) OnDropDown(this);
    } else if (OnCloseUp) {
        OnCloseUp(this);
    }
}

void TComboBox::Clear() {
    items_->Clear();
    itemIndex_ = -1;
    textoEditado_.clear();
    ReiniciarEdicion();
    Mostrar();
}

UnicodeString TComboBox::GetTexto() const {
    if (style_ == csDropDownList || style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable)
        return itemIndex_ >= 0 ? items_->Get(itemIndex_) : UnicodeString();
    return textoEditado_;
}

void TComboBox::SetTexto(const UnicodeString& s) {
    if (style_ == csDropDownList || style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable) {
        // En una lista fija el texto sólo puede ser el de un elemento.
        const int i = items_->IndexOf(s);
        if (i >= 0) SetItemIndex(i);
        return;
    }
    if (s == textoEditado_) return;
    textoEditado_ = s;
    ReiniciarEdicion();
    itemIndex_ = items_->Lista().indexOf(s);
    Mostrar();
}

void TComboBox::Cambio() {
    if (!Cargando() && !(Owner() && Owner()->Cargando()) && OnChange) OnChange(this);
}

// Texto editado por una persona: el elemento elegido es el que coincide, sin completar nada.
void TComboBox::LineaEditada() {
    itemIndex_ = items_->Lista().indexOf(textoEditado_);
    Mostrar();
    Cambio();
}

void TComboBox::Elegir(int i) {
    if (i < 0 || i >= items_->Count()) return;
    itemIndex_ = i;
    textoEditado_ = items_->Get(i);
    // Lo elegido queda seleccionado entero en la parte editable.
    SelectAll();
    Click();
    if (OnSelect)
        OnSelect(this);
    else if (OnChange)
        OnChange(this);
}

bool TComboBox::AccionTecla(WORD vk, TShiftState shift) {
    if ((vk == VK_DOWN && shift.Contains(ssAlt)) || vk == VK_F4) {
        SetDroppedDown(!DroppedDown());
        return true;
    }
    if (Editable() && vk != VK_UP && vk != VK_DOWN && vk != VK_PRIOR && vk != VK_NEXT) return TeclaLinea(vk, shift);
    const int nuevo = Mover(vk, itemIndex_, items_->Count(), qMax(1, dropDownCount_ - 1));
    if (nuevo == -2) return false;
    if (nuevo != itemIndex_) Elegir(nuevo);
    return true;
}

void TComboBox::AccionCaracter(WideChar c) {
    if (Editable()) {
        CaracterLinea(c);
        return;
    }
    if (c < 32) return;
    const int i = BuscarInicial(items_->Lista(), itemIndex_, QChar(c));
    if (i >= 0 && i != itemIndex_) Elegir(i);
}

void TComboBox::AlEntrar(bool seleccionar) {
    if (seleccionar && Editable()) SelectAll();
}

void TComboBox::AplicarEstilo() { TWinControl::AplicarEstilo(); }

void TComboBox::Loaded() {
    TWinControl::Loaded();
    Mostrar();
}

// ---- TListBox ----

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner), items_(new TStringList), canvas_(new TCanvas) {
    vistaLista_ = CrearVistaCuadroLista();
    FijarVista(vistaLista_->Nativa());
    items_->OnChange = [this] { ItemsCambiados(); };
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

void TListBox::ItemsCambiados() {
    if (ordenando_) return;
    if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
    if (sorted_) Ordenar(items_, itemIndex_, ordenando_);
    Mostrar();
}

void TListBox::SetSorted(bool v) {
    sorted_ = v;
    ItemsCambiados();
}

TListBox::~TListBox() {
    items_->OnChange = nullptr;
    delete items_;
    delete canvas_;
}

void TListBox::SetStyle(TListBoxStyle s) {
    style_ = s;
    Mostrar();
}

void TListBox::Mostrar() {
    if (!Widget() || mostrando_) return;
    mostrando_ = true;
    vistaLista_->Mostrar(items_->Lista(), itemIndex_, DibujoPropio());
    mostrando_ = false;
}

void TListBox::SetItemIndex(int i) {
    if (i < -1 || i >= items_->Count()) i = -1;
    itemIndex_ = i;
    Mostrar();
}

int TListBox::TopIndex() const { return Widget() ? vistaLista_->PrimeroVisible() : 0; }

void TListBox::Clear() {
    items_->Clear();
    itemIndex_ = -1;
    Mostrar();
}

void TListBox::Elegir(int i) {
    if (i < 0 || i >= items_->Count()) return;
    itemIndex_ = i;
    Mostrar();
    Click();
}

bool TListBox::AccionTecla(WORD vk, TShiftState shift) {
    (void)shift;
    int alto = 1;
    if (Widget() && ItemHeight > 0) alto = qMax(1, Height() / ItemHeight - 1);
    const int nuevo = Mover(vk, itemIndex_, items_->Count(), alto);
    if (nuevo == -2) return false;
    if (nuevo != itemIndex_) Elegir(nuevo);
    return true;
}

void TListBox::AccionCaracter(WideChar c) {
    if (c < 32) return;
    const int i = BuscarInicial(items_->Lista(), itemIndex_, QChar(c));
    if (i >= 0 && i != itemIndex_) Elegir(i);
}

void TListBox::AplicarEstilo() { TWinControl::AplicarEstilo(); }

void TListBox::Loaded() {
    TWinControl::Loaded();
    Mostrar();
}

// ---- Registro para el lector de definiciones ----
