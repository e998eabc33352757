#include "Menus.h"
#include "Forms.h"
#include "Puente.h"
#include "Sistema.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), bitmap_(new TPicture) {
    bitmap_->OnChange = [this] { Cambio(); };
}

TMenuItem::~TMenuItem() {
    for (auto* i : items_) i->padre_ = nullptr;
    if (padre_) padre_->Remove(this);
    delete bitmap_;
}

void TMenuItem::SetCaption(const UnicodeString& c) {
    caption_ = c;
    Cambio();
}
void TMenuItem::SetVisible(bool v) {
    visible_ = v;
    Cambio();
}
void TMenuItem::SetEnabled(bool v) {
    enabled_ = v;
    Cambio();
}
void TMenuItem::SetChecked(bool v) {
    checked_ = v;
    Cambio();
}

void TMenuItem::Add(TMenuItem* item) {
    if (item->padre_) item->padre_->Remove(item);
    items_.push_back(item);
    item->padre_ = this;
    Cambio();
}

void TMenuItem::Remove(TMenuItem* item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->padre_ = nullptr;
    Cambio();
}

TMenu* TMenuItem::Menu() const {
    const TMenuItem* x = this;
    while (x->padre_) x = x->padre_;
    return x->menu_;
}

void TMenuItem::Cambio() {
    if (TMenu* m = Menu()) m->CambioPendiente();
}

void TMenuItem::Click() {
    // Mientras haya una ventana modal encima, los menús de su dueña no responden.
    if (auto* f = dynamic_cast<TForm*>(Owner()); f && Application->BloqueadaPorModal(f)) return;
    if (!enabled_) return;
    if (OnClick) OnClick(this);
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), raiz_(new TMenuItem(nullptr)) { raiz_->menu_ = this; }

TMenu::~TMenu() {
    for (auto* i : raiz_->items_) i->padre_ = nullptr;
    raiz_->items_.clear();
    delete raiz_;
}

void TMenu::Loaded() { Reconstruir(); }

void TMenu::CambioPendiente() {
    if (Cargando() || Destruyendo()) return;
    if (Owner() && (Owner()->Cargando() || Owner()->Destruyendo())) return;
    Reconstruir();
}

namespace {
QAction* CrearAccion(QObject* padre, TMenuItem* item) {
    auto* a = new QAction(item->Caption(), padre);
    if (!item->Bitmap()->Vacia()) a->setIcon(QIcon(QPixmap::fromImage(item->Bitmap()->Imagen)));
    a->setToolTip(item->Hint);
    a->setStatusTip(item->Hint);
    a->setEnabled(item->Enabled());
    a->setCheckable(item->Checked());
    a->setChecked(item->Checked());
    QObject::connect(a, &QAction::triggered, a, [item] { Despachar([item] { item->Click(); }); });
    return a;
}
}  // namespace

void TMenu::LlenarMenu(QMenu* m, TMenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* hijo = item->Items(i);
        if (!hijo->Visible()) continue;
        // Qt no tiene saltos de columna: el salto se dibuja como separador.
        if (hijo->Break != mbNone) m->addSeparator();
        if (hijo->EsSeparador()) {
            m->addSeparator();
        } else if (hijo->Count() > 0) {
            QMenu* sub = m->addMenu(hijo->Caption());
            sub->setToolTipsVisible(true);
            if (!hijo->Bitmap()->Vacia()) sub->setIcon(QIcon(QPixmap::fromImage(hijo->Bitmap()->Imagen)));
            sub->setEnabled(hijo->Enabled());
            LlenarMenu(sub, hijo);
        } else {
            m->addAction(CrearAccion(m, hijo));
        }
    }
}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() {
    // La barra pertenece a la ventana; se vacía para que no llame a ítems destruidos.
    if (barra_) barra_->clear();
}

void TMainMenu::Reconstruir() {
    if (!barra_) return;  // la ventana crea la barra al asignar Menu
    barra_->clear();
    for (int i = 0; i < raiz_->Count(); ++i) {
        TMenuItem* hijo = raiz_->Items(i);
        if (!hijo->Visible()) continue;
        if (hijo->Count() > 0) {
            QMenu* sub = barra_->addMenu(hijo->Caption());
            sub->setToolTipsVisible(true);
            sub->setEnabled(hijo->Enabled());
            LlenarMenu(sub, hijo);
        } else {
            barra_->addAction(CrearAccion(barra_, hijo));
        }
    }
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() { delete menu_.data(); }

void TPopupMenu::Reconstruir() {
    if (!menu_) {
        menu_ = new QMenu;
        menu_->setToolTipsVisible(true);
    }
    menu_->clear();
    LlenarMenu(menu_, raiz_);
}

void TPopupMenu::Popup(int x, int y) {
    PopupPoint = TPoint{x, y};
    if (OnPopup) OnPopup(this);
    if (!menu_) Reconstruir();
    SO().Cajas().MenuEmergente(this, x, y);
}
