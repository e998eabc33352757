// La entrada de una ventana en la barra de tareas del escritorio.
#pragma once
#include "SoloAdaptadores.h"

class QWidget;

// Pide que la ventana no tenga entrada propia en la barra de tareas (en X11, con _NET_WM_STATE_SKIP_TASKBAR), o que
// la tenga. Vale desde que se muestra: se llama antes. Sin servidor X sólo queda anotado en la ventana.
void PonerSinEntradaEnLaBarra(QWidget* ventana, bool sin);
// Lo pedido para la ventana.
bool SinEntradaEnLaBarra(const QWidget* ventana);
