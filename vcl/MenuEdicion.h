// Menú contextual de una línea editable (la parte editable de una lista desplegable): cada orden sigue
// el camino de su tecla en el control, como si la persona la tecleara.
#pragma once
#include "Controls.h"
#include "LineaEditable.h"

// Abre el menú en coordenadas de pantalla.
void MenuEdicion(TWinControl* control, const LineaEditable& linea, bool soloLectura, int x, int y);
// Una orden del menú: el foco pasa al control y la tecla entra por su camino.
void OrdenPorTecla(TWinControl* control, WORD vk, TShiftState shift, WideChar c);
