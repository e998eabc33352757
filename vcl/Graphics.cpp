/*
 * Converts color identifiers and system colors to RGB and Qt colors, converts font sizes between
 * points and pixel heights, installs font substitutions, and implements pictures, bitmaps and
 * canvases over QImage. A TPicture holds an image and creates a TBitmap on demand that wraps that
 * same image without owning it. The bitmap's canvas draws through a Superficie built over the
 * image, and a bitmap made by a picture forwards canvas changes to the picture's OnChange. Canvas
 * drawing and measuring go through Destino, so they throw when no surface is set. Images are read
 * with the project's own readers first, then with Qt, and written as BMP unless a PNG is allowed.
 */
#include "Graphics.h"
#include "Guardado.h"
#include "Sistema.h"
#include "Superficie.h"
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>

namespace {
// Pairs an identifier as written in a definition with its color, for IdentAColor.
struct ColorNombrado {
    const char* nombre;
    TColor color;
};
// Searched linearly by IdentAColor, first match wins, so each name should appear once.
const ColorNombrado kColores[] = {{"clBlack", clBlack},
                                  {"clMaroon", clMaroon},
                                  {"clGreen", clGreen},
                                  {"clOlive", clOlive},
                                  {"clNavy", clNavy},
                                  {"clPurple", clPurple},
                                  {"clTeal", clTeal},
                                  {"clGray", clGray},
                                  {"clSilver", clSilver},
                                  {"clRed", clRed},
                                  {"clLime", clLime},
                                  {"clYellow", clYellow},
                                  {"clBlue", clBlue},
                                  {"clFuchsia", clFuchsia},
                                  {"clAqua", clAqua},
                                  {"clWhite", clWhite},
                                  {"clMoneyGreen", clMoneyGreen},
                                  {"clSkyBlue", clSkyBlue},
                                  {"clCream", clCream},
                                  {"clMedGray", clMedGray},
                                  {"clScrollBar", clScrollBar},
                                  {"clBackground", clBackground},
                                  {"clActiveCaption", clActiveCaption},
                                  {"clInactiveCaption", clInactiveCaption},
                                  {"clMenu", clMenu},
                                  {"clWindow", clWindow},
                                  {"clWindowFrame", clWindowFrame},
                                  {"clMenuText", clMenuText},
                                  {"clWindowText", clWindowText},
                                  {"clCaptionText", clCaptionText},
                                  {"clActiveBorder", clActiveBorder},
                                  {"clInactiveBorder", clInactiveBorder},
                                  {"clAppWorkSpace", clAppWorkSpace},
                                  {"clHighlight", clHighlight},
                                  {"clHighlightText", clHighlightText},
                                  {"clBtnFace", clBtnFace},
                                  {"clBtnShadow", clBtnShadow},
                                  {"clGrayText", clGrayText},
                                  {"clBtnText", clBtnText},
                                  {"clInactiveCaptionText", clInactiveCaptionText},
                                  {"clBtnHighlight", clBtnHighlight},
                                  {"cl3DDkShadow", cl3DDkShadow},
                                  {"cl3DLight", cl3DLight},
                                  {"clInfoText", clInfoText},
                                  {"clInfoBk", clInfoBk},
                                  {"clHotLight", clHotLight},
                                  {"clGradientActiveCaption", clGradientActiveCaption},
                                  {"clGradientInactiveCaption", clGradientInactiveCaption},
                                  {"clMenuHighlight", clMenuHighlight},
                                  {"clMenuBar", clMenuBar},
                                  {"clNone", clNone},
                                  {"clDefault", clDefault}};

// Valores fijos de los colores del sistema (tema clásico).
const TColor kSistema[31] = {0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
                             0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
                             0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
                             0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};
}  // namespace

// clDefault and clNone both become white. A value carrying the clSistema bit uses its low byte as
// an index into kSistema, and indexes 31 to 255 give black. Any other value keeps only its low 24
// bits.
TColor ColorToRGB(TColor c) {
    if (c == clDefault || c == clNone) return clWhite;
    if (c & clSistema) {
        const int i = c & 0xFF;
        return (i >= 0 && i < 31) ? kSistema[i] : clBlack;
    }
    return c & 0xFFFFFF;
}

// The low byte is red and the third byte is blue, so 0x0000FF becomes QColor(255, 0, 0).
QColor AColorQt(TColor c) {
    const TColor v = ColorToRGB(c);
    return QColor(v & 255, (v >> 8) & 255, (v >> 16) & 255);
}

// Comparison ignores case, so "CLRED" finds clRed; on no match c is left untouched and false is
// returned.
bool IdentAColor(const QString& nombre, TColor& c) {
    for (const auto& k : kColores)
        if (nombre.compare(QLatin1String(k.nombre), Qt::CaseInsensitive) == 0) {
            c = k.color;
            return true;
        }
    return false;
}

TFont::TFont() = default;

// A negative height is pixels at 96 dpi, turned into points rounded to nearest: -16 gives (1152 +
// 48) / 96 = 12. A positive height is already in points.
int TFont::Size() const { return altura_ < 0 ? (-altura_ * 72 + 48) / 96 : altura_; }
void TFont::SetSize(int puntos) {
    // Stores points as a negative pixel height, rounded to nearest: 12 points gives -((1152 + 36)
    // / 72) = -16, which Size turns back into 12.
    altura_ = -((puntos * 96 + 36) / 72);
    Cambio();
}

// Copies all four attributes before notifying, so listeners see a single change.
void TFont::Assign(const TFont& o) {
    nombre_ = o.nombre_;
    altura_ = o.altura_;
    color_ = o.color_;
    estilo_ = o.estilo_;
    Cambio();
}

// Pixel size follows the sign rule of Size: a negative height is used as pixels, and a positive
// one is converted from points with a floor of 1, so 10 gives 13 px. fsBold is applied after the
// Semibold weight and so overrides it.
QFont TFont::AFuenteQt() const {
    QFont f(nombre_);
    if (nombre_.contains(QLatin1String("Semibold"), Qt::CaseInsensitive)) f.setWeight(QFont::DemiBold);
    f.setPixelSize(altura_ < 0 ? -altura_ : qMax(1, altura_ * 96 / 72));
    if (estilo_ & fsBold) f.setBold(true);
    // Estas familias de interfaz son más estrechas que Liberation Sans, la métrica de Arial que las sustituye.
    if (nombre_.startsWith(QLatin1String("Segoe UI"), Qt::CaseInsensitive) ||
        nombre_.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0 ||
        nombre_.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        f.setStretch(94);
    // Set unconditionally so a cleared style flag also clears the Qt attribute.
    f.setItalic(estilo_ & fsItalic);
    f.setUnderline(estilo_ & fsUnderline);
    f.setStrikeOut(estilo_ & fsStrikeOut);
    return f;
}

// Qt tries each family's substitutes in the listed order when the named family is not installed.
void InstalarSustitucionesDeFuentes() {
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const char* n :
         {"Arial", "Segoe UI", "Segoe UI Semibold", "MS Sans Serif", "Microsoft Sans Serif", "Verdana", "Calibri"})
        QFont::insertSubstitutions(QLatin1String(n), sans);
    // La sustituta de Tahoma debe dibujar las rayas combinadas (U+0305, U+033F) sobre las mayúsculas.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    // Serif families map to serif substitutes so text keeps its proportions.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    // Monospaced family maps to monospaced substitutes so column alignment is preserved.
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    // La página de personalizar pide Comic Sans MS. Sin ella, fontconfig da a esa familia la primera caligráfica
    // instalada (la clasifica como cursive), difícil de leer: antes va Comic Neue, la libre hecha para sustituirla
    // (fonts-comic-neue), y sin ésta una de palo seco. Qt prueba estas antes que las de reserva de fontconfig; si
    // Comic Sans MS está instalada, se usa ella.
    QFont::insertSubstitutions(
        QStringLiteral("Comic Sans MS"),
        {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

// The text after the last dot selects the project's reader. A path without a dot passes the whole
// path. If that reader yields a null image, Qt guesses the format from the content. Both errors
// are thrown before Asignar, so a failed load leaves the picture as it was.
void TPicture::LoadFromFile(const UnicodeString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(ruta, f.errorString()));
    const QByteArray datos = f.readAll();
    QImage nueva = LeerImagenPropia(datos, ruta.section(QLatin1Char('.'), -1));
    if (nueva.isNull()) nueva = QImage::fromData(datos);
    if (nueva.isNull()) throw EInvalidOperation(QStringLiteral("Unsupported image format: %1").arg(ruta));
    Asignar(nueva);
}

// The cached bitmap wraps a pointer to Imagen and has a surface built over the old image, so it is
// deleted before Imagen is replaced. The next Bitmap call rebuilds it.
void TPicture::Asignar(const QImage& imagen) {
    delete bitmap_;
    bitmap_ = nullptr;
    Imagen = imagen;
    if (OnChange) OnChange();
}

namespace {
// Converts to 24-bit RGB before writing. If the writer fails the array stays empty, which Escribir
// reports as EFCreateError.
QByteArray DatosBmp(const QImage& imagen) {
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "bmp");
    w.write(imagen.convertToFormat(QImage::Format_RGB888));
    return datos;
}

// An empty buffer is the only failure signal from the encoders.
void Escribir(const UnicodeString& ruta, const QByteArray& datos) {
    if (datos.isEmpty()) throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(ruta));
    EscribirArchivo(ruta, datos);
}
}  // namespace

TPicture::TPicture() = default;
// The picture owns its cached bitmap.
TPicture::~TPicture() { delete bitmap_; }

// PNG is written only for a ".png" extension in any case and while no bitmap has been created.
// After Bitmap has been called, even "a.png" gets BMP data.
void TPicture::SaveToFile(const UnicodeString& ruta) const {
    const QString ext = ruta.section(QLatin1Char('.'), -1).toLower();
    Escribir(ruta, !bitmap_ && ext == QLatin1String("png") ? EscribirPng(Imagen) : DatosBmp(Imagen));
}

// Converts a non-null Imagen to RGB32 in place before the bitmap's surface is built over it.
// Canvas changes reach the picture's OnChange.
TBitmap* TPicture::Bitmap() {
    if (!bitmap_) {
        if (!Imagen.isNull() && Imagen.format() != QImage::Format_RGB32)
            Imagen = Imagen.convertToFormat(QImage::Format_RGB32);
        bitmap_ = new TBitmap(&Imagen, [this] {
            if (OnChange) OnChange();
        });
    }
    return bitmap_;
}

// ---- TBitmap ----

TBitmap::TBitmap()
    : imagen_(new QImage), propia_(true), canvas_(new TCanvas), superficie_(CrearSuperficieImagen(*imagen_)) {
    canvas_->FijarSuperficie(superficie_);
}

// propia_ is false, so the destructor leaves the borrowed image alone; cambio becomes the canvas
// OnChange.
TBitmap::TBitmap(QImage* ajena, std::function<void()> cambio)
    : imagen_(ajena), propia_(false), canvas_(new TCanvas), superficie_(CrearSuperficieImagen(*imagen_)) {
    canvas_->FijarSuperficie(superficie_);
    canvas_->OnChange = std::move(cambio);
}

// The canvas goes first because it holds a pointer to the surface; the image is deleted only when
// owned.
TBitmap::~TBitmap() {
    delete canvas_;
    delete superficie_;
    if (propia_) delete imagen_;
}

int TBitmap::Width() const { return imagen_->width(); }
int TBitmap::Height() const { return imagen_->height(); }

// Negative sizes clamp to 0, and an unchanged size returns without notifying. Otherwise the old
// content is copied to the top-left of a white RGB32 image, cropped when shrinking. The copy is
// assigned through the pointer, so a picture's Imagen is replaced in place.
void TBitmap::SetSize(int w, int h) {
    w = qMax(0, w);
    h = qMax(0, h);
    if (w == Width() && h == Height()) return;
    QImage nueva(w, h, QImage::Format_RGB32);
    nueva.fill(Qt::white);
    if (!imagen_->isNull()) {
        QPainter p(&nueva);
        p.drawImage(0, 0, *imagen_);
    }
    *imagen_ = nueva;
    if (canvas_->OnChange) canvas_->OnChange();
}

// Always BMP, whatever the extension.
void TBitmap::SaveToFile(const UnicodeString& ruta) const { Escribir(ruta, DatosBmp(*imagen_)); }

// Direct access to the wrapped image, owned or borrowed.
QImage& ImagenDe(TBitmap& b) { return *b.imagen_; }

// ---- TCanvas ----

TCanvas::TCanvas() : pen_(new TPen), brush_(new TBrush), font_(new TFont) {}

// The canvas owns its pen, brush and font.
TCanvas::~TCanvas() {
    delete pen_;
    delete brush_;
    delete font_;
}

// Every drawing and measuring call passes through here, so a canvas without a surface rejects them
// with EInvalidOperation.
Superficie& TCanvas::Destino() const {
    if (!superficie_) throw EInvalidOperation(QStringLiteral("Canvas does not allow drawing"));
    return *superficie_;
}

namespace {
// Gaps of a dashed line take the brush color only when the brush is solid; otherwise they are
// clNone.
Trazo TrazoDe(const TPen& p, const TBrush& b) {
    // Los huecos de un trazo discontinuo toman el color de una brocha sólida.
    return Trazo{p.Color(), p.Width(), p.Style(), b.Style() == bsSolid ? b.Color() : clNone};
}
// Any non-solid brush means no fill.
Relleno RellenoDe(const TBrush& b) { return Relleno{b.Style() == bsSolid ? b.Color() : clNone}; }
}  // namespace

// Unlike drawing calls, this returns an empty rectangle instead of throwing when there is no
// surface.
TRect TCanvas::ClipRect() const { return superficie_ ? superficie_->Limites() : TRect{}; }

// With psClear nothing is drawn, but the pen position still moves to the end point.
void TCanvas::LineTo(int x, int y) {
    Superficie& s = Destino();
    const TPoint destino{x, y};
    if (pen_->Style() != psClear) s.Linea(penPos_, destino, TrazoDe(*pen_, *brush_));
    penPos_ = destino;
    Cambio();
}

// A non-solid brush draws nothing yet still reports a change.
void TCanvas::FillRect(const TRect& r) {
    Superficie& s = Destino();
    if (brush_->Style() == bsSolid) s.RellenarRect(r, brush_->Color());
    Cambio();
}

// Draws four one-pixel strips in the brush color: {0,0,10,5} gives rows 0 and 4 and columns 0 and
// 9. Empty or inverted rectangles draw nothing.
void TCanvas::FrameRect(const TRect& r) {
    Superficie& s = Destino();
    if (brush_->Style() == bsSolid && r.Right > r.Left && r.Bottom > r.Top) {
        const TColor c = brush_->Color();
        s.RellenarRect(TRect{r.Left, r.Top, r.Right, r.Top + 1}, c);
        s.RellenarRect(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, c);
        s.RellenarRect(TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, c);
        s.RellenarRect(TRect{r.Right - 1, r.Top, r.Right, r.Bottom}, c);
    }
    Cambio();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Destino().Rectangulo(TRect{x1, y1, x2, y2}, TrazoDe(*pen_, *brush_), RellenoDe(*brush_));
    Cambio();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Destino().Elipse(TRect{x1, y1, x2, y2}, TrazoDe(*pen_, *brush_), RellenoDe(*brush_));
    Cambio();
}

// ultimo is the index of the last point, so ultimo + 1 points are copied: 2 gives a triangle.
// Fewer than two points draw nothing.
void TCanvas::Polygon(const TPoint* puntos, int ultimo) {
    Superficie& s = Destino();
    if (ultimo >= 1)
        s.Poligono(std::vector<TPoint>(puntos, puntos + ultimo + 1), TrazoDe(*pen_, *brush_), RellenoDe(*brush_));
    Cambio();
}

// Leaves the pen position at the right end of the text, x plus its width.
void TCanvas::TextOut(int x, int y, const UnicodeString& texto) {
    Superficie& s = Destino();
    s.Texto(x, y, texto, *font_, RellenoDe(*brush_), nullptr);
    penPos_ = TPoint{x + s.AnchoTexto(texto, *font_), y};
    Cambio();
}

// Fills the whole rectangle when the brush is solid, then draws the text without a background,
// clipped to r.
void TCanvas::TextRect(const TRect& r, int x, int y, const UnicodeString& texto) {
    Superficie& s = Destino();
    if (brush_->Style() == bsSolid) s.RellenarRect(r, brush_->Color());
    s.Texto(x, y, texto, *font_, Relleno{}, &r);
    Cambio();
}

// Centers vertically only: a height of 20 and a text height of 14 give y = Top + 3. Text starts at
// Left and is clipped to r.
void TCanvas::DrawText(const TRect& r, const UnicodeString& texto) {
    Superficie& s = Destino();
    const int y = r.Top + (r.Height() - s.AltoTexto(*font_)) / 2;
    s.Texto(r.Left, y, texto, *font_, RellenoDe(*brush_), &r);
    Cambio();
}

int TCanvas::TextWidth(const UnicodeString& texto) const { return Destino().AnchoTexto(texto, *font_); }
// Height depends only on the font; the text argument is ignored.
int TCanvas::TextHeight(const UnicodeString& texto) const {
    (void)texto;
    return Destino().AltoTexto(*font_);
}

// Reads the color from the surface and throws when there is none.
TColor TCanvas::Pixels(int x, int y) const { return Destino().Pixel(x, y); }

// Paints the control onto the surface at (x, y) and reports a change.
void TCanvas::DibujarControl(const TControl& c, int x, int y) {
    Destino().PintarControl(c, x, y);
    Cambio();
}
