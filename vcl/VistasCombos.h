// Vistas de las listas desplegables y de los cuadros de lista. Lo que elige la persona va al control
// (Elegir, DesplegadaDesdeWidget, SelectionDesdeWidget); con dibujo propio la vista pide cada elemento al
// control (DibujarElemento).
#pragma once
#include "Controls.h"

// Lo que muestra una lista desplegable.
struct EstadoCombo {
    QStringList elementos;
    int elegido = -1;
    // Elementos a la vista con la lista desplegada.
    int visibles = 8;
    bool editable = false;
    bool dibujoPropio = false;
    // La parte editable: su texto, y la selección de 'ancla' a 'cursor'.
    UnicodeString texto;
    int ancla = 0, cursor = 0;
};

class VistaCombo {
public:
    virtual ~VistaCombo() = default;
    virtual VistaNativa* Nativa() = 0;
    // Muestra el estado sin avisar de vuelta al control.
    virtual void Mostrar(const EstadoCombo& e) = 0;
    virtual bool Desplegada() const = 0;
    virtual void Desplegar(bool abrir) = 0;
};

class VistaCuadroLista {
public:
    virtual ~VistaCuadroLista() = default;
    virtual VistaNativa* Nativa() = 0;
    // Muestra los elementos y el elegido (-1: ninguno) sin avisar de vuelta al control.
    virtual void Mostrar(const QStringList& elementos, int elegido, bool dibujoPropio) = 0;
    // El primer elemento a la vista.
    virtual int PrimeroVisible() const = 0;
};

// Fábrica (vcl/qt).
VistaCombo* CrearVistaCombo();
VistaCuadroLista* CrearVistaCuadroLista();
