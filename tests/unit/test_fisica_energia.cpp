// Pruebas de la ventana de unidades de energía.
#include "PruebaVentana.h"
#include "fisica/UnidadEnergia.h"

namespace {

class Energia : public PruebaVentana {
protected:
    TFormEnergia* v = nullptr;
    void Abrir(QChar sep = QLatin1Char(',')) { v = PruebaVentana::Abrir<TFormEnergia>("TFormEnergia", sep); }
    // Deleting the window lets Abrir run again within the same test.
    void Cerrar() {
        delete f;
        f = nullptr;
    }
};

// Julios por unidad desde las definiciones. La tolerancia es la de las cifras con que la ventana guarda
// cada constante.
struct Referencia {
    // A tolerance of 0 demands exact equality; any other value is a relative tolerance. fuente
    // labels the failure trace.
    int edit;
    double julios;
    double tolerancia;
    const char* fuente;
};
// Used by the rows defined from the international-table BTU (21, 22 and 28).
const double BtuIT = 1055.05585262;  // BTU de la Tabla Internacional
const Referencia Referencias[] = {
    {2, 1.0, 0, "C·V = J"},
    {3, 1e-7, 1e-15, "CGS: ergio = 10^-7 J"},
    {4, 3.6e6, 0, "kW·h = 3 600 000 J"},
    {5, 3600, 0, "W·h = 3600 J"},
    {6, 1.602176634e-19, 5e-6, "SI 2019: e = 1,602176634e-19 C"},
    {7, 1.602176634e-13, 5e-6, "SI 2019: MeV"},
    {8, 2.1798723611035e-18, 2e-6, "CODATA 2018: energía de Rydberg"},
    {9, 1.0, 0, "N·m = J"},
    {10, 9.80665, 0, "gravedad normal 9,80665 m/s²"},
    {11, 745.69987158227022 * 3600, 2e-6, "HP mecánico = 550 pie·lbf/s"},
    {12, 0.3048 * 4.4482216152605, 2e-6, "pie (0,3048 m) × libra fuerza (4,4482216152605 N)"},
    {13, 0.0254 * 4.4482216152605, 2e-6, "pulgada (0,0254 m) × libra fuerza"},
    {14, 101325 * 1e-6, 0, "atmósfera normal 101325 Pa × cm³"},
    {15, 101325 * 0.3048 * 0.3048 * 0.3048, 2e-6, "atmósfera normal × pie³"},
    {16, 4.1855, 0, "caloría a 15 °C"},
    {17, 4185.5, 0, "kilocaloría a 15 °C"},
    {18, 1055.056, 5e-6, "BTU ISO 31-4"},
    {19, 1e5 * 1055.056, 5e-6, "therm CEE = 100 000 BTU ISO"},
    {20, 105480400, 5e-6, "therm EE. UU. = 105 480 400 J"},
    {21, 1.8 * BtuIT, 5e-5, "unidad de calor Celsius = 1,8 BTU"},
    {22, 5.8e6 * BtuIT, 1e-3, "barril equivalente = 5,8 millones de BTU"},
    {23, 41.868e9, 5e-5, "tep = 10^7 kcal IT = 41,868 GJ"},
    {24, 29.3076e9, 1e-3, "tec = 7×10^6 kcal IT = 29,3076 GJ"},
    {25, 4.184e9, 1e-3, "tonelada de TNT = 10^9 cal termoquímicas"},
    {26, 4.3597447222071e-18, 2e-6, "CODATA 2018: energía de Hartree"},
    {27, 1e-3 * 299792458.0 * 299792458.0, 1e-4, "E = m·c² con un gramo"},
    {28, 1e15 * BtuIT, 5e-6, "quad = 10^15 BTU"},
    {29, 75 * 9.80665 * 3600, 1e-15, "CV = 75 kgf·m/s, durante una hora"},
};

// Compares the ratio obtained/expected with one, so the tolerance stays relative for values from
// 1e-19 to 1e18.
void Cerca(double obtenido, double esperado, double tolerancia) {
    if (tolerancia == 0)
        EXPECT_EQ(obtenido, esperado);
    else
        EXPECT_NEAR(obtenido / esperado, 1.0, tolerancia);
}

TEST_F(Energia, CadaUnidadContraSuDefinicion) {
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.fuente);
        Abrir();
        Escribir(E(r.edit), QStringLiteral("1"));
        // A 1 in any unit must put its joules in edit 1.
        Cerca(StrToFloat(T(1)), r.julios, r.tolerancia);
        Cerrar();
    }
    Abrir();
    Escribir(1, QStringLiteral("1"));
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.fuente);
        // Rows that are exact one way get 1e-14 in reverse, because the reciprocal can round.
        Cerca(StrToFloat(T(r.edit)), 1.0 / r.julios, r.tolerancia == 0 ? 1e-14 : r.tolerancia);
    }
}

TEST_F(Energia, TextosDeLosOtrosEdits) {
    Abrir();
    EXPECT_EQ(f->Foco(), E(1));
    Escribir(1, QStringLiteral("1"));
    EXPECT_EQ(S(T(2)), "1");
    EXPECT_EQ(S(T(9)), "1");
    EXPECT_EQ(S(T(3)), "10000000");
    // 1 J is 1/3600000 kWh = 2,77777777777778E-7, shown with 15 significant digits.
    EXPECT_EQ(S(T(4)), "2,77777777777778E-7");
    EXPECT_EQ(S(T(6)), "6,24149596175211E18");
    EXPECT_EQ(S(T(29)), "3,77672671473307E-7");  // 1 / 3600 / 75 / 9,80665
    Cerrar();

    Abrir();
    Escribir(4, QStringLiteral("1"));
    EXPECT_EQ(S(T(1)), "3600000");
    EXPECT_EQ(S(T(5)), "1000");
    EXPECT_EQ(S(T(10)), "367097,836672054");
    Cerrar();

    Abrir();
    Escribir(28, QStringLiteral("1"));
    // 1E15 BTU × 1055,056 = 1,055056E18 J, which edit 1 shows as 1,05506E18; the electronvolt test
    // shows edit 1 with the same six digits.
    EXPECT_EQ(S(T(1)), "1,05506E18");
    EXPECT_EQ(S(T(19)), "10000000000");
    EXPECT_EQ(S(T(18)), "1E15");
    EXPECT_EQ(S(T(28)), "1");
    Cerrar();

    Abrir();
    Escribir(27, QStringLiteral("1"));
    // The text 89870000000000 differs from 0,001 × c² = 8,98755…E13 by less than the 1e-4
    // tolerance of the gram row.
    EXPECT_EQ(S(T(1)), "89870000000000");
    EXPECT_EQ(S(T(25)), "21500");
    // El quad sale del therm CEE que se teclea.
    Escribir(19, QStringLiteral("5"));
    // 5 therm CEE are 5E5 BTU, which is 5E-10 quad.
    EXPECT_EQ(S(T(28)), "5E-10");
}

TEST_F(Energia, LimiteDelElectronvolt) {
    Abrir();
    // 1E300 pasa.
    Escribir(6, QStringLiteral("1"));
    Pegar(QStringLiteral("1E300"));
    // 1E300 eV × 1,602176634E-19 gives 1,60218E281 J, which stays under the limit.
    EXPECT_EQ(S(T(1)), "1,60218E281");
    EXPECT_TRUE(Registro().isEmpty());
    // 2E300 reinicia con un julio.
    Pegar(QStringLiteral("2E300"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("caja | No será mucho...? | ¿Dónde quieres llegar hoy...? | aviso"),
                           QStringLiteral("pausa | 100")}));
    // Over the limit, every edit is blanked and focus goes to edit 1. Processing events then
    // restarts from one joule.
    for (int i = 1; i <= 29; ++i) EXPECT_EQ(S(T(i)), "") << i;
    EXPECT_EQ(f->Foco(), E(1));
    AtenderEventos();
    EXPECT_EQ(S(T(1)), "1");
    EXPECT_EQ(S(T(3)), "10000000");
    EXPECT_EQ(S(T(6)), "6,24149596175211E18");
}

TEST_F(Energia, LimiteDelElectronvoltEnMitadDelRefresco) {
    Abrir();
    // Pasting 1E282 J into the base makes the refresh write 6,24E300 eV, which is past the limit.
    // The warning fires mid-refresh, but later units are still written before the restart.
    Pegar(QStringLiteral("1E282"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("caja | No será mucho...? | ¿Dónde quieres llegar hoy...? | aviso"),
                           QStringLiteral("pausa | 100")}));
    EXPECT_EQ(S(T(1)), "");
    EXPECT_EQ(S(T(5)), "2,77777777777778E278");   // antes del electronvolt
    EXPECT_EQ(S(T(6)), "6,24149596175211E300");   // el texto que superó el límite
    EXPECT_EQ(S(T(25)), "2,39234449760766E272");  // el refresco siguió
    EXPECT_EQ(S(T(28)), "9,47813394498891E263");  // 1E282 / 105506000 / 1E10
    AtenderEventos();
    EXPECT_EQ(S(T(1)), "1");
    EXPECT_EQ(S(T(25)), "2,39234449760766E-10");
}

TEST_F(Energia, SuprRefrescaYLasFlechasNoMarcan) {
    Abrir();
    Escribir(4, QStringLiteral("12"));
    // 12 kWh is 43200000 J; Home and Supr remove the 1, leaving 2 kWh = 7200000 J.
    EXPECT_EQ(S(T(1)), "43200000");
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(S(T(4)), "2");
    EXPECT_EQ(S(T(1)), "7200000");
}

TEST_F(Energia, TextoQueNoConvierte) {
    Abrir();
    Escribir(5, QStringLiteral("3"));
    // "x1" does not convert, so an information box appears and every edit is blanked.
    Pegar(QStringLiteral("x1"));
    const QStringList r = Registro();
    EXPECT_EQ(r, QStringList{
                     QStringLiteral("caja | Error de conversión | \"x1\"\\nNo es un número válido.\\n | informacion")});
    for (int i = 1; i <= 29; ++i) EXPECT_EQ(S(T(i)), "") << i;
}

TEST_F(Energia, JulioFueraDelDoubleLlegaAlManejadorDeExcepciones) {
    Abrir();
    Escribir(28, QStringLiteral("1E300"));  // 1,05506E318 julios
    // The window does not catch this overflow itself, so only the exception handler's entry is
    // logged.
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("excepcion | Floating point overflow.")});
}
}  // namespace
