// Ángulos planos: el extremo del radio del dibujo, unos píxeles del dibujo y el hint de los segundos.
#include "PruebaVentana.h"
#include "geometria/UnidadAngulo.h"
#include <QRegularExpression>

namespace {

TEST(ExtremoRadio, EjesExactosPorTextoYLaFormulaEnLoDemas) {
    const double pi = 3.141592653589793;
    struct Caso {
        double a;
        const char *g, *m, *s;
        int x, y;
    };
    const Caso casos[] = {
        {0.0, "0", "0", "0", 130, 65},
        {-0.0, "5", "00", "00", 130, 65},
        {6.283185307179586, "360", "00", "00", 130, 65},
        {-6.283185307179586, "-360", "00", "00", 130, 65},
        {7.0, "401", "04", "04,806", 114, 22},
        {-1.0, "-57", "17", "44,806", 100, 119},
        {pi, "180", "00", "00", 0, 65},
        {pi, "18", "00", "00", 0, 64},
        {pi / 2, "90", "00", "00", 65, 0},
        {pi / 2, "9", "00", "00", 65, 0},
        {4.71238898038469, "27", "00", "00", 64, 130},
        {4.71238898038469, "270", "00", "00", 65, 130},
        // Los textos se comparan enteros: ni ceros de más ni decimales.
        {pi, "180", "0", "00", 0, 64},
        {pi, "180", "00", "00,0", 0, 64},
        {pi, "0180", "00", "00", 0, 64},
        // Los textos sólo cuentan con un ángulo distinto de cero.
        {0.0, "90", "00", "00", 130, 65},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.a);
        SCOPED_TRACE(c.g);
        const TPoint p = ExtremoRadio(c.a, 65, QString::fromUtf8(c.g), QString::fromUtf8(c.m), QString::fromUtf8(c.s));
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
}

// Lo que la ventana puede anotar con entradas cualesquiera: el aviso del filtro de teclas, los de la conversión,
// el de la capacidad, y los errores que sus manejadores no atienden (el desborde, el acarreo que no cabe en un
// entero y los segundos que no son un número).
bool Previsto(const QString& r) {
    static const char* const previstos[] = {
        R"(^caja \| Vuvuriv \| [-0-9,.E]{1,100} no es un número válido\. \| aviso$)",
        R"(^caja \| Error de conversión \| "[^"]*"\\nNo es un número válido\.\\n \| informacion$)",
        R"(^caja \| Error de conversión \| Floating point overflow \| informacion$)",
        R"(^caja \| Tolvan \| Este número excede la capacidad de cálculo,\\nlo lamento\.\.\. \| informacion$)",
        R"(^excepcion \| Floating point overflow\.$)",
        R"(^excepcion \| Invalid floating point operation\.$)",
        R"(^excepcion \| '[^']*' is not a valid floating point value\.$)",
    };
    return CoincideConAlguno(r, previstos);
}

class VentanaAngulo : public PruebaVentana {
protected:
    TFormAngulo* a = nullptr;
    void Abre() { a = Abrir<TFormAngulo>("TFormAngulo"); }
    TColor Pixel(int x, int y) { return a->Image1->Canvas()->Pixels(x, y); }
};

TEST_F(VentanaAngulo, ElDibujoLlevaCirculoEjesYRadioConSusColores) {
    Abre();
    constexpr TColor plata = 12632256, radio = 3289780;
    EXPECT_EQ(a->Image1->Width(), 130);
    EXPECT_EQ(a->Image1->Height(), 130);
    // Ángulo 0: el radio sobre el semieje derecho, del centro al borde.
    EXPECT_EQ(Pixel(100, 65), radio);
    EXPECT_EQ(Pixel(129, 65), radio);
    EXPECT_EQ(Pixel(30, 65), plata);
    EXPECT_EQ(Pixel(65, 3), plata);
    EXPECT_EQ(Pixel(2, 2), clWhite);
    EXPECT_EQ(Pixel(40, 40), clWhite);
    // 90 grados: el radio hacia arriba tapa el eje vertical.
    Escribir(2, QStringLiteral("90"));
    EXPECT_EQ(Pixel(65, 30), radio);
    EXPECT_EQ(Pixel(100, 65), plata);
    EXPECT_EQ(Pixel(65, 100), plata);
}

TEST_F(VentanaAngulo, ElHintDeLosSegundosEsSuTexto) {
    Abre();
    EXPECT_TRUE(a->Edit10->Hint().isEmpty());
    Escribir(2, QStringLiteral("10,5125"));
    EXPECT_EQ(a->Edit10->Text(), QStringLiteral("45"));
    EXPECT_EQ(a->Edit10->Hint(), QStringLiteral("45"));
    EXPECT_TRUE(a->Edit10->ShowHint());
    Escribir(10, QStringLiteral("12,5"));
    EXPECT_EQ(a->Edit10->Hint(), QStringLiteral("12,5"));
    EXPECT_EQ(T(2), QStringLiteral("10,5034722222222"));
    EXPECT_TRUE(Registro().isEmpty());
}

// Teclas y pegados al azar (semilla fija) en edits al azar: sólo se anota lo previsto y ningún edit muestra
// infinitos.
TEST_F(VentanaAngulo, TeclasYPegadosAlAzar) {
    Abre();
    const QString pegados[] = {QStringLiteral("abc"),  QStringLiteral("1E400"), QString(400, QLatin1Char('9')),
                               QStringLiteral("-"),    QStringLiteral("1,5"),   QString(),
                               QStringLiteral("2e-3"), QStringLiteral("1E300"), QStringLiteral("-0")};
    unsigned semilla = 4242;
    auto azar = [&semilla](unsigned n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    for (int paso = 0; paso < 1200; ++paso) {
        if (paso % 10 == 0) Enfocar(E(1 + int(azar(10))));
        if (!dynamic_cast<TCustomEdit*>(f->Foco())) Enfocar(E(1));
        switch (azar(8)) {
        case 0: Supr(); break;
        case 1: Retroceso(); break;
        case 2: Pegar(pegados[azar(9)]); break;
        case 3: Tecla(Qt::Key_Home); break;
        default: Teclear(QString(QLatin1String("0123456789,.-eE6")[int(azar(16))]));
        }
        for (const QString& r : Registro()) EXPECT_TRUE(Previsto(r)) << S(r);
    }
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(T(n).contains(QLatin1String("INF"), Qt::CaseInsensitive)) << n;
        EXPECT_FALSE(T(n).contains(QLatin1String("NAN"), Qt::CaseInsensitive)) << n;
    }
}

// Un pegado de 1E400 en los grados: el aviso del desborde de la conversión y el desborde, que el manejador de
// los grados no atiende, en la presentación de errores; los demás edits se quedan como estaban.
TEST_F(VentanaAngulo, UnDesbordePegadoEnLosGradosLlegaALaPresentacionDeErrores) {
    Abre();
    Enfocar(E(2));
    Pegar(QStringLiteral("1E400"));
    EXPECT_EQ(Registro(),
              (QStringList{QStringLiteral("caja | Error de conversión | Floating point overflow | informacion"),
                           QStringLiteral("excepcion | Floating point overflow.")}));
    EXPECT_EQ(Textos(10),
              (QStringList{QStringLiteral("0"), QStringLiteral("1E400"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("0")}));
}

}  // namespace
