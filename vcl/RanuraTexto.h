// Ranura de texto: lo que el motor de conversión lee y escribe (un edit).
#pragma once
#include "Excepciones.h"

class RanuraTexto {
public:
    virtual ~RanuraTexto() = default;
    virtual UnicodeString TextoRanura() const = 0;
    // Escritura desde código: corre el evento de cambio como una asignación de Text.
    virtual void EscribirRanura(const UnicodeString& s) = 0;
    virtual bool RanuraEnfocada() const = 0;
    virtual void SeleccionarRanura() = 0;
};
