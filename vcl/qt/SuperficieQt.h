// Superficies de dibujo sobre QPainter. Privado de la capa.
#pragma once
#include "Superficie.h"

class QImage;
class QPainter;

// Dibuja con un QPainter abierto; 'lectura', si no es nula, es la imagen donde pinta (para leer píxeles).
class SuperficiePintor : public Superficie {
public:
    SuperficiePintor(QPainter& p, const TRect& limites, const QImage* lectura = nullptr);
    TRect Limites() const override { return limites_; }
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

private:
    QPainter& p_;
    TRect limites_;
    const QImage* lectura_;
};

// Dibuja sobre una imagen (la de un mapa de bits), sin suavizado; abre el pintor en cada operación.
class SuperficieImagen : public Superficie {
public:
    explicit SuperficieImagen(QImage& imagen) : imagen_(imagen) {}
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

private:
    template <class F>
    void Con(F&& f);
    QImage& imagen_;
};

// Imagen de un mapa de bits.
QImage& ImagenDe(TBitmap& b);
