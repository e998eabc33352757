#include "TablaFiltrado.h"

using namespace FactoresFiltrado;

namespace {

constexpr Paso kPasosLmh[] = {Paso::Avisar,      Paso::ValorACero, Paso::Activar,
                              Paso::VaciarTodas, Paso::Enfocar,    Paso::Teclear};
const Reinicio kReinicioLmh{{Aviso::Dialogo, "Realmente, ¿necesitas este número...?"}, 1, kPasosLmh, 200, "1"};
const Tope kTopeLmh{1e200, &kReinicioLmh};

// En el orden del refresco de lmh (Edit1, la base).
const FilaUnidad kFilas[] = {
    {.n = 1},
    {.n = 2, .aBase = Entre(HorasDia), .desde = Por(HorasDia)},
    {.n = 3, .aBase = Entre(HorasAnio), .desde = Por(HorasAnio)},
    {.n = 4, .aBase = Por(LmhPorGfh), .desde = Entre(LmhPorGfh)},
    {.n = 5, .aBase = Con([](double v) { return v / HorasDia * LmhPorGfh; }), .desde = Con([](double l) {
                                                                                  return l * HorasDia / LmhPorGfh;
                                                                              })},
    {.n = 6, .aBase = Con([](double v) { return v / HorasAnio * LmhPorGfh; }), .desde = Con([](double l) {
                                                                                   return l * HorasAnio / LmhPorGfh;
                                                                               })},
};

}  // namespace

const TablaConversor& TablaFiltrado() {
    static const TablaConversor t{.base = 1,
                                  .filas = kFilas,
                                  .lectura = Lectura::StrToFloatCaptura,
                                  .manejo = Manejo::Compartido,
                                  .captura = Captura::NumeroNoValido,
                                  .limiteBase = &kTopeLmh};
    return t;
}
