// Pruebas de la ventana de unidades de potencia.
#include "PruebaVentana.h"
#include "fisica/UnidadPotencia.h"

namespace {

class Potencia : public PruebaVentana {
protected:
    TFormPotencia* v = nullptr;
    void Abrir(QChar sep = QLatin1Char(',')) { v = PruebaVentana::Abrir<TFormPotencia>("TFormPotencia", sep); }
    void Cerrar() {
        delete f;
        f = nullptr;
    }
};

// Vatios por unidad desde las definiciones (gravedad normal 9,80665; HP mecánico = 550 pie·lbf/s;
// CV = 75 kgf·m/s; libra fuerza 4,4482216152605 N; atmósfera 101325 Pa; kcal a 15 °C = 4185,5 J;
// BTU ISO 31-4 = 1055,056 J).
const double Lbf = 4.4482216152605;
const double LbfPulgada = 0.0254 * Lbf, LbfPie = 0.3048 * Lbf;
struct Referencia {
    int edit;
    double vatios;
    double tolerancia;
};
const Referencia Referencias[] = {
    {2, 1e3, 0},
    {3, 1e6, 0},
    {4, 1.0 / 3600, 1e-14},
    {5, 1.0 / 60, 1e-14},
    {6, 1, 0},
    {7, 9.80665 / 3600, 1e-14},
    {8, 9.80665 / 60, 1e-14},
    {9, 9.80665, 0},
    {10, 745.69987158227022, 2e-6},
    {11, 75 * 9.80665, 0},
    {12, LbfPulgada / 3600, 2e-6},
    {13, LbfPulgada / 60, 2e-6},
    {14, LbfPulgada, 2e-6},
    {15, LbfPie / 3600, 2e-6},
    {16, LbfPie / 60, 2e-6},
    {17, LbfPie, 2e-6},
    {18, 101325e-6 / 3600, 1e-14},
    {19, 101325e-6 / 60, 1e-14},
    {20, 101325e-6, 1e-14},
    {21, 4185.5 / 3600, 1e-14},
    {22, 4185.5 / 60, 1e-14},
    {23, 4185.5, 0},
    {24, 1055.056 / 3600, 5e-6},
    {25, 1055.056 / 60, 5e-6},
    {26, 1055.056, 5e-6},
};

void Cerca(double obtenido, double esperado, double tolerancia) {
    if (tolerancia == 0)
        EXPECT_EQ(obtenido, esperado);
    else
        EXPECT_NEAR(obtenido / esperado, 1.0, tolerancia);
}

TEST_F(Potencia, CadaUnidadContraSuDefinicion) {
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.edit);
        Abrir();
        Escribir(E(r.edit), QStringLiteral("1"));
        Cerca(StrToFloat(T(1)), r.vatios, r.tolerancia);
        Cerrar();
    }
    Abrir();
    Escribir(1, QStringLiteral("1"));
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.edit);
        Cerca(StrToFloat(T(r.edit)), 1.0 / r.vatios, r.tolerancia == 0 ? 1e-14 : r.tolerancia);
    }
    EXPECT_EQ(S(T(2)), "0,001");
    EXPECT_EQ(S(T(3)), "1E-6");
    EXPECT_EQ(S(T(4)), "3600");
    EXPECT_EQ(S(T(5)), "60");
    EXPECT_EQ(S(T(6)), "1");
    EXPECT_EQ(S(T(20)), "9,86923266716014");
}

TEST_F(Potencia, UnaUnidadEscribeLaBaseYElRefrescoNoVuelveAConvertir) {
    Abrir();
    ContarCambios({1, 2, 3, 10});
    Escribir(10, QStringLiteral("2"));
    EXPECT_EQ(S(T(1)), "1491,402");
    EXPECT_EQ(S(T(10)), "2");
    EXPECT_EQ(cuentas[1], 1);
    EXPECT_EQ(cuentas[2], 1);
    EXPECT_EQ(cuentas[3], 1);
    EXPECT_EQ(cuentas[10], 1);
    // Sub-bases en la misma pasada: el kg·m/min sale del kg·m/hora guardado.
    EXPECT_EQ(S(T(8)), "9124,84079680625");   // 1491,402 · 3600 / 9,80665 / 60
    EXPECT_EQ(S(T(11)), "2,02774239929028");  // y / 4500
}

TEST_F(Potencia, GuardasDelManejadorCompartido) {
    Abrir();
    // Sin tecla alguna desde que se abrió (EditActivo es la base): lo pegado por código se lee y guarda,
    // pero no se escribe la base.
    E(5)->SetFocus();
    EntornoPruebas::registro->portapapeles = QStringLiteral("120");
    E(5)->SelectAll();
    E(5)->PasteFromClipboard();
    EXPECT_EQ(S(T(5)), "120");
    EXPECT_EQ(S(T(1)), "0");
    // Tras un refresco (indicador puesto) tampoco.
    Escribir(2, QStringLiteral("1"));
    EXPECT_EQ(S(T(1)), "1000");
    E(3)->SetFocus();
    EntornoPruebas::registro->portapapeles = QStringLiteral("7");
    E(3)->SelectAll();
    E(3)->PasteFromClipboard();
    EXPECT_EQ(S(T(3)), "7");
    EXPECT_EQ(S(T(1)), "1000");
    EXPECT_EQ(S(T(2)), "1");
    // Tecleando en la base, las unidades no reescriben nada.
    ContarCambios({1});
    Escribir(1, QStringLiteral("5"));
    EXPECT_EQ(cuentas[1], 1);
    EXPECT_EQ(S(T(2)), "0,005");
    EXPECT_EQ(S(T(1)), "5");
}

TEST_F(Potencia, LimiteDeAtmCm3PorHora) {
    Abrir();
    Escribir(2, QStringLiteral("1E300"));  // 1E303 W
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Vaya! | Demasiada potencia... guapo | aviso")});
    for (int i = 1; i <= 26; ++i) EXPECT_EQ(S(T(i)), "") << i;
    AtenderEventos();
    EXPECT_EQ(S(T(1)), "");  // nada se vuelve a teclear
    // En su propio edit no hay límite.
    Escribir(18, QStringLiteral("1E305"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(S(T(1)), "2,81458333333333E300");
    EXPECT_EQ(S(T(20)), "2,77777777777778E301");
    // Justo en el límite pasa.
    Escribir(1, QStringLiteral("2,8145833333333334E295"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_FALSE(T(18).isEmpty());
}

TEST_F(Potencia, TextoQueNoConvierteYDesborde) {
    Abrir();
    Escribir(4, QStringLiteral("36"));
    EXPECT_EQ(S(T(1)), "0,01");
    Pegar(QStringLiteral("3,,6"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("caja | Error | \"3,,6\"\\nNo es un número válido. | informacion")}));
    EXPECT_EQ(S(T(1)), "0,01");
    EXPECT_EQ(S(T(5)), "0,6");
    // Megavatios cuyo valor en vatios no cabe en un double: la misma caja.
    Escribir(3, QStringLiteral("1E305"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("caja | Error | \"1E305\"\\nNo es un número válido. | informacion")}));
    EXPECT_EQ(S(T(1)), "1E36");  // lo de "1E30"
}

TEST_F(Potencia, BtuPorHoraYPorMinuto) {
    Abrir();
    Escribir(24, QStringLiteral("3600"));
    EXPECT_EQ(S(T(26)), "1");
    Escribir(25, QStringLiteral("6"));
    EXPECT_EQ(S(T(26)), "0,1");
}
}  // namespace
