// Factores de las ventanas de mecánica contra las definiciones de las unidades.
// Referencias: NIST SP 811 (2008), apéndice B (libra, yarda, galón, pie, pulgada; libra-fuerza;
// atmósfera, bar, mmHg y pulgada de mercurio convencionales, metro de agua), CODATA 2018 (unidad de
// masa atómica, número de Avogadro), masas atómicas de 1H y 16O (AME 2016), grano y sistema troy por
// su número de granos, velocidad del sonido de la atmósfera estándar (340,294 m/s a nivel del mar).
#include "fields/AyudasCamino.h"
#include "mecanica/U_caudal.h"
#include "mecanica/UnidadDensidad.h"
#include "mecanica/UnidadMasa.h"
#include "mecanica/UnidadPeso.h"
#include "mecanica/Unidad_filtrado.h"
#include "mecanica/Unidadpresion.h"
#include "mecanica/Unidadtorque.h"
#include "mecanica/Unidadvel.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Definiciones exactas o de referencia, escritas desde cero.
constexpr double Libra = 0.45359237;  // kg
constexpr double Grano = Libra / 7000;
constexpr double Pie = 0.3048, Pulgada = 0.0254, Yarda = 0.9144;  // m
constexpr double GalonUS = 231 * Pulgada * Pulgada * Pulgada;     // m³
constexpr double GalonUK = 4.54609e-3;                            // m³
constexpr double g0 = 9.80665;                                    // m/s²
constexpr double LibraFuerza = Libra * g0;                        // N
constexpr double Slug = LibraFuerza / Pie;                        // kg
constexpr double Uma = 1.66053906660e-27;                         // kg
constexpr double Avogadro = 6.02214076e23;
constexpr double Atm = 101325.0;        // Pa
constexpr double MmHg = 133.322387415;  // Pa, convencional
constexpr double PulgadaHg = 3386.389;  // Pa, convencional
constexpr double Psi = LibraFuerza / (Pulgada * Pulgada);

struct Caso {
    const char* nombre;
    double factor;      // el de la ventana
    double referencia;  // el de las definiciones
    double tolerancia;  // relativa: la precisión con que la ventana escribe el factor
};

void Comprobar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        const double rel = std::fabs(c.factor - c.referencia) / std::fabs(c.referencia);
        EXPECT_LE(rel, c.tolerancia) << c.nombre << ": " << c.factor << " frente a " << c.referencia;
    }
}

TEST(FactoresMecanica, Masa) {
    using namespace FactoresMasa;
    Comprobar({
        {"tonelada", Tonelada, 1000.0, 0},
        {"gramo", GramoAKg, 1e-3, 0},
        {"kg a gramo", KgAGramo, 1e3, 0},
        {"unidad MKpS", UnidadMKpS, g0, 0},
        {"hyl", Hyl, g0, 0},
        {"uma - C12", UmaC12, Uma, 1e-5},
        {"uma - O16", UmaO16, 15.99491461957 / 16 * Uma, 1e-5},
        {"uma - H1", UmaH1, 1.00782503207 * Uma, 1e-5},
        // 1 g entre el número de Avogadro: con el valor antiguo 6,0228E23 y con el de CODATA.
        {"avogramo (NA antiguo)", Avogramo, 1e-3 / 6.0228e23, 1e-5},
        {"avogramo (CODATA)", Avogramo, 1e-3 / Avogadro, 2e-4},
        {"tonelada larga", ToneladaLarga, 2240 * Libra, 1e-15},
        {"tonelada corta", ToneladaCorta, 2000 * Libra, 1e-15},
        {"gross cwt", GrossCwt, 112 * Libra, 1e-15},
        {"net cwt", NetCwt, 100 * Libra, 1e-15},
        // La ventana escribe el slug con seis cifras (14,5939 kg frente a 14,5939029...).
        {"slug", FactoresMasa::Slug, Slug, 1e-6},
        {"lb avoird.", LibraAvoird, Libra, 0},
        {"lb troy", LibraTroy, 5760 * Grano, 1e-15},
        {"oz troy", OnzaTroy, 480 * Grano, 1e-15},
        {"oz avoird.", OnzaAvoird, Libra / 16, 1e-15},
        {"dram apot.", DramApot, 60 * Grano, 1e-15},
        {"dram avoird.", DramAvoird, Libra / 256, 1e-15},
        {"pennyweight", Pennyweight, 24 * Grano, 1e-15},
        {"scruple apot.", ScrupleApot, 20 * Grano, 1e-15},
        {"carat troy (Londres - Nueva York, 205,3 a 205,4 mg)", CaratTroy, 205.35e-6, 1e-3},
        {"grano", FactoresMasa::Grano, Grano, 1e-15},
        {"mg por kg", MgPorKg, 1e6, 0},
        {"quilate", Quilate, 0.2e-3, 0},
        {"mg por quilate", MgPorQuilate, 200, 0},
        {"wey (252 lb)", Wey, 252 * Libra, 1e-15},
        {"truss (36 lb)", Truss, 36 * Libra, 1e-15},
        {"stone (14 lb)", Stone, 14 * Libra, 1e-15},
    });
}

TEST(FactoresMecanica, Densidad) {
    using namespace FactoresDensidad;
    Comprobar({
        {"kg/l", KgLitro, 1e3, 0},
        {"g/cm3", GramoCm3, 1e3, 0},
        // Los slug parten de 14,5939 kg (seis cifras): 2E-7 de diferencia.
        {"slug/in3", SlugPulgada3, Slug / std::pow(Pulgada, 3), 1e-6},
        {"slug/ft3", SlugPie3, Slug / std::pow(Pie, 3), 1e-6},
        {"slug/yd3", SlugYarda3, Slug / std::pow(Yarda, 3), 1e-6},
        {"lb/gal US", LibraGalonUS, Libra / GalonUS, 1e-12},
        // Galón imperial de 4,546087 l (definición de 1964), no el de 1985.
        {"lb/gal UK", LibraGalonUK, Libra / GalonUK, 1e-6},
        {"lb/gal UK (1964)", LibraGalonUK, Libra / 4.546087e-3, 1e-7},
        {"lb/in3", LibraPulgada3, Libra / std::pow(Pulgada, 3), 1e-12},
        {"lb/ft3", LibraPie3, Libra / std::pow(Pie, 3), 1e-12},
        {"lb/yd3", LibraYarda3, Libra / std::pow(Yarda, 3), 1e-12},
        {"oz/in3", OnzaPulgada3, Libra / 16 / std::pow(Pulgada, 3), 1e-12},
        {"oz/ft3", OnzaPie3, Libra / 16 / std::pow(Pie, 3), 1e-12},
        {"oz/gal US (inverso)", OnzaGalonUS, 1 / (Libra / 16 / GalonUS), 1e-12},
        {"oz por lb", OnzasPorLibra, 16, 0},
    });
}

TEST(FactoresMecanica, Fuerza) {
    using namespace FactoresPeso;
    Comprobar({
        {"t por lb", ToneladasPorLibra, Libra / 1000, 1e-15},
        {"kg por lb", KilogramosPorLibra, Libra, 0},
        {"g por lb", GramosPorLibra, Libra * 1000, 1e-15},
        {"mg por lb", MiligramosPorLibra, Libra * 1e6, 1e-15},
        {"granos por lb", GranosPorLibra, 7000, 0},
        {"oz por lb", OnzasPorLibra, 16, 0},
        {"lb por oz", LibrasPorOnza, 1.0 / 16, 0},
        {"lb por oz troy", LibrasPorOnzaTroy, 480.0 / 7000, 1e-11},
        {"oz troy por lb troy", OnzasTroyPorLibraTroy, 12, 0},
        {"lb por stone", LibrasPorStone, 14, 0},
        {"lb por arroba", LibrasPorArroba, 28, 0},
        {"lb por quintal", LibrasPorQuintal, 116, 0},
        {"lb por short ton", LibrasPorToneladaCorta, 2000, 0},
        {"lb por long ton", LibrasPorToneladaLarga, 2240, 0},
        {"lbf por daN", LibrasPorDecanewton, 10 / LibraFuerza, 1e-8},
        {"lbf por N", LibrasPorNewton, 1 / LibraFuerza, 1e-8},
        {"lbf por dina", LibrasPorDina, 1e-5 / LibraFuerza, 1e-8},
    });
}

TEST(FactoresMecanica, Torque) {
    using namespace FactoresTorque;
    Comprobar({
        {"dyn.cm por N.m", DinaCmPorNm, 1e7, 0},
        {"N.m por ft.lbf", NmPorLibraPie, Pie * LibraFuerza, 1e-15},
        {"N.m por ft.pdl", NmPorPoundalPie, Pie * Libra * Pie, 1e-15},
        {"N.m por in.lbf", NmPorLibraPulgada, Pulgada * LibraFuerza, 1e-15},
        {"kgf.m por N.m", KgfMPorNm, 1 / g0, 1e-8},
    });
}

TEST(FactoresMecanica, Presion) {
    using namespace FactoresPresion;
    Comprobar({
        {"bar por atm", BarPorAtm, Atm / 1e5, 1e-15},
        {"mbar por atm", MilibarPorAtm, Atm / 100, 1e-15},
        {"Pa por atm", PascalPorAtm, Atm, 0},
        // La atmósfera son 760 torr; el mmHg convencional difiere del torr en 1,4E-7.
        {"mmHg por atm", MmHgPorAtm, Atm / MmHg, 1e-6},
        {"mmHg a 15 C por atm (dilatación del mercurio)", MmHg15PorAtm, 760 * 13.5951 / 13.5585, 1e-4},
        {"inHg por atm", PulgadaHgPorAtm, Atm / PulgadaHg, 1e-6},
        {"mm por pulgada", MmPorPulgada, 25.4, 0},
        {"hPa por metro de agua", MetroAguaHectopascal, 1000 * g0 / 100, 1e-15},
        {"hPa por kgf/cm2", KgCm2Hectopascal, g0 * 1e4 / 100, 1e-15},
        {"psi por atm", PsiPorAtm, Atm / Psi, 1e-12},
        {"pulgadas de París de Hg por atm (pulgada de París 27,07 mm)", PulgadaParisPorAtm, 760 / 27.07, 1e-4},
    });
}

TEST(FactoresMecanica, Velocidad) {
    using namespace FactoresVel;
    Comprobar({
        {"km/h por m/s", KmHoraPorMSeg, 3.6, 0},
        {"km/h por mach", KmHoraPorMach, 340.294 * 3.6, 1e-5},
        {"km/s por c", KmSegPorLuz, 299792.458, 0},
        {"km por milla", KmPorMilla, 5280 * Pie / 1000, 1e-15},
        {"pies por milla", PiesPorMilla, 5280, 0},
        {"km/h por nudo", KmHoraPorNudo, 1.852, 0},
    });
}

TEST(FactoresMecanica, CaudalYFiltrado) {
    using namespace FactoresCaudal;
    const double pie3 = std::pow(Pie, 3) * 1000;  // litros
    Comprobar({
        {"l por ft3", LitrosPorPie3, pie3, 1e-15},
        {"cm3 por ft3", Cm3PorPie3, pie3 * 1000, 1e-15},
        {"ft3/min en un l/s", Pie3MinPorLitroSeg, 60 / pie3, 1e-14},
        {"ft3/h en un l/s", Pie3HoraPorLitroSeg, 3600 / pie3, 1e-14},
        {"l/s en un ft3/dia", LitroSegPorPie3Dia, pie3 / 86400, 1e-14},
        {"l por galón", LitrosPorGalon, GalonUS * 1000, 1e-15},
        {"cm3 por galón", Cm3PorGalon, GalonUS * 1e6, 1e-15},
        {"l por barril", LitrosPorBarril, 42 * GalonUS * 1000, 1e-15},
        // La ventana usa 40,74585320172653; la definición da 40,7458333...: 4,9E-7 de diferencia.
        {"lmh por gfh", FactoresFiltrado::LmhPorGfh, GalonUS * 1000 / (Pie * Pie), 1e-6},
        {"horas por año", FactoresFiltrado::HorasAnio, 365.25 * 24, 0},
    });
}

// La regla compartida de redondeo a k decimales.
TEST(RedondeoConversor, DecimalesSinDesbordar) {
    EXPECT_EQ(RedondearDecimales(0.375, 2), 0.38);
    EXPECT_EQ(RedondearDecimales(-0.375, 2), -0.37);
    EXPECT_EQ(RedondearDecimales(0.123456789, 6), 0.123457);
    EXPECT_EQ(RedondearDecimales(-0.25, 1), -0.2);           // floor: las mitades suben
    EXPECT_EQ(RedondearDecimalesSimetrico(-0.25, 1), -0.3);  // round: simétrico
    EXPECT_EQ(RedondearDecimalesSimetrico(0.25, 1), 0.3);
    EXPECT_EQ(RedondearDecimales(1e300, 6), 1e300);  // sin fracción: tal cual
    EXPECT_EQ(RedondearDecimales(-1.7e308, 9), -1.7e308);
    EXPECT_EQ(RedondearDecimalesSimetrico(1.7e308, 7), 1.7e308);
    // Por debajo del umbral 2^52 / 10^k todavía se redondea.
    EXPECT_EQ(RedondearDecimales(1234567.125, 2), 1234567.13);
    // Desde 2^52 / 10^k el valor ya no se toca, aunque tenga fracción.
    EXPECT_EQ(RedondearDecimales(45035996273705.125, 2), 45035996273705.125);
    EXPECT_TRUE(std::isinf(RedondearDecimales(INFINITY, 6)));
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(TextoRedondeado(1e300, 6), QStringLiteral("1E300"));
    EXPECT_EQ(TextoRedondeado(2.0 / 3, 6), QStringLiteral("0,666667"));
    EXPECT_EQ(TextoRedondeadoSimetrico(-2.0 / 3, 7), QStringLiteral("-0,6666667"));
    EXPECT_EQ(TextoConImagen("0.######", 1.0 / 3), QStringLiteral("0,333333"));
}

}  // namespace
