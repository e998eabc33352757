#include "Menus.h"
#include "Forms.h"
#include "Sistema.h"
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
void TMenuItem::SetDefault(bool v) {
    default_ = v;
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

void TMenu::Reconstruir() {
    if (vista_) vista_->Reconstruir(raiz_);
}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() = default;

namespace {
// La tecla de la letra subrayada de un texto ("&&" es un "&" escrito); 0 si no tiene.
WORD TeclaDeTexto(const UnicodeString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&')) continue;
        if (texto.at(i + 1) != QLatin1Char('&')) return WORD(texto.at(i + 1).toUpper().unicode());
        ++i;
    }
    return 0;
}
}  // namespace

bool TMainMenu::TeclaSubrayada(WORD vk) {
    for (int i = 0; i < raiz_->Count(); ++i) {
        TMenuItem* item = raiz_->Items(i);
        if (!item->Visible() || !item->Enabled() || TeclaDeTexto(item->Caption()) != vk) continue;
        if (item->Count() == 0)
            item->Click();
        else if (vista_)
            vista_->AbrirDesplegable(item);
        return true;
    }
    return false;
}

void TMainMenu::ActivarConTeclado() {
    if (vista_) vista_->ActivarBarra();
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Reconstruir() {
    if (!vista_) vista_ = CrearVistaMenuEmergente();
    TMenu::Reconstruir();
}

void TPopupMenu::Popup(int x, int y) {
    PopupPoint = TPoint{x, y};
    if (OnPopup) OnPopup(this);
    if (!vista_) Reconstruir();
    SO().Cajas().MenuEmergente(this, x, y);
}
