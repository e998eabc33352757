#include "qt/SuperficieQt.h"
#include "Controls.h"
#include "qt/Puente.h"
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <QPolygon>
#include <cstdlib>
#include <optional>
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

}  // namespace

// El pintor de una operación: el abierto del widget o uno nuevo sobre la imagen.
class SuperficieQt::Pintor {
public:
    explicit Pintor(SuperficieQt& s) {
        if (s.pintor_) {
            p_ = s.pintor_;
        } else if (!s.imagen_->isNull()) {
            propio_.emplace(s.imagen_);
            p_ = &*propio_;
        }
        if (p_) p_->setRenderHint(QPainter::Antialiasing, false);
    }
    explicit operator bool() const { return p_ != nullptr; }
    QPainter* operator->() const { return p_; }
    QPainter& operator*() const { return *p_; }

private:
    std::optional<QPainter> propio_;
    QPainter* p_ = nullptr;
};

TRect SuperficieQt::Limites() const { return imagen_ ? TRect{0, 0, imagen_->width(), imagen_->height()} : limites_; }

void SuperficieQt::RellenarRect(const TRect& r, TColor color) {
    Pintor p(*this);
    if (!p || r.Right <= r.Left || r.Bottom <= r.Top) return;
    p->fillRect(RectQt(r), AColorQt(color));
}

void SuperficieQt::Linea(TPoint a, TPoint b, const Trazo& t) {
    Pintor p(*this);
    if (!p || t.estilo == psClear) return;
    if (t.ancho > 1) {
        // Un lápiz ancho traza siempre continuo.
        p->setPen(LapizQt(t));
        p->drawLine(a.X, a.Y, b.X, b.Y);
        return;
    }
    QPolygon tinta, huecos;
    Rasterizar(a, b, Patron(t.estilo), RectQt(Limites()), tinta, huecos);
    p->setPen(QPen(AColorQt(t.color), 1));
    p->drawPoints(tinta);
    if (t.fondo != clNone && !huecos.isEmpty()) {
        p->setPen(QPen(AColorQt(t.fondo), 1));
        p->drawPoints(huecos);
    }
}

void SuperficieQt::Elipse(const TRect& r, const Trazo& t, const Relleno& f) {
    Pintor p(*this);
    if (!p) return;
    p->setPen(LapizQt(t));
    p->setBrush(BrochaQt(f));
    // Con borde, el rectángulo de Qt cubre un píxel más a la derecha y abajo.
    const int menos = t.estilo == psClear ? 0 : 1;
    p->drawEllipse(QRect(r.Left, r.Top, r.Right - r.Left - menos, r.Bottom - r.Top - menos));
}

void SuperficieQt::Rectangulo(const TRect& r, const Trazo& t, const Relleno& f) {
    Pintor p(*this);
    if (!p || r.Right <= r.Left || r.Bottom <= r.Top) return;
    if (f.color != clNone) p->fillRect(RectQt(r), AColorQt(f.color));
    if (t.estilo == psClear) return;
    p->setPen(LapizQt(t));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1));
}

void SuperficieQt::Poligono(const std::vector<TPoint>& puntos, const Trazo& t, const Relleno& f) {
    Pintor p(*this);
    if (!p) return;
    QPolygon poli;
    for (const TPoint& q : puntos) poli << QPoint(q.X, q.Y);
    p->setPen(LapizQt(t));
    p->setBrush(BrochaQt(f));
    p->drawPolygon(poli, Qt::OddEvenFill);
}

void SuperficieQt::Texto(int x, int y, const UnicodeString& s, const TFont& fuente, const Relleno& fondo,
                         const TRect* recorte) {
    Pintor p(*this);
    if (!p) return;
    const QFont f = fuente.AFuenteQt();
    const QFontMetrics m(f);
    p->save();
    if (recorte) p->setClipRect(RectQt(*recorte), Qt::IntersectClip);
    if (fondo.color != clNone) p->fillRect(QRect(x, y, m.horizontalAdvance(s), m.height()), AColorQt(fondo.color));
    p->setFont(f);
    p->setPen(AColorQt(fuente.Color()));
    p->drawText(x, y + m.ascent(), s);
    p->restore();
}

int SuperficieQt::AnchoTexto(const UnicodeString& s, const TFont& fuente) const {
    return QFontMetrics(fuente.AFuenteQt()).horizontalAdvance(s);
}

int SuperficieQt::AltoTexto(const TFont& fuente) const { return QFontMetrics(fuente.AFuenteQt()).height(); }

TColor SuperficieQt::Pixel(int x, int y) const {
    if (!imagen_ || !imagen_->valid(x, y)) return clNone;
    const QRgb c = imagen_->pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void SuperficieQt::PintarControl(const TControl& c, int x, int y) {
    Pintor p(*this);
    QWidget* w = WidgetQt(&c);
    if (!p || !w) return;
    w->render(&*p, QPoint(x, y));
}

Superficie* CrearSuperficieImagen(QImage& imagen) { return new SuperficieQt(imagen); }

// ---- Entrada de pintura ----

void PintarConLienzo(QPainter& p, const TRect& zona, const TControl* c, TCanvas* lienzo,
                     const std::function<void()>& pintar) {
    std::exception_ptr error;
    p.save();
    p.setClipRect(QRect(zona.Left, zona.Top, zona.Width(), zona.Height()), Qt::IntersectClip);
    SuperficieQt s(p, zona);
    lienzo->Font()->Assign(*c->Font());
    lienzo->Brush()->SetColor(c->Color());
    lienzo->Brush()->SetStyle(bsSolid);
    lienzo->FijarSuperficie(&s);
    try {
        pintar();
    } catch (...) {
        error = std::current_exception();
    }
    lienzo->FijarSuperficie(nullptr);
    p.restore();
    // Una caja en medio de la pintura la repetiría: se presenta después.
    if (error) QTimer::singleShot(0, [error] { Despachar([&] { std::rethrow_exception(error); }); });
}

void PintarConLienzo(QWidget* w, const QPaintEvent* e, const TControl* c, TCanvas* lienzo,
                     const std::function<void()>& pintar) {
    QPainter p(w);
    const QRect z = e->rect();
    PintarConLienzo(p, TRect{z.left(), z.top(), z.right() + 1, z.bottom() + 1}, c, lienzo, pintar);
}
