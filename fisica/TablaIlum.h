// Unidades de la ventana de iluminancia: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

namespace FactoresIlum {
constexpr double CmCuadradosPorM2 = 10000, Pie = 0.3048, FlamasPorLumenPie2 = 4, NoxPorLux = 1000;
constexpr double Limite = 1.5e+300;
}  // namespace FactoresIlum

const TablaConversor& TablaIlum();
