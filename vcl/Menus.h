// Menús (unidad Menus).
#pragma once
#include "Graphics.h"
#include <QPointer>
#include <QMenu>
#include <QMenuBar>

class QMenu;
class QMenuBar;
class QAction;
class QWidget;
class TMenu;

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
    UnicodeString Hint;
    TMenuBreak Break = mbNone;
    TPicture* Bitmap() const { return bitmap_; }
    TNotifyEvent OnClick;

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(size_t(i)); }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    TMenuItem* ItemPadre() const { return padre_; }
    TMenu* Menu() const;
    bool EsSeparador() const { return caption_ == QLatin1String("-"); }
    // El clic de una persona (o de las pruebas) sobre el ítem.
    virtual void Click();
    void Cambio();

private:
    friend class TMenu;
    UnicodeString caption_;
    bool visible_ = true, enabled_ = true, checked_ = false;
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
    // Reconstruye la representación de Qt tras un cambio.
    virtual void Reconstruir() = 0;
    void CambioPendiente();

protected:
    void LlenarMenu(QMenu* m, TMenuItem* item);
    TMenuItem* raiz_ = nullptr;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    QMenuBar* Barra() const { return barra_.data(); }
    void FijarBarra(QMenuBar* b) {
        barra_ = b;
        Reconstruir();
    }
    void Reconstruir() override;

private:
    QPointer<QMenuBar> barra_;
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
    QMenu* MenuQt() const { return menu_.data(); }

private:
    QPointer<QMenu> menu_;
};
