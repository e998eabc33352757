// Tabla de barras de acero corrugado: diámetro, peso por metro y sección de 1 a 10 barras. Cada celda es un
// panel de la definición; una a la vez se resalta y su texto se copia con el menú contextual.
#pragma once
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Menus.h"

class TFormHierros : public TForm {
public:
    explicit TFormHierros(TComponent* Owner);
    static const ListaPublicada& Publicados();

    // Clic y entrada del foco en una celda: resalta la celda o, si ya lo estaba, le quita el resalte.
    void Panel6Click(TObject* Sender);
    // Clic derecho en una celda: la elige y la resalta si no lo estaba; el menú se abre después.
    void Panel6ContextPopup(TObject* Sender, TPoint MousePos, bool& Handled);
    // Copia el texto de la celda elegida, con el separador decimal de la persona en lugar de la coma.
    void Copiar1Click(TObject* Sender);

private:
    TPanel* CeldaSeleccionada = nullptr;
    TPanel* CeldaAnterior = nullptr;
    WideChar SeparadorDecimal = u',';
};
