#include "CirculoTrigonometrico.h"
#include "Graphics.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double kDosPi = 6.283185307179586, kPiMedios = 1.5707963267948966, kPi = 3.141592653589793,
                 kTresPiMedios = 4.71238898038469;
constexpr int kLargoRayo = 100;
constexpr double kTope = 100000;

// Longitud en píxeles: recortada a ±100000 (infinitos incluidos) y truncada hacia cero.
int Pixeles(double v) { return int(std::clamp(v, -kTope, kTope)); }

struct Estilo {
    TColor color;
    int ancho;
};
const Estilo kEstilos[CuentaFuncionesTrig] = {
    {RGB(255, 0, 0), 1},   {RGB(0, 205, 0), 1},   {RGB(0, 0, 255), 1},     {RGB(0, 150, 0), 1},   {RGB(128, 0, 0), 2},
    {RGB(0, 255, 255), 2}, {RGB(255, 255, 0), 2}, {RGB(255, 130, 171), 2}, {RGB(255, 0, 255), 1}, {RGB(0, 255, 0), 1},
};

}  // namespace

int RadioDeZoom(int radioBase, int posicion) { return (radioBase - 10) * posicion / 50 + 10; }

CirculoCalculado CalcularCirculo(double a, int cx, int cy, int r) {
    CirculoCalculado k{};
    if (a >= kDosPi || a <= -kDosPi) a = std::fmod(a, kDosPi);
    k.Angulo = a;
    int q = 3;
    if (a >= 0 && a < kPiMedios)
        q = 0;
    else if (a >= kPiMedios && a < kPi)
        q = 1;
    else if (a >= kPi && a < kTresPiMedios)
        q = 2;
    k.Cuadrante = q;

    const double s = std::sin(a), c = std::cos(a);
    const double t = std::fmod(a, kPiMedios) == 0 ? 0.0 : std::tan(a);
    const double cot = t == 0 ? 0.0 : 1 / t, sec = c == 0 ? 0.0 : 1 / c, csc = s == 0 ? 0.0 : 1 / s;
    const double sC = (q == 0 || q == 3) ? 1 : -1, sS = (q == 0 || q == 1) ? 1 : -1;
    double* v = k.Valor;
    v[Seno] = s;
    v[Coseno] = c;
    v[Tangente] = t;
    v[Cotangente] = cot;
    v[Secante] = sec;
    v[Cosecante] = csc;
    v[SecanteExterna] = std::fabs(sec) - 1;
    v[CosecanteExterna] = std::fabs(csc) - 1;
    v[SenoVerso] = sC - c;
    v[CosenoVerso] = sS - s;

    k.Ys = Pixeles(s * r);
    k.Xc = Pixeles(c * r);
    k.Yt = Pixeles(t * r);
    k.Xk = Pixeles(cot * r);
    k.Xv = Pixeles(r * (sC - c));

    const TPoint O{cx, cy}, P{cx + k.Xc, cy - k.Ys};
    const TPoint T = (q == 0 || q == 3) ? TPoint{cx + r, cy - k.Yt} : TPoint{cx - r, cy + k.Yt};
    const TPoint K = (q == 0 || q == 1) ? TPoint{cx + k.Xk, cy - r} : TPoint{cx - k.Xk, cy + r};
    k.FinRayo = TPoint{Pixeles(cx + double(kLargoRayo) * r * c), Pixeles(cy - double(kLargoRayo) * r * s)};

    const auto segmento = [&k](FuncionTrig f, bool condicion, TPoint desde, TPoint hasta) {
        k.Condicion[f] = condicion;
        k.Desde[f] = desde;
        k.Hasta[f] = hasta;
    };
    segmento(Seno, true, P, TPoint{P.X, cy});
    segmento(Coseno, true, P, TPoint{cx, P.Y});
    segmento(Tangente, c != 0 && a != kPiMedios && a != kTresPiMedios, TPoint{T.X, cy}, T);
    segmento(Cotangente, k.Ys != 0, TPoint{cx, K.Y}, K);
    segmento(Secante, k.Xc != 0, O, T);
    segmento(Cosecante, k.Ys != 0, O, K);
    segmento(SecanteExterna, k.Xc != 0, P, T);
    segmento(CosecanteExterna, k.Ys != 0, P, K);
    segmento(SenoVerso, true, P, (q == 0 || q == 3) ? TPoint{P.X + k.Xv, P.Y} : TPoint{cx - r, P.Y});
    segmento(CosenoVerso, true, P, (q == 0 || q == 1) ? TPoint{P.X, cy - r} : TPoint{P.X, cy + r});
    return k;
}

namespace {

void Trazo(TCanvas* lienzo, TPen& lapiz, TColor color, int ancho, TPenStyle estilo) {
    lapiz.SetColor(color);
    lapiz.SetWidth(ancho);
    lapiz.SetStyle(estilo);
    lienzo->Pen()->Assign(lapiz);
}

}  // namespace

void DibujarFondoCirculo(TImage* imagen, TPen& lapiz, int cx, int cy, int r, const CirculoCalculado& k) {
    TCanvas* lienzo = imagen->Canvas();
    const int W = imagen->Width(), H = imagen->Height();

    // Todo en blanco: el trazo ancho cubre la primera fila y columna; el rectángulo, el resto.
    Trazo(lienzo, lapiz, RGB(255, 255, 255), 5, psSolid);
    lienzo->MoveTo(0, H);
    lienzo->LineTo(0, 0);
    lienzo->LineTo(W, 0);
    lienzo->FillRect(imagen->BoundsRect());

    Trazo(lienzo, lapiz, RGB(40, 0, 40), 2, psSolid);
    lienzo->Ellipse(cx - r, cy - r, cx + r, cy + r);
    Trazo(lienzo, lapiz, RGB(30, 30, 30), 1, psDashDotDot);
    lienzo->MoveTo(cx, 0);
    lienzo->LineTo(cx, H);
    lienzo->MoveTo(0, cy);
    lienzo->LineTo(W, cy);

    Trazo(lienzo, lapiz, RGB(180, 180, 180), 1, psSolid);
    lienzo->MoveTo(cx, cy);
    lienzo->LineTo(k.FinRayo.X, k.FinRayo.Y);
}

void DibujarSegmento(TImage* imagen, TPen& lapiz, const CirculoCalculado& k, FuncionTrig f) {
    TCanvas* lienzo = imagen->Canvas();
    Trazo(lienzo, lapiz, kEstilos[f].color, kEstilos[f].ancho, psSolid);
    lienzo->MoveTo(k.Desde[f].X, k.Desde[f].Y);
    lienzo->LineTo(k.Hasta[f].X, k.Hasta[f].Y);
}
