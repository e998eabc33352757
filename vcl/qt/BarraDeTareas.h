// La entrada de una ventana en la barra de tareas del escritorio.
#pragma once
#include "SoloAdaptadores.h"

class QWidget;

// Pide que la ventana no tenga entrada propia en la barra de tareas (en X11, con _NET_WM_STATE_SKIP_TASKBAR), o que
// la tenga. Vale desde que se muestra: se llama antes. Sin servidor X sólo queda anotado en la ventana.
void PonerSinEntradaEnLaBarra(QWidget* ventana, bool sin);
// Lo pedido para la ventana.
bool SinEntradaEnLaBarra(const QWidget* ventana);

// La ventana quiere su entrada en la barra de tareas (sólo la principal) o no (lo que tienen todas sin pedirlo).
void PedirEntradaEnLaBarra(QWidget* ventana, bool con);
// Desde aquí, cada ventana que la aplicación muestre (las de la capa, los diálogos de archivo e impresión de Qt con
// los suyos, las cajas) se muestra sin entrada en la barra de tareas, salvo la que la pidió; las que no son de la
// capa llevan además el icono del programa. Se instala una vez, con la aplicación creada.
void InstalarVentanasSinEntradaEnLaBarra();
