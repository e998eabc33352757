#include "GradosMinutosSegundos.h"
#include "Numeros.h"
#include <cmath>
#include <limits>

GradosMinutosSegundos DividirEnGMS(double v, MilesSegundos orden) {
    const double a = std::fabs(v);
    // Los grados enteros se quedan en double: un entero de 32 bits no admite cualquier valor.
    double D = std::floor(a);
    const double f = a - D;
    double M = std::floor(60 * f);
    const double S = orden == MilesSegundos::AlFinal ? std::floor((f - M / 60) * 3600 * 1000 + 0.5) / 1000
                                                     : std::floor(1000 * (f - M / 60) * 3600 + 0.5) / 1000;
    GradosMinutosSegundos g{D, M, S, v < 0};
    if (g.Segundos == 60) {
        g.Segundos = 0;
        ++g.Minutos;
    }
    if (g.Minutos == 60) {
        g.Minutos = 0;
        ++D;
    }
    g.Grados = g.Negativo ? -D : D;
    return g;
}

TextosGMS TextosDeGMS(const GradosMinutosSegundos& g, const char* imagenSegundos) {
    TextosGMS t;
    constexpr double kMinimo = std::numeric_limits<int>::min(), kMaximo = std::numeric_limits<int>::max();
    if (g.Grados == 0 && g.Negativo)
        t.Grados = QStringLiteral("-0");
    else if (g.Grados >= kMinimo && g.Grados <= kMaximo)
        t.Grados = Sprintf("%i", int(g.Grados));
    else
        t.Grados = FloatToStr(g.Grados);
    t.Minutos = FormatFloat(QStringLiteral("00"), g.Minutos);
    t.Segundos = FormatFloat(QString::fromLatin1(imagenSegundos), g.Segundos);
    return t;
}
