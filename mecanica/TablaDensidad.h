// Unidades de la ventana de densidad: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// kg/m³ en una unidad de cada fila.
namespace FactoresDensidad {
constexpr double KgLitro = 1000.0;
constexpr double GramoCm3 = 1000.0;
constexpr double SlugPulgada3 = 890574.4189441134;
constexpr double SlugPie3 = 515.3787146667323;
constexpr double SlugYarda3 = 19.08810054321231;
constexpr double LibraGalonUS = 119.82642731689663;
constexpr double LibraGalonUK = 99.77643220997247;
constexpr double LibraPulgada3 = 27679.90471020312;
constexpr double LibraPie3 = 16.018463373960138;
constexpr double LibraYarda3 = 0.5932764212577829;
constexpr double OnzaPulgada3 = 1729.994044387695;
constexpr double OnzaPie3 = 1.0011539608725086;
constexpr double OnzaGalonUS = 0.133526471232309;  // kg/m³ = v ÷ este valor
constexpr double OnzasPorLibra = 16.0;
}  // namespace FactoresDensidad

const TablaConversor& TablaDensidad();
