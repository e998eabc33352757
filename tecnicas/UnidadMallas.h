// Mallas electrosoldadas teóricas: sección de acero por metro de cada lado y peso por metro cuadrado según la
// separación de las barras de los dos lados y su diámetro, elegidos en tres listas.
#pragma once
#include "Formularios.h"
#include "StdCtrls.h"
#include "Combos.h"

// Peso de un metro de barra (kg) por el índice elegido en la lista de diámetros ("4" a "16"); cualquier índice
// fuera de 1 a 6 es el de la barra de 4 mm.
double PesoPorMetro(int indice);

class TFormMallas : public TForm {
public:
    explicit TFormMallas(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TListBox *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;

    // Elige el primer elemento de cada lista y calcula.
    void FormShow(TObject* Sender);
    // Recalcula los tres resultados con lo elegido en las tres listas.
    void ListBox1Click(TObject* Sender);
};
