#include "TablaTiempo.h"

using namespace FactoresTiempo;

namespace {

// Límite de la unidad atómica, primera del refresco: sólo cuando no es ella la que se teclea.
constexpr Paso kPasosAtomica[] = {Paso::Avisar, Paso::BajarBloqueo, Paso::Activar, Paso::Vaciar};
const Reinicio kReinicioAtomica{
    {Aviso::Caja, " es todo un numerito!", "Ohhh...", IconoAviso::Informacion, true}, 1, kPasosAtomica};
const Tope kTopeAtomica{Limite, &kReinicioAtomica};

// La unidad elemental prueba su propio valor, lo haya tecleado la persona o escrito el refresco.
constexpr Paso kPasosElemental[] = {Paso::Avisar,  Paso::ValorACero, Paso::Activar,
                                    Paso::Enfocar, Paso::Vaciar,     Paso::Teclear};
const Reinicio kReinicioElemental{
    {Aviso::Dialogo, "Este valor excede la capacidad de cálculo,\nlo siento"}, 1, kPasosElemental, 100, "1", true};
const Tope kTopeElemental{Limite, &kReinicioElemental};

// En el orden del refresco del segundo (Edit1, la base).
const FilaUnidad kFilas[] = {
    {.n = 1},
    {.n = 16, .aBase = Por(UnidadAtomica), .desde = Entre(UnidadAtomica), .limiteRefresco = &kTopeAtomica},
    {.n = 2, .aBase = Por(Minuto), .desde = Entre(Minuto)},
    {.n = 3, .aBase = Por(Hora), .desde = Entre(Hora)},
    {.n = 4, .aBase = Por(Dia), .desde = Entre(Dia)},
    {.n = 5, .aBase = Por(Semana), .desde = Entre(Semana)},
    // El mes comercial mira su texto él mismo: vacío no vacía la ventana.
    {.n = 6, .aBase = Por(Mes), .desde = Entre(Mes), .vacioNoLimpia = true},
    {.n = 7, .aBase = Por(Anio), .desde = Entre(Anio)},
    {.n = 8, .aBase = Por(Decada), .desde = Entre(Decada)},
    {.n = 9, .aBase = Por(Siglo), .desde = Entre(Siglo)},
    {.n = 10, .aBase = Entre(MilisegundosPorSegundo), .desde = Entre(MilisegundoDivisor)},
    {.n = 11, .aBase = Entre(MicrosegundosPorSegundo), .desde = Entre(MicrosegundoDivisor)},
    {.n = 12, .aBase = Entre(NanosegundosPorSegundo), .desde = Entre(NanosegundoDivisor)},
    {.n = 13, .aBase = Por(Blink), .desde = Entre(Blink)},
    {.n = 14, .aBase = Por(Shake), .desde = Entre(Shake)},
    {.n = 15, .aBase = Por(Wink), .desde = Entre(Wink)},
    {.n = 17, .aBase = Por(Elemental), .desde = Entre(Elemental), .limiteUnidad = &kTopeElemental},
    {.n = 18, .aBase = Por(MesSideral), .desde = Entre(MesSideral)},
    {.n = 19, .aBase = Por(MesSolarMedio), .desde = Entre(MesSolarMedio)},
    {.n = 20, .aBase = Por(MesLunar), .desde = Entre(MesLunar)},
    {.n = 21, .aBase = Por(AnioSideral), .desde = Entre(AnioSideral)},
    {.n = 22, .aBase = Por(AnioSolarMedio), .desde = Entre(AnioSolarMedio)},
    {.n = 23, .aBase = Por(AnioBessel), .desde = Entre(AnioBessel)},
    {.n = 24, .aBase = Por(AnioCalendario), .desde = Entre(AnioCalendario)},
    {.n = 25, .aBase = Por(AnioTropical), .desde = Entre(AnioTropical)},
};

}  // namespace

const TablaConversor& TablaTiempo() {
    static const TablaConversor t{.base = 1, .filas = kFilas};
    return t;
}
