// Unidades de la ventana de tamaños de datos: bits por unidad y tabla del motor.
#pragma once
#include "fields/MotorConversor.h"

// Bits de cada unidad, por la etiqueta (Tag) de su edit; la 0 es el bit, la base.
extern const double BitsPorUnidad[22];

const TablaConversor& TablaDatos();
