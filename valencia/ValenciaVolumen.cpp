// Pestaña de volumen: el metro cúbico y las unidades antiguas al cubo (vara³ = 0,743677416 m³). Cada
// unidad pasa al metro cúbico con una sola constante, escrita en la forma decimal más corta de su double.
#include "Desglose.h"
#include "Unidadvalencia.h"

using F = TFormValencia;

const Pestana& Pestanas::Volumen() {
    static const Pestana p{26,
                           &F::MetrosCubicos,
                           {{27, Por(0.743677416)},
                            {28, Por(0.027543608)},
                            {29, Por(0.011619959625)},
                            {30, Entre(62736.878915790556)},
                            {31, Entre(148709.63891150354)},
                            {32, Entre(108409326.76648608)},
                            {33, Entre(187331316652.48795)}},
                           {{&F::VarasCubicas, &F::MetrosCubicos, Entre(0.743677416)},
                            {&F::PiesCubicos, &F::VarasCubicas, Por(27)},
                            {&F::PalmosCubicos, &F::VarasCubicas, Por(64)},
                            {&F::PulgadasCubicas, &F::PiesCubicos, Por(1728)},
                            {&F::DedosCubicos, &F::PiesCubicos, Por(4096)},
                            {&F::LineasCubicas, &F::PulgadasCubicas, Por(1728)},
                            {&F::PuntosCubicos, &F::VarasCubicas, Por(139314069504)}},
                           {{27, &F::VarasCubicas},
                            {28, &F::PiesCubicos},
                            {29, &F::PalmosCubicos},
                            {30, &F::PulgadasCubicas},
                            {31, &F::DedosCubicos},
                            {32, &F::LineasCubicas},
                            {33, &F::PuntosCubicos}},
                           26,
                           33,
                           3,
                           &F::VarasCubicas,
                           [](double v) { return Desglosar(Desgloses::Volumen, v); }};
    return p;
}
