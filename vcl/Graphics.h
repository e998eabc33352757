// Colores, fuentes e imágenes (unidad Graphics).
#pragma once
#include "Classes.h"
#include <QColor>
#include <QFont>
#include <QImage>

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

// Imagen de un control: se lee de archivo (JPEG con libjpeg, PNG con libpng, BMP e ICO con Qt).
class TPicture : public TObject {
public:
    QImage Imagen;
    int Width() const { return Imagen.width(); }
    int Height() const { return Imagen.height(); }
    bool Vacia() const { return Imagen.isNull(); }
    void LoadFromFile(const UnicodeString& ruta);
    // Guarda según la extensión (.png con libpng; .bmp con Qt).
    void SaveToFile(const UnicodeString& ruta) const;
    std::function<void()> OnChange;
};
using TBitmap = TPicture;

// Decodificadores propios.
QImage LeerJpeg(const QByteArray& datos);
QImage LeerPng(const QByteArray& datos);
QByteArray EscribirPng(const QImage& imagen);
// Instala las sustituciones de familias (Arial, Segoe UI, Tahoma... a familias presentes en Debian).
void InstalarSustitucionesDeFuentes();
