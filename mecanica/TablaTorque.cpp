#include "TablaTorque.h"

using namespace FactoresTorque;

namespace {

// En el orden del refresco del newton metro (Edit1, la base).
const FilaUnidad kFilas[] = {
    {.n = 1},
    {.n = 2, .aBase = Entre(DinaCmPorNm), .desde = Por(DinaCmPorNm)},
    {.n = 3, .aBase = Por(NmPorLibraPie), .desde = Entre(NmPorLibraPie)},
    {.n = 4, .aBase = Por(NmPorPoundalPie), .desde = Entre(NmPorPoundalPie)},
    {.n = 5, .aBase = Por(NmPorLibraPulgada), .desde = Entre(NmPorLibraPulgada)},
    {.n = 6, .aBase = Entre(KgfMPorNm), .desde = Por(KgfMPorNm)},
};

}  // namespace

// Las unidades escriben la base aunque haya un refresco en curso, y la base deja libre el bloqueo al
// terminar: cada paso del refresco relee el newton metro que la unidad escrita pudo recalcular.
const TablaConversor& TablaTorque() {
    static const TablaConversor t{.base = 1,
                                  .filas = kFilas,
                                  .captura = Captura::AvisoPropioYVaciar,
                                  .unidadIgnoraBloqueo = true,
                                  .baseLiberaBloqueo = true};
    return t;
}
