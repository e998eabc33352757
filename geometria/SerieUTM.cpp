#include "SerieUTM.h"
#include <cmath>

using namespace utm;

namespace {

// Potencia entera exacta por multiplicaciones sucesivas (conserva el signo de una base negativa).
double Potencia(double base, int n) {
    double r = base;
    for (int i = 1; i < n; ++i) r *= base;
    return r;
}

// Radio de curvatura del primer vertical.
double RadioPrimerVertical(double eta2) { return CuadradoSemiejeMayor / (SemiejeMenor * std::sqrt(1 + eta2)); }

// Grados con siete decimales, mitades hacia arriba, en precisión extendida.
double GradosSieteDecimales(long double radianes) {
    return double(std::floor(radianes / static_cast<long double>(Pi) * 180 * 10000000 + 0.5L) / 10000000);
}

}  // namespace

void GeograficasAUTM(double fi, double lambda, double lambda0, PuntoUTM& resultado) {
    const double c = std::cos(fi);
    const double eta2 = SegundaExcentricidad2 * Potencia(c, 2);
    const double N = RadioPrimerVertical(eta2);
    const double t = std::tan(fi);
    const double T = Potencia(t, 2);
    const double dl = lambda - lambda0;

    resultado.X =
        N * c * dl + (1 - T + eta2) * (N / 6) * Potencia(c, 3) * Potencia(dl, 3) +
        (5 - 18 * T + Potencia(T, 2) + 14 * eta2 - 58 * T * eta2) * (N / 120) * Potencia(c, 5) * Potencia(dl, 5) +
        (61 - 479 * T + 179 * Potencia(T, 2) - Potencia(T, 3)) * (N / 5040) * Potencia(c, 7) * Potencia(dl, 7);

    const double M =
        FactorArco * (fi - 0.0025188279450474756 * std::sin(2 * fi) + 2.64354112052895e-06 * std::sin(4 * fi) -
                      3.452623541489543e-09 * std::sin(6 * fi) + 4.8918305530311804e-12 * std::sin(8 * fi));

    resultado.Y =
        M + (N * t / 2) * Potencia(c, 2) * Potencia(dl, 2) +
        (5 - T + 9 * eta2 + 4 * Potencia(eta2, 2)) * (N * t / 24) * Potencia(c, 4) * Potencia(dl, 4) +
        (61 - 58 * T + Potencia(T, 2) + 270 * eta2 - 330 * T * eta2) * (N * t / 720) * Potencia(c, 6) *
            Potencia(dl, 6) +
        (1385 - 3111 * T + 543 * Potencia(T, 2) - Potencia(T, 3)) * (N * t / 40320) * Potencia(c, 8) * Potencia(dl, 8);
}

void UTMAGeograficas(double x, double y, double lambda0, PuntoGeografico& resultado) {
    const double mu = y / FactorArco;
    const double fi1 = mu + 0.0025188266133249035 * std::sin(2 * mu) + 3.700949120626813e-06 * std::sin(4 * mu) +
                       7.4477705265752265e-09 * std::sin(6 * mu) + 1.7035994021191128e-11 * std::sin(8 * mu);
    const double c1 = std::cos(fi1);
    const double eta2 = SegundaExcentricidad2 * Potencia(c1, 2);
    const double N1 = RadioPrimerVertical(eta2);
    const double t1 = std::tan(fi1);
    const double T1 = Potencia(t1, 2);
    const double eta4 = Potencia(eta2, 2);

    resultado.LatitudRad = fi1 - (1 + eta2) * t1 / (2 * Potencia(N1, 2)) * Potencia(x, 2) +
                           t1 / (24 * Potencia(N1, 4)) *
                               (5 + 3 * T1 + 6 * eta2 - 6 * T1 * eta2 - 3 * eta4 - 9 * T1 * eta4) * Potencia(x, 4) -
                           t1 / (720 * Potencia(N1, 6)) *
                               (61 + 90 * T1 + 45 * Potencia(T1, 2) + 107 * eta2 - 162 * T1 * eta2) * Potencia(x, 6) +
                           t1 / (40320 * Potencia(N1, 8)) *
                               (1385 + 3633 * T1 + 4095 * Potencia(T1, 2) + 1575 * Potencia(T1, 3)) * Potencia(x, 8);

    resultado.LongitudRad = lambda0 + x / (c1 * N1) -
                            (1 + 2 * T1 + eta2) / (6 * Potencia(N1, 3) * c1) * Potencia(x, 3) +
                            (5 + 28 * T1 + 24 * Potencia(T1, 2) + 6 * eta2 + 8 * T1 * eta2) /
                                (120 * Potencia(N1, 5) * c1) * Potencia(x, 5) -
                            (61 + 662 * T1 + 1320 * Potencia(T1, 2) + 720 * Potencia(T1, 3)) /
                                (5040 * Potencia(N1, 7) * c1) * Potencia(x, 7);
}

double HusoDeLongitud(double longitud) { return std::floor((longitud + 180) / 6) + 1; }

double MeridianoCentral(double huso) { return (6 * huso - 183) / 180 * Pi; }

ProyeccionUTM ProyectarUTM(double latitud, double longitud) {
    ProyeccionUTM p{};
    p.Huso = HusoDeLongitud(longitud);
    const double fi = latitud / 180 * Pi;
    const double lambda = longitud / 180 * Pi;
    GeograficasAUTM(fi, lambda, MeridianoCentral(p.Huso), p.Punto);
    p.Punto.X = EscalaCentral * p.Punto.X + FalsoEste;
    p.Punto.Y = EscalaCentral * p.Punto.Y;
    if (p.Punto.Y < 0) p.Punto.Y += FalsoNorteSur;
    return p;
}

double HusoEscrito(double Z) { return std::floor(std::fabs(Z)); }

CoordenadasGrados GradosDesdeUTM(double Z, double X, double Y, bool hemisferioSur) {
    const double lambda0 = MeridianoCentral(HusoEscrito(Z));
    const double x = (X - FalsoEste) / EscalaCentral;
    const double y = hemisferioSur ? (Y - FalsoNorteSur) / EscalaCentral : Y / EscalaCentral;
    PuntoGeografico g{};
    UTMAGeograficas(x, y, lambda0, g);
    CoordenadasGrados r{GradosSieteDecimales(g.LatitudRad), GradosSieteDecimales(g.LongitudRad)};
    // Cerca de ±180° la serie da longitudes de la otra vuelta: se devuelven a [-180, 180) por vueltas enteras.
    if (r.Longitud >= 180)
        r.Longitud -= 360;
    else if (r.Longitud < -180)
        r.Longitud += 360;
    return r;
}
