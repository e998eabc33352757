// Equivalencias aproximadas entre alambres AWG y secciones IEC 60228: un clic en una fila resalta la fila y
// sus equivalentes de la otra columna. Las filas son paneles de la definición; su Tag es su número.
#pragma once
#include "ExtCtrls.h"
#include "Formularios.h"
#include <vector>

// Colores de las filas: el normal y el del resalte.
constexpr TColor kColorFilaCable = 0x00F7F7F4;
constexpr TColor kColorResalteCable = 0x00FFFFDB;

// Números (Tag) de las filas equivalentes a la fila 'tag' (1 a 24 AWG, 25 a 39 IEC); vacío fuera de rango.
std::vector<int> FilasEquivalentes(int tag);

class TFormCables : public TForm {
public:
    explicit TFormCables(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TPanel *Panel1 = nullptr, *Panel2 = nullptr;

    // Clic en una fila: resalta su grupo y devuelve las demás filas al color normal.
    void Panel5Click(TObject* Sender);
    // Clic en un texto de una fila: como en la fila.
    void Label5Click(TObject* Sender);

private:
    void RestaurarColoresFilas();
    TPanel* FilaDeTag(int tag) const;
};
