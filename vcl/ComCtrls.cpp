#include "ComCtrls.h"
#include "Forms.h"
#include "VistasEstandar.h"

// ---- TTrackBar ----

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
    barra_ = CrearVistaBarraDeslizante();
    FijarVista(barra_->Nativa());
    // Opaca: tapa lo que haya detrás (el rótulo de un panel, p. ej.).
    Widget()->PonerRelleno(true);
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
    Mostrar();
}

bool TTrackBar::EnLectura() const { return Cargando() || (Owner() && Owner()->Cargando()); }

int TTrackBar::Recortar(int v) const { return qBound(min_, v, qMax(min_, max_)); }

void TTrackBar::Mostrar() {
    if (!Widget()) return;
    EstadoBarraDeslizante e;
    e.horizontal = orientacion_ == trHorizontal;
    e.minimo = min_;
    e.maximo = qMax(min_, max_);
    e.posicion = posicion_;
    e.paso = LineSize;
    e.pagina = PageSize;
    e.marcasArribaIzquierda = estiloMarcas_ != tsNone && (marcas_ == tmTopLeft || marcas_ == tmBoth);
    e.marcasAbajoDerecha = estiloMarcas_ != tsNone && (marcas_ == tmBottomRight || marcas_ == tmBoth);
    // Las marcas manuales sólo muestran los extremos.
    e.intervaloMarcas = estiloMarcas_ == tsManual ? qMax(1, max_ - min_) : qMax(1, frecuencia_);
    barra_->Mostrar(e);
}

void TTrackBar::Changed() {
    if (EnLectura()) return;
    if (OnChange) OnChange(this);
}

void TTrackBar::SetPosition(int v) {
    if (!EnLectura()) v = Recortar(v);
    if (v == posicion_) return;
    posicion_ = v;
    Mostrar();
    Changed();
}

void TTrackBar::SetMin(int v) {
    min_ = v;
    if (EnLectura()) return;
    if (max_ < min_) max_ = min_;
    Mostrar();
    SetPosition(posicion_);
}

void TTrackBar::SetMax(int v) {
    max_ = v;
    if (EnLectura()) return;
    if (min_ > max_) min_ = max_;
    Mostrar();
    SetPosition(posicion_);
}

void TTrackBar::SetFrequency(int v) {
    frecuencia_ = v;
    Mostrar();
}
void TTrackBar::SetOrientation(TTrackBarOrientation o) {
    orientacion_ = o;
    Mostrar();
}
void TTrackBar::SetTickMarks(TTickMark m) {
    marcas_ = m;
    Mostrar();
}
void TTrackBar::SetTickStyle(TTickStyle s) {
    estiloMarcas_ = s;
    Mostrar();
}

void TTrackBar::Loaded() {
    TWinControl::Loaded();
    if (max_ < min_) max_ = min_;
    posicion_ = Recortar(posicion_);
    Mostrar();
}

UnicodeString TTrackBar::GetTexto() const { return QString::number(posicion_); }

bool TTrackBar::AccionTecla(WORD vk, TShiftState shift) {
    (void)shift;
    switch (vk) {
    case VK_LEFT:
    case VK_UP: SetPosition(posicion_ - LineSize); return true;
    case VK_RIGHT:
    case VK_DOWN: SetPosition(posicion_ + LineSize); return true;
    case VK_PRIOR: SetPosition(posicion_ - PageSize); return true;
    case VK_NEXT: SetPosition(posicion_ + PageSize); return true;
    case VK_HOME: SetPosition(min_); return true;
    case VK_END: SetPosition(max_); return true;
    default: return false;
    }
}

// ---- Paneles ----

void TStatusPanel::SetText(const UnicodeString& t) {
    if (t == texto_) return;
    texto_ = t;
    if (barra_) barra_->Mostrar();
}

void TStatusPanel::SetWidth(int w) {
    ancho_ = w;
    if (barra_) barra_->Mostrar();
}

void TStatusPanel::SetAlignment(TAlignment a) {
    alineacion_ = a;
    if (barra_) barra_->Mostrar();
}

TStatusPanel* TStatusPanels::Items(int i) const {
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return paneles_[size_t(i)];
}

TStatusPanel* TStatusPanels::Add() {
    auto* p = new TStatusPanel;
    p->barra_ = barra_;
    paneles_.push_back(p);
    barra_->Mostrar();
    return p;
}

void TStatusPanels::Delete(int i) {
    TStatusPanel* p = Items(i);
    paneles_.erase(paneles_.begin() + i);
    delete p;
    barra_->Mostrar();
}

TStatusPanels::~TStatusPanels() {
    for (TStatusPanel* p : paneles_) delete p;
}

void TStatusPanels::Clear() {
    for (TStatusPanel* p : paneles_) delete p;
    paneles_.clear();
    barra_->Mostrar();
}

// ---- TStatusBar ----

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner), paneles_(new TStatusPanels(this)) {
    vistaBarra_ = CrearVistaBarraEstado();
    FijarVista(vistaBarra_->Nativa());
    SetBounds(0, 0, 150, 19);
    SetAlign(alBottom);
    SetParentColor(false);
    Mostrar();
}

TStatusBar::~TStatusBar() {
    SetAutoHint(false);
    delete paneles_;
    paneles_ = nullptr;
}

void TStatusBar::SetSimpleText(const UnicodeString& t) {
    if (t == textoSimple_) return;
    textoSimple_ = t;
    Mostrar();
}

void TStatusBar::SetSimplePanel(bool v) {
    simple_ = v;
    Mostrar();
}

void TStatusBar::SetAutoHint(bool v) {
    autoHint_ = v;
    if (Widget()) vistaBarra_->SeguirPuntero(v);
}

void TStatusBar::Mostrar() {
    if (!Widget() || !paneles_) return;
    EstadoBarraEstado e;
    e.simple = MuestraTextoSimple();
    e.textoSimple = textoSimple_;
    for (const TStatusPanel* p : paneles_->paneles_) e.paneles.push_back({p->Text(), p->Width(), p->Alignment()});
    vistaBarra_->Mostrar(e);
}

UnicodeString TStatusBar::GetTexto() const {
    if (MuestraTextoSimple()) return textoSimple_;
    QStringList textos;
    for (int i = 0; i < paneles_->Count(); ++i) textos << paneles_->Items(i)->Text();
    return textos.join(QStringLiteral(" | "));
}

void TStatusBar::RatonSobre(TControl* c) {
    if (!autoHint_) return;
    UnicodeString h;
    for (const TControl* x = c; x; x = x->Parent()) {
        if (!x->Hint().isEmpty()) {
            // El Hint largo: lo que sigue a '|' (o todo si no hay).
            h = x->Hint().section(QLatin1Char('|'), -1);
            break;
        }
    }
    PonerHint(h);
}

void TStatusBar::PonerHint(const UnicodeString& h) {
    // Como el Hint de la aplicación: sólo se escribe cuando cambia.
    if (h == hintActual_) return;
    hintActual_ = h;
    if (MuestraTextoSimple())
        SetSimpleText(h);
    else
        Panels()->Items(0)->SetText(h);
}
