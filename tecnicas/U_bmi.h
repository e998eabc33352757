// Índice de masa corporal de un adulto a partir del peso y la altura, con la clase de peso que le toca.
#pragma once
#include "Formularios.h"
#include "StdCtrls.h"

class TForm_BMI : public TForm {
public:
    explicit TForm_BMI(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label10 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;

    // Abre la página de la organización sobre obesidad y sobrepeso.
    void Label2Click(TObject* Sender);
    // Filtro numérico de las teclas del peso y la altura.
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    // El cálculo: lee los dos edits, escribe el índice y su clase.
    void Button1Click(TObject* Sender);
    // Escribe en Label10 la clase de peso del índice.
    void ClasificarIMC(double indice);
};
