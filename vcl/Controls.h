// Controles (unidad Controls): TControl y TWinControl, con su camino de teclas, ratón y foco.
#pragma once
#include "Classes.h"
#include "Sistema.h"
#include "Graphics.h"
#include "VistaNativa.h"
#include <memory>

class TWinControl;
class TForm;
class TPopupMenu;

// La ventana de un control tal como la ven las llamadas de Win32: su vista, opaca.
using HWND = VistaNativa*;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
// Bordes del padre a los que un control sin alinear guarda su distancia cuando el padre cambia de tamaño.
enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = Conjunto<TAnchorKind>;
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
using TTextLayout = TVerticalAlignment;
constexpr TTextLayout tlTop = taAlignTop, tlCenter = taVerticalCenter, tlBottom = taAlignBottom;

using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeAll = -22,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
                  crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17,
                  crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21;

// Códigos de tecla virtuales.
enum : WORD {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_NUMPAD0 = 0x60,
    VK_NUMPAD1 = 0x61,
    VK_NUMPAD9 = 0x69,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_F10 = 0x79,
    VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE
};

// Una tecla tal como la ve la biblioteca: código virtual, estado de mayúsculas y carácter (0 si no produce).
struct TeclaVcl {
    WORD vk = 0;
    TShiftState shift;
    WideChar caracter = 0;
};
// Carácter que produce un código virtual sin modificadores (teclado numérico incluido); 0 si ninguno.
WideChar CaracterDeTecla(WORD vk, TShiftState shift);

// Antes de abrir el menú contextual: MousePos en coordenadas del control ((-1, -1) desde el teclado);
// Handled a true impide que se abra el PopupMenu.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* p);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int l, int t, int w, int h);
    TRect BoundsRect() const { return TRect{left_, top_, left_ + width_, top_ + height_}; }
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    virtual void SetClientWidth(int v) { SetWidth(v); }
    virtual void SetClientHeight(int v) { SetHeight(v); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    // Caption y Text son el mismo texto del control.
    UnicodeString Caption() const { return GetTexto(); }
    void SetCaption(const UnicodeString& s) { SetTexto(s); }
    UnicodeString Text() const { return GetTexto(); }
    void SetText(const UnicodeString& s) { SetTexto(s); }

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    TFont* Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    UnicodeString Hint() const { return hint_; }
    void SetHint(const UnicodeString& h);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v) {
        showHint_ = v;
        parentShowHint_ = false;
        AplicarHint();
    }
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v) {
        parentShowHint_ = v;
        AplicarHint();
    }
    bool HintEfectivo() const;
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    TPopupMenu* PopupMenu() const { return popup_; }
    void SetPopupMenu(TPopupMenu* p) { popup_ = p; }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);
    // Por omisión [akLeft, akTop]: el control se queda donde está. Align tiene precedencia.
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors a);
    // Límites con los que se colocó desde fuera de la disposición (el diseño o el código): de ellos parten los
    // anclajes.
    TRect LimitesDeReferencia() const { return refLimites_; }

    TNotifyEvent OnClick, OnDblClick;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    // El puntero del ratón entra en el control o sale de él.
    TNotifyEvent OnMouseEnter, OnMouseLeave;
    TContextPopupEvent OnContextPopup;

    virtual void Click();
    void Repaint();
    void Invalidate() { Repaint(); }
    // Pinta el control entero en un lienzo, con su esquina en (X, Y).
    void PaintTo(TCanvas* Canvas, int X, int Y) const;
    void BringToFront();

    // La vista del control (nullptr si aún no tiene o ya se destruyó).
    VistaNativa* Widget() const { return vista_; }
    // Aviso de la vista: se destruyó por su cuenta.
    void VistaDestruida() { vista_ = nullptr; }
    // Testigo que caduca al destruirse el control.
    std::weak_ptr<void> Testigo() const { return testigo_; }
    // Ventana que contiene al control (o él mismo si es una ventana).
    TForm* FormaPadre() const;
    TPoint ClientToScreen(TPoint p) const;

    // Entradas desde Qt (ya dentro del despacho que atrapa excepciones).
    virtual void RatonAbajo(TMouseButton b, TShiftState s, int x, int y);
    virtual void RatonArriba(TMouseButton b, TShiftState s, int x, int y);
    virtual void RatonMovido(TShiftState s, int x, int y);
    virtual void RatonDoble();
    virtual void RatonEntra();
    virtual void RatonSale();
    // Clic derecho o tecla de menú: OnContextPopup y después el PopupMenu, salvo que el manejador lo impida.
    // 'local' en coordenadas del control, 'pantalla' donde se abre. Cierto si se atendió aquí.
    bool MenuContextualPedido(TPoint local, TPoint pantalla);

    // Aplica a la vista el estado de fuente y colores.
    virtual void AplicarEstilo();
    void Loaded() override;

protected:
    void FijarVista(VistaNativa* v);
    virtual UnicodeString GetTexto() const { return texto_; }
    virtual void SetTexto(const UnicodeString& s);
    virtual void TextoCambiado() {}
    virtual void AjustarAlineado();
    void AplicarHint();
    UnicodeString texto_;
    bool visible_ = true;
    bool enabled_ = true;

private:
    friend class TWinControl;
    VistaNativa* vista_ = nullptr;
    std::shared_ptr<int> testigo_ = std::make_shared<int>(0);
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont* font_ = nullptr;
    bool parentFont_ = true;
    UnicodeString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    TPopupMenu* popup_ = nullptr;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    // Límites del control y tamaño del área de su padre la última vez que se colocó desde fuera de la
    // disposición: de ahí parten los anclajes.
    TRect refLimites_;
    int refAnchoPadre_ = 0, refAltoPadre_ = 0;
    bool disponiendo_ = false;  // lo coloca la disposición de su padre: no cambia la referencia
    void TomarReferenciaAnclaje();
    // Límites que dan los anclajes en un área del padre de ancho x alto.
    TRect LimitesAnclados(int ancho, int alto) const;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return int(hijos_.size()); }
    TControl* Controls(int i) const { return hijos_.at(size_t(i)); }
    int TabOrder() const;
    void SetTabOrder(int v);
    // Ordena los hijos por el TabOrder leído de la definición (se aplica al terminar la lectura).
    void AplicarOrdenTabLeido();
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }
    // Si un clic del ratón le da el foco (un panel sólo lo toma con Tab o SetFocus).
    virtual bool TomaFocoAlClic() const { return true; }
    // El hijo directo con ventana de ese nombre (sin distinguir mayúsculas), o nullptr.
    TWinControl* FindChildControl(const UnicodeString& nombre) const;
    bool Focused() const;
    virtual bool CanFocus() const;
    // Mueve el foco aquí en el acto: OnExit del anterior, selección completa de un edit, OnEnter.
    virtual void SetFocus();
    void AlinearHijos();

    TNotifyEvent OnEnter, OnExit;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // El camino de una tecla, como lo recorre la biblioteca.
    void EntradaTecla(TeclaVcl t);
    void TeclaSoltada(TeclaVcl t);
    // Teclas de navegación o edición sin carácter (Supr, flechas...). Devuelve true si la usó.
    virtual bool AccionTecla(WORD vk, TShiftState shift);
    // Una tecla que el contenedor decide por los controles de dentro (Ctrl+Tab en unas páginas): la toma el más
    // cercano al foco, antes que el control enfocado. Devuelve true si la usó.
    virtual bool TeclaDelContenedor(WORD vk, TShiftState shift) {
        (void)vk;
        (void)shift;
        return false;
    }
    // Un carácter que pasó OnKeyPress.
    virtual void AccionCaracter(WideChar c);
    // Si el control quiere para sí Intro, Esc o Tab (un memo que acepta Intro, p. ej.).
    virtual bool QuiereTecla(WORD vk) const {
        (void)vk;
        return false;
    }
    // Llamado por la ventana al entrar o salir el foco.
    virtual void AlEntrar(bool seleccionar) { (void)seleccionar; }
    // Control que recibe las teclas y el foco de éste (el editor de una rejilla: la rejilla).
    virtual TWinControl* Anfitrion() { return this; }
    virtual void AlSalir() {}
    // Hijos en orden de tabulación.
    std::vector<TWinControl*> HijosEnOrdenTab() const;
    void AjustarAlineado() override;
    void Loaded() override;

protected:
    // Rectángulo donde se colocan los hijos alineados (por omisión, toda el área cliente).
    virtual TRect RectAlineado() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

private:
    friend class TControl;
    // Un hijo colocado por la disposición (Align o Anchors).
    static void Disponer(TControl* c, int l, int t, int w, int h);
    std::vector<TControl*> hijos_;
    std::vector<TWinControl*> ordenTab_;
    int tabOrderLeido_ = -1;
    bool tabStop_ = false;
};

// Control con lienzo propio (la rejilla): al pintarse, su vista pone la superficie al lienzo y el control dibuja.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    // Lienzo del control: sólo dibuja mientras su vista le pone superficie.
    TCanvas* Canvas() const { return canvas_; }

private:
    TCanvas* canvas_;
};

using TGraphicControl = TControl;
TForm* GetParentForm(const TControl* c);
