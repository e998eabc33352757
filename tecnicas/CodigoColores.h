// Código de colores de las resistencias: las bandas de un valor, el valor de unas bandas y el código con letra
// en lugar de coma (4K7, 0R47, 1M5).
#pragma once
#include "Classes.h"
#include "Graphics.h"

// Cifras y exponente del multiplicador (de -2 a 9); con cuatro bandas la centena es 0.
struct Bandas {
    int Centena = 0, Decena = 0, Unidad = 0, Exponente = 0;
    bool operator==(const Bandas&) const = default;
};

// Valor mínimo que las bandas representan; por debajo se vuelve al principio.
constexpr double kValorMinimoBandas = 0.01;

// Las bandas de un valor tecleado de al menos kValorMinimoBandas y dentro del máximo del modo: tres cifras
// significativas con cinco bandas, dos con cuatro.
Bandas BandasDeValor(double v, bool cuatroBandas);
// El valor en ohmios que dan las bandas.
double ValorDeBandas(const Bandas& b);
// Máximo que se puede teclear: 999 × 10^9 con cinco bandas, 99 × 10^9 con cuatro.
double MaximoBandas(bool cuatroBandas);
// Código con letra de un valor de al menos kValorMinimoBandas con a lo sumo dos decimales tras la escala.
UnicodeString CodigoDeLetras(double v);

// Color de la banda de una cifra (0 a 9) o de un multiplicador (exponente de -2 a 9): índice = cifra + 2.
TColor ColorBanda(int indice);
// Color de la banda de tolerancia de cada elemento de la lista (el 0 es "sin banda").
TColor ColorTolerancia(int indice);
