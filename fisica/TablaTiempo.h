// Unidades de la ventana de tiempo: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// Segundos por unidad. Milisegundo, microsegundo y nanosegundo usan otra constante en cada sentido.
namespace FactoresTiempo {
constexpr double Minuto = 60, Hora = 3600, Dia = 86400, Semana = 604800, Mes = 2592000, Anio = 31104000,
                 Decada = 311040000, Siglo = 3110400000.0;
constexpr double MilisegundoDivisor = 0.001, MicrosegundoDivisor = 1e-06, NanosegundoDivisor = 1e-09;
constexpr double MilisegundosPorSegundo = 1000, MicrosegundosPorSegundo = 1000000, NanosegundosPorSegundo = 1000000000;
constexpr double Blink = 0.864, Shake = 1e-08, Wink = 3.33333e-10, UnidadAtomica = 2.41888e-17, Elemental = 9.3996e-24;
constexpr double MesSideral = 2360590, MesSolarMedio = 2628000, MesLunar = 2551440;
constexpr double AnioSideral = 31558100, AnioSolarMedio = 31557600, AnioCalendario = 31536000, AnioTropical = 31556900;
// Año besseliano: 365,2421988 días.
constexpr double AnioBessel = 31556926;
constexpr double Limite = 1e300;
}  // namespace FactoresTiempo

const TablaConversor& TablaTiempo();
