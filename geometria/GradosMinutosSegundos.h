// Grados, minutos y segundos de un ángulo en grados decimales: el reparto (segundos a la milésima, con
// acarreos a 60) y sus textos (los grados con el signo, "-0" para un negativo por encima de -1).
#pragma once
#include "Classes.h"

// Dónde entra el factor 1000 al llevar los segundos a milésimas: (f - M/60)·3600·1000 o 1000·(f - M/60)·3600.
enum class MilesSegundos { AlFinal, Primero };

struct GradosMinutosSegundos {
    double Grados;    // enteros, con el signo del ángulo
    double Minutos;   // 0..59
    double Segundos;  // 0 ≤ S < 60, a la milésima
    bool Negativo;    // el ángulo es menor que cero
};

GradosMinutosSegundos DividirEnGMS(double v, MilesSegundos orden);

struct TextosGMS {
    UnicodeString Grados, Minutos, Segundos;
};

// Grados con "%i" ("-0" si son 0 y el ángulo es negativo; fuera del rango de un entero de 32 bits, FloatToStr),
// minutos con "00" y segundos con la imagen dada.
TextosGMS TextosDeGMS(const GradosMinutosSegundos& g, const char* imagenSegundos);
