// Pruebas de la ventana de unidades de tiempo.
#include "PruebaVentana.h"
#include "fisica/Unidadtiempo.h"

#include <cmath>

namespace {

class Tiempo : public PruebaVentana {
protected:
    TFormTiempo* v = nullptr;
    void Abrir(QChar sep = QLatin1Char(',')) { v = PruebaVentana::Abrir<TFormTiempo>("TFormTiempo", sep); }
};

// Segundos por unidad desde las definiciones: SI (minuto, hora y día), calendario comercial, prefijos SI,
// IAU/efemérides para meses y años, CODATA 2018 para la unidad atómica (ħ/Eh) y el radio clásico del
// electrón entre c para la unidad elemental.
struct Referencia {
    int edit;
    double segundos;
    double tolerancia;
    const char* fuente;
};
const double Dia = 86400.0;
const Referencia Referencias[] = {
    {2, 60.0, 0, "SI: minuto"},
    {3, 3600.0, 0, "SI: hora"},
    {4, Dia, 0, "SI: día"},
    {5, 7 * Dia, 0, "semana de 7 días"},
    {6, 30 * Dia, 0, "mes comercial de 30 días"},
    {7, 360 * Dia, 0, "año comercial de 360 días"},
    {8, 3600 * Dia, 0, "década de años comerciales"},
    {9, 36000 * Dia, 0, "siglo de años comerciales"},
    {10, 1e-3, 1e-14, "prefijo SI mili"},
    {11, 1e-6, 1e-14, "prefijo SI micro"},
    {12, 1e-9, 1e-14, "prefijo SI nano"},
    {13, 1e-5 * Dia, 1e-14, "blink: 10^-5 día"},
    {14, 10e-9, 1e-14, "shake: 10 ns"},
    {15, 1e-9 / 3, 2e-6, "wink: un tercio de nanosegundo"},
    {16, 1.054571817e-34 / 4.3597447222071e-18, 2e-6, "CODATA 2018: ħ / energía de Hartree"},
    {17, 2.8179403262e-15 / 299792458.0, 2e-5, "CODATA 2018: radio clásico del electrón / c"},
    {18, 27.321661 * Dia, 2e-6, "mes sideral de 27,321661 días"},
    {19, 365 * Dia / 12, 0, "mes solar medio: año de 365 días / 12"},
    {20, 29.530589 * Dia, 2e-6, "mes sinódico de 29,530589 días"},
    {21, 365.256363004 * Dia, 2e-6, "año sideral J2000 de 365,256363004 días"},
    {22, 365.25 * Dia, 0, "año juliano de 365,25 días"},
    {23, 365.2421988 * Dia, 2e-6, "año besseliano de 365,2421988 días"},
    {24, 365 * Dia, 0, "año calendario de 365 días"},
    {25, 365.24219 * Dia, 2e-6, "año tropical de 365,24219 días"},
};

void Cerca(double obtenido, double esperado, double tolerancia) {
    if (tolerancia == 0)
        EXPECT_EQ(obtenido, esperado);
    else
        EXPECT_NEAR(obtenido / esperado, 1.0, tolerancia);
}

TEST_F(Tiempo, CadaUnidadContraSuDefinicion) {
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.fuente);
        Abrir();
        Escribir(E(r.edit), QStringLiteral("1"));
        Cerca(StrToFloat(T(1)), r.segundos, r.tolerancia);
        delete f;
        f = nullptr;
    }
    // Y al revés: un segundo en cada unidad.
    Abrir();
    Escribir(1, QStringLiteral("1"));
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.fuente);
        Cerca(StrToFloat(T(r.edit)), 1.0 / r.segundos, r.tolerancia == 0 ? 1e-14 : r.tolerancia);
    }
}

TEST_F(Tiempo, ConstantesDeLaVentana) {
    EXPECT_EQ(FactoresTiempo::AnioBessel, 31556926.0);
    EXPECT_NEAR(FactoresTiempo::AnioBessel, 365.2421988 * Dia, 0.5);
}

TEST_F(Tiempo, UnAnioComercialYUnaHora) {
    Abrir();
    Escribir(7, QStringLiteral("1"));
    EXPECT_EQ(S(T(1)), "31104000");
    EXPECT_EQ(S(T(4)), "360");
    EXPECT_EQ(S(T(6)), "12");
    EXPECT_EQ(S(T(8)), "0,1");
    EXPECT_EQ(S(T(9)), "0,01");
    EXPECT_EQ(S(T(7)), "1");
    EXPECT_EQ(S(T(23)), "0,9856473345978");  // 31104000 / 31556926 (año besseliano de 365,2421988 días)

    Escribir(3, QStringLiteral("1"));
    EXPECT_EQ(S(T(1)), "3600");
    EXPECT_EQ(S(T(2)), "60");
    EXPECT_EQ(S(T(10)), "3600000");
    EXPECT_EQ(S(T(7)), "0,000115740740740741");
}

TEST_F(Tiempo, ElSeparadorSeGuardaAlCrearLaVentana) {
    Abrir(QLatin1Char('.'));
    Escribir(7, QStringLiteral("1"));
    EXPECT_EQ(S(T(8)), "0.1");
    delete f;
    f = nullptr;
    // La persona cambia su separador con la ventana abierta: el estado del texto sigue con el guardado
    // (la coma), así que "5." ya no es incompleto y se convierte con el separador nuevo.
    Abrir(QLatin1Char(','));
    FijarSeparador(QLatin1Char('.'));
    Escribir(2, QStringLiteral("5,"));
    EXPECT_EQ(S(T(2)), "5.");
    EXPECT_EQ(S(T(1)), "300");
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Tiempo, VaciarElMesNoCambiaNada) {
    Abrir();
    Escribir(3, QStringLiteral("2"));
    ASSERT_EQ(S(T(1)), "7200");
    // Vaciar el mes comercial no cambia nada.
    Escribir(6, QStringLiteral("5"));
    ASSERT_EQ(S(T(1)), "12960000");
    Retroceso();
    EXPECT_EQ(S(T(6)), "");
    EXPECT_EQ(S(T(1)), "12960000");
    EXPECT_EQ(S(T(3)), "3600");
    // Lo que sigue al texto incompleto convierte.
    Escribir(4, QStringLiteral("12,5"));
    EXPECT_EQ(S(T(1)), "1080000");
    Escribir(5, QStringLiteral("-1"));
    EXPECT_EQ(S(T(1)), "-604800");
}

TEST_F(Tiempo, LimiteDeLaUnidadAtomica) {
    Abrir();
    Escribir(1, QStringLiteral("3E283"));
    EXPECT_EQ(Registro(), QStringList({QStringLiteral("caja | Ohhh... | 3E283 es todo un numerito! | informacion")}));
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(S(T(i)), "") << i;
    EXPECT_EQ(f->Foco(), E(1));
    AtenderEventos();
    EXPECT_EQ(S(T(1)), "");  // ni pausa ni teclas
    // Desde otra unidad: el texto del cuadro es el de esa unidad.
    Escribir(9, QStringLiteral("1E274"));
    EXPECT_EQ(Registro(), QStringList({QStringLiteral("caja | Ohhh... | 1E274 es todo un numerito! | informacion")}));
    EXPECT_EQ(f->Foco(), E(9));
    EXPECT_EQ(S(T(9)), "");
}

TEST_F(Tiempo, LimiteDeLaUnidadElementalEnMitadDelRefresco) {
    Abrir();
    Escribir(1, QStringLiteral("1E280"));
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(S(r[0]), S(QStringLiteral("mensaje | Este valor excede la capacidad de cálculo,\\nlo siento")));
    EXPECT_EQ(S(r[1]), "pausa | 100");
    EXPECT_EQ(S(T(1)), "");  // vaciado y enfocado
    EXPECT_EQ(f->Foco(), E(1));
    EXPECT_EQ(S(T(15)), "3,000003000003E289");    // antes del límite
    EXPECT_EQ(S(T(25)), "3,16887907240572E272");  // el refresco siguió
    AtenderEventos();                             // llega el 1 sintetizado
    EXPECT_EQ(S(T(1)), "1");
    EXPECT_EQ(S(T(2)), "0,0166666666666667");
    EXPECT_EQ(S(T(17)), "1,06387505851313E23");
}

TEST_F(Tiempo, LimiteElementalTecleadoYSinLimiteAtomicoEnSuEdit) {
    Abrir();
    Escribir(17, QStringLiteral("2E300"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("mensaje | Este valor excede la capacidad de cálculo,\\nlo siento"),
                           QStringLiteral("pausa | 100")}));
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(S(T(i)), "") << i;
    AtenderEventos();
    EXPECT_EQ(S(T(1)), "1");
    EXPECT_EQ(S(T(3)), "0,000277777777777778");

    // En el edit de la unidad atómica no hay límite atómico: sólo salta el elemental, dentro del refresco.
    Escribir(16, QStringLiteral("5E300"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("mensaje | Este valor excede la capacidad de cálculo,\\nlo siento"),
                           QStringLiteral("pausa | 100")}));
    EXPECT_EQ(S(T(2)), "2,01573333333333E282");  // 5E300 · 2,41888E-17 / 60
    EXPECT_EQ(S(T(25)), "3,83256910533037E276");
    EXPECT_EQ(S(T(1)), "");
}

TEST_F(Tiempo, DesbordeDelDoubleLlegaAlManejadorDeExcepciones) {
    Abrir();
    Escribir(9, QStringLiteral("6E298"));  // siglos cuyo número de segundos no cabe en un double
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("excepcion | Floating point overflow.")});
}
}  // namespace
