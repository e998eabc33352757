// Pruebas del lienzo: trazos, rellenos, texto, marcos en relieve, el lienzo de una imagen y su guardado.
#include "Entorno.h"
#include "ExtCtrls.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Mapa de bits de w × h relleno de un color de fondo, con lápiz negro y brocha blanca.
std::unique_ptr<TBitmap> Lamina(int w, int h, TColor fondo = clRed) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(fondo);
    c->FillRect(Rect(0, 0, w, h));
    c->Brush()->SetColor(clWhite);
    return b;
}

// Fila de píxeles como texto: '#' el color dado, '.' cualquier otro.
std::string Fila(TCanvas* c, int y, int desde, int hasta, TColor tinta) {
    std::string s;
    for (int x = desde; x < hasta; ++x) s += c->Pixels(x, y) == tinta ? '#' : '.';
    return s;
}

// Hay algún píxel de tinta oscura (texto) en la región.
bool HayTinta(TCanvas* c, const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const TColor p = c->Pixels(x, y);
            if ((p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80) return true;
        }
    return false;
}

}  // namespace

TEST(Lienzo, LaLineaVaDesdeLaPosicionActualSinSuUltimoPunto) {
    struct Caso {
        TPoint desde, hasta, ultimoPintado;
    };
    const Caso casos[] = {{{2, 5}, {10, 5}, {9, 5}}, {{4, 1}, {4, 8}, {4, 7}}, {{1, 1}, {6, 6}, {5, 5}},
                          {{10, 5}, {2, 5}, {3, 5}}, {{4, 8}, {4, 1}, {4, 2}}, {{6, 6}, {1, 1}, {2, 2}}};
    for (const Caso& k : casos) {
        auto b = Lamina(12, 10);
        TCanvas* c = b->Canvas();
        c->MoveTo(k.desde.X, k.desde.Y);
        c->LineTo(k.hasta.X, k.hasta.Y);
        EXPECT_EQ(c->Pixels(k.desde.X, k.desde.Y), clBlack);
        EXPECT_EQ(c->Pixels(k.ultimoPintado.X, k.ultimoPintado.Y), clBlack);
        EXPECT_EQ(c->Pixels(k.hasta.X, k.hasta.Y), clRed);
        EXPECT_EQ(c->PenPos().X, k.hasta.X);
        EXPECT_EQ(c->PenPos().Y, k.hasta.Y);
    }
}

TEST(Lienzo, EstilosDeLapizConSusHuecosDelColorDeLaBrocha) {
    struct Caso {
        TPenStyle estilo;
        const char* trazo;  // 30 píxeles desde el primero
    };
    const Caso casos[] = {
        {psSolid, "##############################"},      {psDash, "##################......######"},
        {psDot, "###...###...###...###...###..."},        {psDashDot, "#########......###......######"},
        {psDashDotDot, "#########...###...###...######"}, {psClear, ".............................."},
    };
    for (const Caso& k : casos) {
        auto b = Lamina(40, 4);
        TCanvas* c = b->Canvas();
        c->Pen()->SetStyle(k.estilo);
        c->MoveTo(0, 1);
        c->LineTo(40, 1);
        EXPECT_EQ(Fila(c, 1, 0, 30, clBlack), k.trazo) << k.estilo;
        // Los huecos toman el blanco de la brocha sólida; con psClear no se dibuja nada.
        const TColor hueco = k.estilo == psClear ? clRed : clWhite;
        for (int x = 0; x < 30; ++x)
            if (k.trazo[x] == '.') {
                EXPECT_EQ(c->Pixels(x, 1), hueco) << k.estilo << " x=" << x;
            }
    }

    // Con brocha transparente los huecos dejan ver el fondo.
    auto b = Lamina(40, 4);
    TCanvas* c = b->Canvas();
    c->Brush()->SetStyle(bsClear);
    c->Pen()->SetStyle(psDashDotDot);
    c->MoveTo(0, 1);
    c->LineTo(40, 1);
    EXPECT_EQ(Fila(c, 1, 0, 30, clRed), ".........###...###...###......");

    // Un lápiz de más de un píxel traza siempre continuo.
    c->Pen()->SetWidth(3);
    c->Pen()->SetStyle(psDash);
    c->MoveTo(0, 2);
    c->LineTo(30, 2);
    EXPECT_EQ(Fila(c, 2, 2, 28, clBlack), std::string(26, '#'));
}

TEST(Lienzo, ElLapizCopiaSusValoresConAssign) {
    TPen propio;
    propio.SetColor(3289780);
    propio.SetWidth(2);
    propio.SetStyle(psDashDotDot);
    auto b = Lamina(4, 4);
    TPen* pen = b->Canvas()->Pen();
    pen->Assign(propio);
    EXPECT_EQ(pen->Color(), 3289780);
    EXPECT_EQ(pen->Width(), 2);
    EXPECT_EQ(pen->Style(), psDashDotDot);
    // Son objetos distintos: cambiar el propio no toca el del lienzo.
    propio.SetColor(clRed);
    EXPECT_EQ(pen->Color(), 3289780);

    TBrush brocha;
    brocha.SetColor(clYellow);
    brocha.SetStyle(bsClear);
    b->Canvas()->Brush()->Assign(brocha);
    EXPECT_EQ(b->Canvas()->Brush()->Color(), clYellow);
    EXPECT_EQ(b->Canvas()->Brush()->Style(), bsClear);
}

TEST(Lienzo, RectangulosSinSuBordeDerechoNiInferior) {
    auto b = Lamina(12, 12);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clBlue);
    c->FillRect(Rect(2, 2, 5, 5));
    EXPECT_EQ(c->Pixels(2, 2), clBlue);
    EXPECT_EQ(c->Pixels(4, 4), clBlue);
    EXPECT_EQ(c->Pixels(5, 4), clRed);
    EXPECT_EQ(c->Pixels(4, 5), clRed);
    EXPECT_EQ(c->Pixels(1, 1), clRed);

    // Rectangle: borde con el lápiz, dentro la brocha.
    c->Brush()->SetColor(clYellow);
    c->Rectangle(6, 1, 11, 6);
    EXPECT_EQ(c->Pixels(6, 1), clBlack);
    EXPECT_EQ(c->Pixels(10, 5), clBlack);
    EXPECT_EQ(c->Pixels(8, 3), clYellow);
    EXPECT_EQ(c->Pixels(11, 6), clRed);

    // FrameRect: borde de un píxel del color de la brocha; el interior no se toca.
    c->Brush()->SetColor(clLime);
    c->FrameRect(Rect(1, 7, 6, 12));
    EXPECT_EQ(c->Pixels(1, 7), clLime);
    EXPECT_EQ(c->Pixels(5, 11), clLime);
    EXPECT_EQ(c->Pixels(3, 9), clRed);
}

TEST(Lienzo, ElipseRellenaConLaBrochaDentroDeSuCaja) {
    // La del dibujo del ángulo: caja de (0, 0) a (130, 130), lápiz plata, brocha blanca.
    auto b = Lamina(140, 140);
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(clSilver);
    c->Ellipse(0, 0, 130, 130);
    struct Punto {
        int x, y;
        TColor color;
    };
    const Punto puntos[] = {
        {65, 65, clWhite}, {3, 3, clRed},       {126, 126, clRed}, {0, 65, clSilver}, {129, 65, clSilver},
        {65, 0, clSilver}, {65, 129, clSilver}, {130, 65, clRed},  {65, 130, clRed},  {20, 65, clWhite},
    };
    for (const Punto& p : puntos) EXPECT_EQ(c->Pixels(p.x, p.y), p.color) << p.x << "," << p.y;

    // Con brocha transparente el interior queda como estaba.
    auto otra = Lamina(20, 20);
    otra->Canvas()->Brush()->SetStyle(bsClear);
    otra->Canvas()->Ellipse(0, 0, 20, 20);
    EXPECT_EQ(otra->Canvas()->Pixels(10, 10), clRed);
    EXPECT_EQ(otra->Canvas()->Pixels(0, 10), clBlack);
}

TEST(Lienzo, PoligonoRellenoYConBorde) {
    // La flecha de un botón de orden: 8 de ancho y 4 de alto, hacia abajo.
    auto b = Lamina(30, 20);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clBlack);
    c->Pen()->SetColor(clBlack);
    c->Polygon({Point(7, 5), Point(15, 5), Point(11, 9)});
    EXPECT_EQ(c->Pixels(7, 5), clBlack);
    EXPECT_EQ(c->Pixels(15, 5), clBlack);
    EXPECT_EQ(c->Pixels(11, 9), clBlack);
    EXPECT_EQ(c->Pixels(11, 7), clBlack);
    EXPECT_EQ(c->Pixels(11, 4), clRed);
    EXPECT_EQ(c->Pixels(11, 10), clRed);
    EXPECT_EQ(c->Pixels(7, 8), clRed);

    // Interior con la brocha, borde con el lápiz.
    c->Brush()->SetColor(clYellow);
    c->Pen()->SetColor(clBlue);
    const TPoint triangulo[] = {Point(0, 12), Point(16, 12), Point(8, 19)};
    c->Polygon(triangulo, 2);
    EXPECT_EQ(c->Pixels(8, 14), clYellow);
    EXPECT_EQ(c->Pixels(8, 12), clBlue);
    EXPECT_EQ(c->Pixels(1, 18), clRed);
}

TEST(Lienzo, TextoRecortadoYCentradoEnVertical) {
    auto b = Lamina(120, 100);
    TCanvas* c = b->Canvas();
    c->Font()->SetColor(clBlack);

    // TextRect: rellena el rectángulo con la brocha y no escribe fuera de él.
    c->TextRect(Rect(0, 0, 20, 20), 2, 2, QStringLiteral("MMMMMMMMMM"));
    EXPECT_EQ(c->Pixels(19, 19), clWhite);
    EXPECT_TRUE(HayTinta(c, Rect(0, 0, 20, 20)));
    for (int y = 0; y < 20; ++y) EXPECT_EQ(c->Pixels(20, y), clRed) << y;
    for (int y = 0; y < 20; ++y) EXPECT_EQ(c->Pixels(26, y), clRed) << y;

    // TextOut: el texto empieza en (x, y) sobre el color de la brocha y deja la posición tras él.
    c->TextOut(30, 0, QStringLiteral("HH"));
    EXPECT_EQ(c->Pixels(30, 0), clWhite);
    EXPECT_EQ(c->Pixels(29, 0), clRed);
    EXPECT_TRUE(HayTinta(c, Rect(30, 0, 50, 20)));
    EXPECT_GT(c->PenPos().X, 35);
    EXPECT_EQ(c->PenPos().Y, 0);
    EXPECT_GT(c->TextWidth(QStringLiteral("HH")), c->TextWidth(QStringLiteral("H")));
    EXPECT_GT(c->TextHeight(QStringLiteral("H")), 8);

    // DrawText: una línea centrada en vertical en (60, 0)-(120, 100), recortada al rectángulo.
    c->Brush()->SetStyle(bsClear);
    c->DrawText(Rect(60, 0, 100, 100), QStringLiteral("HHHHHHHHHHHHHHHHHHHH"));
    EXPECT_TRUE(HayTinta(c, Rect(60, 44, 100, 56)));
    EXPECT_FALSE(HayTinta(c, Rect(60, 0, 100, 38)));
    EXPECT_FALSE(HayTinta(c, Rect(60, 62, 100, 100)));
    EXPECT_FALSE(HayTinta(c, Rect(100, 0, 120, 100)));

    // Un rectángulo más bajo que la letra recorta arriba y abajo.
    c->DrawText(Rect(0, 70, 50, 74), QStringLiteral("HHHHHH"));
    EXPECT_TRUE(HayTinta(c, Rect(0, 70, 50, 74)));
    EXPECT_FALSE(HayTinta(c, Rect(0, 60, 50, 70)));
    EXPECT_FALSE(HayTinta(c, Rect(0, 74, 50, 90)));
}

TEST(Lienzo, Frame3DAnillosDeUnPixelYRectanguloReducido) {
    auto b = Lamina(12, 12, clWhite);
    TCanvas* c = b->Canvas();
    TRect r = Rect(0, 0, 10, 10);
    Frame3D(c, r, clBlue, clRed, 1);
    EXPECT_EQ(r.Left, 1);
    EXPECT_EQ(r.Top, 1);
    EXPECT_EQ(r.Right, 9);
    EXPECT_EQ(r.Bottom, 9);
    struct Punto {
        int x, y;
        TColor color;
    };
    const Punto anillo[] = {{0, 0, clBlue}, {5, 0, clBlue}, {0, 5, clBlue}, {9, 0, clRed},   {9, 5, clRed},
                            {0, 9, clRed},  {5, 9, clRed},  {9, 9, clRed},  {1, 1, clWhite}, {10, 10, clWhite}};
    for (const Punto& p : anillo) EXPECT_EQ(c->Pixels(p.x, p.y), p.color) << p.x << "," << p.y;

    // Dos anillos: el segundo dentro del primero, y el rectángulo dos píxeles más adentro.
    r = Rect(0, 0, 10, 10);
    Frame3D(c, r, clLime, clNavy, 2);
    EXPECT_EQ(r.Left, 2);
    EXPECT_EQ(r.Right, 8);
    EXPECT_EQ(c->Pixels(1, 1), clLime);
    EXPECT_EQ(c->Pixels(8, 8), clNavy);
    EXPECT_EQ(c->Pixels(2, 2), clWhite);
    EXPECT_EQ(c->Pen()->Color(), clNavy);
}

TEST(Lienzo, SinSuperficieNoSePuedeDibujar) {
    TCanvas c;
    try {
        c.LineTo(3, 3);
        FAIL() << "dibujó sin superficie";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Canvas does not allow drawing"));
    }
    EXPECT_EQ(c.ClipRect().Right, 0);
}

TEST(Lienzo, LaImagenTieneUnMapaDeBitsBlancoDeSuTamano) {
    TForm f(nullptr);
    auto* im = new TImage(&f);
    im->SetParent(&f);
    im->SetBounds(10, 20, 130, 120);
    EXPECT_EQ(im->BoundsRect().Left, 10);
    EXPECT_EQ(im->BoundsRect().Right, 140);
    EXPECT_EQ(im->BoundsRect().Bottom, 140);
    TCanvas* c = im->Canvas();
    EXPECT_EQ(im->Picture()->Width(), 130);
    EXPECT_EQ(im->Picture()->Height(), 120);
    EXPECT_EQ(c->ClipRect().Right, 130);
    EXPECT_EQ(c->ClipRect().Bottom, 120);
    EXPECT_EQ(c->Pixels(0, 0), clWhite);
    EXPECT_EQ(c->Pixels(129, 119), clWhite);
    EXPECT_EQ(c->Brush()->Color(), clWhite);
    EXPECT_EQ(c->Brush()->Style(), bsSolid);

    // El mismo mapa de bits en cada llamada: lo dibujado sigue ahí.
    c->Pen()->SetColor(clRed);
    c->MoveTo(0, 5);
    c->LineTo(50, 5);
    EXPECT_EQ(im->Canvas(), c);
    EXPECT_EQ(im->Canvas()->Pixels(10, 5), clRed);
}

TEST(Lienzo, UnaImagenDibujadaSeGuardaComoBmpDe24BitsConCualquierExtension) {
    EntornoPruebas::Reiniciar();
    TForm f(nullptr);
    auto* im = new TImage(&f);
    im->SetParent(&f);
    im->SetBounds(0, 0, 558, 523);
    im->Canvas()->Ellipse(0, 0, 100, 100);
    QTemporaryDir dir;
    for (const char* nombre : {"circulo.png", "circulo.jpg", "circulo.bmp", "circulo"}) {
        const QString ruta = dir.filePath(QLatin1String(nombre));
        im->Picture()->SaveToFile(ruta);
        QFile a(ruta);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << nombre;
        const QByteArray d = a.readAll();
        ASSERT_GT(d.size(), 54) << nombre;
        EXPECT_EQ(d.left(2), QByteArray("BM")) << nombre;
        auto leer32 = [&](int i) {
            return int(quint8(d[i])) | int(quint8(d[i + 1])) << 8 | int(quint8(d[i + 2])) << 16 |
                   int(quint8(d[i + 3])) << 24;
        };
        EXPECT_EQ(leer32(18), 558) << nombre;
        EXPECT_EQ(leer32(22), 523) << nombre;
        EXPECT_EQ(int(quint8(d[28])) | int(quint8(d[29])) << 8, 24) << nombre;
        EXPECT_EQ(EntornoPruebas::registro->Tomar(), QStringList{QStringLiteral("archivo | ") + ruta});
    }
    EXPECT_EQ(GraphicExtension<TBitmap>(), QStringLiteral("bmp"));
    EXPECT_EQ(GraphicFilter<TBitmap>(), QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
}

// ---- Pintura de una ventana ----

class Pintura : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = std::make_unique<TForm>(nullptr);
        f->SetClientWidth(60);
        f->SetClientHeight(40);
        f->SetColor(clSilver);
        f->Font()->SetColor(clMaroon);
    }
    void TearDown() override {
        f.reset();
        AtenderEventos();
    }
    std::unique_ptr<TForm> f;
};

TEST_F(Pintura, OnPaintDibujaEnElAreaClienteConElLienzoDeLaVentana) {
    TColor brochaDentro = clNone, fuenteDentro = clNone;
    int pinturas = 0;
    f->OnPaint = [&](TObject* Sender) {
        EXPECT_EQ(Sender, f.get());
        ++pinturas;
        TCanvas* c = f->Canvas();
        brochaDentro = c->Brush()->Color();
        fuenteDentro = c->Font()->Color();
        c->Brush()->SetColor(clRed);
        c->FillRect(Rect(10, 10, 30, 30));
        c->Pen()->SetColor(clBlue);
        c->MoveTo(0, 35);
        c->LineTo(60, 35);
    };
    auto b = Lamina(60, 40, clWhite);
    f->PaintTo(b->Canvas(), 0, 0);
    EXPECT_EQ(pinturas, 1);
    EXPECT_EQ(brochaDentro, clSilver);
    EXPECT_EQ(fuenteDentro, clMaroon);
    TCanvas* c = b->Canvas();
    EXPECT_EQ(c->Pixels(15, 15), clRed);
    EXPECT_EQ(c->Pixels(29, 29), clRed);
    EXPECT_EQ(c->Pixels(30, 30), clSilver);
    EXPECT_EQ(c->Pixels(5, 5), clSilver);
    EXPECT_EQ(c->Pixels(59, 35), clBlue);

    // Fuera de la pintura el lienzo no dibuja.
    try {
        f->Canvas()->FillRect(Rect(0, 0, 5, 5));
        FAIL() << "dibujó fuera de OnPaint";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Canvas does not allow drawing"));
    }
}

TEST_F(Pintura, RepintarLaVentanaCorreOnPaint) {
    int pinturas = 0;
    f->OnPaint = [&](TObject*) { ++pinturas; };
    f->Show();
    AtenderEventos();
    EXPECT_GE(pinturas, 1);
    pinturas = 0;
    f->Invalidate();
    EXPECT_EQ(pinturas, 0);
    AtenderEventos();
    EXPECT_EQ(pinturas, 1);
}

TEST_F(Pintura, UnaExcepcionAlPintarSePresentaDespuesDeLaPintura) {
    QStringList durante;
    bool lanzada = false;
    f->OnPaint = [&](TObject*) {
        f->Canvas()->FillRect(Rect(0, 0, 10, 10));
        if (lanzada) return;
        lanzada = true;
        throw EInvalidOperation(QStringLiteral("Fallo al pintar"));
    };
    auto b = Lamina(60, 40, clWhite);
    f->PaintTo(b->Canvas(), 0, 0);
    EXPECT_TRUE(lanzada);
    EXPECT_TRUE(EntornoPruebas::registro->Tomar().isEmpty());
    // El lienzo quedó suelto aunque el manejador no terminara.
    EXPECT_EQ(f->Canvas()->SuperficieActual(), nullptr);
    AtenderEventos();
    EXPECT_EQ(EntornoPruebas::registro->Tomar(), QStringList{"excepcion | Fallo al pintar."});
}
