// Pruebas de la ventana de unidades de iluminación.
#include "PruebaVentana.h"
#include "fisica/U_iluminacion.h"

namespace {

class Ilum : public PruebaVentana {
protected:
    TFIlum* v = nullptr;
    void Abrir(QChar sep = QLatin1Char(',')) { v = PruebaVentana::Abrir<TFIlum>("TFIlum", sep); }
    void Cerrar() {
        delete f;
        f = nullptr;
    }
};

// Lux por unidad: SI (lux = lm/m², bujía-metro = lux), CGS (fotio = lm/cm² = 10^4 lux, bujía-cm = fotio),
// pie internacional 0,3048 m (bujía-pie = lm/pie²), flama = 4 lm/pie², nox = 10^-3 lux.
const double Pie2 = 0.3048 * 0.3048;
struct Referencia {
    int edit;
    double lux;
};
const Referencia Referencias[] = {
    {2, 1}, {3, 1}, {4, 1e4}, {5, 1e4}, {6, 1 / Pie2}, {7, 1 / Pie2}, {8, 4 / Pie2}, {9, 1e4}, {10, 1e-3},
};

TEST_F(Ilum, OrdenDeTabulacionDentroDelPanel) {
    Abrir();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(E(n)->Parent(), v->Panel1) << n;
        EXPECT_EQ(E(n)->TabOrder(), n - 1) << n;
    }
    // El botón es el primero de la ventana: tiene el foco al abrir; Intro y Esc lo pulsan.
    EXPECT_EQ(f->Foco(), v->BitBtn1);
    EXPECT_TRUE(v->BitBtn1->Default);
    EXPECT_TRUE(v->BitBtn1->Cancel);
    EXPECT_EQ(S(f->Caption()), S(QString::fromUtf8(" Tolvan - Iluminación")));
}

TEST_F(Ilum, CadaUnidadContraSuDefinicion) {
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.edit);
        Abrir();
        Escribir(E(r.edit), QStringLiteral("1"));
        EXPECT_NEAR(StrToFloat(T(1)) / r.lux, 1.0, 1e-14);
        Cerrar();
    }
    Abrir();
    Escribir(3, QStringLiteral("1"));
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.edit);
        EXPECT_NEAR(StrToFloat(T(r.edit)) * r.lux, 1.0, 1e-14);
    }
    // Textos exactos con el separador del usuario.
    EXPECT_EQ(S(T(1)), "1");
    EXPECT_EQ(S(T(2)), "1");
    EXPECT_EQ(S(T(4)), "0,0001");
    EXPECT_EQ(S(T(5)), "0,0001");
    EXPECT_EQ(S(T(9)), "0,0001");
    EXPECT_EQ(S(T(6)), "0,09290304");
    EXPECT_EQ(S(T(8)), "0,02322576");
    EXPECT_EQ(S(T(10)), "1000");
    Cerrar();
    Abrir(QLatin1Char('.'));
    Escribir(9, QStringLiteral("1,5"));
    EXPECT_EQ(S(T(1)), "15000");
    EXPECT_EQ(S(T(4)), "1.5");
}

TEST_F(Ilum, ValorDemasiadoGrande) {
    Abrir();
    Escribir(6, QStringLiteral("2"));
    const QString antes = T(1);
    Pegar(QStringLiteral("2E300"));
    EXPECT_EQ(
        Registro(),
        QStringList({QStringLiteral("caja | Número muy grande. | \"2E300\" Es un número demasiado grande para poner "
                                    "aquí.\\nPrueba con uno menor.\\nGracias. | aviso")}));
    EXPECT_EQ(E(6)->SelLength(), 5);
    EXPECT_EQ(T(1), antes);
    // 1,5E300 pasa.
    Pegar(QStringLiteral("1,5E300"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(S(T(1)), "1,61458656250646E301");
    // La base no tiene límite; su nox fuera del double es un número no válido.
    Escribir(1, QStringLiteral("1"));
    Pegar(QStringLiteral("1E306"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("caja | Error | \"1E306\"\\nNo es un número válido. | informacion")}));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(S(T(i)), "") << i;
}

TEST_F(Ilum, SuprYTextoNoValido) {
    Abrir();
    Escribir(10, QStringLiteral("25"));
    EXPECT_EQ(S(T(1)), "0,025");
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(S(T(1)), "0,005");
    Escribir(7, QStringLiteral("-1"));
    EXPECT_EQ(S(T(1)), "-10,7639104167097");
    Escribir(4, QStringLiteral("3"));
    Pegar(QStringLiteral("E5"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("caja | Error | \"E5\"\\nNo es un número válido. | informacion")}));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(S(T(i)), "") << i;
}

TEST_F(Ilum, UnEditEscritoPorElRefrescoNoConvierte) {
    Abrir();
    ContarCambios({1, 2, 5});
    Escribir(5, QStringLiteral("2"));
    EXPECT_EQ(cuentas[1], 1);
    EXPECT_EQ(cuentas[2], 1);
    EXPECT_EQ(cuentas[5], 1);
    EXPECT_EQ(S(T(1)), "20000");
    EXPECT_EQ(S(T(5)), "2");
}
}  // namespace
