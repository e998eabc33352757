/*
 * Builds one radio button per item whenever Items changes, lays them out in columns, and keeps
 * ItemIndex in step with the checked button. Code-driven changes check buttons with actualizando_
 * raised so their clicks don't echo back. A user click goes through BotonMarcado. While loading,
 * the index is stored unchecked and validated in Loaded.
 */
#include "GrupoRadio.h"

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), items_(new TStringList) {
    SetTabStop(false);
    items_->OnChange = [this] { Reconstruir(); };
}

TRadioGroup::~TRadioGroup() {
    // Los botones se van mientras el grupo aún es un control entero.
    for (auto* b : botones_) delete b;
    botones_.clear();
    items_->OnChange = nullptr;
    delete items_;
}

TRadioButton* TRadioGroup::Boton(int i) const {
    return i >= 0 && i < int(botones_.size()) ? botones_[size_t(i)] : nullptr;
}

void TRadioGroup::SetItemIndex(int i) {
    if (Cargando()) {  // los elementos pueden llegar después
        itemIndex_ = i;
        return;
    }
    // Out-of-range indexes collapse to -1, so nothing is checked; e.g. 5 with three items gives
    // -1.
    if (i < -1 || i >= items_->Count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    // Makes BotonMarcado ignore the clicks SetChecked may raise, so Click fires once, below.
    actualizando_ = true;
    for (int k = 0; k < int(botones_.size()); ++k) botones_[size_t(k)]->SetChecked(k == i);
    actualizando_ = false;
    Click();
}

void TRadioGroup::SetColumns(int c) {
    // At least one column, so Colocar never divides by zero.
    columnas_ = qMax(1, c);
    Colocar();
}

void TRadioGroup::SetBounds(int l, int t, int w, int h) {
    TGroupBox::SetBounds(l, t, w, h);
    Colocar();
}

void TRadioGroup::Loaded() {
    TGroupBox::Loaded();
    if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
    actualizando_ = true;
    for (int k = 0; k < int(botones_.size()); ++k) botones_[size_t(k)]->SetChecked(k == itemIndex_);
    actualizando_ = false;
}

void TRadioGroup::Reconstruir() {
    for (auto* b : botones_) delete b;
    botones_.clear();
    for (int i = 0; i < items_->Count(); ++i) {
        auto* b = new TRadioButton(this);
        b->SetParent(this);
        b->SetCaption(items_->Get(i));
        b->OnClick = [this, i](TObject*) { BotonMarcado(i); };
        botones_.push_back(b);
    }
    if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
    actualizando_ = true;
    for (int k = 0; k < int(botones_.size()); ++k) botones_[size_t(k)]->SetChecked(k == itemIndex_);
    actualizando_ = false;
    Colocar();
}

void TRadioGroup::Colocar() {
    const int n = int(botones_.size());
    if (n == 0) return;
    // Rows are the ceiling of n over columns, filled column by column: 5 items in 2 columns give 3
    // rows, and item 3 lands at column 1, row 0.
    const int filas = (n + columnas_ - 1) / columnas_;
    const int arriba = 16, margen = 8;
    const int ancho = qMax(0, (Width() - 2 * margen) / columnas_);
    const int alto = qMax(17, (Height() - arriba - 4) / qMax(1, filas));
    for (int i = 0; i < n; ++i) {
        const int col = i / filas, fila = i % filas;
        botones_[size_t(i)]->SetBounds(margen + col * ancho, arriba + fila * alto, ancho, qMin(alto, 20));
    }
}

void TRadioGroup::BotonMarcado(int i) {
    // Skips echoes from code-driven checking and re-clicks on the current item.
    if (actualizando_ || i == itemIndex_) return;
    itemIndex_ = i;
    Click();
}
