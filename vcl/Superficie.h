// Superficie de dibujo: lo que un lienzo necesita del sistema de ventanas para pintar.
#pragma once
#include "Graphics.h"
#include <vector>

class QImage;
class TControl;

// Trazo de un lápiz ya resuelto (colores del sistema a RGB en la implementación).
struct Trazo {
    TColor color = clBlack;
    int ancho = 1;
    TPenStyle estilo = psSolid;
    // Color de los huecos de un trazo discontinuo (clNone: transparentes).
    TColor fondo = clNone;
};

// Relleno de una brocha; clNone: sin relleno.
struct Relleno {
    TColor color = clNone;
};

class Superficie {
public:
    virtual ~Superficie() = default;
    virtual TRect Limites() const = 0;
    virtual void RellenarRect(const TRect& r, TColor color) = 0;
    // De a hasta b sin el punto b.
    virtual void Linea(TPoint a, TPoint b, const Trazo& t) = 0;
    // Elipse inscrita en r (sin su borde derecho ni inferior).
    virtual void Elipse(const TRect& r, const Trazo& t, const Relleno& f) = 0;
    virtual void Rectangulo(const TRect& r, const Trazo& t, const Relleno& f) = 0;
    virtual void Poligono(const std::vector<TPoint>& puntos, const Trazo& t, const Relleno& f) = 0;
    // Texto con la esquina superior izquierda de su celda en (x, y); 'recorte' nulo: sin recorte.
    virtual void Texto(int x, int y, const UnicodeString& s, const TFont& fuente, const Relleno& fondo,
                       const TRect* recorte) = 0;
    virtual int AnchoTexto(const UnicodeString& s, const TFont& fuente) const = 0;
    virtual int AltoTexto(const TFont& fuente) const = 0;
    virtual TColor Pixel(int x, int y) const = 0;
    // Pinta un control entero con su esquina en (x, y).
    virtual void PintarControl(const TControl& c, int x, int y) = 0;
};

// Superficie que dibuja sobre una imagen (la de un mapa de bits). La crea vcl/qt; es de quien la pide.
Superficie* CrearSuperficieImagen(QImage& imagen);
