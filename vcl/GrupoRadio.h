// Grupo de botones de radio con marco y título (unidad ExtCtrls).
#pragma once
#include "StdCtrls.h"
#include <vector>

// Marco con título y un botón de radio por elemento de Items; OnClick corre al cambiar ItemIndex.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    TStringList* Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    int Columns() const { return columnas_; }
    void SetColumns(int c);
    // Botón de un elemento (nullptr fuera de rango).
    TRadioButton* Boton(int i) const;
    void SetBounds(int l, int t, int w, int h) override;
    void Loaded() override;

private:
    void Reconstruir();
    void Colocar();
    void BotonMarcado(int i);
    TStringList* items_ = nullptr;
    std::vector<TRadioButton*> botones_;
    int itemIndex_ = -1;
    int columnas_ = 1;
    bool actualizando_ = false;
};
