// Tabla de secciones de conductores de cobre frente a la norma IEC 60228: secciones nominales y resistencia
// máxima en corriente continua a 20 °C de los conductores de clase 2.
#include "tecnicas/TablaSecciones.h"
#include <gtest/gtest.h>
#include <map>

namespace {

// Resistencia máxima (ohm/km) de cada sección nominal, clase 2, cobre sin recubrir.
const std::map<double, double> kResistenciaIEC60228 = {
    {0.5, 36.0},  {0.75, 24.5}, {1, 18.1},     {1.5, 12.1},   {2.5, 7.41},   {4, 4.61},     {6, 3.08},
    {10, 1.83},   {16, 1.15},   {25, 0.727},   {35, 0.524},   {50, 0.387},   {70, 0.268},   {95, 0.193},
    {120, 0.153}, {150, 0.124}, {185, 0.0991}, {240, 0.0754}, {300, 0.0601}, {400, 0.0470}, {500, 0.0366},
};

TEST(TablaSecciones, CadaSeccionEsNominalYCrecenSeccionYCorriente) {
    const auto filas = SeccionesConductor();
    ASSERT_EQ(filas.size(), 18u);
    EXPECT_EQ(filas.front().Seccion, 0.5);
    EXPECT_EQ(filas.back().Seccion, 240);
    for (size_t i = 0; i < filas.size(); ++i) {
        SCOPED_TRACE(filas[i].Seccion);
        EXPECT_TRUE(kResistenciaIEC60228.count(filas[i].Seccion));
        EXPECT_EQ(BuscarSeccion(filas[i].Seccion), &filas[i]);
        if (i == 0) continue;
        EXPECT_GT(filas[i].Seccion, filas[i - 1].Seccion);
        EXPECT_GT(filas[i].CorrienteMaxima, filas[i - 1].CorrienteMaxima);
    }
    EXPECT_EQ(BuscarSeccion(300), nullptr);
    EXPECT_EQ(BuscarSeccion(2), nullptr);
}

// La caída unitaria de una línea de dos conductores es al menos su resistencia de ida y vuelta; la reactancia
// la sube en las secciones grandes, sin llegar a tres veces la resistencia de un conductor.
TEST(TablaSecciones, LaCaidaUnitariaCaeYVaConLaResistenciaDeLaNorma) {
    const auto tabla = TablaConductores();
    ASSERT_EQ(tabla.size(), 15u);
    EXPECT_EQ(tabla.front().Seccion, 1.5);
    EXPECT_EQ(tabla.back().Seccion, 240);
    for (size_t i = 0; i < tabla.size(); ++i) {
        SCOPED_TRACE(tabla[i].Seccion);
        const double r = kResistenciaIEC60228.at(tabla[i].Seccion);
        EXPECT_GE(tabla[i].CaidaUnitaria, 1.99 * r);
        EXPECT_LE(tabla[i].CaidaUnitaria, 3.0 * r);
        if (i > 0) {
            EXPECT_LT(tabla[i].CaidaUnitaria, tabla[i - 1].CaidaUnitaria);
        }
    }
    for (const SeccionConductor& s : SeccionesConductor()) {
        if (s.Seccion < 1.5) {
            EXPECT_EQ(s.CaidaUnitaria, 0) << s.Seccion;
        }
    }
}

}  // namespace
