// Dibujo del círculo trigonométrico de la ventana de funciones trigonométricas: círculo, ejes, lado terminal,
// un segmento por función marcada y el valor de cada función en su edit.
#pragma once
#include "Classes.h"

class TForm_Trigonometricas;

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

// Redibuja todo el dibujo de la ventana y escribe los diez valores (salvo en el edit activo).
void DibujarCirculoTrigonometrico(TForm_Trigonometricas* v);
