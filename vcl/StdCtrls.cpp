#include "StdCtrls.h"
#include "Forms.h"
#include "MenuEdicion.h"
#include "Sistema.h"
#include "VistasEstandar.h"
#include <QRegularExpression>

namespace {

QString SinAceleradores(const QString& s) {
    QString r;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                r += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        r += s[i];
    }
    return r;
}

}  // namespace

// ---- TCustomEdit ----

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    vistaEdit_ = CrearVistaEdit(this);
    FijarVista(vistaEdit_->Nativa());
    SetTabStop(true);
    SetColor(clWindow);
    SetCursor(crIBeam);
}

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) { SetBounds(0, 0, 121, 21); }

void TCustomEdit::MostrarEstado() {
    if (Widget()) vistaEdit_->MostrarTexto(texto_, PosicionAncla(), PosicionCursor());
}

UnicodeString TCustomEdit::Convertir(const UnicodeString& s) const {
    if (charCase_ == ecUpperCase) return s.toUpper();
    if (charCase_ == ecLowerCase) return s.toLower();
    return s;
}

void TCustomEdit::SetCharCase(TEditCharCase c) {
    charCase_ = c;
    SetTexto(texto_);
}

void TCustomEdit::SetReadOnly(bool v) {
    readOnly_ = v;
    if (Widget()) vistaEdit_->PonerSoloLectura(v);
}

void TCustomEdit::SetAlignment(TAlignment a) {
    alignment_ = a;
    if (Widget()) vistaEdit_->PonerAlineacion(AlineacionVisible());
}

void TCustomEdit::SetBordeSencillo(bool v) {
    bordeSencillo_ = v;
    if (Widget()) vistaEdit_->PonerMarco(v);
}

void TCustomEdit::SetBiDiMode(TBiDiMode m) {
    biDiMode_ = m;
    if (Widget()) vistaEdit_->PonerAlineacion(AlineacionVisible());
}

TAlignment TCustomEdit::AlineacionVisible() const {
    if (biDiMode_ == bdRightToLeft || biDiMode_ == bdRightToLeftReadingOnly) return taRightJustify;
    return alignment_;
}

void TCustomEdit::SetTexto(const UnicodeString& s) {
    const UnicodeString nuevo = Convertir(s);
    if (nuevo == texto_) return;
    texto_ = nuevo;
    ReiniciarEdicion();
    MostrarEstado();
    Change();
}

void TCustomEdit::Change() {
    if (Cargando() || (Owner() && Owner()->Cargando())) return;
    Modified = true;
    if (OnChange) OnChange(this);
}

void TCustomEdit::AlEntrar(bool seleccionar) {
    if (seleccionar && AutoSelect) SelectAll();
}

void TCustomEdit::OrdenContextual(WORD vk, TShiftState shift, WideChar c) { OrdenPorTecla(this, *this, vk, shift, c); }

void TCustomEdit::MenuContextual(int x, int y) { MenuEdicion(this, *this, readOnly_, x, y); }

bool TCustomEdit::AccionTecla(WORD vk, TShiftState shift) {
    // En una sola línea, arriba y re-pág van al principio; abajo y av-pág, al final.
    switch (vk) {
    case VK_UP:
    case VK_PRIOR: return TeclaLinea(VK_HOME, shift);
    case VK_DOWN:
    case VK_NEXT: return TeclaLinea(VK_END, shift);
    default: return TeclaLinea(vk, shift);
    }
}

void TCustomEdit::AccionCaracter(WideChar c) { CaracterLinea(c); }

// ---- TMemo ----

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), lineas_(new TStringList) {
    vistaMemo_ = CrearVistaMemo();
    FijarVista(vistaMemo_->Nativa());
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    SetHideSelection(true);
    MostrarLinea();
    lineas_->OnChange = [this] {
        if (actualizando_) return;
        ReiniciarEdicion();
        MostrarLinea();
        Cambiado();
    };
}

TMemo::~TMemo() { delete lineas_; }

UnicodeString TMemo::GetTexto() const { return lineas_->Lista().join(QStringLiteral("\r\n")); }

void TMemo::SetTexto(const UnicodeString& s) {
    if (s == GetTexto()) return;
    actualizando_ = true;
    QString x = s;
    x.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lineas_->Assign(x.split(QLatin1Char('\n')));
    actualizando_ = false;
    ReiniciarEdicion();
    MostrarLinea();
    Cambiado();
}

// Cambio desde el código: OnChange salvo mientras se lee la definición.
void TMemo::Cambiado() {
    if (!Cargando() && !(Owner() && Owner()->Cargando()) && OnChange) OnChange(this);
}

void TMemo::GuardarLinea(const UnicodeString& s) {
    actualizando_ = true;
    lineas_->Assign(s.split(QLatin1Char('\n')));
    actualizando_ = false;
}

void TMemo::MostrarLinea() {
    if (Widget()) vistaMemo_->MostrarTexto(TextoLinea(), PosicionAncla(), PosicionCursor());
}

void TMemo::LineaEditada() {
    if (OnChange) OnChange(this);
}

UnicodeString TMemo::TextoCopiado(const UnicodeString& seleccion) const {
    return QString(seleccion).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

UnicodeString TMemo::TextoPegado(const UnicodeString& portapapeles) const {
    return QString(portapapeles)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void TMemo::SetReadOnly(bool v) {
    readOnly_ = v;
    if (Widget()) vistaMemo_->PonerSoloLectura(v);
}

void TMemo::SetScrollBars(TScrollStyle s) {
    scroll_ = s;
    if (Widget()) vistaMemo_->PonerBarras(s);
}

void TMemo::SetWordWrap(bool v) {
    wordWrap_ = v;
    if (Widget()) vistaMemo_->PonerAjusteLineas(v);
}

void TMemo::SetBordeSencillo(bool v) {
    bordeSencillo_ = v;
    if (Widget()) vistaMemo_->PonerMarco(bevelKind_, bordeSencillo_);
}

void TMemo::SetBevelKind(TBevelKind k) {
    bevelKind_ = k;
    if (Widget()) vistaMemo_->PonerMarco(bevelKind_, bordeSencillo_);
}

void TMemo::SetHideSelection(bool v) {
    hideSelection_ = v;
    if (Widget()) vistaMemo_->PonerSeleccionOculta(v);
}

void TMemo::MenuContextual(int x, int y) { MenuEdicion(this, *this, readOnly_, x, y); }

bool TMemo::AccionTecla(WORD vk, TShiftState shift) {
    const UnicodeString t = TextoLinea();
    const int cursor = PosicionCursor();
    const bool extender = shift.Contains(ssShift);
    // Principio y final de la línea del cursor (lastIndexOf desde -1 buscaría desde el final).
    const int inicio = cursor > 0 ? int(t.lastIndexOf(QLatin1Char('\n'), cursor - 1)) + 1 : 0;
    int fin = int(t.indexOf(QLatin1Char('\n'), cursor));
    if (fin < 0) fin = int(t.size());
    int lineas = 0;
    switch (vk) {
    case VK_HOME: MoverCursor(shift.Contains(ssCtrl) ? 0 : inicio, extender); return true;
    case VK_END: MoverCursor(shift.Contains(ssCtrl) ? int(t.size()) : fin, extender); return true;
    case VK_UP: lineas = -1; break;
    case VK_DOWN: lineas = 1; break;
    case VK_PRIOR: lineas = -(Widget() ? vistaMemo_->LineasPorPagina() : 1); break;
    case VK_NEXT: lineas = Widget() ? vistaMemo_->LineasPorPagina() : 1; break;
    default: return TeclaLinea(vk, shift);
    }
    // La misma columna en la línea de destino, o su final si es más corta.
    const QStringList todas = lineas_->Lista();
    const int actual = int(t.left(inicio).count(QLatin1Char('\n')));
    const int destino = qBound(0, actual + lineas, qMax(0, int(todas.size()) - 1));
    int pos = 0;
    for (int i = 0; i < destino; ++i) pos += int(todas[i].size()) + 1;
    const int largo = destino < todas.size() ? int(todas[destino].size()) : 0;
    MoverCursor(pos + qMin(cursor - inicio, largo), extender);
    return true;
}

void TMemo::AccionCaracter(WideChar c) {
    if (c == 13) {
        if (!readOnly_) ReemplazarSeleccion(QStringLiteral("\n"), true);
        return;
    }
    CaracterLinea(c);
}

// ---- TLabel ----

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
    etiqueta_ = CrearVistaEtiqueta();
    FijarVista(etiqueta_->Nativa());
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
    SetAlignment(taLeftJustify);
}

void TLabel::TextoCambiado() {
    if (Widget()) etiqueta_->PonerTexto(ShowAccelChar ? SinAceleradores(texto_) : texto_);
    Ajustar();
}

void TLabel::Ajustar() {
    if (!autoSize_ || Cargando() || (Owner() && Owner()->Cargando()) || !Widget()) return;
    if (wordWrap_) {
        TControl::SetBounds(Left(), Top(), Width(), etiqueta_->MedirTexto(Width()).Y);
    } else {
        const TPoint medida = etiqueta_->MedirTexto(0);
        const int ancho = medida.X, alto = medida.Y;
        int izq = Left();
        if (alignment_ == taRightJustify)
            izq = Left() + Width() - ancho;
        else if (alignment_ == taCenter)
            izq = Left() + (Width() - ancho) / 2;
        TControl::SetBounds(izq, Top(), ancho, alto);
    }
}

void TLabel::SetAlignment(TAlignment a) {
    alignment_ = a;
    SetLayout(layout_);
}

void TLabel::SetLayout(TTextLayout l) {
    layout_ = l;
    if (Widget()) etiqueta_->PonerAlineacion(alignment_, l);
}

void TLabel::SetAutoSize(bool v) {
    autoSize_ = v;
    Ajustar();
}

void TLabel::SetWordWrap(bool v) {
    wordWrap_ = v;
    if (Widget()) etiqueta_->PonerAjusteLineas(v);
    Ajustar();
}

void TLabel::SetTransparent(bool v) {
    transparent_ = v;
    AplicarEstilo();
}

void TLabel::AplicarEstilo() {
    TControl::AplicarEstilo();
    if (Widget()) Widget()->PonerRelleno(!transparent_ && !ParentColor());
}

void TLabel::Loaded() {
    TControl::Loaded();
    Ajustar();
}

// ---- TButton ----

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    boton_ = CrearVistaBoton();
    FijarVista(boton_->Nativa());
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::TextoCambiado() {
    if (Widget()) boton_->PonerTexto(texto_);
}

void TButton::AplicarEstilo() { TControl::AplicarEstilo(); }

void TButton::Click() {
    if (TForm* f = GetParentForm(this)) f->SetModalResult(ModalResult ? ModalResult : f->ModalResult());
    TControl::Click();
}

void TButton::AccionCaracter(WideChar c) {
    if (c == u' ') Click();
}

void TButton::AlEntrar(bool) { Repaint(); }
void TButton::AlSalir() { Repaint(); }

// ---- TCheckBox ----

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    casilla_ = CrearVistaCasilla();
    FijarVista(casilla_->Nativa());
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
    SetParentColor(true);
}

void TCheckBox::TextoCambiado() {
    if (Widget()) casilla_->PonerTexto(texto_);
}
void TCheckBox::AplicarEstilo() { TControl::AplicarEstilo(); }

void TCheckBox::SetChecked(bool v) {
    if (Widget()) casilla_->PonerMarcada(v);
    if (v == checked_) return;
    checked_ = v;
    if (!Cargando() && !(Owner() && Owner()->Cargando())) TControl::Click();
}

void TCheckBox::Click() { SetChecked(!checked_); }

void TCheckBox::AccionCaracter(WideChar c) {
    if (c == u' ') Click();
}

// ---- TRadioButton ----

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
    casilla_ = CrearVistaRadio();
    FijarVista(casilla_->Nativa());
    // Del grupo sólo el marcado se alcanza con Tab; las flechas llevan a los demás.
    SetTabStop(false);
    SetBounds(0, 0, 113, 17);
    SetParentColor(true);
}

void TRadioButton::TextoCambiado() {
    if (Widget()) casilla_->PonerTexto(texto_);
}
void TRadioButton::AplicarEstilo() { TControl::AplicarEstilo(); }

void TRadioButton::SetChecked(bool v) {
    if (Widget()) casilla_->PonerMarcada(v);
    if (v == checked_) return;
    checked_ = v;
    SetTabStop(v);
    if (!v) return;
    if (Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* r = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); r && r != this) r->SetChecked(false);
    if (!Cargando() && !(Owner() && Owner()->Cargando())) TControl::Click();
}

void TRadioButton::Loaded() {
    TControl::Loaded();
    if (Widget()) casilla_->PonerMarcada(checked_);
}

bool TRadioButton::AccionTecla(WORD vk, TShiftState shift) {
    (void)shift;
    if (!Parent() || (vk != VK_LEFT && vk != VK_RIGHT && vk != VK_UP && vk != VK_DOWN)) return false;
    std::vector<TRadioButton*> grupo;
    for (auto* c : Parent()->HijosEnOrdenTab())
        if (auto* r = dynamic_cast<TRadioButton*>(c); r && r->CanFocus()) grupo.push_back(r);
    auto it = std::find(grupo.begin(), grupo.end(), this);
    if (it == grupo.end() || grupo.size() < 2) return true;
    int i = int(it - grupo.begin());
    const int n = int(grupo.size());
    i = (vk == VK_LEFT || vk == VK_UP) ? (i + n - 1) % n : (i + 1) % n;
    TRadioButton* destino = grupo[size_t(i)];
    if (TForm* f = GetParentForm(this)) f->CambiarFoco(destino, false);
    destino->SetChecked(true);
    return true;
}

void TRadioButton::AccionCaracter(WideChar c) {
    if (c == u' ') SetChecked(true);
}

// ---- TGroupBox ----

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    grupo_ = CrearVistaGrupo();
    FijarVista(grupo_->Nativa());
    SetBounds(0, 0, 185, 105);
    SetParentColor(true);
}

void TGroupBox::TextoCambiado() {
    if (Widget()) grupo_->PonerTitulo(texto_);
}
// Un grupo con color propio lo pinta entero; con el del padre, deja ver el fondo.
void TGroupBox::AplicarEstilo() {
    TControl::AplicarEstilo();
    if (Widget()) Widget()->PonerRelleno(!ParentColor());
}
