#include "TablaDensidad.h"

using namespace FactoresDensidad;

namespace {

// Límite en libra/yarda³, antes de escribir nada: la persona vuelve a empezar en kg/m³.
constexpr Paso kPasosLibraYarda3[] = {Paso::Avisar, Paso::BajarBloqueo, Paso::Activar, Paso::Vaciar};
const Reinicio kReinicioLibraYarda3{
    {Aviso::Caja, " es todo un numerito!", "Ohhh...", IconoAviso::Informacion, true}, 1, kPasosLibraYarda3};
const Tope kTopeLibraYarda3{1e300, &kReinicioLibraYarda3};

constexpr Formato F = Simetrico(7);

// En el orden del refresco de kg/m³ (Edit1, la base).
const FilaUnidad kFilas[] = {
    {.n = 1, .formato = F},
    {.n = 12,
     .aBase = Por(LibraYarda3),
     .desde = Entre(LibraYarda3),
     .formato = F,
     .limiteRefresco = &kTopeLibraYarda3},
    {.n = 2, .aBase = Por(KgLitro), .desde = Entre(KgLitro), .formato = F},
    {.n = 3, .aBase = Por(GramoCm3), .desde = Entre(GramoCm3), .formato = F},
    {.n = 4, .formato = F},
    {.n = 5, .aBase = Por(SlugPulgada3), .desde = Entre(SlugPulgada3), .formato = F},
    {.n = 6, .aBase = Por(SlugPie3), .desde = Entre(SlugPie3), .formato = F},
    {.n = 7, .aBase = Por(SlugYarda3), .desde = Entre(SlugYarda3), .formato = F},
    {.n = 8, .aBase = Por(LibraGalonUS), .desde = Entre(LibraGalonUS), .formato = F},
    {.n = 9, .aBase = Por(LibraGalonUK), .desde = Entre(LibraGalonUK), .formato = F},
    {.n = 10, .aBase = Por(LibraPulgada3), .desde = Entre(LibraPulgada3), .formato = F},
    {.n = 11, .aBase = Por(LibraPie3), .desde = Entre(LibraPie3), .formato = F},
    {.n = 13, .aBase = Por(OnzaPulgada3), .desde = Entre(OnzaPulgada3), .formato = F},
    {.n = 14, .aBase = Por(OnzaPie3), .desde = Entre(OnzaPie3), .formato = F},
    // La onza por galón sale de la libra por galón (la tecleada si es el edit activo).
    {.n = 15, .aBase = Entre(OnzaGalonUS), .desde = Por(OnzasPorLibra), .origen = 8, .formato = F},
};

}  // namespace

const TablaConversor& TablaDensidad() {
    static const TablaConversor t{.base = 1, .filas = kFilas};
    return t;
}
