// Menú contextual de edición (edit, memo, editor de celda y parte editable de una lista desplegable). Copiar y
// Seleccionar todo no cambian el texto y se hacen sobre la línea. Las que lo cambian entran por el camino de su
// tecla, como si la persona la tecleara: la ventana marca el campo y baja su bloqueo de recálculo. Si un manejador
// se traga la tecla, el menú hace la orden él mismo sobre la línea, y el cambio avisa como al teclear; la tecla
// tecleada sigue rechazada.
#pragma once
#include "Controls.h"
#include "LineaEditable.h"

// Abre el menú en coordenadas de pantalla.
void MenuEdicion(TWinControl* control, LineaEditable& linea, bool soloLectura, int x, int y);
// Una orden del menú por su tecla (Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Supr o Ctrl+A): el foco pasa al control y la
// tecla entra por su camino; si no llega a la línea, la orden se hace sobre ella.
void OrdenPorTecla(TWinControl* control, LineaEditable& linea, WORD vk, TShiftState shift, WideChar c);
