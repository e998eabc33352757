// Pruebas de la ventana de unidades de temperatura.
#include "PruebaVentana.h"
#include "fisica/Unidadtemp.h"
#include "fields/AyudasCamino.h"

namespace {

class VentanaTemp : public PruebaVentana {
protected:
    TFormTemp* v = nullptr;
    void Abrir(QChar sep = QLatin1Char(',')) { v = PruebaVentana::Abrir<TFormTemp>("TFormTemp", sep); }
    TColor ColorKelvin() const { return v->Label4->Font()->Color(); }
};

// Fórmulas contra las definiciones: 0 °C = 273,15 K = 32 °F = 491,67 °R = 0 °Ré; 100 °C = 212 °F = 80 °Ré
// (escalas fijadas por los puntos de fusión y ebullición del agua; Kelvin por la definición SI de 2019).
TEST(TempFormulas, PuntosFijosDeLasEscalas) {
    using namespace FormulasTemp;
    struct Caso {
        double c, f, re, k, r;
    };
    const Caso casos[] = {
        {0, 32, 0, 273.15, 491.67},
        {100, 212, 80, 373.15, 671.67},
        {-40, -40, -32, 233.15, 419.67},
        {-273.15, -459.67, -218.52, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.c);
        EXPECT_NEAR(CelsiusAFahrenheit(c.c), c.f, 1e-9);
        EXPECT_NEAR(CelsiusAReaumur(c.c), c.re, 1e-9);
        EXPECT_NEAR(CelsiusAKelvin(c.c), c.k, 1e-9);
        EXPECT_NEAR(FahrenheitARankine(c.f), c.r, 1e-9);
        EXPECT_NEAR(FahrenheitACelsius(c.f), c.c, 1e-9);
        EXPECT_NEAR(ReaumurACelsius(c.re), c.c, 1e-9);
        EXPECT_NEAR(KelvinACelsius(c.k), c.c, 1e-9);
        EXPECT_NEAR(RankineACelsius(c.r), c.c, 1e-9);
    }
}

TEST_F(VentanaTemp, ValoresTecleadosYTextosDeLosOtros) {
    struct Caso {
        int edit;
        const char* texto;
        const char* c;
        const char* f;
        const char* re;
        const char* k;
        const char* r;
    };
    const Caso casos[] = {
        {1, "100", "100", "212", "80", "373,15", "671,67"},
        {1, "-40", "-40", "-40", "-32", "233,15", "419,67"},
        {2, "00", "-17,77778", "0", "-14,22222", "255,37222", "459,67"},
        {4, "00", "-273,15", "-459,67", "-218,52", "0", "0"},
        {3, "80", "100", "212", "80", "373,15", "671,67"},
        {5, "00", "-273,15", "-459,67", "-218,52", "0", "0"},
        {1, "2,5", "2,5", "36,5", "2", "275,65", "496,17"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Abrir();
        Escribir(E(c.edit), QString::fromUtf8(c.texto));
        // El edit tecleado conserva su texto; los demás muestran su escala.
        const char* esperados[] = {nullptr, c.c, c.f, c.re, c.k, c.r};
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(S(T(i)), i == c.edit ? c.texto : esperados[i]) << i;
        EXPECT_TRUE(Registro().isEmpty());
        delete f;
        f = nullptr;
    }
}

TEST_F(VentanaTemp, ConPuntoComoSeparador) {
    Abrir(QLatin1Char('.'));
    Escribir(1, QStringLiteral("37,5"));  // la coma tecleada entra como punto
    EXPECT_EQ(S(T(1)), "37.5");
    EXPECT_EQ(S(T(2)), "99.5");
    EXPECT_EQ(S(T(4)), "310.65");
}

TEST_F(VentanaTemp, EtiquetaKelvinEnRojoBajoCero) {
    Abrir();
    EXPECT_EQ(ColorKelvin(), clNavy);
    Escribir(1, QStringLiteral("-300"));
    EXPECT_EQ(S(T(4)), "-26,85");
    EXPECT_EQ(ColorKelvin(), clRed);
    // Vaciar no cambia el color.
    E(1)->SelectAll();
    Retroceso();
    EXPECT_EQ(S(T(4)), "");
    EXPECT_EQ(ColorKelvin(), clRed);
    // Cero kelvin es azul; desde el propio edit de Kelvin también se colorea.
    Escribir(4, QStringLiteral("-1"));
    EXPECT_EQ(ColorKelvin(), clRed);
    Retroceso();
    Retroceso();
    Teclear(QStringLiteral("0"));
    EXPECT_EQ(S(T(1)), "-273,15");
    EXPECT_EQ(ColorKelvin(), clNavy);
    // Desde Fahrenheit bajo el cero absoluto.
    Escribir(2, QStringLiteral("-500"));
    EXPECT_EQ(ColorKelvin(), clRed);
    Escribir(1, QStringLiteral("5"));
    EXPECT_EQ(ColorKelvin(), clNavy);
}

TEST_F(VentanaTemp, ElTecleadoNoSeReescribe) {
    Abrir();
    Escribir(2, QStringLiteral("1,50"));
    EXPECT_EQ(S(T(2)), "1,50");
    EXPECT_EQ(S(T(1)), "-16,94444");
    Escribir(3, QStringLiteral("12"));
    EXPECT_EQ(S(T(1)), "15");
}

TEST_F(VentanaTemp, RedondeoACincoDecimalesSinDesborde) {
    Abrir();
    // 1E304 °C da 1,8E304 °F: redondear con ×100000 saldría del double; el texto va sin redondear.
    Escribir(1, QStringLiteral("1E304"));
    EXPECT_EQ(S(T(2)), "1,8E304");
    EXPECT_EQ(S(T(3)), "8E303");
    EXPECT_EQ(S(T(4)), "1E304");
    EXPECT_TRUE(Registro().isEmpty());
    // Justo en el borde 2^52 / 10^5 el valor ya no tiene decimales que redondear.
    EXPECT_EQ(RedondearDecimales(45035996273.70496, 5), 45035996273.70496);
    EXPECT_EQ(RedondearDecimales(-1e300, 5), -1e300);
    EXPECT_EQ(RedondearDecimales(0.125, 2), 0.13);
    EXPECT_EQ(RedondearDecimales(-0.125, 2), -0.12);
}

TEST_F(VentanaTemp, UnaFormulaFueraDelDoubleLlegaAlManejadorDeExcepciones) {
    Abrir();
    Escribir(2, QStringLiteral("1E308"));  // (F - 32) × 10 ya no cabe
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("excepcion | Floating point overflow.")});
}

TEST_F(VentanaTemp, TextoQueNoConvierteVaciaTodo) {
    Abrir();
    Escribir(1, QStringLiteral("25"));
    Pegar(QStringLiteral("abc"));
    const QStringList r = Registro();
    EXPECT_EQ(
        r,
        QStringList{QStringLiteral("caja | Error de conversión | \"abc\"\\nNo es un número válido.\\n | informacion")});
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(S(T(i)), "") << i;
    // El error quedó limpio: lo siguiente convierte.
    Teclear(QStringLiteral("10"));
    EXPECT_EQ(S(T(2)), "50");
}
}  // namespace
