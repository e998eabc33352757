// Descriptores de las pestañas de la ventana de medidas de Valencia: cada pestaña (o grupo) es un dato
// que la ventana recorre con unas mismas rutinas (RecorridoPestanas.cpp); cada conversión guarda el orden de sus
// operaciones.
#pragma once
#include "Excepciones.h"
#include "fields/MotorConversor.h"
#include <vector>

class TFormValencia;
using CampoValencia = double TFormValencia::*;

// Edit de una unidad antigua y cómo su valor pasa a la unidad métrica de la pestaña.
struct UnidadAntigua {
    int edit;
    Conversion aMetrica;
};

// Campo que el manejador métrico calcula desde otro campo ya calculado.
struct Derivado {
    CampoValencia campo;
    CampoValencia origen;
    Conversion conversion;
};

// Edit que el manejador métrico escribe con el valor de un campo.
struct Escritura {
    int edit;
    CampoValencia campo;
};

struct Pestana {
    int editMetrico;
    CampoValencia metrico;
    std::vector<UnidadAntigua> antiguas;  // en el orden en que se busca el foco
    std::vector<Derivado> derivados;      // en el orden en que se calculan
    std::vector<Escritura> escrituras;    // en el orden en que se escriben
    int primerEdit, ultimoEdit;           // los que vacía su LimpiarPestana, en orden
    int memo = 0;                         // número del memo del desglose (0: sin memo)
    CampoValencia desglosado = nullptr;   // campo que se desglosa
    UnicodeString (*desglose)(double) = nullptr;
};

namespace Pestanas {
const Pestana& Longitud();
const Pestana& Agrarias();
const Pestana& Superficie();
const Pestana& Volumen();
const Pestana& Peso();
const Pestana& Vino();
const Pestana& Aceite();
}  // namespace Pestanas
