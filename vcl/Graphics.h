// Colores, fuentes e imágenes (unidad Graphics).
#pragma once
#include "Classes.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <initializer_list>

using TColor = int;  // rojo + 256 verde + 65536 azul; los colores del sistema llevan el bit alto

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                 clMedGray = 0xA4A0A0;
constexpr TColor clSistema = int(0x80000000u);
constexpr TColor clScrollBar = clSistema | 0, clBackground = clSistema | 1, clActiveCaption = clSistema | 2,
                 clInactiveCaption = clSistema | 3, clMenu = clSistema | 4, clWindow = clSistema | 5,
                 clWindowFrame = clSistema | 6, clMenuText = clSistema | 7, clWindowText = clSistema | 8,
                 clCaptionText = clSistema | 9, clActiveBorder = clSistema | 10, clInactiveBorder = clSistema | 11,
                 clAppWorkSpace = clSistema | 12, clHighlight = clSistema | 13, clHighlightText = clSistema | 14,
                 clBtnFace = clSistema | 15, clBtnShadow = clSistema | 16, clGrayText = clSistema | 17,
                 clBtnText = clSistema | 18, clInactiveCaptionText = clSistema | 19, clBtnHighlight = clSistema | 20,
                 cl3DDkShadow = clSistema | 21, cl3DLight = clSistema | 22, clInfoText = clSistema | 23,
                 clInfoBk = clSistema | 24, clHotLight = clSistema | 26, clGradientActiveCaption = clSistema | 27,
                 clGradientInactiveCaption = clSistema | 28, clMenuHighlight = clSistema | 29,
                 clMenuBar = clSistema | 30;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

inline TColor RGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }
// Valor RGB fijo de cualquier color (los del sistema, a valores fijos).
TColor ColorToRGB(TColor c);
QColor AColorQt(TColor c);
// Nombre de color de la biblioteca (clNavy...) a TColor; false si no lo conoce.
bool IdentAColor(const QString& nombre, TColor& c);

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFont : public TObject {
public:
    TFont();
    UnicodeString Name() const { return nombre_; }
    void SetName(const UnicodeString& n) {
        nombre_ = n;
        Cambio();
    }
    int Height() const { return altura_; }  // negativa: píxeles de la letra
    void SetHeight(int h) {
        altura_ = h;
        Cambio();
    }
    int Size() const;
    void SetSize(int puntos);
    TColor Color() const { return color_; }
    void SetColor(TColor c) {
        color_ = c;
        Cambio();
    }
    unsigned Style() const { return estilo_; }
    void SetStyle(unsigned s) {
        estilo_ = s;
        Cambio();
    }
    void Assign(const TFont& o);
    QFont AFuenteQt() const;
    std::function<void()> OnChange;

private:
    void Cambio() {
        if (OnChange) OnChange();
    }
    UnicodeString nombre_ = QStringLiteral("Tahoma");
    int altura_ = -11;
    TColor color_ = clWindowText;
    unsigned estilo_ = 0;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

// Lápiz de un lienzo: color, ancho y estilo de trazo.
class TPen : public TObject {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    int Width() const { return width_; }
    void SetWidth(int w) { width_ = w < 1 ? 1 : w; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle s) { style_ = s; }
    void Assign(const TPen& o) {
        color_ = o.color_;
        width_ = o.width_;
        style_ = o.style_;
    }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

// Brocha de un lienzo: color y estilo del relleno.
class TBrush : public TObject {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle s) { style_ = s; }
    void Assign(const TBrush& o) {
        color_ = o.color_;
        style_ = o.style_;
    }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class Superficie;
class TControl;

// Lienzo: lápiz, brocha, fuente y posición actual sobre una superficie de dibujo. Las coordenadas son
// enteras; un rectángulo incluye su borde izquierdo y superior y excluye el derecho y el inferior.
// Sin superficie (fuera de la pintura de un control) dibujar lanza EInvalidOperation.
class TCanvas : public TObject {
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* Pen() const { return pen_; }
    TBrush* Brush() const { return brush_; }
    TFont* Font() const { return font_; }
    TPoint PenPos() const { return penPos_; }
    // Rectángulo donde se puede dibujar (toda la imagen o la zona que se está pintando).
    TRect ClipRect() const;

    void MoveTo(int x, int y) { penPos_ = TPoint{x, y}; }
    // Línea con el lápiz desde la posición actual hasta (x, y), sin ese último punto, que pasa a ser la actual.
    void LineTo(int x, int y);
    void FillRect(const TRect& r);
    // Borde de un píxel con el color de la brocha.
    void FrameRect(const TRect& r);
    // Borde con el lápiz y relleno con la brocha.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // Polígono cerrado por los puntos 0 a ultimo: relleno con la brocha y borde con el lápiz.
    void Polygon(const TPoint* puntos, int ultimo);
    void Polygon(std::initializer_list<TPoint> puntos) { Polygon(puntos.begin(), int(puntos.size()) - 1); }
    // Texto con la esquina superior izquierda en (x, y); con brocha sólida, sobre su color.
    void TextOut(int x, int y, const UnicodeString& texto);
    // Rellena r con la brocha (si es sólida) y escribe el texto en (x, y) recortado a r.
    void TextRect(const TRect& r, int x, int y, const UnicodeString& texto);
    // Una línea de texto alineada a la izquierda de r, centrada en vertical y recortada a r.
    void DrawText(const TRect& r, const UnicodeString& texto);
    int TextWidth(const UnicodeString& texto) const;
    int TextHeight(const UnicodeString& texto) const;
    // Color de un píxel (clNone fuera de la superficie o si no se puede leer).
    TColor Pixels(int x, int y) const;
    // Pinta un control entero con su esquina en (x, y) (TControl::PaintTo).
    void DibujarControl(const TControl& c, int x, int y);

    // Superficie sobre la que dibuja (la pone quien pinta; nullptr al terminar).
    void FijarSuperficie(Superficie* s) { superficie_ = s; }
    Superficie* SuperficieActual() const { return superficie_; }
    // Se llama tras cada dibujo (la imagen que lo contiene se repinta).
    std::function<void()> OnChange;

private:
    Superficie& Destino() const;
    void Cambio() {
        if (OnChange) OnChange();
    }
    TPen* pen_;
    TBrush* brush_;
    TFont* font_;
    TPoint penPos_;
    Superficie* superficie_ = nullptr;
};

// Mapa de bits de 24 bits con su lienzo.
class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    int Width() const;
    int Height() const;
    // El contenido nuevo es blanco.
    void SetSize(int w, int h);
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    TCanvas* Canvas() const { return canvas_; }
    // Archivo BMP de 24 bits, sea cual sea la extensión.
    void SaveToFile(const UnicodeString& ruta) const;
    static UnicodeString GraphicExtension() { return QStringLiteral("bmp"); }
    static UnicodeString GraphicFilter() { return QStringLiteral("Bitmaps (*.bmp)|*.bmp"); }

private:
    friend class TPicture;
    friend QImage& ImagenDe(TBitmap& b);
    // Mapa de bits que dibuja sobre una imagen ajena (la de un TPicture).
    TBitmap(QImage* ajena, std::function<void()> cambio);
    QImage* imagen_;
    bool propia_;
    TCanvas* canvas_;
    Superficie* superficie_;
};

// Extensión y filtro de archivo de una clase de imagen.
template <class T>
UnicodeString GraphicExtension() {
    return T::GraphicExtension();
}
template <class T>
UnicodeString GraphicFilter() {
    return T::GraphicFilter();
}

// Imagen de un control: se lee de archivo con los lectores propios (JPEG con libjpeg, PNG con libpng, BMP e ICO) y,
// si no la reconocen, con el lector general de Qt.
class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
    QImage Imagen;
    int Width() const { return Imagen.width(); }
    int Height() const { return Imagen.height(); }
    bool Vacia() const { return Imagen.isNull(); }
    void LoadFromFile(const UnicodeString& ruta);
    // Una imagen ya decodificada, como si se hubiera leído de archivo.
    void Asignar(const QImage& imagen);
    // Guarda según la extensión (.png con libpng; .bmp con Qt); una imagen que es un mapa de bits
    // (se dibujó por su lienzo) se guarda siempre como BMP de 24 bits.
    void SaveToFile(const UnicodeString& ruta) const;
    // La imagen como mapa de bits, para dibujar en ella; desde aquí es un mapa de bits.
    TBitmap* Bitmap();
    std::function<void()> OnChange;

private:
    TBitmap* bitmap_ = nullptr;
};

// Decodificadores propios.
QImage LeerJpeg(const QByteArray& datos);
QImage LeerPng(const QByteArray& datos);
// Devuelven una imagen nula si no reconocen los datos.
QImage LeerBmp(const QByteArray& datos);
QImage LeerIco(const QByteArray& datos);
// Con el lector propio de la extensión (jpg, jpeg, png, bmp, ico); imagen nula si no la hay o no reconoce los datos.
QImage LeerImagenPropia(const QByteArray& datos, const QString& extension);
QByteArray EscribirPng(const QImage& imagen);
// Instala las sustituciones de familias (Arial, Segoe UI, Tahoma, Comic Sans MS... a familias presentes en Debian).
void InstalarSustitucionesDeFuentes();
