// Tabla de secciones de conductores de cobre: las 15 filas del cálculo de la sección mínima (sección, corriente
// máxima y caída de tensión unitaria) y las tres secciones pequeñas que sólo dan su corriente.
#include "tecnicas/DatosSecciones.h"
#include <gtest/gtest.h>

namespace {

struct Fila {
    double seccion;        // mm²
    double corriente;      // A
    double caidaUnitaria;  // V por A y km
};

// De menor a mayor sección.
constexpr Fila kTablaConductores[] = {
    {1.5, 14, 24.175}, {2.5, 19, 14.831}, {4, 26, 9.261},    {6, 31, 6.216},    {10, 42, 3.718},
    {16, 57, 2.359},   {25, 71, 1.516},   {35, 91, 1.11},    {50, 120, 0.837},  {70, 161, 0.598},
    {95, 200, 0.449},  {120, 225, 0.367}, {150, 245, 0.309}, {185, 285, 0.259}, {240, 340, 0.211},
};

// Las secciones por debajo de 1,5 mm²: su corriente máxima, sin caída unitaria.
constexpr Fila kPequenas[] = {{0.5, 4, 0}, {0.75, 7, 0}, {1, 11, 0}};

void Comparar(const SeccionConductor& s, const Fila& e) {
    SCOPED_TRACE(e.seccion);
    EXPECT_EQ(s.Seccion, e.seccion);
    EXPECT_EQ(s.CorrienteMaxima, e.corriente);
    EXPECT_EQ(s.CaidaUnitaria, e.caidaUnitaria);
}

TEST(DatosSecciones, LasQuinceFilasDelCalculo) {
    const auto tabla = TablaConductores();
    ASSERT_EQ(tabla.size(), std::size(kTablaConductores));
    for (size_t i = 0; i < tabla.size(); ++i) Comparar(tabla[i], kTablaConductores[i]);
}

TEST(DatosSecciones, TodasLasSeccionesYSuBusqueda) {
    const auto filas = SeccionesConductor();
    ASSERT_EQ(filas.size(), std::size(kPequenas) + std::size(kTablaConductores));
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& e = i < std::size(kPequenas) ? kPequenas[i] : kTablaConductores[i - std::size(kPequenas)];
        Comparar(filas[i], e);
        EXPECT_EQ(BuscarSeccion(e.seccion), &filas[i]);
    }
    // Secciones que no están en la tabla.
    for (double s : {0.0, 2.0, 3.0, 300.0}) EXPECT_EQ(BuscarSeccion(s), nullptr) << s;
}

}  // namespace
