#include "TablaIlum.h"

using namespace FactoresIlum;

namespace {

double PorPieCuadrado(double l) { return l * Pie * Pie; }
double EntrePieCuadrado(double v) { return v / Pie / Pie; }

// En el orden del refresco del lumen/m² (Edit1, la base). El refresco no guarda ni comprueba más que el nox.
const FilaUnidad kFilas[] = {
    {.n = 1},
    {.n = 2, .sinComprobar = true},  // bujía-metro
    {.n = 3, .sinComprobar = true},  // lux
    {.n = 4, .aBase = Por(CmCuadradosPorM2), .desde = Entre(CmCuadradosPorM2), .sinComprobar = true},
    {.n = 5, .aBase = Por(CmCuadradosPorM2), .desde = Entre(CmCuadradosPorM2), .sinComprobar = true},
    {.n = 6, .aBase = Con(EntrePieCuadrado), .desde = Con(PorPieCuadrado), .sinComprobar = true},
    {.n = 7, .aBase = Con(EntrePieCuadrado), .desde = Con(PorPieCuadrado), .sinComprobar = true},
    {.n = 8,  // flama
     .aBase = Con([](double v) { return v * FlamasPorLumenPie2 / Pie / Pie; }),
     .desde = Con([](double l) { return l * Pie * Pie * 0.25; }),
     .sinComprobar = true},
    {.n = 9, .aBase = Por(CmCuadradosPorM2), .desde = Entre(CmCuadradosPorM2), .sinComprobar = true},  // fotio
    {.n = 10, .aBase = Entre(NoxPorLux), .desde = Por(NoxPorLux)},
};

}  // namespace

const TablaConversor& TablaIlum() {
    static const TablaConversor t{.base = 1,
                                  .filas = kFilas,
                                  .lectura = Lectura::StrToFloatCaptura,
                                  .manejo = Manejo::Compartido,
                                  .captura = Captura::NumeroNoValidoYVaciar,
                                  .compartidoSoloConFoco = true,
                                  .compartidoEscribeBaseSiempre = true,
                                  .compartidoBaseEnCaptura = false,
                                  .compartidoUmbral = Limite,
                                  .compartidoTitulo = "Número muy grande.",
                                  .compartidoDespedida = "Gracias."};
    return t;
}
