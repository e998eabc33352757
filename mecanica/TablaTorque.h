// Unidades de la ventana de torque: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

namespace FactoresTorque {
constexpr double DinaCmPorNm = 10000000.0;
constexpr double NmPorLibraPie = 1.3558179483314003;
constexpr double NmPorPoundalPie = 0.0421401100938048;
constexpr double NmPorLibraPulgada = 0.1129848290276167;
constexpr double KgfMPorNm = 0.101971621;
}  // namespace FactoresTorque

const TablaConversor& TablaTorque();
