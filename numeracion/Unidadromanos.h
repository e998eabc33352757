// Números romanos: conversión en los dos sentidos (miles y millones con rayas encima) y su ventana.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include <cstdint>

// Las letras y sus valores, de mayor a menor.
constexpr int CuentaLetrasRomanas = 13;
struct LetrasRomanas {
    int ValoresRomanos[CuentaLetrasRomanas] = {};
    UnicodeString SimbolosRomanos[CuentaLetrasRomanas];
};
// Las de siempre: M, CM, D, CD, C, XC, L, XL, X, IX, V, IV, I.
void LlenarLetrasRomanas(LetrasRomanas& t);

// Resultado de una conversión: el numeral en bruto (cada grupo de miles cerrado con ")") y el que se
// muestra (los miles con una raya U+0305, los millones con dos U+033F).
struct NumeralRomano {
    UnicodeString Crudo;
    UnicodeString Rayado;
};
constexpr std::uint64_t LimiteRomanos = 4000000000ULL;

// Numeral de v; vacío para 0. Desde LimiteRomanos avisa en una caja de 'duenio' y devuelve vacío.
NumeralRomano ArabigoARomano(const LetrasRomanas& t, HWND duenio, std::uint64_t v);
// Cambia las marcas ")" por rayas sobre las letras de su grupo; sin marcas devuelve el texto tal cual.
UnicodeString AplicarRayas(const UnicodeString& texto);
// Lectura permisiva letra a letra (módulo 2^64); nunca falla.
std::uint64_t RomanoAArabigo(const UnicodeString& texto);

// Prueba de reconversión: sólo vale el numeral en bruto que la conversión de su valor construye.
enum class LecturaRomana { Aceptado, NoEsRomano, ErrorConversion };
struct RomanoLeido {
    LecturaRomana Lectura = LecturaRomana::ErrorConversion;
    std::uint64_t Valor = 0;
};
RomanoLeido LeerRomano(const LetrasRomanas& t, HWND duenio, const UnicodeString& texto);

class TFormRomanos : public TForm {
public:
    explicit TFormRomanos(TComponent* Owner);
    ~TFormRomanos() override;
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void Label3Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

private:
    LetrasRomanas Letras;
    int PausaOcultarHintGuardada = 0;
    int PausaHintGuardada = 0;
};
