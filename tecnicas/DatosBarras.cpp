#include "DatosBarras.h"

// Pesos comerciales redondeados a centésimas (3 mm pesa 0,05; 8 mm, 0,40; 32 mm, 6,32).
const std::array<BarraAcero, 13> kBarrasAcero = {{
    {3, 0.05},
    {4, 0.10},
    {5, 0.15},
    {6, 0.22},
    {8, 0.40},
    {10, 0.62},
    {12, 0.89},
    {14, 1.21},
    {16, 1.58},
    {20, 2.47},
    {25, 3.85},
    {32, 6.32},
    {40, 9.86},
}};

double PesoPorMetroDeBarra(int diametro) {
    for (const BarraAcero& b : kBarrasAcero)
        if (b.diametro == diametro) return b.pesoPorMetro;
    return 0;
}
