#include "TablaEnergia.h"

using namespace FactoresEnergia;

namespace {

// El electronvolt prueba su valor, tecleado o escrito por el refresco, antes de convertir.
constexpr Paso kPasosElectronVolt[] = {Paso::Avisar,  Paso::ValorACero, Paso::Activar,
                                       Paso::Enfocar, Paso::Vaciar,     Paso::Teclear};
const Reinicio kReinicioElectronVolt{
    {Aviso::Caja, "¿Dónde quieres llegar hoy...?", "No será mucho...?", IconoAviso::Advertencia},
    1,
    kPasosElectronVolt,
    100,
    "1",
    true};
const Tope kTopeElectronVolt{LimiteElectronVolt, &kReinicioElectronVolt};

double DesdeHPHoraMetrico(double hp) { return hp * Segundos * Kgf * Gravedad; }
double AHPHoraMetrico(double j) { return j / Segundos / Kgf / Gravedad; }

// En el orden del refresco del julio (Edit1, la base); el quad sale del therm EEG.
const FilaUnidad kFilas[] = {
    {.n = 1},
    {.n = 2},
    {.n = 3, .aBase = Entre(ErgiosPorJoule), .desde = Por(ErgiosPorJoule)},
    {.n = 4, .aBase = Por(KWattHora), .desde = Entre(KWattHora)},
    {.n = 5, .aBase = Por(WattHora), .desde = Entre(WattHora)},
    {.n = 6, .aBase = Por(ElectronVolt), .desde = Entre(ElectronVolt), .limiteUnidad = &kTopeElectronVolt},
    {.n = 7, .aBase = Por(MegaEV), .desde = Entre(MegaEV)},
    {.n = 8, .aBase = Por(Rydberg), .desde = Entre(Rydberg)},
    {.n = 9},
    {.n = 10, .aBase = Por(KgMetro), .desde = Entre(KgMetro)},
    {.n = 11, .aBase = Por(HPHora), .desde = Entre(HPHora)},
    {.n = 29, .aBase = Con(DesdeHPHoraMetrico), .desde = Con(AHPHoraMetrico)},
    {.n = 12, .aBase = Por(LibraPie), .desde = Entre(LibraPie)},
    {.n = 13, .aBase = Por(LibraPulgada), .desde = Entre(LibraPulgada)},
    {.n = 14, .aBase = Por(AtmCm3), .desde = Entre(AtmCm3)},
    {.n = 15, .aBase = Por(AtmPie3), .desde = Entre(AtmPie3)},
    {.n = 16, .aBase = Por(Caloria), .desde = Entre(Caloria)},
    {.n = 17, .aBase = Por(Kilocaloria), .desde = Entre(Kilocaloria)},
    {.n = 18, .aBase = Por(BTU), .desde = Entre(BTU)},
    {.n = 19, .aBase = Por(ThermEEG), .desde = Entre(ThermEEG)},
    {.n = 20, .aBase = Por(ThermUS), .desde = Entre(ThermUS)},
    {.n = 21, .aBase = Por(Celsius), .desde = Entre(Celsius)},
    {.n = 22, .aBase = Por(Bboe), .desde = Entre(Bboe)},
    {.n = 23, .aBase = Por(Toe), .desde = Entre(Toe)},
    {.n = 24, .aBase = Por(Tce), .desde = Entre(Tce)},
    {.n = 25, .aBase = Por(TNT), .desde = Entre(TNT)},
    {.n = 26, .aBase = Por(Accion), .desde = Entre(Accion)},
    {.n = 27, .aBase = Por(GramoMasa), .desde = Entre(GramoMasa)},
    {.n = 28, .aBase = Por(Quad), .desde = Entre(ThermsPorQuad), .origen = 19},
};

}  // namespace

const TablaConversor& TablaEnergia() {
    static const TablaConversor t{.base = 1, .filas = kFilas};
    return t;
}
