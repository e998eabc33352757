// Proyección UTM sobre el elipsoide WGS 84: las series directa e inversa de Mercator transversa y las
// cuentas que las rodean (huso, meridiano central, escala, falsos este y norte, redondeos).
#pragma once

// Este y norte en metros.
struct PuntoUTM {
    double X;
    double Y;
};

// Latitud y longitud en radianes, en precisión extendida.
struct PuntoGeografico {
    long double LatitudRad;
    long double LongitudRad;
};

namespace utm {
// El π de quince cifras con que trabaja toda la ventana (no el double más cercano a π).
constexpr double Pi = 3.14159265358979;
constexpr double CuadradoSemiejeMayor = 40680631590769.0;  // a², a = 6378137 m
constexpr double SemiejeMenor = 6356752.314;               // b
constexpr double SegundaExcentricidad2 = 0.006739496819936062;
constexpr double FactorArco = 6367449.14570093;  // A
constexpr double EscalaCentral = 0.9996;         // k0
constexpr double FalsoEste = 500000.0;
constexpr double FalsoNorteSur = 10000000.0;
}  // namespace utm

// Serie directa: φ, λ y λ0 en radianes; escribe el este (desde el meridiano central) y el norte (desde el
// ecuador) a escala unidad.
void GeograficasAUTM(double fi, double lambda, double lambda0, PuntoUTM& resultado);
// Serie inversa: x e y a escala unidad (y negativa al sur del ecuador), λ0 en radianes.
void UTMAGeograficas(double x, double y, double lambda0, PuntoGeografico& resultado);

// Huso de una longitud en grados, sin recortar a 1..60.
double HusoDeLongitud(double longitud);
// Huso escrito por la persona: la parte entera de su valor absoluto (sin comprobar 1..60).
double HusoEscrito(double Z);
// Meridiano central de un huso, en radianes.
double MeridianoCentral(double huso);

// Lo que se muestra de un punto: huso y coordenadas UTM en metros (sin redondear).
struct ProyeccionUTM {
    double Huso;
    PuntoUTM Punto;
};
ProyeccionUTM ProyectarUTM(double latitud, double longitud);

// Grados decimales con siete decimales; la longitud se lleva a [-180, 180) sumando o restando 360.
struct CoordenadasGrados {
    double Latitud;
    double Longitud;
};
// Z, X e Y tal como se teclearon (el huso es floor(|Z|)), con el hemisferio elegido.
CoordenadasGrados GradosDesdeUTM(double Z, double X, double Y, bool hemisferioSur);
