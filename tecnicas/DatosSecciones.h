// Secciones nominales de los conductores de cobre (IEC 60228) con su corriente máxima y, desde 1,5 mm²,
// su caída de tensión unitaria. Una sola tabla para la equivalencia AWG / IEC y para la sección mínima.
#pragma once
#include <span>

struct SeccionConductor {
    double Seccion;          // mm²
    double CorrienteMaxima;  // A
    double CaidaUnitaria;    // V por A y km; 0 en las secciones que no se calculan
};

// Todas las secciones, de menor a mayor (0,5 a 240 mm²).
std::span<const SeccionConductor> SeccionesConductor();
// Las que entran en el cálculo de la sección mínima (1,5 a 240 mm²), de menor a mayor.
std::span<const SeccionConductor> TablaConductores();
// La fila de una sección de la tabla (nullptr si no está).
const SeccionConductor* BuscarSeccion(double seccion);
