#include "qt/SuperficieQt.h"
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>
#include <vector>

namespace {

QRect RectQt(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// Patrones de los trazos discontinuos, en píxeles: trazo, hueco, trazo, hueco...
std::vector<int> Patron(TPenStyle e) {
    switch (e) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// Lápiz ancho: sólido, de extremos y uniones redondos.
QPen LapizQt(const Trazo& t) {
    if (t.estilo == psClear) return QPen(Qt::NoPen);
    QPen pen(AColorQt(t.color));
    pen.setWidth(qMax(1, t.ancho));
    pen.setCapStyle(t.ancho <= 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(t.ancho <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
    return pen;
}

// Píxeles de una línea de un píxel de a a b, sin b, repartidos entre trazo y huecos según el patrón.
// Sólo se guardan los que caen dentro de 'limites'.
void Rasterizar(TPoint a, TPoint b, const std::vector<int>& patron, const QRect& limites, QPolygon& tinta,
                QPolygon& huecos) {
    int x = a.X, y = a.Y;
    const int dx = std::abs(b.X - x), sx = x < b.X ? 1 : -1;
    const int dy = -std::abs(b.Y - y), sy = y < b.Y ? 1 : -1;
    int err = dx + dy;
    size_t tramo = 0;
    int enTramo = 0;
    while (x != b.X || y != b.Y) {
        const bool trazo = patron.empty() || tramo % 2 == 0;
        if (limites.contains(x, y)) (trazo ? tinta : huecos) << QPoint(x, y);
        if (!patron.empty() && ++enTramo == patron[tramo]) {
            enTramo = 0;
            tramo = (tramo + 1) % patron.size();
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

QBrush BrochaQt(const Relleno& f) { return f.color == clNone ? QBrush(Qt::NoBrush) : QBrush(AColorQt(f.color)); }

TColor LeerPixel(const QImage& im, int x, int y) {
    if (!im.valid(x, y)) return clNone;
    const QRgb c = im.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

int Ancho(const UnicodeString& s, const TFont& fuente) { return QFontMetrics(fuente.AFuenteQt()).horizontalAdvance(s); }
int Alto(const TFont& fuente) { return QFontMetrics(fuente.AFuenteQt()).height(); }

}  // namespace

SuperficiePintor::SuperficiePintor(QPainter& p, const TRect& limites, const QImage* lectura)
    : p_(p), limites_(limites), lectura_(lectura) {
    p_.setRenderHint(QPainter::Antialiasing, false);
}

void SuperficiePintor::RellenarRect(const TRect& r, TColor color) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    p_.fillRect(RectQt(r), AColorQt(color));
}

void SuperficiePintor::Linea(TPoint a, TPoint b, const Trazo& t) {
    if (t.estilo == psClear) return;
    if (t.ancho > 1) {
        // Un lápiz ancho traza siempre continuo.
        p_.setPen(LapizQt(t));
        p_.drawLine(a.X, a.Y, b.X, b.Y);
        return;
    }
    QPolygon tinta, huecos;
    Rasterizar(a, b, Patron(t.estilo), RectQt(limites_), tinta, huecos);
    p_.setPen(QPen(AColorQt(t.color), 1));
    p_.drawPoints(tinta);
    if (t.fondo != clNone && !huecos.isEmpty()) {
        p_.setPen(QPen(AColorQt(t.fondo), 1));
        p_.drawPoints(huecos);
    }
}

void SuperficiePintor::Elipse(const TRect& r, const Trazo& t, const Relleno& f) {
    p_.setPen(LapizQt(t));
    p_.setBrush(BrochaQt(f));
    // Con borde, el rectángulo de Qt cubre un píxel más a la derecha y abajo.
    const int menos = t.estilo == psClear ? 0 : 1;
    p_.drawEllipse(QRect(r.Left, r.Top, r.Right - r.Left - menos, r.Bottom - r.Top - menos));
}

void SuperficiePintor::Rectangulo(const TRect& r, const Trazo& t, const Relleno& f) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    if (f.color != clNone) p_.fillRect(RectQt(r), AColorQt(f.color));
    if (t.estilo == psClear) return;
    p_.setPen(LapizQt(t));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1));
}

void SuperficiePintor::Poligono(const std::vector<TPoint>& puntos, const Trazo& t, const Relleno& f) {
    QPolygon poli;
    for (const TPoint& q : puntos) poli << QPoint(q.X, q.Y);
    p_.setPen(LapizQt(t));
    p_.setBrush(BrochaQt(f));
    p_.drawPolygon(poli, Qt::OddEvenFill);
}

void SuperficiePintor::Texto(int x, int y, const UnicodeString& s, const TFont& fuente, const Relleno& fondo,
                             const TRect* recorte) {
    const QFont f = fuente.AFuenteQt();
    const QFontMetrics m(f);
    p_.save();
    if (recorte) p_.setClipRect(RectQt(*recorte), Qt::IntersectClip);
    if (fondo.color != clNone) p_.fillRect(QRect(x, y, m.horizontalAdvance(s), m.height()), AColorQt(fondo.color));
    p_.setFont(f);
    p_.setPen(AColorQt(fuente.Color()));
    p_.drawText(x, y + m.ascent(), s);
    p_.restore();
}

int SuperficiePintor::AnchoTexto(const UnicodeString& s, const TFont& fuente) const { return Ancho(s, fuente); }
int SuperficiePintor::AltoTexto(const TFont& fuente) const { return Alto(fuente); }
TColor SuperficiePintor::Pixel(int x, int y) const { return lectura_ ? LeerPixel(*lectura_, x, y) : clNone; }

// ---- SuperficieImagen ----

template <class F>
void SuperficieImagen::Con(F&& f) {
    if (imagen_.isNull()) return;
    QPainter p(&imagen_);
    SuperficiePintor s(p, Limites(), &imagen_);
    f(s);
}

TRect SuperficieImagen::Limites() const { return TRect{0, 0, imagen_.width(), imagen_.height()}; }

void SuperficieImagen::RellenarRect(const TRect& r, TColor color) {
    Con([&](Superficie& s) { s.RellenarRect(r, color); });
}
void SuperficieImagen::Linea(TPoint a, TPoint b, const Trazo& t) {
    Con([&](Superficie& s) { s.Linea(a, b, t); });
}
void SuperficieImagen::Elipse(const TRect& r, const Trazo& t, const Relleno& f) {
    Con([&](Superficie& s) { s.Elipse(r, t, f); });
}
void SuperficieImagen::Rectangulo(const TRect& r, const Trazo& t, const Relleno& f) {
    Con([&](Superficie& s) { s.Rectangulo(r, t, f); });
}
void SuperficieImagen::Poligono(const std::vector<TPoint>& puntos, const Trazo& t, const Relleno& f) {
    Con([&](Superficie& s) { s.Poligono(puntos, t, f); });
}
void SuperficieImagen::Texto(int x, int y, const UnicodeString& s, const TFont& fuente, const Relleno& fondo,
                             const TRect* recorte) {
    Con([&](Superficie& d) { d.Texto(x, y, s, fuente, fondo, recorte); });
}
int SuperficieImagen::AnchoTexto(const UnicodeString& s, const TFont& fuente) const { return Ancho(s, fuente); }
int SuperficieImagen::AltoTexto(const TFont& fuente) const { return Alto(fuente); }
TColor SuperficieImagen::Pixel(int x, int y) const { return LeerPixel(imagen_, x, y); }
