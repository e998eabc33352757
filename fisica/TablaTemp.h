// Unidades de la ventana de temperatura: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// Fórmulas de la ventana, en el orden exacto de sus operaciones.
namespace FormulasTemp {
inline double CelsiusAFahrenheit(double c) { return c * 1.8 + 32; }
inline double CelsiusAReaumur(double c) { return c * 0.8; }
inline double CelsiusAKelvin(double c) { return c + 273.15; }
inline double FahrenheitARankine(double f) { return f + 459.67; }
inline double FahrenheitACelsius(double f) { return ((f - 32) * 10) / 18; }
inline double ReaumurACelsius(double r) { return (r * 10) * 0.125; }
inline double KelvinACelsius(double k) { return k - 273.15; }
inline double RankineACelsius(double r) { return (((r - 459.67) - 32) * 10) / 18; }
}  // namespace FormulasTemp

const TablaConversor& TablaTemp();
