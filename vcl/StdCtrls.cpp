#include "StdCtrls.h"
#include "Forms.h"
#include "MenuEdicion.h"
#include "qt/Puente.h"
#include "Sistema.h"
#include "VistasEstandar.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QRegularExpression>

namespace {

class PlainTextQt : public WidgetVcl<QPlainTextEdit> {
public:
    PlainTextQt() {
        setAcceptDrops(false);
        clicAlSoltar = true;
    }
    void TeclaNativa(QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); }
};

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

void TCustomEdit::OrdenContextual(WORD vk, TShiftState shift, WideChar c) { OrdenPorTecla(this, vk, shift, c); }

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
    auto* w = new PlainTextQt;
    FijarVista(w);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    SetHideSelection(true);
    lineas_->OnChange = [this] {
        if (actualizando_) return;
        Mostrar();
        if (!Cargando() && !(Owner() && Owner()->Cargando()) && OnChange) OnChange(this);
    };
    QObject::connect(w, &QPlainTextEdit::textChanged, w, [this, w] {
        if (!actualizando_) Despachar([&] { TextoDesdeWidget(w->toPlainText()); });
    });
}

TMemo::~TMemo() {
    if (auto* w = WidgetQt(this)) QObject::disconnect(static_cast<QPlainTextEdit*>(w), nullptr, nullptr, nullptr);
    delete lineas_;
}

UnicodeString TMemo::GetTexto() const {
    QString t = lineas_->Lista().join(QStringLiteral("\r\n"));
    return t;
}

void TMemo::SetTexto(const UnicodeString& s) {
    if (s == GetTexto()) return;
    actualizando_ = true;
    QString x = s;
    x.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lineas_->Assign(x.split(QLatin1Char('\n')));
    actualizando_ = false;
    Mostrar();
    if (!Cargando() && !(Owner() && Owner()->Cargando()) && OnChange) OnChange(this);
}

void TMemo::TextoDesdeWidget(const UnicodeString& t) {
    actualizando_ = true;
    lineas_->Assign(t.split(QLatin1Char('\n')));
    actualizando_ = false;
    if (OnChange) OnChange(this);
}

void TMemo::Mostrar() {
    auto* w = static_cast<QPlainTextEdit*>(WidgetQt(this));
    actualizando_ = true;
    w->setPlainText(lineas_->Lista().join(QLatin1Char('\n')));
    actualizando_ = false;
}

void TMemo::SetReadOnly(bool v) {
    readOnly_ = v;
    static_cast<QPlainTextEdit*>(WidgetQt(this))->setReadOnly(v);
}

void TMemo::SetScrollBars(TScrollStyle s) {
    scroll_ = s;
    auto* w = static_cast<QPlainTextEdit*>(WidgetQt(this));
    w->setVerticalScrollBarPolicy((s == ssVertical || s == ssBoth) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w->setHorizontalScrollBarPolicy((s == ssHorizontal || s == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool v) {
    wordWrap_ = v;
    static_cast<QPlainTextEdit*>(WidgetQt(this))
        ->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SelectAll() { static_cast<QPlainTextEdit*>(WidgetQt(this))->selectAll(); }
void TMemo::SetBordeSencillo(bool v) {
    bordeSencillo_ = v;
    MostrarMarco();
}

void TMemo::SetBevelKind(TBevelKind k) {
    bevelKind_ = k;
    MostrarMarco();
}

// El bisel (hundido por fuera, realzado por dentro) manda sobre el borde; sin ninguno de los dos no hay marco.
void TMemo::MostrarMarco() {
    auto* w = static_cast<QPlainTextEdit*>(WidgetQt(this));
    if (bevelKind_ != bkNone) {
        w->setFrameStyle(QFrame::Box | (bevelKind_ == bkFlat ? QFrame::Plain : QFrame::Sunken));
        w->setLineWidth(1);
        w->setMidLineWidth(0);
    } else if (bordeSencillo_) {
        w->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    } else {
        w->setFrameStyle(QFrame::NoFrame);
    }
}

void TMemo::SetHideSelection(bool v) {
    hideSelection_ = v;
    auto* w = static_cast<QPlainTextEdit*>(WidgetQt(this));
    QPalette pal = w->palette();
    const QPalette base = QApplication::palette(w);
    if (v) {
        pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(Qt::transparent));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Inactive, QPalette::Text));
    } else {
        pal.setColor(QPalette::Inactive, QPalette::Highlight, base.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     base.color(QPalette::Active, QPalette::HighlightedText));
    }
    w->setPalette(pal);
}

void TMemo::CopyToClipboard() {
    const QString t = static_cast<QPlainTextEdit*>(WidgetQt(this))->textCursor().selectedText();
    if (!t.isEmpty()) SO().Portapapeles().PonerPortapapeles(QString(t).replace(QChar(0x2029), QStringLiteral("\r\n")));
}

int TMemo::SelStart() const { return static_cast<QPlainTextEdit*>(WidgetQt(this))->textCursor().selectionStart(); }
int TMemo::SelLength() const {
    const auto c = static_cast<QPlainTextEdit*>(WidgetQt(this))->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

bool TMemo::AccionTecla(WORD vk, TShiftState shift) {
    auto* w = static_cast<PlainTextQt*>(WidgetQt(this));
    Qt::Key k = Qt::Key_unknown;
    switch (vk) {
    case VK_LEFT: k = Qt::Key_Left; break;
    case VK_RIGHT: k = Qt::Key_Right; break;
    case VK_UP: k = Qt::Key_Up; break;
    case VK_DOWN: k = Qt::Key_Down; break;
    case VK_HOME: k = Qt::Key_Home; break;
    case VK_END: k = Qt::Key_End; break;
    case VK_PRIOR: k = Qt::Key_PageUp; break;
    case VK_NEXT: k = Qt::Key_PageDown; break;
    case VK_DELETE: k = Qt::Key_Delete; break;
    default: return false;
    }
    Qt::KeyboardModifiers m;
    if (shift.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl)) m |= Qt::ControlModifier;
    QKeyEvent e(QEvent::KeyPress, k, m);
    w->TeclaNativa(&e);
    return true;
}

void TMemo::AccionCaracter(WideChar c) {
    auto* w = static_cast<PlainTextQt*>(WidgetQt(this));
    if (c == 3) {
        CopyToClipboard();
        return;
    }
    if (c == 1) {
        SelectAll();
        return;
    }
    if (readOnly_) return;
    if (c == 22) {
        w->insertPlainText(SO().Portapapeles().Portapapeles());
        return;
    }
    if (c == 8) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        w->TeclaNativa(&e);
        return;
    }
    if (c == 13) {
        w->insertPlainText(QStringLiteral("\n"));
        return;
    }
    if (c < 32) return;
    w->insertPlainText(QString(QChar(c)));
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
    SetTabStop(true);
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
void TGroupBox::AplicarEstilo() { TControl::AplicarEstilo(); }
