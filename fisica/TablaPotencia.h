// Unidades de la ventana de potencia: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

namespace FactoresPotencia {
constexpr double Kilo = 1000, Hora = 3600, Minuto = 60, Gravedad = 9.80665, HP = 745.701, KgfCV = 75,
                 CVPorKgmMin = 4500, LibraPulgada = 0.112985, PulgadasPie = 12, AtmCm3Hora = 2.8145833333333334e-05,
                 AtmCm3 = 0.101325, AtmCm3SegPorWatt = 9.86923266716014, Kcal = 4185.5, BTU = 1055.06;
constexpr double Limite = 1e+300;
}  // namespace FactoresPotencia

const TablaConversor& TablaPotencia();
