// Superficie de dibujo sobre QPainter. Privado de la capa.
#pragma once
#include "SoloAdaptadores.h"
#include "Superficie.h"
#include <functional>

class QImage;
class QPainter;
class QPaintEvent;
class QWidget;

// Dibuja sin suavizado con el pintor abierto de un widget o, sobre una imagen (la de un mapa de bits),
// con un pintor que se abre en cada operación.
class SuperficieQt : public Superficie {
public:
    SuperficieQt(QPainter& p, const TRect& limites) : pintor_(&p), limites_(limites) {}
    explicit SuperficieQt(QImage& imagen) : imagen_(&imagen) {}
    TRect Limites() const override;
    void RellenarRect(const TRect& r, TColor color) override;
    void Linea(TPoint a, TPoint b, const Trazo& t) override;
    void Elipse(const TRect& r, const Trazo& t, const Relleno& f) override;
    void Rectangulo(const TRect& r, const Trazo& t, const Relleno& f) override;
    void Poligono(const std::vector<TPoint>& puntos, const Trazo& t, const Relleno& f) override;
    void Texto(int x, int y, const UnicodeString& s, const TFont& fuente, const Relleno& fondo,
               const TRect* recorte) override;
    int AnchoTexto(const UnicodeString& s, const TFont& fuente) const override;
    int AltoTexto(const TFont& fuente) const override;
    TColor Pixel(int x, int y) const override;
    void PintarControl(const TControl& c, int x, int y) override;

private:
    class Pintor;
    QPainter* pintor_ = nullptr;
    QImage* imagen_ = nullptr;
    TRect limites_;
};

// Imagen de un mapa de bits.
QImage& ImagenDe(TBitmap& b);

// Entrada de pintura: el lienzo, preparado con la fuente y el color del control, dibuja en el widget sólo
// mientras corre 'pintar'; una excepción suya se presenta cuando la pintura ya terminó.
void PintarConLienzo(QWidget* w, const QPaintEvent* e, const TControl* c, TCanvas* lienzo,
                     const std::function<void()>& pintar);
// Lo mismo con un pintor ya abierto, recortado a 'zona'.
void PintarConLienzo(QPainter& p, const TRect& zona, const TControl* c, TCanvas* lienzo,
                     const std::function<void()>& pintar);
