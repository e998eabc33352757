#include "TablaVel.h"

using namespace FactoresVel;

namespace {

// Reinicio: se vuelve a teclear 100 en km/hora y se sigue refrescando desde cero.
constexpr Paso kPasosKmHora[] = {Paso::Avisar,  Paso::ValorACero, Paso::Activar,
                                 Paso::Enfocar, Paso::Vaciar,     Paso::Teclear};
const Reinicio kReinicioKmHora{
    {Aviso::Dialogo, "Este número excede la capacidad de cálculo"}, 1, kPasosKmHora, 100, "100", true};
const Tope kTopeKmHora{1e300, &kReinicioKmHora};

constexpr Formato D6 = Decimales(6);
// Desde la velocidad de la luz, km/hora se escribe sin redondear.
constexpr Formato kSinRedondeo = General;

// En el orden del refresco de km/hora (Edit1, la base); m/s, c y las millas salen de sus subbases.
const FilaUnidad kFilas[] = {
    {.n = 1, .formato = D6},
    {.n = 2, .aBase = Por(SegundosHora), .desde = Entre(SegundosHora), .formato = D6},
    {.n = 3, .aBase = Por(KmHoraPorMSeg), .desde = Por(MetrosKm), .origen = 2, .formato = ConImagen("0.######")},
    {.n = 4, .aBase = Por(KmHoraPorMach), .desde = Entre(KmHoraPorMach), .formato = D6},
    {.n = 5,
     .aBase = Con([](double c) { return c * KmSegPorLuz * SegundosHora; }),
     .desde = Entre(KmSegPorLuz),
     .origen = 2,
     .formatoBaseDesdeAqui = &kSinRedondeo},
    {.n = 6, .aBase = Por(KmPorMilla), .desde = Entre(KmPorMilla), .formato = D6},
    {.n = 7,
     .aBase = Con([](double p) { return p * KmPorMilla * SegundosHora / PiesPorMilla; }),
     .desde = Con([](double mh) { return mh / SegundosHora * PiesPorMilla; }),
     .origen = 6,
     .formato = D6},
    {.n = 8, .aBase = Por(KmHoraPorNudo), .desde = Entre(KmHoraPorNudo), .formato = D6},
    {.n = 9,
     .aBase = Con([](double ms) { return ms * SegundosHora * KmPorMilla; }),
     .desde = Entre(SegundosHora),
     .origen = 6,
     .formato = D6},
};

}  // namespace

const TablaConversor& TablaVel() {
    static const TablaConversor t{.base = 1, .filas = kFilas, .limiteBase = &kTopeKmHora, .limpiarBajaError = true};
    return t;
}
