// Unidades de la ventana de velocidad de filtrado: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

namespace FactoresFiltrado {
constexpr double HorasDia = 24.0;
constexpr double HorasAnio = 8766.0;             // año de 365,25 días
constexpr double LmhPorGfh = 40.74585320172653;  // l/(m²·h) en un galón EE. UU./(pie²·h)
}  // namespace FactoresFiltrado

const TablaConversor& TablaFiltrado();
