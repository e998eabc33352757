#include "CodigoColores.h"
#include "Numeros.h"
#include <cmath>

namespace {

// Plata, oro, y de negro a blanco las cifras 0 a 9.
const TColor kColoresBanda[12] = {
    RGB(0xC0, 0xC0, 0xC0), RGB(0xFF, 0xD7, 0x00), RGB(0x00, 0x00, 0x00), RGB(0x80, 0x00, 0x00),
    RGB(0xFF, 0x00, 0x00), RGB(0xFF, 0x80, 0x00), RGB(0xFF, 0xFF, 0x00), RGB(0x00, 0x80, 0x00),
    RGB(0x00, 0x00, 0xFF), RGB(0xFF, 0x80, 0xFF), RGB(0x80, 0x80, 0x80), RGB(0xFF, 0xFF, 0xFF),
};

// Índice de kColoresBanda de cada tolerancia (20, 10, 5, 2, 1, 0,5, 0,25, 0,1, 0,05 %); las dos primeras son fijas.
constexpr int kSinBanda = -1, kNegro = -2;
constexpr int kBandaTolerancia[10] = {kSinBanda, kNegro, 0, 1, 4, 3, 7, 8, 9, 10};

int Cifra(const UnicodeString& s, int posicion) { return s.at(posicion).digitValue(); }

// Potencia de diez exacta hasta donde el double lo permite (las negativas, como división).
double Escalar(double n, int e) { return e >= 0 ? n * std::pow(10.0, e) : n / std::pow(10.0, -e); }

}  // namespace

Bandas BandasDeValor(double v, bool cuatroBandas) {
    // Con cinco bandas, de 0,1 a 1 no cabe una tercera cifra (haría falta 10^-3): van dos, como con cuatro.
    const bool dosCifras = cuatroBandas || (v >= 0.1 && v < 1);
    // s = "d.ddE±xx" o "d.dE±xx": cifras significativas y exponente decimal.
    const UnicodeString s = dosCifras ? Sprintf("%2.1E", v) : Sprintf("%2.2E", v);
    const int x = StrToIntDef(s.mid(s.indexOf(QLatin1Char('E')) + 1), 0);
    const int d1 = Cifra(s, 0), d2 = Cifra(s, 2);
    if (x == -2) return {0, 0, d1, -2};
    if (dosCifras) return {0, d1, d2, x - 1};
    const int d3 = Cifra(s, 3);
    // 47 va como 0, 4, 7 × 10^0 y no como 4, 7, 0 × 10^-1.
    if (v <= 99 && d3 == 0) return {0, d1, d2, x - 1};
    return {d1, d2, d3, x - 2};
}

double ValorDeBandas(const Bandas& b) { return Escalar(b.Centena * 100 + b.Decena * 10 + b.Unidad, b.Exponente); }

double MaximoBandas(bool cuatroBandas) { return cuatroBandas ? 99e9 : 999e9; }

UnicodeString CodigoDeLetras(double v) {
    struct Prefijo {
        double desde;
        int potencia;
        char letra;
    };
    static const Prefijo kPrefijos[] = {{9, 9, 'G'}, {6, 6, 'M'}, {3, 3, 'K'}};
    const double l = std::log10(v);
    Prefijo p{0, 0, 'R'};
    for (const Prefijo& q : kPrefijos)
        if (l >= q.desde) {
            p = q;
            break;
        }
    double entero = 0;
    const double fraccion = std::modf(v / std::pow(10.0, p.potencia), &entero);
    const double centesimas = std::floor(fraccion * 100 + 0.5);
    UnicodeString letra(QLatin1Char(p.letra));
    UnicodeString decimales = centesimas == 0 ? UnicodeString() : FloatToStr(centesimas);
    if (centesimas != 0 && centesimas < 10) letra += QLatin1Char('0');
    if (centesimas != 0 && decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);
    return FloatToStr(entero) + letra + decimales;
}

TColor ColorBanda(int indice) { return kColoresBanda[indice]; }

TColor ColorTolerancia(int indice) {
    switch (const int banda = kBandaTolerancia[indice]) {
    case kSinBanda: return RGB(0x80, 0xFF, 0xFF);
    case kNegro: return RGB(0, 0, 0);
    default: return kColoresBanda[banda];
    }
}
