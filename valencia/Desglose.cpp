#include "Desglose.h"
#include "Numeros.h"
#include <cmath>

namespace {

// Cada cuenta con sus palabras, todo seguido: el singular sólo para exactamente 1.
template <size_t N>
UnicodeString Texto(const double (&cuentas)[N], const Sufijos (&sufijos)[N]) {
    UnicodeString t;
    for (size_t i = 0; i < N; ++i)
        t += FloatToStr(cuentas[i]) + QString::fromUtf8(cuentas[i] == 1 ? sufijos[i].singular : sufijos[i].plural);
    return t;
}

// Milésimas del resto, redondeadas hacia arriba en la mitad.
double Milesimas(double resto) { return std::floor(resto * 1000000000 / 1000000 + 0.5); }

// Si la parte menor llega exactamente a su umbral, pasa una unidad a la mayor.
void Acarrear(double& menor, double umbral, double& mayor) {
    if (menor != umbral) return;
    mayor += 1;
    menor = 0;
}

}  // namespace

UnicodeString Desglosar(const DesgloseCinco& d, double valor) {
    double enteros = std::floor(valor);
    const double a = (valor - enteros) * d.palmosPorEntero;
    double palmos = std::floor(a);
    double cuartos = std::floor((a - palmos) * d.cuartosPorPalmo);
    // Los dedos salen del valor entero menos lo ya contado: (enteros + palmos) + cuartos.
    const double b = (valor - (enteros + palmos * d.palmo + cuartos * d.cuarto)) * d.dedosPorEntero;
    double dedos = std::floor(b);
    const double c = (b - dedos) * d.lineasPorDedo;
    double lineas = std::floor(c);
    double milesimas = Milesimas(c - lineas);

    // Acarreos de la parte menor a la mayor, en este orden para que cada uno alimente al siguiente.
    Acarrear(milesimas, 1000, lineas);
    Acarrear(lineas, d.lineasPorDedo, dedos);
    Acarrear(dedos, d.dedosPorCuarto, cuartos);
    Acarrear(cuartos, d.cuartosPorPalmo, palmos);
    Acarrear(palmos, d.palmosPorEntero, enteros);
    return Texto({enteros, palmos, cuartos, dedos, lineas, milesimas}, d.sufijos);
}

UnicodeString Desglosar(const DesgloseTres& d, double valor) {
    double libras = std::floor(valor);
    const double a = (valor - libras) * d.onzasPorLibra;
    double onzas = std::floor(a);
    const double b = (a - onzas) * d.cuartasPorOnza;
    double cuartas = std::floor(b);
    double milesimas = Milesimas(b - cuartas);

    Acarrear(milesimas, 1000, cuartas);
    Acarrear(cuartas, d.cuartasPorOnza, onzas);
    Acarrear(onzas, d.onzasPorLibra, libras);
    return Texto({libras, onzas, cuartas, milesimas}, d.sufijos);
}

namespace Desgloses {

// Vara = 4 palmos, palmo = 4 cuartos, cuarto = 3 dedos, dedo = 9 líneas.
const DesgloseCinco Longitud = {4,
                                4,
                                0.25,
                                0.0625,
                                48,
                                9,
                                3,
                                {{" vara,\r\n", " varas,\r\n"},
                                 {" palmo,\r\n", " palmos,\r\n"},
                                 {" cuarto,\r\n", " cuartos,\r\n"},
                                 {" dedo,\r\n", " dedos,\r\n"},
                                 {" línea,\r\n", " líneas,\r\n"},
                                 {" milésima de línea.", " milésimas de línea."}}};

// Las mismas partes al cuadrado.
const DesgloseCinco Superficie = {16,
                                  16,
                                  0.0625,
                                  0.00390625,
                                  2304,
                                  81,
                                  9,
                                  {{" vara cuadrada,\r\n", " varas cuadradas,\r\n"},
                                   {" palmo cuadrado,\r\n", " palmos cuadrados,\r\n"},
                                   {" cuarto cuadrado,\r\n", " cuartos cuadrados,\r\n"},
                                   {" dedo cuadrado,\r\n", " dedos cuadrados,\r\n"},
                                   {" línea cuadrada,\r\n", " líneas cuadradas,\r\n"},
                                   {" milésima de línea cuadrada.", " milésimas de línea cuadrada."}}};

// Y al cubo.
const DesgloseCinco Volumen = {64,
                               64,
                               0.015625,
                               0.000244140625,
                               110592,
                               729,
                               27,
                               {{" vara cúbica,\r\n", " varas cúbicas,\r\n"},
                                {" palmo cúbico,\r\n", " palmos cúbicos,\r\n"},
                                {" cuarto cúbico,\r\n", " cuartos cúbicos,\r\n"},
                                {" dedo cúbico,\r\n", " dedos cúbicos,\r\n"},
                                {" línea cúbica,\r\n", " líneas cúbicas,\r\n"},
                                {" milésima de línea cúbica.", " milésimas de línea cúbica."}}};

// Libra = 16 onzas, onza = 4 cuartas.
const DesgloseTres Peso = {16,
                           4,
                           {{" libra,\r\n", " libras,\r\n"},
                            {" onza,\r\n", " onzas,\r\n"},
                            {" cuarta,\r\n", " cuartas,\r\n"},
                            {" milésima de cuarta.", " milésimas de cuarta."}}};

}  // namespace Desgloses
