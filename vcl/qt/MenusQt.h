// Vistas de menús sobre Qt: la barra de una ventana y los menús emergentes.
#pragma once
#include "SoloAdaptadores.h"
#include "../Menus.h"

#include <QList>
#include <QStringList>

class QMenu;
class QMenuBar;

// Vista de la barra de menú de una ventana (la barra es de la ventana; la vista no la destruye).
std::unique_ptr<VistaMenu> CrearVistaBarraMenu(QMenuBar* barra);
// Los textos de cada columna de un menú con saltos de columna ("-" los separadores); vacío si no los tiene.
QList<QStringList> ColumnasDeMenu(const QMenu* menu);
