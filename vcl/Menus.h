// Menús (unidad Menus).
#pragma once
#include "Graphics.h"
#include <memory>

class TMenu;
class TMenuItem;

// Vista de un menú (barra de una ventana o menú emergente) en el conjunto de widgets.
class VistaMenu {
public:
    virtual ~VistaMenu() = default;
    // Vuelve a mostrar los ítems visibles bajo 'raiz'.
    virtual void Reconstruir(TMenuItem* raiz) = 0;
    // Abre el menú en coordenadas de pantalla y espera a que se cierre (sólo los emergentes).
    virtual void Abrir(int x, int y) = 0;
    // Abre el desplegable de un ítem de la barra con su primer ítem elegido (sólo la barra).
    virtual void AbrirDesplegable(TMenuItem* item) = 0;
    // La barra pasa a manejarse con el teclado, con su primer ítem resaltado (sólo la barra).
    virtual void ActivarBarra() = 0;
};
// Fábrica de vistas de menús emergentes (vcl/qt).
std::unique_ptr<VistaMenu> CrearVistaMenuEmergente();

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    UnicodeString Caption() const { return caption_; }
    void SetCaption(const UnicodeString& c);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    // El ítem por omisión del menú: se muestra en negrita.
    bool Default() const { return default_; }
    void SetDefault(bool v);
    UnicodeString Hint;
    TMenuBreak Break = mbNone;
    TPicture* Bitmap() const { return bitmap_; }
    TNotifyEvent OnClick;

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(size_t(i)); }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    TMenu* Menu() const;
    bool EsSeparador() const { return caption_ == QLatin1String("-"); }
    // El clic de una persona (o de las pruebas) sobre el ítem.
    virtual void Click();
    void Cambio();

private:
    friend class TMenu;
    UnicodeString caption_;
    bool visible_ = true, enabled_ = true, checked_ = false, default_ = false;
    TPicture* bitmap_ = nullptr;
    std::vector<TMenuItem*> items_;
    TMenuItem* padre_ = nullptr;
    TMenu* menu_ = nullptr;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    TMenuItem* Items() const { return raiz_; }
    void Loaded() override;
    // Reconstruye la vista tras un cambio.
    virtual void Reconstruir();
    void CambioPendiente();
    VistaMenu* Vista() const { return vista_.get(); }

protected:
    TMenuItem* raiz_ = nullptr;
    std::unique_ptr<VistaMenu> vista_;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    // La ventana que lo muestra le da la vista de su barra de menú.
    void FijarBarra(std::unique_ptr<VistaMenu> barra) {
        vista_ = std::move(barra);
        Reconstruir();
    }
    // Alt y una letra: el ítem visible y habilitado de la barra que la lleva subrayada abre su desplegable (o,
    // sin él, corre su orden); false si ninguno la lleva.
    bool TeclaSubrayada(WORD vk);
    // F10: la barra pasa a manejarse con el teclado.
    void ActivarConTeclado();
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    bool AutoPopup = true;
    TNotifyEvent OnPopup;
    // Abre el menú en coordenadas de pantalla.
    void Popup(int x, int y);
    TPoint PopupPoint;  // último punto pedido
    void Reconstruir() override;
};
