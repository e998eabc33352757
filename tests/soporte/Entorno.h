// Utilidades de las pruebas unitarias.
#pragma once
#include "Forms.h"
#include "Numeros.h"
#include "SistemaRegistro.h"
#include <QCoreApplication>
#include <QKeyEvent>

struct EntornoPruebas {
    static SistemaRegistro* registro;
    // Costura nueva y separador "," por omisión.
    static void Reiniciar();
};

// Cambia el separador decimal del usuario (costura y conversiones).
inline void FijarSeparador(QChar c) {
    EntornoPruebas::registro->separador = c;
    FormatSettings().DecimalSeparator = c;
    FormatSettings().ThousandSeparator = c == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// Atiende lo pendiente, teclas sintetizadas incluidas.
inline void AtenderEventos() {
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        Application->EntregarTeclasPendientes();
    }
}
