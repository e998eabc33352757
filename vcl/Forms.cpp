#include "Forms.h"
#include "Menus.h"
#include "qt/MenusQt.h"
#include "qt/Puente.h"
#include "Sistema.h"
#include "StdCtrls.h"
#include "VistasForms.h"
#include "qt/SuperficieQt.h"
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <limits>

TApplication* Application = nullptr;

void Despachar(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        if (Application) Application->ShowException(&e);
    } catch (...) {
        // Cualquier otra cosa se presenta como una excepción sin mensaje.
        try {
            throw Exception(QString());
        } catch (const Exception& e) {
            if (Application) Application->ShowException(&e);
        }
    }
}

// Ventana de Qt de una TForm: barra de menú arriba y área cliente debajo.
class VentanaQt : public WidgetVcl<QWidget>, public VistaVentana {
public:
    using WidgetVcl<QWidget>::WidgetVcl;
    VistaNativa* Nativa() override { return this; }
    UnicodeString Titulo() const override { return windowTitle(); }
    void Restaurar() override {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        show();
        raise();
        activateWindow();
    }
    QMenuBar* barra = nullptr;
    QWidget* cliente = nullptr;
    QWidget* ContenedorQt() const override { return cliente; }
    bool cerrandoDesdeCodigo = false;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (cerrandoDesdeCodigo || !control) {
            e->accept();
            return;
        }
        e->ignore();
        auto* f = static_cast<TForm*>(control);
        Despachar([f] { f->CierreDelSistema(); });
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        int y = 0;
        if (barra && !barra->isHidden()) {
            const int h = barra->sizeHint().height();
            barra->setGeometry(0, 0, width(), h);
            y = h;
        }
        if (cliente) cliente->setGeometry(0, y, width(), height() - y);
    }
};

// Área cliente de una TForm: pinta su fondo y luego corre OnPaint.
class ClienteQt : public QWidget {
public:
    ClienteQt(QWidget* padre, TForm* f) : QWidget(padre), f_(f) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        if (f_->OnPaint) PintarConLienzo(this, e, f_, f_->Canvas(), [f = f_] { f->OnPaint(f); });
    }

private:
    TForm* f_;
};

// ---- TForm ----

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), icono_(new TPicture), canvas_(new TCanvas) {
    QWidget* padreQt = nullptr;
    if (auto* duena = dynamic_cast<TForm*>(AOwner)) padreQt = WidgetQt(duena);
    ventana_ = new VentanaQt(padreQt, padreQt ? Qt::Dialog : Qt::Window);
    ventana_->cliente = new ClienteQt(ventana_, this);
    ventana_->cliente->setAutoFillBackground(true);
    FijarVista(ventana_);
    ventana_->setAutoFillBackground(true);
    ventana_->setAttribute(Qt::WA_DeleteOnClose, false);
    Font()->OnChange = nullptr;
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);
    Font()->OnChange = [this] { AplicarEstilo(); };
    SetParentFont(false);
    icono_->OnChange = [this] {
        if (!icono_->Vacia()) ventana_->setWindowIcon(QIcon(QPixmap::fromImage(icono_->Imagen)));
    };
    AjustarTamanoVentana();
}

TForm::~TForm() {
    MarcarDestruyendo();
    if (OnDestroy) {
        try {
            OnDestroy(this);
        } catch (...) {}
    }
    if (Application) Application->OlvidarForma(this);
    if (modal_ && Application) Application->DesapilarModal(this);
    foco_ = nullptr;
    DestroyComponents();
    delete icono_;
    delete canvas_;
}

int TForm::AltoMarcoSuperior() const {
    int alto = 26;
    if (menu_) alto += 20;
    return alto;
}

void TForm::SetClientWidth(int v) {
    clientW_ = v;
    AjustarTamanoVentana();
}

void TForm::SetClientHeight(int v) {
    clientH_ = v;
    AjustarTamanoVentana();
}

void TForm::SetBounds(int l, int t, int w, int h) {
    clientW_ = qMax(0, w - 2 * AnchoMarco());
    clientH_ = qMax(0, h - AltoMarcoSuperior() - AnchoMarco());
    TControl::SetBounds(l, t, w, h);
    AjustarTamanoVentana();
}

void TForm::AjustarTamanoVentana() {
    const int altoBarra = (ventana_->barra && menu_) ? ventana_->barra->sizeHint().height() : 0;
    TControl::SetBounds(Left(), Top(), clientW_ + 2 * AnchoMarco(), clientH_ + AltoMarcoSuperior() + AnchoMarco());
    const QSize tam(clientW_, clientH_ + altoBarra);
    if (borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow)
        ventana_->setFixedSize(tam);
    else {
        ventana_->setMinimumSize(0, 0);
        ventana_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ventana_->resize(tam);
    }
    AjustarAlineado();
}

void TForm::SetBorderStyle(TFormBorderStyle b) {
    borderStyle_ = b;
    AjustarTamanoVentana();
}

void TForm::SetBorderIcons(unsigned b) {
    borderIcons_ = b;
    Qt::WindowFlags fl = ventana_->windowFlags();
    fl |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    fl.setFlag(Qt::WindowMinimizeButtonHint, (b & biMinimize) != 0);
    fl.setFlag(Qt::WindowMaximizeButtonHint, (b & biMaximize) != 0);
    fl.setFlag(Qt::WindowSystemMenuHint, (b & biSystemMenu) != 0);
    ventana_->setWindowFlags(fl);
}

void TForm::SetActiveControl(TWinControl* c) {
    if (!mostrada_) {
        foco_ = c;
        return;
    }
    if (c)
        c->SetFocus();
    else
        CambiarFoco(nullptr, false);
}

void TForm::SetMenu(TMainMenu* m) {
    menu_ = m;
    if (m) {
        if (!ventana_->barra) ventana_->barra = new QMenuBar(ventana_);
        ventana_->barra->show();
        m->FijarBarra(CrearVistaBarraMenu(ventana_->barra));
    } else if (ventana_->barra) {
        ventana_->barra->hide();
    }
    AjustarTamanoVentana();
}

void TForm::SetModalResult(TModalResult r) { modalResult_ = r; }

UnicodeString TForm::GetTexto() const { return texto_; }

void TForm::SetTexto(const UnicodeString& s) {
    texto_ = s;
    ventana_->setWindowTitle(s);
}

void TForm::AplicarEstilo() {
    TControl::AplicarEstilo();
    QWidget* cliente = ventana_->cliente;
    QPalette pal = cliente->palette();
    pal.setColor(QPalette::Window, AColorQt(Color()));
    cliente->setPalette(pal);
    cliente->setFont(Font()->AFuenteQt());
}

void TForm::Loaded() {
    TControl::Loaded();
    AjustarTamanoVentana();
}

void TForm::Colocar() {
    QRect marco(Left(), Top(), Width(), Height());
    TForm* ref = nullptr;
    if (position_ == poOwnerFormCenter) ref = dynamic_cast<TForm*>(Owner());
    if (position_ == poMainFormCenter || (position_ == poOwnerFormCenter && !ref)) ref = Application->MainForm();
    if (ref == this) ref = nullptr;
    if (ref && ref->Widget() && ref->Widget()->EnPantalla()) {
        const QRect r = WidgetQt(ref)->frameGeometry();
        marco.moveCenter(r.center());
    } else if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
               position_ == poOwnerFormCenter) {
        if (QScreen* s = QGuiApplication::primaryScreen()) marco.moveCenter(s->availableGeometry().center());
    }
    TControl::SetBounds(marco.left(), marco.top(), Width(), Height());
    ventana_->move(marco.topLeft());
}

void TForm::Show() {
    if (!mostrada_) {
        mostrada_ = true;
        visible_ = true;
        Colocar();
        ventana_->show();
        if (OnShow) OnShow(this);
        Application->Activar(this);
        FocoInicial();
        return;
    }
    Application->Activar(this);
}

void TForm::Hide() {
    if (!mostrada_) return;
    mostrada_ = false;
    visible_ = false;
    ventana_->cerrandoDesdeCodigo = true;
    ventana_->hide();
    ventana_->cerrandoDesdeCodigo = false;
    if (OnHide) OnHide(this);
}

void TForm::BringToFront() {
    ventana_->raise();
    ventana_->activateWindow();
}

void TForm::FocoInicial() {
    TWinControl* objetivo = foco_;
    if (!objetivo || !objetivo->CanFocus()) {
        objetivo = nullptr;
        for (auto* c : ControlesEnOrdenTab()) {
            objetivo = c;
            break;
        }
    }
    foco_ = nullptr;
    if (objetivo) CambiarFoco(objetivo, true);
}

int TForm::ShowModal() {
    if (mostrada_ || modal_) throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    modalResult_ = mrNone;
    modal_ = true;
    Application->ApilarModal(this);
    ventana_->setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> vivo(ventana_);
    auto terminar = [&] {
        if (!vivo) return;
        Hide();
        modal_ = false;
        Application->DesapilarModal(this);
    };
    try {
        Show();
        for (;;) {
            if (Application->BucleModal) {
                Application->BucleModal(this);
            } else {
                QEventLoop bucle;
                while (modalResult_ == mrNone && !Application->Terminated()) {
                    bucle.processEvents(QEventLoop::WaitForMoreEvents);
                    Application->EntregarTeclasPendientes();
                }
            }
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
            TCloseAction accion = caHide;
            if (OnClose) OnClose(this, accion);
            if (accion == caNone && !Application->Terminated() && !Application->BucleModal) {
                modalResult_ = mrNone;
                continue;
            }
            break;
        }
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
    return modalResult_;
}

void TForm::Close() {
    bool puede = true;
    if (OnCloseQuery) OnCloseQuery(this, puede);
    if (!puede) return;
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    TCloseAction accion = caHide;
    if (OnClose) OnClose(this, accion);
    if (accion == caNone) return;
    Hide();
    if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::Release() { Close(); }

void TForm::CierreDelSistema() {
    if (Application->BloqueadaPorModal(this)) return;
    Close();
}

void TForm::CambiarFoco(TWinControl* nuevo, bool seleccionar) {
    if (nuevo == foco_) return;
    TWinControl* viejo = foco_;
    foco_ = nuevo;
    if (viejo) {
        viejo->AlSalir();
        if (viejo->OnExit) viejo->OnExit(viejo);
    }
    if (nuevo && foco_ == nuevo) {
        nuevo->AlEntrar(seleccionar);
        if (nuevo->Widget()) nuevo->Widget()->TomarFoco();
        if (nuevo->OnEnter) nuevo->OnEnter(nuevo);
    }
}

namespace {
void RecogerOrdenTab(const TWinControl* w, std::vector<TWinControl*>& lista) {
    for (TWinControl* c : w->HijosEnOrdenTab()) {
        if (!c->Visible() || !c->Enabled()) continue;
        if (c->TabStop()) lista.push_back(c);
        RecogerOrdenTab(c, lista);
    }
}

template <class Pred>
TButton* BuscarBoton(const TWinControl* w, Pred p) {
    for (int i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        if (auto* b = dynamic_cast<TButton*>(c); b && p(b) && b->Visible() && b->Enabled()) return b;
        if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->Visible())
            if (TButton* r = BuscarBoton(wc, p)) return r;
    }
    return nullptr;
}
}  // namespace

std::vector<TWinControl*> TForm::ControlesEnOrdenTab() const {
    std::vector<TWinControl*> lista;
    RecogerOrdenTab(this, lista);
    return lista;
}

TButton* TForm::BotonPorDefecto() const {
    return BuscarBoton(this, [](TButton* b) { return b->Default; });
}

TButton* TForm::BotonCancelar() const {
    return BuscarBoton(this, [](TButton* b) { return b->Cancel; });
}

void TForm::SelectNext(TWinControl* actual, bool adelante) {
    const auto lista = ControlesEnOrdenTab();
    if (lista.empty()) return;
    auto it = std::find(lista.begin(), lista.end(), actual);
    int i = it == lista.end() ? -1 : int(it - lista.begin());
    const int n = int(lista.size());
    i = adelante ? (i + 1) % n : (i <= 0 ? n - 1 : i - 1);
    CambiarFoco(lista[size_t(i)], true);
}

bool TForm::TeclaDialogo(WORD vk, TShiftState shift, TWinControl* origen) {
    switch (vk) {
    case VK_TAB: SelectNext(origen, !shift.Contains(ssShift)); return true;
    case VK_RETURN:
        if (auto* b = dynamic_cast<TButton*>(origen)) {
            b->Click();
            return true;
        }
        if (TButton* b = BotonPorDefecto()) {
            b->Click();
            return true;
        }
        return false;
    case VK_ESCAPE:
        if (TButton* b = BotonCancelar()) {
            b->Click();
            return true;
        }
        return false;
    default: return false;
    }
}

bool TForm::ProcesarAtajo(WORD vk, TShiftState shift) {
    if (OnShortCut) {
        TWMKey m{vk, shift};
        bool hecho = false;
        OnShortCut(m, hecho);
        if (hecho) return true;
    }
    return false;
}

// ---- TApplication ----

// ---- Hints ----

// Muestra con Qt el hint que decide la aplicación: espera la pausa, lo enseña como texto plano sobre su
// color y lo oculta al vencer la pausa de ocultar o al salir el puntero.
class MostradorHint {
public:
    MostradorHint() {
        espera.setSingleShot(true);
        QObject::connect(&espera, &QTimer::timeout, [this] { Mostrar(); });
    }
    void Entra(TControl* c) {
        Ocultar();
        sobre = c;
        widget = WidgetQt(c);
        mostrado = false;
        Programar();
    }
    // Tras el OnMouseMove del control: el texto y las pausas pueden haber cambiado en él.
    void Movido(TControl* c) {
        if (c == sobre && !mostrado && !visible) Programar();
    }
    // Un hint a la vista toma el color nuevo.
    void Recolorear(TColor color) {
        if (!visible) return;
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::ToolTipBase, AColorQt(color));
        QToolTip::setPalette(pal);
    }
    void Sale(TControl* c) {
        if (c != sobre) return;
        Ocultar();
        sobre = nullptr;
    }
    TControl* Visible() const { return visible && widget && QToolTip::isVisible() ? sobre : nullptr; }

private:
    // Mientras el puntero sigue en el control, un hint aún no mostrado espera su pausa (0: en el acto).
    void Programar() {
        const HintControl h = Application->HintPara(sobre);
        if (!h.Muestra) return;
        if (h.Pausa <= 0)
            Mostrar();
        else if (!espera.isActive())
            espera.start(h.Pausa);
    }
    void Mostrar() {
        if (!sobre || !widget) return;
        const HintControl h = Application->HintPara(sobre);
        if (!h.Muestra) return;
        espera.stop();
        mostrado = true;
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::ToolTipBase, AColorQt(h.Color));
        QToolTip::setPalette(pal);
        // Nunca oculto por tiempo: el mayor plazo que admite el temporizador.
        const int plazo = h.PausaOcultar < 0 ? std::numeric_limits<int>::max() : qMax(1, h.PausaOcultar);
        QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(h.Texto, Qt::WhiteSpacePre), widget, widget->rect(),
                           plazo);
        visible = true;
    }
    void Ocultar() {
        espera.stop();
        if (visible) QToolTip::hideText();
        visible = false;
    }
    QTimer espera;
    TControl* sobre = nullptr;
    QPointer<QWidget> widget;
    bool visible = false;
    bool mostrado = false;  // ya se mostró desde que entró el puntero
};

TApplication::TApplication() : TComponent(nullptr), mostradorHint_(new MostradorHint) {}

TApplication::~TApplication() {
    DestroyComponents();
    delete mostradorHint_;
}

HintControl TApplication::HintPara(const TControl* c) const {
    HintControl h;
    h.Color = hintColor_;
    h.Pausa = HintPause;
    h.PausaOcultar = HintHidePause;
    if (!c || !c->HintEfectivo()) return h;
    h.Texto = c->Hint().section(QLatin1Char('|'), 0, 0);
    h.Muestra = !h.Texto.isEmpty();
    return h;
}

void TApplication::PunteroEntra(TControl* c) { mostradorHint_->Entra(c); }
void TApplication::PunteroSale(TControl* c) { mostradorHint_->Sale(c); }
void TApplication::PunteroMovido(TControl* c) { mostradorHint_->Movido(c); }
TControl* TApplication::HintVisible() const { return mostradorHint_->Visible(); }

void TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    while (!terminado_ && mainForm_ && mainForm_->Visible()) {
        QEventLoop bucle;
        bucle.processEvents(QEventLoop::WaitForMoreEvents);
        EntregarTeclasPendientes();
    }
}

void TApplication::Terminate() { terminado_ = true; }

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
    EntregarTeclasPendientes();
}

void TApplication::ShowException(const Exception* e) {
    QString msg = e->Message;
    // La biblioteca termina el mensaje con un punto.
    if (!msg.isEmpty() && msg.back() > QLatin1Char('.')) msg += QLatin1Char('.');
    SO().Cajas().MostrarExcepcion(Title, msg);
}

UnicodeString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

void TApplication::SetHintColor(TColor c) {
    hintColor_ = c;
    mostradorHint_->Recolorear(c);
}

TForm* TApplication::FormaActiva() const {
    if (!modales_.empty()) return modales_.back();
    return activa_ ? activa_ : mainForm_;
}

void TApplication::Activar(TForm* f) {
    activa_ = f;
    if (f && f->Widget() && !QGuiApplication::platformName().startsWith(QLatin1String("offscreen"))) {
        WidgetQt(f)->raise();
        WidgetQt(f)->activateWindow();
    }
}

void TApplication::ApilarModal(TForm* f) { modales_.push_back(f); }

void TApplication::DesapilarModal(TForm* f) {
    modales_.erase(std::remove(modales_.begin(), modales_.end(), f), modales_.end());
    if (activa_ == f) activa_ = modales_.empty() ? mainForm_ : modales_.back();
}

bool TApplication::BloqueadaPorModal(const TForm* f) const { return !modales_.empty() && f != modales_.back(); }

void TApplication::OlvidarForma(TForm* f) {
    if (activa_ == f) activa_ = nullptr;
    if (mainForm_ == f) mainForm_ = nullptr;
}

void TApplication::EncolarTecla(WORD vk, bool abajo) {
    teclas_.push_back(TeclaPendiente{vk, abajo});
    if (!entregaProgramada_) {
        entregaProgramada_ = true;
        QTimer::singleShot(0, qApp, [this] { EntregarTeclasPendientes(); });
    }
}

namespace {
// Mayús, Ctrl y Alt que las teclas sintetizadas dejan pulsadas, como el estado del teclado del sistema.
TShiftState& ModificadoresSintetizados() {
    static TShiftState m;
    return m;
}
}  // namespace

void TApplication::EntregarTeclasPendientes() {
    entregaProgramada_ = false;
    while (!teclas_.empty()) {
        const TeclaPendiente t = teclas_.front();
        teclas_.erase(teclas_.begin());
        TShiftState& mods = ModificadoresSintetizados();
        const int m = t.vk == VK_SHIFT ? ssShift : t.vk == VK_CONTROL ? ssCtrl : t.vk == VK_MENU ? ssAlt : 0;
        if (m != 0) {
            if (t.abajo)
                mods << TShiftStateItem(m);
            else
                mods >> TShiftStateItem(m);
        }
        TForm* f = FormaActiva();
        TWinControl* destino = f ? f->Foco() : nullptr;
        if (!destino) destino = f;
        if (!destino) continue;
        TeclaVcl tecla;
        tecla.vk = t.vk;
        tecla.shift = mods;
        tecla.caracter = CaracterDeTecla(t.vk, mods);
        Despachar([&] {
            if (t.abajo)
                destino->EntradaTecla(tecla);
            else
                destino->TeclaSoltada(tecla);
        });
    }
}
