// Desgloses de la ventana de Valencia: cada uno sobre una tabla de valores en cada frontera de acarreo,
// justo por debajo de ella y bajo cero, y el texto entero con sus CR LF.
#include "Numeros.h"
#include "valencia/Desglose.h"

#include <gtest/gtest.h>
#include <array>
#include <vector>

namespace {

struct Caso {
    double valor;
    std::vector<const char*> partes;  // las cuentas que encabezan cada línea
    const char* nota;
};

// Texto esperado: cada cuenta con su sufijo (singular sólo para "1"), escrito aquí a mano.
QString Esperado(const std::vector<const char*>& partes, const std::vector<std::array<const char*, 2>>& sufijos) {
    QString t;
    for (size_t i = 0; i < partes.size(); ++i) {
        const bool uno = QString::fromLatin1(partes[i]) == QLatin1String("1");
        t += QString::fromLatin1(partes[i]) + QString::fromUtf8(sufijos[i][uno ? 0 : 1]);
    }
    return t;
}

const std::vector<std::array<const char*, 2>> kLongitud = {{{" vara,\r\n", " varas,\r\n"},
                                                            {" palmo,\r\n", " palmos,\r\n"},
                                                            {" cuarto,\r\n", " cuartos,\r\n"},
                                                            {" dedo,\r\n", " dedos,\r\n"},
                                                            {" línea,\r\n", " líneas,\r\n"},
                                                            {" milésima de línea.", " milésimas de línea."}}};
const std::vector<std::array<const char*, 2>> kSuperficie = {
    {{" vara cuadrada,\r\n", " varas cuadradas,\r\n"},
     {" palmo cuadrado,\r\n", " palmos cuadrados,\r\n"},
     {" cuarto cuadrado,\r\n", " cuartos cuadrados,\r\n"},
     {" dedo cuadrado,\r\n", " dedos cuadrados,\r\n"},
     {" línea cuadrada,\r\n", " líneas cuadradas,\r\n"},
     {" milésima de línea cuadrada.", " milésimas de línea cuadrada."}}};
const std::vector<std::array<const char*, 2>> kVolumen = {
    {{" vara cúbica,\r\n", " varas cúbicas,\r\n"},
     {" palmo cúbico,\r\n", " palmos cúbicos,\r\n"},
     {" cuarto cúbico,\r\n", " cuartos cúbicos,\r\n"},
     {" dedo cúbico,\r\n", " dedos cúbicos,\r\n"},
     {" línea cúbica,\r\n", " líneas cúbicas,\r\n"},
     {" milésima de línea cúbica.", " milésimas de línea cúbica."}}};
const std::vector<std::array<const char*, 2>> kPeso = {{{" libra,\r\n", " libras,\r\n"},
                                                        {" onza,\r\n", " onzas,\r\n"},
                                                        {" cuarta,\r\n", " cuartas,\r\n"},
                                                        {" milésima de cuarta.", " milésimas de cuarta."}}};

// Una línea en varas es 1/432 de vara; en varas cuadradas, 1/186624; en cúbicas, 1/80621568.
// "Una diezmilésima de línea por debajo" redondea hacia arriba y acarrea; "seis" se queda en 999.
constexpr double kLinea = 1.0 / 432, kLinea2 = 1.0 / 186624, kLinea3 = 1.0 / 80621568;

TEST(DesgloseValencia, LongitudEnCadaFronteraDeAcarreo) {
    const Caso casos[] = {
        {1, {"1", "0", "0", "0", "0", "0"}, "0,906 m"},
        {1.0 / 0.906, {"1", "0", "1", "1", "8", "821"}, "1 m"},
        {2.0 / 0.906, {"2", "0", "3", "0", "8", "642"}, "2 m"},
        {0, {"0", "0", "0", "0", "0", "0"}, "cero: todo en plural"},
        {0.25, {"0", "1", "0", "0", "0", "0"}, "un palmo"},
        {1.0208324074, {"1", "0", "0", "1", "0", "0"}, "milésimas a líneas y líneas a dedos"},
        {1.8119999 / 0.906, {"2", "0", "0", "0", "0", "0"}, "acarreo hasta las varas"},
        {-0.5, {"-1", "2", "0", "0", "0", "0"}, "bajo cero: entero hacia abajo, partes positivas"},
        {-0.453 / 0.906, {"-1", "2", "0", "0", "0", "0"}, "-0,453 m"},
        {kLinea * 0.9999, {"0", "0", "0", "0", "1", "0"}, "milésimas a líneas"},
        {kLinea * (9 - 0.0001), {"0", "0", "0", "1", "0", "0"}, "líneas a dedos"},
        {0.0625 - kLinea * 0.0001, {"0", "0", "1", "0", "0", "0"}, "dedos a cuartos"},
        {0.25 - kLinea * 0.0001, {"0", "1", "0", "0", "0", "0"}, "cuartos a palmos"},
        {1 - kLinea * 0.0001, {"1", "0", "0", "0", "0", "0"}, "palmos a varas"},
        {1 - kLinea * 0.0006, {"0", "3", "3", "2", "8", "999"}, "por debajo: sin acarreo"},
        {-kLinea * 0.0001, {"0", "0", "0", "0", "0", "0"}, "bajo cero, acarreo hasta el cero"},
        {-kLinea * 0.0006, {"-1", "3", "3", "2", "8", "999"}, "bajo cero, sin acarreo"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Desglosar(Desgloses::Longitud, c.valor), Esperado(c.partes, kLongitud)) << c.nota;
}

TEST(DesgloseValencia, SuperficieEnCadaFronteraDeAcarreo) {
    const Caso casos[] = {
        {1, {"1", "0", "0", "0", "0", "0"}, "una vara cuadrada"},
        {1 / 0.820836, {"1", "3", "7", "7", "72", "449"}, "1 m²"},
        {-0.5, {"-1", "8", "0", "0", "0", "0"}, "bajo cero"},
        {1.999999999, {"2", "0", "0", "0", "0", "0"}, "acarreo hasta las varas"},
        {kLinea2 * 0.9999, {"0", "0", "0", "0", "1", "0"}, "milésimas a líneas"},
        {kLinea2 * (81 - 0.0001), {"0", "0", "0", "1", "0", "0"}, "líneas a dedos"},
        {0.00390625 - kLinea2 * 0.0001, {"0", "0", "1", "0", "0", "0"}, "dedos a cuartos"},
        {0.0625 - kLinea2 * 0.0001, {"0", "1", "0", "0", "0", "0"}, "cuartos a palmos"},
        {1 - kLinea2 * 0.0006, {"0", "15", "15", "8", "80", "999"}, "por debajo: sin acarreo"},
        {-kLinea2 * 0.0001, {"0", "0", "0", "0", "0", "0"}, "bajo cero, acarreo hasta el cero"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Desglosar(Desgloses::Superficie, c.valor), Esperado(c.partes, kSuperficie)) << c.nota;
}

TEST(DesgloseValencia, VolumenEnCadaFronteraDeAcarreo) {
    const Caso casos[] = {
        {1, {"1", "0", "0", "0", "0", "0"}, "una vara cúbica"},
        {1 / 0.743677416, {"1", "22", "3", "20", "465", "766"}, "1 m³"},
        {-0.5, {"-1", "32", "0", "0", "0", "0"}, "bajo cero"},
        {1.999999999999, {"2", "0", "0", "0", "0", "0"}, "acarreo hasta las varas"},
        {1.99999999999, {"1", "63", "63", "26", "728", "999"}, "por debajo: sin acarreo"},
        {kLinea3 * 0.9999, {"0", "0", "0", "0", "1", "0"}, "milésimas a líneas"},
        {kLinea3 * (729 - 0.0001), {"0", "0", "0", "1", "0", "0"}, "líneas a dedos"},
        {0.000244140625 - kLinea3 * 0.0001, {"0", "0", "1", "0", "0", "0"}, "dedos a cuartos"},
        {0.015625 - kLinea3 * 0.0001, {"0", "1", "0", "0", "0", "0"}, "cuartos a palmos"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Desglosar(Desgloses::Volumen, c.valor), Esperado(c.partes, kVolumen)) << c.nota;
}

TEST(DesglosePeso, CadaParteSaleDeLaFraccionAnterior) {
    // Una cuarta es 1/64 de libra; una milésima de cuarta, 1/64000.
    constexpr double kCuarta = 1.0 / 64;
    const Caso casos[] = {
        {1, {"1", "0", "0", "0"}, "355 g"},
        {1000.0 / 355, {"2", "13", "0", "282"}, "1000 g"},
        {-0.5, {"-1", "8", "0", "0"}, "bajo cero"},
        {2.999995, {"3", "0", "0", "0"}, "acarreo hasta las libras"},
        {2.99999, {"2", "15", "3", "999"}, "por debajo: sin acarreo"},
        {kCuarta * 0.9999, {"0", "0", "1", "0"}, "milésimas a cuartas"},
        {0.0625 - kCuarta * 0.0001, {"0", "1", "0", "0"}, "cuartas a onzas"},
        {0.0625, {"0", "1", "0", "0"}, "una onza"},
        {-kCuarta * 0.0001, {"0", "0", "0", "0"}, "bajo cero, acarreo hasta el cero"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Desglosar(Desgloses::Peso, c.valor), Esperado(c.partes, kPeso)) << c.nota;
}

// El texto entero de 1 m, tal cual, con sus CR LF y el punto final sin salto.
TEST(DesgloseValencia, TextoDeUnMetro) {
    EXPECT_EQ(
        Desglosar(Desgloses::Longitud, 1 / 0.906),
        QString::fromUtf8("1 vara,\r\n0 palmos,\r\n1 cuarto,\r\n1 dedo,\r\n8 líneas,\r\n821 milésimas de línea."));
    EXPECT_EQ(Desglosar(Desgloses::Peso, 1),
              QString::fromUtf8("1 libra,\r\n0 onzas,\r\n0 cuartas,\r\n0 milésimas de cuarta."));
}

}  // namespace
