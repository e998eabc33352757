// Ventanas y aplicación (unidad Forms).
#pragma once
#include "Controls.h"
#include <functional>

class TMainMenu;
class TButton;
class VistaVentana;
class MostradorHint;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrClose = 8;

struct TWMKey {
    WORD CharCode = 0;
    TShiftState Shift;
};
using TShortCutEvent = std::function<void(TWMKey& Msg, bool& Handled)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TCanResizeEvent = std::function<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    HWND Handle() const { return Widget(); }

    int ClientWidth() const override { return clientW_; }
    int ClientHeight() const override { return clientH_; }
    void SetClientWidth(int v) override;
    void SetClientHeight(int v) override;
    void SetBounds(int l, int t, int w, int h) override;
    // Alto del marco y la barra de título (y del menú) que añade el sistema.
    int AltoMarcoSuperior() const;
    int AnchoMarco() const { return 3; }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle b);
    unsigned BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(unsigned b);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    bool KeyPreview = false;
    TWinControl* ActiveControl() const { return foco_; }
    void SetActiveControl(TWinControl* c);
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* m);
    TPicture* Icon() const { return icono_; }
    // Lienzo del área cliente: dibuja sólo dentro de OnPaint.
    TCanvas* Canvas() const { return canvas_; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r);
    // Borde propio de la ventana, fuera del área cliente y del color de la ventana: el área cliente (y con ella
    // cada hijo) queda BorderWidth píxeles hacia dentro, y la ventana crece dos veces BorderWidth.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    // Una ventana redimensionable más pequeña que lo que ocupan sus hijos se desplaza con barras.
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool v);
    // Lo que ocupan los hijos, ancho y alto (0 en la ventana que no se desplaza).
    int RangoHorizontal() const { return rangoH_; }
    int RangoVertical() const { return rangoV_; }
    // Desplaza la ventana hasta ver el control, o una zona suya (en sus coordenadas): lo mínimo si cabe en lo
    // visible; si es mayor, hasta su esquina superior izquierda.
    void ScrollInView(TControl* AControl);
    void ScrollInView(TControl* AControl, const TRect& zona);
    // Igual, y en cada eje en que 'conMargen' (que contiene a 'zona') cabe en lo visible, la muestra entera.
    void ScrollInView(TControl* AControl, const TRect& zona, const TRect& conMargen);
    // Un giro de la rueda que ningún control usó ('giro': horizontal y vertical, 120 por paso): la ventana con
    // barra en ese eje se desplaza (en vertical; con Mayúsculas o un giro de lado, en horizontal). true si lo hizo.
    bool DesplazarConRueda(TShiftState Shift, TPoint giro);

    TNotifyEvent OnCreate, OnShow, OnHide, OnActivate, OnDeactivate, OnDestroy, OnResize, OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TShortCutEvent OnShortCut;
    TCanResizeEvent OnCanResize;
    TMouseWheelEvent OnMouseWheel;

    virtual int ShowModal();
    void Show();
    void Hide();
    void Close();
    bool EsModal() const { return modal_; }
    void BringToFront();

    // Foco propio de la ventana.
    TWinControl* Foco() const { return foco_; }
    // Cambia el control enfocado; 'seleccionar': seleccionar todo un edit (Tab o SetFocus, no un clic).
    void CambiarFoco(TWinControl* nuevo, bool seleccionar);
    // Señales de foco (el marco de foco de botones, casillas, barras y pestañas): ocultas al abrir la ventana, se
    // muestran desde que el teclado mueve el foco en ella (Tab, flechas, cambio de página) y ya no se ocultan.
    // Un clic solo no las muestra.
    bool SenalesDeTeclado() const { return senalesDeTeclado_; }
    void MostrarSenalesDeTeclado();
    // Teclas de diálogo (Intro, Esc, Tab); true si la ventana las consumió.
    bool TeclaDialogo(WORD vk, TShiftState shift, TWinControl* origen);
    // Atajos de la ventana (OnShortCut y menús); true si se consumió.
    bool ProcesarAtajo(WORD vk, TShiftState shift);
    TButton* BotonPorDefecto() const;
    // El botón que pulsaría Intro ahora: el enfocado, o el botón por defecto mientras el foco está en un control que
    // no toma Intro (nullptr: ninguno). Se marca desde que se abre la ventana, sin esperar al teclado.
    TButton* BotonDeIntro() const;
    // El que pulsaría Intro con el foco en 'c'.
    TButton* BotonDeIntroDesde(const TWinControl* c) const;
    TButton* BotonCancelar() const;
    void SelectNext(TWinControl* actual, bool adelante);
    std::vector<TWinControl*> ControlesEnOrdenTab() const;
    // Da el foco inicial (ActiveControl o el primero en orden de tabulación).
    void FocoInicial();
    // Un giro de la rueda en cualquier punto de la ventana: OnMouseWheel; true si lo dio por atendido (si no,
    // el giro va al control enfocado).
    bool RuedaRaton(TShiftState Shift, int WheelDelta, TPoint MousePos);
    // El cierre pedido por el sistema (botón de cierre).
    void CierreDelSistema();
    // El sistema (el marco que arrastra la persona, maximizar, restaurar) dejó el área cliente en ancho x alto:
    // la ventana la toma, vuelve a disponer sus hijos y corre OnResize. Una de borde fijo no cambia.
    void TamanoDelSistema(int ancho, int alto);
    // El sistema (el botón de minimizar, la barra de tareas) minimizó o restauró la ventana. Mientras hay una
    // ventana modal, ella y sus dueñas se minimizan y se restauran juntas.
    void MinimizadaPorElSistema(bool minimizada);
    bool Minimizada() const { return minimizada_; }
    // El sistema activó la ventana; si una modal la bloquea, es la modal la que pasa al frente.
    void ActivadaPorElSistema();
    void AplicarEstilo() override;
    void Loaded() override;

protected:
    UnicodeString GetTexto() const override;
    void SetTexto(const UnicodeString& s) override;

private:
    void Colocar();
    void AjustarTamanoVentana();
    // Los hijos se disponen en el área visible o, si es menor, en la que ocupan (que se desplaza).
    TRect RectAlineado() const override;
    // Vuelve a medir lo que ocupan los hijos: los alineados arriba o a la izquierda y los que no se alinean, hasta
    // su borde (el anclado al final del eje, hasta el que tenía colocado: más pequeña, la ventana se desplaza sobre
    // ese sitio en vez de encogerlo); los alineados abajo o a la derecha, sumando lo que ocupan.
    void ActualizarDesplazamiento();
    // Límites de la ventana con su marco a partir del área cliente; vuelve a disponer los hijos.
    void PonerMedidasExteriores();
    // OnResize, si el área cliente cambió desde el último aviso (nunca mientras se lee la definición).
    void AvisarTamano();
    bool BordeFijo() const {
        return borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow;
    }
    friend class TApplication;
    VistaVentana* ventana_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
    int clientW_ = 300, clientH_ = 200;
    int avisadoW_ = 300, avisadoH_ = 200;
    int borderWidth_ = 0;
    bool autoScroll_ = true;
    int rangoH_ = 0, rangoV_ = 0;
    TFormBorderStyle borderStyle_ = bsSizeable;
    unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
    TWinControl* foco_ = nullptr;
    TMainMenu* menu_ = nullptr;
    TPicture* icono_ = nullptr;
    TCanvas* canvas_ = nullptr;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool mostrada_ = false;
    bool minimizada_ = false;
    bool senalesDeTeclado_ = false;
};

// El hint que se mostraría ahora para un control: su texto corto (lo que va antes de '|'), el color y las
// pausas de la aplicación.
struct HintControl {
    bool Muestra = false;
    UnicodeString Texto;
    TColor Color = clInfoBk;
    int Pausa = 0;         // ms antes de aparecer (0: en el acto)
    int PausaOcultar = 0;  // ms que se ve (-1: hasta que sale el puntero)
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize() {}
    bool MainFormOnTaskBar = false;
    UnicodeString Title;
    TForm* MainForm() const { return mainForm_; }
    template <class T>
    void CreateForm(T*& ref) {
        ref = new T(this);
        if (!mainForm_) mainForm_ = ref;
    }
    void SetMainForm(TForm* f) { mainForm_ = f; }
    void Run();
    void Terminate();
    bool Terminated() const { return terminado_; }
    void ProcessMessages();
    void ShowException(const Exception* e);
    UnicodeString ExeName() const;
    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor c);
    int HintPause = 500;
    int HintHidePause = 2500;
    int HintShortPause = 50;
    HWND Handle() const { return nullptr; }

    // Gestor de hints: ShowHint (resuelto con ParentShowHint) y un Hint no vacío. Las pausas valen desde el
    // siguiente hint que se programa; el color, también para el que está a la vista.
    HintControl HintPara(const TControl* c) const;
    // El puntero entra en un control o sale de él.
    void PunteroEntra(TControl* c);
    void PunteroSale(TControl* c);
    // El puntero se movió dentro del control (después de su OnMouseMove).
    void PunteroMovido(TControl* c);
    // El control cuyo hint está a la vista (nullptr si ninguno).
    TControl* HintVisible() const;

    // Pila de ventanas modales y ventana activa.
    TForm* FormaActiva() const;
    void Activar(TForm* f);
    void ApilarModal(TForm* f);
    void DesapilarModal(TForm* f);
    bool BloqueadaPorModal(const TForm* f) const;
    // Las ventanas modales abiertas, de la de encima abajo, seguidas de sus dueñas: van juntas a la barra de
    // tareas y vuelven juntas de ella. Vacía sin ventana modal.
    std::vector<TForm*> CadenaModal() const;
    void OlvidarForma(TForm* f);
    // Bucle de una ventana modal; las pruebas lo sustituyen para seguir su guion dentro.
    std::function<void(TForm*)> BucleModal;
    // Teclas sintetizadas pendientes (keybd_event).
    void EncolarTecla(WORD vk, bool abajo);
    void EntregarTeclasPendientes();

private:
    TForm* mainForm_ = nullptr;
    bool terminado_ = false;
    TColor hintColor_ = clInfoBk;
    MostradorHint* mostradorHint_ = nullptr;
    std::vector<TForm*> modales_;
    TForm* activa_ = nullptr;
    struct TeclaPendiente {
        WORD vk;
        bool abajo;
    };
    std::vector<TeclaPendiente> teclas_;
    bool entregaProgramada_ = false;
};

extern TApplication* Application;

// Despacho exterior de una entrada (tecla, clic, menú): atrapa las excepciones y las presenta.
void Despachar(const std::function<void()>& f);
