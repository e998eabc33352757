// Unidades de la ventana de caudal: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// Constantes de la ventana.
namespace FactoresCaudal {
constexpr double Minuto = 60.0, Hora = 3600.0, Dia = 86400.0, HorasDia = 24.0;
constexpr double LitrosPorM3 = 1000.0;
constexpr double Cm3PorM3 = 1000000.0;
constexpr double Cm3PorPie3 = 28316.846592;
constexpr double LitrosPorPie3 = 28.316846592;
constexpr double Pie3MinPorLitroSeg = 2.1188800032893154;  // ft³/min en un l/s
constexpr double Pie3HoraPorLitroSeg = 127.1328001973589;  // ft³/h en un l/s
constexpr double LitroSegPorPie3Dia = 0.00032774128;       // l/s en un ft³/día
constexpr double Cm3PorGalon = 3785.411784;
constexpr double LitrosPorGalon = 3.785411784;
constexpr double GalonesPorBarril = 42.0;
constexpr double LitrosPorBarril = 158.987294928;
}  // namespace FactoresCaudal

const TablaConversor& TablaCaudal();
