#include "TablaMasa.h"

using namespace FactoresMasa;

namespace {

// La uma - O16 es la unidad que más crece: aquí está el límite (también si su cálculo desborda).
constexpr Paso kPasosUma[] = {Paso::Avisar, Paso::Activar, Paso::BajarBloqueo, Paso::Vaciar};
const Reinicio kReinicioUma{
    {Aviso::Caja, "No puedo procesar este numerito...\n¿probamos con otro?", "Ohhhh!", IconoAviso::Advertencia},
    2,
    kPasosUma};
const Tope kTopeUma{1e300, &kReinicioUma, true};

// En el orden del refresco del kilogramo (Edit2, la base).
const FilaUnidad kFilas[] = {
    {.n = 2},
    {.n = 1, .aBase = Por(Tonelada), .desde = Entre(Tonelada)},
    {.n = 3, .aBase = Por(GramoAKg), .desde = Por(KgAGramo)},
    {.n = 4, .aBase = Por(UnidadMKpS), .desde = Entre(UnidadMKpS)},
    {.n = 5, .aBase = Por(UmaC12), .desde = Entre(UmaC12)},
    {.n = 6, .aBase = Por(UmaO16), .desde = Entre(UmaO16), .limiteRefresco = &kTopeUma},
    {.n = 7, .aBase = Por(UmaH1), .desde = Entre(UmaH1)},
    {.n = 8, .aBase = Por(Avogramo), .desde = Entre(Avogramo)},
    {.n = 9, .aBase = Por(ToneladaLarga), .desde = Entre(ToneladaLarga)},
    {.n = 10, .aBase = Por(ToneladaCorta), .desde = Entre(ToneladaCorta)},
    {.n = 11, .aBase = Por(GrossCwt), .desde = Entre(GrossCwt)},
    {.n = 12, .aBase = Por(NetCwt), .desde = Entre(NetCwt)},
    {.n = 13, .aBase = Por(Slug), .desde = Entre(Slug)},
    {.n = 24, .aBase = Por(Hyl), .desde = Entre(Hyl)},
    {.n = 14, .aBase = Por(LibraAvoird), .desde = Entre(LibraAvoird)},
    {.n = 15, .aBase = Por(LibraTroy), .desde = Entre(LibraTroy)},
    {.n = 16, .aBase = Por(OnzaTroy), .desde = Entre(OnzaTroy)},
    {.n = 17, .aBase = Por(OnzaAvoird), .desde = Entre(OnzaAvoird)},
    {.n = 18, .aBase = Por(DramApot), .desde = Entre(DramApot)},
    {.n = 19, .aBase = Por(DramAvoird), .desde = Entre(DramAvoird)},
    {.n = 20, .aBase = Por(Pennyweight), .desde = Entre(Pennyweight)},
    {.n = 21, .aBase = Por(ScrupleApot), .desde = Entre(ScrupleApot)},
    {.n = 22, .aBase = Por(CaratTroy), .desde = Entre(CaratTroy)},
    {.n = 23, .aBase = Por(Grano), .desde = Entre(Grano)},
    {.n = 25, .aBase = Entre(MgPorKg), .desde = Por(MgPorKg)},
    // El quilate sale del miligramo guardado (el tecleado si el activo es el miligramo).
    {.n = 26, .aBase = Por(Quilate), .desde = Entre(MgPorQuilate), .origen = 25},
    {.n = 28, .aBase = Por(Wey), .desde = Entre(Wey)},
    {.n = 29, .aBase = Por(Truss), .desde = Entre(Truss)},
    {.n = 30, .aBase = Por(Stone), .desde = Entre(Stone)},
};

}  // namespace

const TablaConversor& TablaMasa() {
    static const TablaConversor t{.base = 2, .filas = kFilas, .limpiarBajaError = true};
    return t;
}
