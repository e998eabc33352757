// Unidades de la ventana de masa: factores y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// Kilogramos por unidad (el miligramo y el quilate, como los usa la ventana).
namespace FactoresMasa {
constexpr double Tonelada = 1000.0;
constexpr double KgAGramo = 1000.0;  // del kilogramo al gramo
constexpr double GramoAKg = 0.001;   // del gramo al kilogramo
constexpr double UnidadMKpS = 9.80665;
constexpr double UmaC12 = 1.66054e-27;
constexpr double UmaO16 = 1.66001e-27;
constexpr double UmaH1 = 1.67353e-27;
constexpr double Avogramo = 1.66036e-27;  // 1 g / número de Avogadro
constexpr double ToneladaLarga = 1016.0469088;
constexpr double ToneladaCorta = 907.18474;
constexpr double GrossCwt = 50.80234544;
constexpr double NetCwt = 45.359237;
constexpr double Slug = 14.5939;
constexpr double Hyl = 9.80665;
constexpr double LibraAvoird = 0.45359237;
constexpr double LibraTroy = 0.3732417216;
constexpr double OnzaTroy = 0.0311034768;
constexpr double OnzaAvoird = 0.028349523125;
constexpr double DramApot = 0.0038879346;
constexpr double DramAvoird = 0.0017718451953125;
constexpr double Pennyweight = 0.00155517384;
constexpr double ScrupleApot = 0.0012959782;
constexpr double CaratTroy = 0.000205393;
constexpr double Grano = 6.479891e-05;
constexpr double MgPorKg = 1000000.0;
constexpr double Quilate = 0.0002;
constexpr double MgPorQuilate = 200.0;
constexpr double Wey = 114.30527724;
constexpr double Truss = 16.32932532;
constexpr double Stone = 6.35029318;
}  // namespace FactoresMasa

const TablaConversor& TablaMasa();
