// Pestaña de superficie: el metro cuadrado y las unidades antiguas al cuadrado (vara² = 0,820836 m²).
#include "Desglose.h"
#include "Unidadvalencia.h"

using F = TFormValencia;

const Pestana& Pestanas::Superficie() {
    static const Pestana p{18,
                           &F::MetrosCuadrados,
                           {{19, Por(0.820836)},
                            {20, Por(0.820836).Entre(9)},
                            {21, Por(0.820836).Por(0.0625)},
                            {22, Por(0.820836).Entre(1296)},
                            {23, Por(0.820836).Entre(2304)},
                            {24, Entre(186624).Por(0.820836)},
                            {25, Entre(26873856).Por(0.820836)}},
                           {{&F::VarasCuadradas, &F::MetrosCuadrados, Entre(0.820836)},
                            {&F::PiesCuadrados, &F::VarasCuadradas, Por(9)},
                            {&F::PalmosCuadrados, &F::VarasCuadradas, Por(16)},
                            {&F::PulgadasCuadradas, &F::PiesCuadrados, Por(144)},
                            {&F::DedosCuadrados, &F::PiesCuadrados, Por(256)},
                            {&F::LineasCuadradas, &F::PulgadasCuadradas, Por(144)},
                            {&F::PuntosCuadrados, &F::VarasCuadradas, Por(26873856)}},
                           {{19, &F::VarasCuadradas},
                            {20, &F::PiesCuadrados},
                            {21, &F::PalmosCuadrados},
                            {22, &F::PulgadasCuadradas},
                            {23, &F::DedosCuadrados},
                            {24, &F::LineasCuadradas},
                            {25, &F::PuntosCuadrados}},
                           18,
                           25,
                           2,
                           &F::VarasCuadradas,
                           [](double v) { return Desglosar(Desgloses::Superficie, v); }};
    return p;
}
