// Unidades de la ventana de energía: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// Julios por unidad (el ergio, ergios por julio; el HP.hora métrico se aplica en tres factores).
namespace FactoresEnergia {
constexpr double ErgiosPorJoule = 10000000, KWattHora = 3600000, WattHora = 3600, ElectronVolt = 1.60218e-19,
                 MegaEV = 1.60218e-13, Rydberg = 2.17987e-18, KgMetro = 9.80665, HPHora = 2684523.6, LibraPie = 1.35582,
                 LibraPulgada = 0.112985, AtmCm3 = 0.101325, AtmPie3 = 2869.2, Caloria = 4.1855, Kilocaloria = 4185.5,
                 BTU = 1055.06, ThermEEG = 105506000, ThermUS = 105480000, Celsius = 1899.18, Bboe = 6.12e9,
                 Toe = 4.187e10, Tce = 2.929e10, TNT = 4.18e9, Accion = 4.35975e-18, GramoMasa = 8.987e13,
                 Quad = 1.05506e18, ThermsPorQuad = 1e10, Segundos = 3600, Kgf = 75, Gravedad = 9.80665;
constexpr double LimiteElectronVolt = 1e300;
}  // namespace FactoresEnergia

const TablaConversor& TablaEnergia();
