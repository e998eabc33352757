#include "DatosSecciones.h"
#include <algorithm>

namespace {

constexpr SeccionConductor kSecciones[] = {
    {0.5, 4, 0},      {0.75, 7, 0},     {1, 11, 0},        {1.5, 14, 24.175}, {2.5, 19, 14.831}, {4, 26, 9.261},
    {6, 31, 6.216},   {10, 42, 3.718},  {16, 57, 2.359},   {25, 71, 1.516},   {35, 91, 1.11},    {50, 120, 0.837},
    {70, 161, 0.598}, {95, 200, 0.449}, {120, 225, 0.367}, {150, 245, 0.309}, {185, 285, 0.259}, {240, 340, 0.211},
};

// Las tres primeras no tienen caída unitaria.
constexpr std::size_t kPrimeraConCaida = 3;

}  // namespace

std::span<const SeccionConductor> SeccionesConductor() { return kSecciones; }

std::span<const SeccionConductor> TablaConductores() {
    return std::span<const SeccionConductor>(kSecciones).subspan(kPrimeraConCaida);
}

const SeccionConductor* BuscarSeccion(double seccion) {
    const auto* f = std::find_if(std::begin(kSecciones), std::end(kSecciones),
                                 [seccion](const SeccionConductor& s) { return s.Seccion == seccion; });
    return f == std::end(kSecciones) ? nullptr : f;
}
