#include "Desglose.h"
#include "Numeros.h"
#include <cmath>

namespace {

UnicodeString Parte(double cuenta, const Sufijos& s) {
    return FloatToStr(cuenta) + QString::fromUtf8(cuenta == 1 ? s.singular : s.plural);
}

// Milésimas del resto, redondeadas hacia arriba en la mitad.
double Milesimas(double resto) { return std::floor(resto * 1000000000 / 1000000 + 0.5); }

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

    // Acarreos de la parte menor a la mayor, cada uno con igualdad exacta.
    if (milesimas == 1000) {
        lineas += 1;
        milesimas = 0;
    }
    if (lineas == d.lineasPorDedo) {
        dedos += 1;
        lineas = 0;
    }
    if (dedos == d.dedosPorCuarto) {
        cuartos += 1;
        dedos = 0;
    }
    if (cuartos == d.cuartosPorPalmo) {
        palmos += 1;
        cuartos = 0;
    }
    if (palmos == d.palmosPorEntero) {
        enteros += 1;
        palmos = 0;
    }
    return Parte(enteros, d.sufijos[0]) + Parte(palmos, d.sufijos[1]) + Parte(cuartos, d.sufijos[2]) +
           Parte(dedos, d.sufijos[3]) + Parte(lineas, d.sufijos[4]) + Parte(milesimas, d.sufijos[5]);
}

UnicodeString Desglosar(const DesgloseTres& d, double valor) {
    double libras = std::floor(valor);
    const double a = (valor - libras) * d.onzasPorLibra;
    double onzas = std::floor(a);
    const double b = (a - onzas) * d.cuartasPorOnza;
    double cuartas = std::floor(b);
    double milesimas = Milesimas(b - cuartas);

    if (milesimas == 1000) {
        cuartas += 1;
        milesimas = 0;
    }
    if (cuartas == d.cuartasPorOnza) {
        onzas += 1;
        cuartas = 0;
    }
    if (onzas == d.onzasPorLibra) {
        libras += 1;
        onzas = 0;
    }
    return Parte(libras, d.sufijos[0]) + Parte(onzas, d.sufijos[1]) + Parte(cuartas, d.sufijos[2]) +
           Parte(milesimas, d.sufijos[3]);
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
