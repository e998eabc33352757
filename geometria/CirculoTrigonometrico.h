// Dibujo del círculo trigonométrico de la ventana de funciones trigonométricas: el cálculo de una vez y los
// trazos (círculo, ejes, lado terminal y un segmento por función). La ventana los pide en su orden y escribe
// ella sus edits.
#pragma once
#include "Classes.h"
#include "ExtCtrls.h"
#include "Graphics.h"

// Las diez funciones en el orden en que se dibujan.
enum FuncionTrig {
    Seno,
    Coseno,
    Tangente,
    Cotangente,
    Secante,
    Cosecante,
    SecanteExterna,
    CosecanteExterna,
    SenoVerso,
    CosenoVerso,
    CuentaFuncionesTrig
};

// Lo que un dibujo calcula de una vez al empezar: ángulo reducido, cuadrante, valores, longitudes en píxeles
// (recortadas a ±100000) y puntos.
struct CirculoCalculado {
    double Angulo;  // reducido a menos de una vuelta
    int Cuadrante;  // 0..3; todo ángulo negativo da 3
    double Valor[CuentaFuncionesTrig];
    bool Condicion[CuentaFuncionesTrig];  // se puede dibujar (sin contar la casilla)
    TPoint Desde[CuentaFuncionesTrig], Hasta[CuentaFuncionesTrig];
    TPoint FinRayo;
    int Ys, Xc, Yt, Xk, Xv;
};

// Función pura: nada de la ventana salvo lo que recibe.
CirculoCalculado CalcularCirculo(double angulo, int centroX, int centroY, int radio);

// Radio del círculo para una posición de la barra de zoom.
int RadioDeZoom(int radioBase, int posicion);

// Sobre la imagen, con el lápiz dado: todo en blanco, el círculo de centro (cx, cy) y radio r, los ejes y el
// lado terminal del círculo calculado.
void DibujarFondoCirculo(TImage* imagen, TPen& lapiz, int cx, int cy, int r, const CirculoCalculado& k);
// El segmento de una función del círculo calculado.
void DibujarSegmento(TImage* imagen, TPen& lapiz, const CirculoCalculado& k, FuncionTrig f);
