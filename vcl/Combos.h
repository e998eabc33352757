// Listas desplegables y cuadros de lista (unidad StdCtrls): TComboBox y TListBox.
#pragma once
#include "Controls.h"
#include "LineaEditable.h"

class VistaCombo;
class VistaCuadroLista;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// Estado de un elemento dibujado por el programa.
enum TOwnerDrawStateItem { odSelected = 1, odDisabled = 4, odFocused = 16, odComboBoxEdit = 4096 };
using TOwnerDrawState = Conjunto<TOwnerDrawStateItem>;
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State)>;

// Dibujo de un elemento de una lista con dibujo propio, dentro de la pintura: el lienzo lleva la fuente y el
// color del control, o los de resaltado si el elemento está elegido; sin elemento (-1) sólo se rellena.
// Sin OnDrawItem se escribe el texto del elemento.
void DibujarElementoPropio(TWinControl* control, TCanvas* lienzo, const TStringList* items,
                           const TDrawItemEvent& alDibujar, int indice, const TRect& r, TOwnerDrawState estado);

// Lista desplegable. La lista, el elemento elegido y el texto son nuestros; el widget sólo los muestra.
// OnChange corre sólo por una persona (elige en la lista o edita el texto), nunca al escribir ItemIndex,
// Text o Items desde el código. En los estilos editables el texto se edita como en un edit (cursor,
// selección, portapapeles, MaxLength), sin completar nada; arriba, abajo, Alt+abajo y F4 van a la lista.
class TComboBox : public TWinControl, public LineaEditable {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TStringList* Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Fuera de rango deja la lista sin elemento elegido (-1).
    void SetItemIndex(int i);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n);
    bool DroppedDown() const;
    void SetDroppedDown(bool v);
    // Alto de cada elemento con dibujo propio.
    int ItemHeight = 16;
    // Con Sorted la lista se mantiene ordenada alfabéticamente (sin distinguir mayúsculas).
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    void Clear();

    TNotifyEvent OnChange, OnSelect, OnDropDown, OnCloseUp;
    // Con csOwnerDrawFixed: dibuja el elemento de la caja cerrada y cada uno de la lista desplegada.
    TDrawItemEvent OnDrawItem;
    TCanvas* Canvas() const { return canvas_; }
    bool DibujoPropio() const { return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable; }
    // La vista pinta un elemento (dentro de su pintura).
    void DibujarElemento(int indice, const TRect& r, TOwnerDrawState estado) {
        DibujarElementoPropio(this, canvas_, items_, OnDrawItem, indice, r, estado);
    }

    // La elección de una persona: cambia el elemento y corre OnSelect y OnChange.
    void Elegir(int i);

    bool AccionTecla(WORD vk, TShiftState shift) override;
    void AccionCaracter(WideChar c) override;
    void AlEntrar(bool seleccionar) override;
    void AplicarEstilo() override;
    void Loaded() override;
    // Avisos del widget (la lista desplegada se abrió o se cerró).
    void DesplegadaDesdeWidget(bool abierta);
    bool Editable() const { return style_ == csDropDown || style_ == csSimple; }

protected:
    UnicodeString GetTexto() const override;
    void SetTexto(const UnicodeString& s) override;
    UnicodeString TextoLinea() const override { return textoEditado_; }
    void GuardarLinea(const UnicodeString& s) override { textoEditado_ = s; }
    void MostrarLinea() override { Mostrar(); }
    void LineaEditada() override;

private:
    void Mostrar();
    void Cambio();
    void ItemsCambiados();
    TStringList* items_ = nullptr;
    TCanvas* canvas_ = nullptr;
    int itemIndex_ = -1;
    TComboBoxStyle style_ = csDropDown;
    int dropDownCount_ = 8;
    UnicodeString textoEditado_;  // texto propio de un estilo editable
    bool mostrando_ = false;
    bool sorted_ = false;
    bool ordenando_ = false;
    VistaCombo* vistaCombo_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};

// Cuadro de lista de una sola selección.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStringList* Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    int Count() const { return items_->Count(); }
    int TopIndex() const;
    void Clear();
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    int ItemHeight = 13;
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle s);
    // Con lbOwnerDrawFixed: dibuja cada elemento visible.
    TDrawItemEvent OnDrawItem;
    TCanvas* Canvas() const { return canvas_; }
    bool DibujoPropio() const { return style_ != lbStandard; }
    void DibujarElemento(int indice, const TRect& r, TOwnerDrawState estado) {
        DibujarElementoPropio(this, canvas_, items_, OnDrawItem, indice, r, estado);
    }

    // La elección de una persona: cambia el elemento y corre OnClick.
    void Elegir(int i);

    bool AccionTecla(WORD vk, TShiftState shift) override;
    void AccionCaracter(WideChar c) override;
    void AplicarEstilo() override;
    void Loaded() override;

private:
    void Mostrar();
    void ItemsCambiados();
    TStringList* items_ = nullptr;
    TCanvas* canvas_ = nullptr;
    TListBoxStyle style_ = lbStandard;
    int itemIndex_ = -1;
    bool mostrando_ = false;
    bool sorted_ = false;
    bool ordenando_ = false;
    VistaCuadroLista* vistaLista_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};
