#include "Forms.h"
#include "Menus.h"
#include "Sistema.h"
#include "StdCtrls.h"
#include "VistasForms.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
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

// ---- TForm ----

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), icono_(new TPicture), canvas_(new TCanvas) {
    auto* duena = dynamic_cast<TForm*>(AOwner);
    ventana_ = CrearVistaVentana(this, duena ? duena->Widget() : nullptr);
    FijarVista(ventana_->Nativa());
    Font()->OnChange = nullptr;
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);
    Font()->OnChange = [this] { AplicarEstilo(); };
    SetParentFont(false);
    icono_->OnChange = [this] {
        if (!icono_->Vacia() && Widget()) ventana_->PonerIcono(icono_->Imagen);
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

void TForm::SetBorderWidth(int v) {
    borderWidth_ = qMax(0, v);
    AjustarTamanoVentana();
}

void TForm::SetBounds(int l, int t, int w, int h) {
    clientW_ = qMax(0, w - 2 * AnchoMarco() - 2 * borderWidth_);
    clientH_ = qMax(0, h - AltoMarcoSuperior() - AnchoMarco() - 2 * borderWidth_);
    TControl::SetBounds(l, t, w, h);
    AjustarTamanoVentana();
}

void TForm::PonerMedidasExteriores() {
    const int borde = 2 * borderWidth_;
    TControl::SetBounds(Left(), Top(), clientW_ + 2 * AnchoMarco() + borde,
                        clientH_ + AltoMarcoSuperior() + AnchoMarco() + borde);
}

void TForm::AjustarTamanoVentana() {
    PonerMedidasExteriores();
    if (Widget()) ventana_->PonerTamanoCliente(clientW_, clientH_, borderWidth_, BordeFijo());
    AjustarAlineado();
    ActualizarDesplazamiento();
    AvisarTamano();
}

void TForm::SetAutoScroll(bool v) {
    autoScroll_ = v;
    ActualizarDesplazamiento();
}

TRect TForm::RectAlineado() const { return TRect{0, 0, qMax(clientW_, rangoH_), qMax(clientH_, rangoV_)}; }

void TForm::ActualizarDesplazamiento() {
    if (Cargando()) return;
    int ancho = 0, alto = 0;
    if (autoScroll_ && !BordeFijo()) {
        int finH = 0, finV = 0, margenH = 0, margenV = 0;
        for (int i = 0; i < ControlCount(); ++i) {
            const TControl* c = Controls(i);
            if (!c->Visible()) continue;
            const TRect ref = c->LimitesDeReferencia();
            switch (c->Align()) {
            case alNone:
                finH = qMax(finH, c->Anchors().Contains(akRight) ? ref.Right : c->Left() + c->Width());
                finV = qMax(finV, c->Anchors().Contains(akBottom) ? ref.Bottom : c->Top() + c->Height());
                break;
            case alTop: finV = qMax(finV, c->Top() + c->Height()); break;
            case alLeft: finH = qMax(finH, c->Left() + c->Width()); break;
            case alBottom: margenV += c->Height(); break;
            case alRight: margenH += c->Width(); break;
            default: break;
            }
        }
        ancho = finH + margenH;
        alto = finV + margenV;
    }
    if (ancho == rangoH_ && alto == rangoV_) return;
    rangoH_ = ancho;
    rangoV_ = alto;
    if (Widget()) ventana_->PonerAreaDesplazable(ancho, alto);
    AjustarAlineado();
}

int PosicionParaVer(int posicion, int visible, int inicio, int fin) {
    if (inicio < posicion) return inicio;
    if (fin > posicion + visible) return fin - inicio > visible ? inicio : fin - visible;
    return posicion;
}

void TForm::ScrollInView(TControl* AControl) {
    if (AControl) ScrollInView(AControl, TRect{0, 0, AControl->Width(), AControl->Height()});
}

void TForm::ScrollInView(TControl* AControl, const TRect& zona) {
    if (AControl && AControl->Widget() && Widget() && GetParentForm(AControl) == this)
        ventana_->MostrarZona(AControl->Widget(), zona);
}

void TForm::ScrollInView(TControl* AControl, const TRect& zona, const TRect& conMargen) {
    TRect z = zona;
    if (conMargen.Width() <= clientW_) {
        z.Left = conMargen.Left;
        z.Right = conMargen.Right;
    }
    if (conMargen.Height() <= clientH_) {
        z.Top = conMargen.Top;
        z.Bottom = conMargen.Bottom;
    }
    ScrollInView(AControl, z);
}

bool TForm::DesplazarConRueda(TShiftState Shift, TPoint giro) {
    const bool horizontal = Shift.Contains(ssShift) || (giro.Y == 0 && giro.X != 0);
    const int paso = giro.Y != 0 ? giro.Y : giro.X;
    const bool conBarra = horizontal ? rangoH_ > clientW_ : rangoV_ > clientH_;
    if (!conBarra || paso == 0 || !Widget()) return false;
    ventana_->DesplazarPorGiro(horizontal, paso);
    return true;
}

void TForm::TamanoDelSistema(int ancho, int alto) {
    ancho = qMax(0, ancho);
    alto = qMax(0, alto);
    if (BordeFijo() || Cargando() || (ancho == clientW_ && alto == clientH_)) return;
    clientW_ = ancho;
    clientH_ = alto;
    // La vista ya tiene ese tamaño: no se le vuelve a pedir.
    PonerMedidasExteriores();
    ActualizarDesplazamiento();
    AvisarTamano();
}

void TForm::AvisarTamano() {
    if (Cargando() || (clientW_ == avisadoW_ && clientH_ == avisadoH_)) return;
    avisadoW_ = clientW_;
    avisadoH_ = clientH_;
    if (OnResize) OnResize(this);
}

void TForm::SetBorderStyle(TFormBorderStyle b) {
    borderStyle_ = b;
    AjustarTamanoVentana();
}

void TForm::SetBorderIcons(unsigned b) {
    borderIcons_ = b;
    if (Widget()) ventana_->PonerBotonesMarco((b & biMinimize) != 0, (b & biMaximize) != 0, (b & biSystemMenu) != 0);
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
    if (Widget()) ventana_->PonerMenu(m);
    AjustarTamanoVentana();
}

void TForm::SetModalResult(TModalResult r) { modalResult_ = r; }

UnicodeString TForm::GetTexto() const { return texto_; }

void TForm::SetTexto(const UnicodeString& s) {
    texto_ = s;
    if (Widget()) ventana_->PonerTitulo(s);
}

void TForm::AplicarEstilo() {
    TControl::AplicarEstilo();
    if (Widget()) ventana_->PonerEstiloCliente(*Font(), Color());
}

void TForm::Loaded() {
    TControl::Loaded();
    // El tamaño leído es el de partida: OnResize avisa de los cambios que vengan después.
    avisadoW_ = clientW_;
    avisadoH_ = clientH_;
    AjustarTamanoVentana();
}

void TForm::Colocar() {
    QRect marco(Left(), Top(), Width(), Height());
    TForm* ref = nullptr;
    if (position_ == poOwnerFormCenter) ref = dynamic_cast<TForm*>(Owner());
    if (position_ == poMainFormCenter || (position_ == poOwnerFormCenter && !ref)) ref = Application->MainForm();
    if (ref == this) ref = nullptr;
    if (ref && ref->Widget() && ref->Widget()->EnPantalla()) {
        marco.moveCenter(ref->ventana_->Marco().center());
    } else if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
               position_ == poOwnerFormCenter) {
        if (const QRect pantalla = PantallaDisponible(); !pantalla.isNull()) marco.moveCenter(pantalla.center());
    }
    TControl::SetBounds(marco.left(), marco.top(), Width(), Height());
    if (Widget()) ventana_->Mover(marco.left(), marco.top());
}

void TForm::Show() {
    if (!mostrada_) {
        mostrada_ = true;
        visible_ = true;
        Colocar();
        if (Widget()) {
            // Sólo la ventana principal tiene entrada en la barra de tareas.
            ventana_->PonerEnBarraDeTareas(Application->MainForm() == this);
            ventana_->Mostrar();
        }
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
    if (Widget()) ventana_->Ocultar();
    if (OnHide) OnHide(this);
}

void TForm::BringToFront() {
    if (Widget()) ventana_->Activar();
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
    if (Widget()) ventana_->PonerModal(true);
    const std::weak_ptr<void> vivo = Testigo();
    auto terminar = [&] {
        if (vivo.expired()) return;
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

bool TForm::RuedaRaton(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    bool atendido = false;
    if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, atendido);
    return atendido;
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

void TForm::CierreDelSistema() {
    if (Application->BloqueadaPorModal(this)) return;
    Close();
}

void TForm::MinimizadaPorElSistema(bool minimizada) {
    if (minimizada == minimizada_) return;
    minimizada_ = minimizada;
    if (!Application) return;
    const std::vector<TForm*> cadena = Application->CadenaModal();
    if (std::find(cadena.begin(), cadena.end(), this) == cadena.end()) return;
    // Al restaurar, de abajo arriba: la modal de encima queda delante y activa.
    const auto mover = [minimizada](TForm* f) {
        if (f->minimizada_ == minimizada || !f->mostrada_ || !f->Widget()) return;
        f->minimizada_ = minimizada;
        if (minimizada)
            f->ventana_->Minimizar();
        else
            f->ventana_->Restaurar();
    };
    if (minimizada)
        std::for_each(cadena.begin(), cadena.end(), mover);
    else
        std::for_each(cadena.rbegin(), cadena.rend(), mover);
}

void TForm::ActivadaPorElSistema() {
    if (!Application || !Application->BloqueadaPorModal(this)) return;
    TForm* modal = Application->FormaActiva();
    if (!modal->mostrada_ || !modal->Widget()) return;
    if (modal->minimizada_) {
        // Vuelven sus dueñas y, encima, ella.
        modal->MinimizadaPorElSistema(false);
        modal->ventana_->Restaurar();
    } else {
        modal->ventana_->Activar();
    }
}

void TForm::CambiarFoco(TWinControl* nuevo, bool seleccionar) {
    if (nuevo == foco_) return;
    // La marca del botón que pulsa Intro sigue al foco: se repinta el que deja de serlo, si aún vive, y el nuevo.
    TButton* marcado = BotonDeIntro();
    const std::weak_ptr<void> marcadoVivo = marcado ? marcado->Testigo() : std::weak_ptr<void>();
    TWinControl* viejo = foco_;
    foco_ = nuevo;
    if (viejo) {
        viejo->AlSalir();
        if (viejo->OnExit) viejo->OnExit(viejo);
    }
    if (nuevo && foco_ == nuevo) {
        ScrollInView(nuevo);
        nuevo->AlEntrar(seleccionar);
        if (nuevo->Widget()) nuevo->Widget()->TomarFoco();
        if (nuevo->OnEnter) nuevo->OnEnter(nuevo);
    }
    TButton* b = BotonDeIntro();
    if (b == marcado && !marcadoVivo.expired()) return;
    if (!marcadoVivo.expired()) marcado->Repaint();
    if (b) b->Repaint();
}

void TForm::MostrarSenalesDeTeclado() {
    if (senalesDeTeclado_) return;
    senalesDeTeclado_ = true;
    if (foco_) foco_->Repaint();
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

TButton* TForm::BotonDeIntro() const { return BotonDeIntroDesde(foco_); }

TButton* TForm::BotonDeIntroDesde(const TWinControl* c) const {
    if (auto* b = dynamic_cast<TButton*>(const_cast<TWinControl*>(c))) return b;
    if (c && c->QuiereTecla(VK_RETURN)) return nullptr;
    return BotonPorDefecto();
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
        if (TButton* b = BotonDeIntroDesde(origen)) {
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
    // Las teclas de la barra de menú: Alt y la letra subrayada de un ítem, y F10 (Mayús+F10 es el menú contextual).
    if (!menu_) return false;
    const bool alt = shift.Contains(ssAlt) && !shift.Contains(ssCtrl);
    if (alt && vk != VK_MENU && menu_->TeclaSubrayada(vk)) return true;
    if (vk == VK_F10 && !alt && !shift.Contains(ssShift) && !shift.Contains(ssCtrl)) {
        menu_->ActivarConTeclado();
        return true;
    }
    return false;
}

// ---- TApplication ----

// ---- Hints ----

// Muestra el hint que decide la aplicación: espera la pausa, lo enseña como texto plano sobre su color y lo
// oculta al vencer la pausa de ocultar o al salir el puntero.
class MostradorHint {
public:
    MostradorHint() : vista(CrearMostradorHints()) {
        espera.setSingleShot(true);
        QObject::connect(&espera, &QTimer::timeout, [this] { Mostrar(); });
    }
    void Entra(TControl* c) {
        Ocultar();
        sobre = c;
        vivo = c ? c->Testigo() : std::weak_ptr<void>();
        mostrado = false;
        Programar();
    }
    // Tras el OnMouseMove del control: el texto y las pausas pueden haber cambiado en él.
    void Movido(TControl* c) {
        if (c == sobre && !mostrado && !visible) Programar();
    }
    // Un hint a la vista toma el color nuevo.
    void Recolorear(TColor color) {
        if (visible) vista->Recolorear(color);
    }
    void Sale(TControl* c) {
        if (c != sobre) return;
        Ocultar();
        sobre = nullptr;
    }
    TControl* Visible() const { return visible && vista->AlaVista() ? sobre : nullptr; }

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
        if (!sobre || vivo.expired() || !sobre->Widget()) return;
        const HintControl h = Application->HintPara(sobre);
        if (!h.Muestra) return;
        espera.stop();
        mostrado = true;
        // Nunca oculto por tiempo: el mayor plazo que admite el temporizador.
        const int plazo = h.PausaOcultar < 0 ? std::numeric_limits<int>::max() : qMax(1, h.PausaOcultar);
        vista->Mostrar(sobre, h.Texto, h.Color, plazo);
        visible = true;
    }
    void Ocultar() {
        espera.stop();
        if (visible) vista->Ocultar();
        visible = false;
    }
    std::unique_ptr<MostradorHints> vista;
    QTimer espera;
    TControl* sobre = nullptr;
    std::weak_ptr<void> vivo;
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
    if (f && f->Widget() && !SinPantalla()) f->ventana_->Activar();
}

void TApplication::ApilarModal(TForm* f) { modales_.push_back(f); }

void TApplication::DesapilarModal(TForm* f) {
    modales_.erase(std::remove(modales_.begin(), modales_.end(), f), modales_.end());
    if (activa_ == f) activa_ = modales_.empty() ? mainForm_ : modales_.back();
}

bool TApplication::BloqueadaPorModal(const TForm* f) const { return !modales_.empty() && f != modales_.back(); }

std::vector<TForm*> TApplication::CadenaModal() const {
    std::vector<TForm*> cadena;
    for (auto m = modales_.rbegin(); m != modales_.rend(); ++m)
        for (TForm* f = *m; f; f = dynamic_cast<TForm*>(f->Owner()))
            if (std::find(cadena.begin(), cadena.end(), f) == cadena.end()) cadena.push_back(f);
    return cadena;
}

void TApplication::OlvidarForma(TForm* f) {
    if (activa_ == f) activa_ = nullptr;
    if (mainForm_ == f) mainForm_ = nullptr;
}

void TApplication::EncolarTecla(WORD vk, bool abajo) {
    teclas_.push_back(TeclaPendiente{vk, abajo});
    if (!entregaProgramada_) {
        entregaProgramada_ = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { EntregarTeclasPendientes(); });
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
