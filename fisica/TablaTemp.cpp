#include "TablaTemp.h"

using namespace FormulasTemp;

namespace {

// Todo texto de la ventana lleva cinco decimales como mucho.
constexpr Formato D5 = Decimales(5);

// En el orden del refresco del Celsius (Edit1, la base).
const FilaUnidad kFilas[] = {
    {.n = 1, .formato = D5},
    {.n = 2, .aBase = Con(FahrenheitACelsius), .desde = Con(CelsiusAFahrenheit), .formato = D5},
    {.n = 3, .aBase = Con(ReaumurACelsius), .desde = Con(CelsiusAReaumur), .formato = D5},
    {.n = 4, .aBase = Con(KelvinACelsius), .desde = Con(CelsiusAKelvin), .formato = D5},
    // Rankine sale del Fahrenheit guardado: el de esta pasada o el tecleado.
    {.n = 5, .aBase = Con(RankineACelsius), .desde = Con(FahrenheitARankine), .origen = 2, .formato = D5},
};

}  // namespace

const TablaConversor& TablaTemp() {
    static const TablaConversor t{.base = 1, .filas = kFilas};
    return t;
}
