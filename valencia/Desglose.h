// Desglose de una medida en unidades antiguas enteras, escrito como el texto de un memo (líneas con CR LF).
#pragma once
#include "Excepciones.h"

// Palabras de una parte: singular (sólo para exactamente 1) y plural; cada una empieza por un blanco.
struct Sufijos {
    const char* singular;
    const char* plural;
};

// Desglose en cinco niveles (longitud, superficie, volumen): enteros, palmos, cuartos, dedos, líneas y
// milésimas de línea. Las partes menores salen otra vez del valor entero, no de la fracción anterior.
struct DesgloseCinco {
    double palmosPorEntero;  // 4, 16, 64
    double cuartosPorPalmo;  // 4, 16, 64
    double palmo;            // fracción del entero que es un palmo
    double cuarto;           // fracción del entero que es un cuarto
    double dedosPorEntero;   // 48, 2304, 110592
    double lineasPorDedo;    // 9, 81, 729
    double dedosPorCuarto;   // umbral del acarreo de los dedos: 3, 9, 27
    Sufijos sufijos[6];
};

// Desglose en tres niveles (peso): libras, onzas, cuartas y milésimas de cuarta; cada parte sale de la
// fracción que deja la anterior.
struct DesgloseTres {
    double onzasPorLibra;   // 16
    double cuartasPorOnza;  // 4
    Sufijos sufijos[4];
};

UnicodeString Desglosar(const DesgloseCinco& d, double valor);
UnicodeString Desglosar(const DesgloseTres& d, double valor);

namespace Desgloses {
extern const DesgloseCinco Longitud;
extern const DesgloseCinco Superficie;
extern const DesgloseCinco Volumen;
extern const DesgloseTres Peso;
}  // namespace Desgloses
