#include "TablaCaudal.h"

using namespace FactoresCaudal;

namespace {

constexpr Paso kPasosLitroSeg[] = {Paso::Avisar,      Paso::ValorACero, Paso::Activar,
                                   Paso::VaciarTodas, Paso::Enfocar,    Paso::Teclear};
const Reinicio kReinicioLitroSeg{{Aviso::Dialogo, "Probemos con un número más chico..."}, 1, kPasosLitroSeg, 200, "1"};
const Tope kTopeLitroSeg{1e200, &kReinicioLitroSeg};

#define F(expr) Con([](double v) { return expr; })

// En el orden del refresco del litro/segundo (Edit1, la base): cada unidad por minuto, hora y día sale de la
// anterior, y los centímetros cúbicos van antes que pies y galones, que se calculan desde ellos.
const FilaUnidad kFilas[] = {
    {.n = 1},
    {.n = 2, .aBase = Entre(Minuto), .desde = Por(Minuto)},
    {.n = 3, .aBase = Entre(Hora), .desde = Por(Hora)},
    {.n = 4, .aBase = Entre(Dia), .desde = Por(Dia)},
    {.n = 5, .aBase = Por(LitrosPorM3), .desde = Entre(LitrosPorM3)},
    {.n = 6, .aBase = F(v / 6 * 100), .desde = Por(Minuto), .origen = 5},
    {.n = 7, .aBase = F(v / 36 * 10), .desde = Por(Minuto), .origen = 6},
    {.n = 8, .aBase = F(v / 864 * 10), .desde = Por(HorasDia), .origen = 7},
    {.n = 21, .aBase = Entre(1000), .desde = Por(Cm3PorM3), .origen = 5},
    {.n = 22, .aBase = Entre(60000), .desde = Por(Minuto), .origen = 21},
    {.n = 23, .aBase = Entre(3600000), .desde = Por(Minuto), .origen = 22},
    {.n = 24, .aBase = Entre(86400000), .desde = Por(HorasDia), .origen = 23},
    {.n = 9, .aBase = Por(LitrosPorPie3), .desde = Entre(Cm3PorPie3), .origen = 21},
    {.n = 10, .aBase = Entre(Pie3MinPorLitroSeg), .desde = Por(Minuto), .origen = 9},
    {.n = 11, .aBase = Entre(Pie3HoraPorLitroSeg), .desde = Por(Minuto), .origen = 10},
    {.n = 12, .aBase = Por(LitroSegPorPie3Dia), .desde = Por(HorasDia), .origen = 11},
    {.n = 13, .aBase = Por(LitrosPorGalon), .desde = Entre(Cm3PorGalon), .origen = 21},
    {.n = 14, .aBase = F(v * LitrosPorGalon / Minuto), .desde = Por(Minuto), .origen = 13},
    {.n = 15, .aBase = F(v * LitrosPorGalon / Hora), .desde = Por(Minuto), .origen = 14},
    {.n = 16, .aBase = F(v * LitrosPorGalon / Dia), .desde = Por(HorasDia), .origen = 15},
    {.n = 17, .aBase = Por(LitrosPorBarril), .desde = Entre(GalonesPorBarril), .origen = 13},
    {.n = 18, .aBase = F(v * LitrosPorBarril / Minuto), .desde = Por(Minuto), .origen = 17},
    {.n = 19, .aBase = F(v * LitrosPorBarril / Hora), .desde = Por(Minuto), .origen = 18},
    {.n = 20, .aBase = F(v * LitrosPorBarril / Dia), .desde = Por(HorasDia), .origen = 19},
};

#undef F

}  // namespace

const TablaConversor& TablaCaudal() {
    static const TablaConversor t{.base = 1,
                                  .filas = kFilas,
                                  .lectura = Lectura::StrToFloatCaptura,
                                  .manejo = Manejo::Compartido,
                                  .captura = Captura::NumeroNoValido,
                                  .limiteBase = &kTopeLitroSeg};
    return t;
}
