// Pestaña de medidas agrarias: el metro cuadrado, la fanega superficial de 1012,5 varas cuadradas con sus
// partes, el estadal cuadrado, la vara cuadrada, la braza y el área. Sin desglose.
#include "Unidadvalencia.h"

using F = TFormValencia;

const Pestana& Pestanas::Agrarias() {
    static const Pestana p{9,
                           &F::MetrosCuadrados,
                           {{17, Por(100)},
                            {15, Por(0.820836)},
                            {10, Por(831.09645)},
                            {11, Por(207.7741125)},
                            {12, Por(69.2580375)},
                            {13, Por(17.314509375)},
                            {14, Por(13.133376)},
                            {16, Por(4.1554)}},
                           {{&F::VarasCuadradas, &F::MetrosCuadrados, Entre(0.820836)},
                            {&F::Areas, &F::MetrosCuadrados, Entre(100)},
                            {&F::Fanegas, &F::VarasCuadradas, Entre(1012.5)},
                            {&F::Cuartillas, &F::Fanegas, Por(4)},
                            {&F::Celemines, &F::Fanegas, Por(12)},
                            {&F::Cuartillos, &F::Fanegas, Por(48)},
                            {&F::EstadalesCuadrados, &F::VarasCuadradas, Por(0.0625)},
                            {&F::Brazas, &F::MetrosCuadrados, Entre(4.1554)}},
                           {{10, &F::Fanegas},
                            {11, &F::Cuartillas},
                            {12, &F::Celemines},
                            {13, &F::Cuartillos},
                            {14, &F::EstadalesCuadrados},
                            {15, &F::VarasCuadradas},
                            {16, &F::Brazas},
                            {17, &F::Areas}},
                           9,
                           17};
    return p;
}
