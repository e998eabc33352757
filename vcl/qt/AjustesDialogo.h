// Dónde guarda el diálogo de guardar de Qt lo que recuerda de una vez para otra (la última carpeta, las recientes y
// su vista, en QtProject.conf).
#pragma once
#include "SoloAdaptadores.h"
#include <QString>

// La carpeta que puede usar, según el entorno de ahora y quien ejecuta el programa: la de ajustes que Qt usaría
// ($XDG_CONFIG_HOME, o ~/.config), si es suya o, si falta, la carpeta más cercana de su camino que existe es suya (Qt
// la crearía dentro). Si no (root con la casa de una persona), la carpeta temporal privada del programa, creada si
// falta: nada de quien ejecuta el programa va a carpetas de otro. Vacía si tampoco ésa es privada.
QString CarpetaDeAjustesDelDialogo();

// Lleva ahí lo que guardan y leen los diálogos de Qt (vacía: a ningún sitio). Vale para los diálogos que se creen
// después.
void FijarCarpetaDeAjustesDelDialogo();
