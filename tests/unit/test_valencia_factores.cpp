// Constantes de la ventana de Valencia frente a una referencia histórica independiente: las tablas de
// equivalencias de la Real Orden de 9 de diciembre de 1852 (Gaceta de Madrid, 28 de diciembre de 1852),
// provincia de Valencia, y las relaciones del sistema tradicional valenciano entre sus unidades.
// Tolerancias: las tablas dan tres o cuatro cifras, así que se admite media unidad de su última cifra;
// las relaciones entre unidades antiguas son exactas y se admite sólo el redondeo del double (1e-12).
#include "valencia/Pestanas.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Unidad métrica de la pestaña que vale 1 de la unidad antigua del edit dado.
double Vale(const Pestana& p, int edit, double cuantas = 1) {
    for (const UnidadAntigua& u : p.antiguas)
        if (u.edit == edit) return u.aMetrica(cuantas);
    ADD_FAILURE() << "Edit" << edit << " no es una unidad antigua de la pestaña";
    return NAN;
}

void Relacion(double a, double b) { EXPECT_NEAR(a / b, 1.0, 1e-12) << a << " frente a " << b; }

TEST(FactoresValencia, TablasDe1852) {
    // La vara de Valencia: 0,906 m.
    EXPECT_NEAR(Vale(Pestanas::Longitud(), 2), 0.906, 0.0005);
    // La fanega (hanegada) de tierra: 8,31 áreas.
    EXPECT_NEAR(Vale(Pestanas::Agrarias(), 10), 831.0, 0.5);
    // La libra: 0,355 kg.
    EXPECT_NEAR(Vale(Pestanas::Peso(), 39), 355.0, 0.5);
    // El cántaro de vino: 10,77 l; la arroba de aceite: 11,93 l.
    EXPECT_NEAR(Vale(Pestanas::Vino(), 44), 10.77, 0.005);
    EXPECT_NEAR(Vale(Pestanas::Aceite(), 47), 11.93, 0.005);
}

TEST(FactoresValencia, LongitudDesdeLaVara) {
    const Pestana& p = Pestanas::Longitud();
    const double vara = Vale(p, 2);
    // Vara = 3 pies = 4 palmos = 36 pulgadas = 48 dedos = 432 líneas = 5184 puntos.
    const std::pair<int, double> partes[] = {{3, 3}, {4, 4}, {6, 36}, {5, 48}, {7, 432}, {8, 5184}};
    for (const auto& [edit, porVara] : partes) Relacion(Vale(p, edit, porVara), vara);
}

TEST(FactoresValencia, SuperficieYVolumenSonLaVaraAlCuadradoYAlCubo) {
    const Pestana& s = Pestanas::Superficie();
    Relacion(Vale(s, 19), 0.906 * 0.906);
    const std::pair<int, double> cuadradas[] = {{20, 9},    {21, 16},     {22, 1296},
                                                {23, 2304}, {24, 186624}, {25, 26873856}};
    for (const auto& [edit, porVara] : cuadradas) Relacion(Vale(s, edit, porVara), Vale(s, 19));

    const Pestana& v = Pestanas::Volumen();
    Relacion(Vale(v, 27), 0.906 * 0.906 * 0.906);
    const std::pair<int, double> cubicas[] = {{28, 27},     {29, 64},       {30, 46656},
                                              {31, 110592}, {32, 80621568}, {33, 139314069504}};
    for (const auto& [edit, porVara] : cubicas) Relacion(Vale(v, edit, porVara), Vale(v, 27));
}

TEST(FactoresValencia, MedidasAgrarias) {
    const Pestana& p = Pestanas::Agrarias();
    // La fanega superficial de 1012 ½ varas cuadradas = 4 cuartillas = 12 celemines = 48 cuartillos.
    const double fanega = Vale(p, 10);
    Relacion(fanega, Vale(p, 15, 1012.5));
    Relacion(fanega, Vale(p, 11, 4));
    Relacion(fanega, Vale(p, 12, 12));
    Relacion(fanega, Vale(p, 13, 48));
    // El estadal cuadrado, 16 varas cuadradas; el área, 100 m².
    Relacion(Vale(p, 14), Vale(p, 15, 16));
    Relacion(Vale(p, 17), 100);
    Relacion(Vale(p, 15), Vale(Pestanas::Superficie(), 19));
    // La braza: la fanega son 200 brazas; la constante 4,1554 se queda a menos de una diezmilésima.
    EXPECT_NEAR(Vale(p, 16, 200) / fanega, 1.0, 1e-4);
}

TEST(FactoresValencia, PesosDesdeLaLibra) {
    const Pestana& p = Pestanas::Peso();
    const double libra = Vale(p, 39);
    // Tonelada = 20 quintales = 80 arrobas = 2000 libras; libra = 16 onzas = 256 adarmes = 9216 granos.
    Relacion(Vale(p, 36), Vale(p, 39, 2000));
    Relacion(Vale(p, 37, 20), Vale(p, 36));
    Relacion(Vale(p, 38, 4), Vale(p, 37));
    Relacion(Vale(p, 38), Vale(p, 39, 25));
    const std::pair<int, double> partes[] = {{40, 16}, {41, 256}, {42, 9216}};
    for (const auto& [edit, porLibra] : partes) Relacion(Vale(p, edit, porLibra), libra);
    Relacion(Vale(p, 35), 1000);
}

TEST(FactoresValencia, Liquidos) {
    // Cántaro de vino = 16 cuartillos.
    Relacion(Vale(Pestanas::Vino(), 44), Vale(Pestanas::Vino(), 45, 16));
    // La arroba de aceite tiene 4 azumbres; con 0,335 azumbres por litro quedan 3,99655 (menos de un 0,1 %).
    EXPECT_NEAR(Vale(Pestanas::Aceite(), 47) / Vale(Pestanas::Aceite(), 48), 4.0, 0.004);
}

}  // namespace
