// Unidades de la ventana de velocidad: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// Factores de la ventana (a kilómetros por hora o a la unidad intermedia que dice cada uno).
namespace FactoresVel {
constexpr double SegundosHora = 3600.0;       // km/s -> km/h
constexpr double MetrosKm = 1000.0;           // km/s -> m/s
constexpr double KmHoraPorMSeg = 3.6;         // m/s -> km/h
constexpr double KmHoraPorMach = 1225.05588;  // mach -> km/h
constexpr double KmSegPorLuz = 299792.458;    // c -> km/s
constexpr double KmPorMilla = 1.609344;       // milla -> km
constexpr double PiesPorMilla = 5280.0;       // milla -> pie
constexpr double KmHoraPorNudo = 1.852;       // nudo -> km/h
}  // namespace FactoresVel

const TablaConversor& TablaVel();
