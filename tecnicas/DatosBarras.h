// Barras corrugadas de acero para hormigón armado: la tabla de diámetros y pesos por metro que usan la
// ventana de barras (sus textos, generados con tools/generar_tablas.py) y la de mallas.
#pragma once
#include <array>

struct BarraAcero {
    int diametro;         // milímetros
    double pesoPorMetro;  // kilogramos por metro de barra
};

extern const std::array<BarraAcero, 13> kBarrasAcero;

// Peso por metro de la barra de ese diámetro; 0 si la tabla no lo tiene.
double PesoPorMetroDeBarra(int diametro);
