// Vistas de las ventanas.
#pragma once
#include "Controls.h"
#include <vector>

// Ventana de primer nivel.
class VistaVentana {
public:
    virtual ~VistaVentana() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual UnicodeString Titulo() const = 0;
    // A la vista en su tamaño normal (ni minimizada ni maximizada), delante y activa.
    virtual void Restaurar() = 0;
};

// Fábrica (vcl/qt): las ventanas de primer nivel de la capa, visibles o no.
std::vector<VistaVentana*> VentanasDePrimerNivel();
