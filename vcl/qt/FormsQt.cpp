// Adaptadores de Qt de las ventanas.
#include "../VistasForms.h"
#include "Puente.h"
#include <QApplication>

std::vector<VistaVentana*> VentanasDePrimerNivel() {
    std::vector<VistaVentana*> r;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog) continue;
        if (auto* v = dynamic_cast<VistaVentana*>(VistaDe(w))) r.push_back(v);
    }
    return r;
}
