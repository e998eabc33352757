// Bases de numeración de 2 a 36 sobre enteros sin signo de 64 bits, y su ventana.
#pragma once
#include "Buttons.h"
#include "Combos.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include <cstdint>

// Lee el texto como número de la base (cifras 0-9 y A-Z); una cifra que no es de la base vale 0 todo
// el texto. Sumas y productos módulo 2^64; una base menor que 2 lee siempre 0.
std::uint64_t TextoEnBaseAEntero(const UnicodeString& texto, int base);
// El valor en la base, con minúsculas; vacío fuera de 2 a 36.
UnicodeString EnteroEnBase(std::uint64_t valor, int base);
// Cifras que caben al teclear en esa base sin pasar de 2^63 (12 para cualquier otra base).
int LongitudMaximaBase(int base);
// Base elegida en una lista: su texto como entero, 10 si no lo es.
int BaseDeCombo(const TComboBox* combo);

class TFormBase : public TForm {
public:
    explicit TFormBase(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label3 = nullptr, *Label1 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr;
    TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;

    void ComboBox1Change(TObject* Sender);
    void ComboBox2Change(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

private:
    // Escribe en 'destino' el valor de 'origen' leído en su base.
    void Reescribir(TEdit* origen, int baseOrigen, std::uint64_t& valor, TEdit* destino, int baseDestino);

    int BaseOrigen = 10;
    int BaseDestino = 10;
    std::uint64_t ValorDestino = 0;
    std::uint64_t ValorOrigen = 0;
};
