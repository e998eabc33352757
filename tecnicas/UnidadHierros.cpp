/*
 * Each cell of the bar table is a panel loaded from the form definition, and all cells share these
 * handlers. A click toggles a cell between its normal look and its highlight, and returns the
 * previously clicked cell to normal. The lowered bevel is the state flag that tells the two looks
 * apart. CeldaSeleccionada records the cell chosen by a left or right click, and Copiar1Click
 * reads it to copy that cell's caption.
 */
#include "UnidadHierros.h"
#include "StdCtrls.h"
#include "fields/CamposNumericos.h"
#include <memory>

REGISTRAR_VENTANA(TFormHierros);

namespace {

// The lowered bevel is what Panel6Click reads as "not highlighted", so the next click on this cell
// highlights it.
void AspectoNormal(TPanel* celda) {
    celda->SetBevelOuter(bvLowered);
    celda->Font()->SetStyle(0);
    celda->SetColor(clWhite);
    celda->Font()->SetColor(clWindowText);
}

// The raised bevel marks the cell as highlighted, so the next click on it restores the normal
// look.
void Resaltar(TPanel* celda) {
    celda->SetBevelOuter(bvRaised);
    celda->Font()->SetStyle(fsBold);
    celda->SetColor(clHighlight);
    celda->Font()->SetColor(clWhite);
}

}  // namespace

const ListaPublicada& TFormHierros::Publicados() {
    using Clase = TFormHierros;
    static const ListaPublicada t =
        Publicar<Clase>("TFormHierros").MANEJADOR(Panel6Click).MANEJADOR(Panel6ContextPopup).MANEJADOR(Copiar1Click);
    return t;
}

TFormHierros::TFormHierros(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadHierros.dfm"), Publicados());
    SeparadorDecimal = LeerSeparadorDecimal();
    CeldaSeleccionada = nullptr;
    CeldaAnterior = nullptr;
}

void TFormHierros::Panel6Click(TObject* Sender) {
    // The selection is set before the null check, so a sender that is not a panel clears it, and
    // Copiar1Click then does nothing.
    CeldaSeleccionada = dynamic_cast<TPanel*>(Sender);
    TPanel* celda = CeldaSeleccionada;
    if (!celda) return;
    if (celda->BevelOuter() == bvLowered) {
        // Si no tenía el foco, su OnEnter corre este mismo manejador antes de seguir.
        celda->SetFocus();
        Resaltar(celda);
        if (CeldaAnterior && CeldaAnterior != celda) AspectoNormal(CeldaAnterior);
    } else {
        AspectoNormal(celda);
    }
    CeldaAnterior = celda;
}

void TFormHierros::Panel6ContextPopup(TObject* Sender, TPoint, bool& Handled) {
    CeldaSeleccionada = dynamic_cast<TPanel*>(Sender);
    // A cell that is already highlighted is left as it is, so right-clicking it does not remove
    // the highlight; Handled stays false so the menu still opens.
    if (CeldaSeleccionada && CeldaSeleccionada->BevelOuter() == bvLowered) Panel6Click(Sender);
    Handled = false;
}

void TFormHierros::Copiar1Click(TObject*) {
    // Sin celda elegida no hay nada que copiar.
    if (!CeldaSeleccionada) return;
    // The hidden edit is only a route to the clipboard, and the unique_ptr deletes it when the
    // method returns.
    auto edit = std::make_unique<TEdit>(this);
    edit->SetVisible(false);
    edit->SetParent(this);
    UnicodeString texto = CeldaSeleccionada->Caption();
    // Only the first comma is replaced; with '.' as separator, "0,395" becomes "0.395".
    if (const auto coma = texto.indexOf(QLatin1Char(',')); coma >= 0) texto[coma] = QChar(SeparadorDecimal);
    edit->SetText(texto);
    edit->SelectAll();
    edit->CopyToClipboard();
}
