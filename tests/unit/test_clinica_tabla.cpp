// Tabla de los análisis clínicos: sus textos, sus factores frente a referencias independientes, las
// listas de nombres, la búsqueda por nombre inglés y los dos órdenes.
#include "Entorno.h"
#include "tecnicas/TablaClinica.h"
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

class TablaClinicaPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        LlenarListasClinicas();
        LlenarInglesDeEspanol();
    }
};

QString T(const char16_t* s) { return TextoClinico(s); }

TEST_F(TablaClinicaPrueba, NombresUnicosYNingunFactorCero) {
    std::set<QString> espanol, ingles;
    for (int i = 0; i < CuentaClinica; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(espanol.insert(T(NombreEspanol[i]).toCaseFolded()).second);
        EXPECT_TRUE(ingles.insert(T(NombreIngles[i])).second);
        EXPECT_NE(FactorSI[i], 0.0);
    }
}

TEST_F(TablaClinicaPrueba, TextosRarosGuardadosTalCual) {
    EXPECT_EQ(S(T(NombreEspanol[24])), "Hidrogenocarbonato  [sust. endógena]");
    EXPECT_EQ(S(T(UnidadSI[103])), "µmol/L ");
    EXPECT_EQ(T(UnidadComun[0]).at(0).unicode(), 0x00B5);
    EXPECT_EQ(S(T(UnidadSI[28])), "mmoI/L");
    EXPECT_EQ(S(T(UnidadSI[90])), "mmoI/kg");
    EXPECT_EQ(S(T(UnidadComun[62])), "mlU/mL");
    EXPECT_EQ(S(T(UnidadSI[81])), "lU/L");
    EXPECT_EQ(S(T(UnidadSI[56])), "propoción del total de hemoglobina");
    EXPECT_EQ(S(T(UnidadSI[85])), "proporción del total de hemoglobina");
    EXPECT_EQ(S(T(UnidadSI[100])), "pmol");
    EXPECT_EQ(S(T(NombreEspanol[37])), "Creatinea");
    // Las dos entradas enmendadas: el fibrinógeno pasa a µmol/L y la somatostatina lleva su nombre.
    EXPECT_EQ(S(T(UnidadSI[48])), "µmol/L");
    EXPECT_EQ(S(T(NombreEspanol[113])), "Somatomedina-C");
    EXPECT_EQ(S(T(NombreEspanol[114])), "Somatostatina");
    EXPECT_EQ(S(T(NombreIngles[114])), "Somatostatin");
}

// Masa molar con los pesos atómicos estándar abreviados de la IUPAC.
double MasaMolar(const QString& formula) {
    static const std::map<QString, double> pesos = {
        {"H", 1.008},   {"C", 12.011},  {"N", 14.007},  {"O", 15.999}, {"P", 30.974}, {"S", 32.06},  {"Ca", 40.078},
        {"Mg", 24.305}, {"Fe", 55.845}, {"Cu", 63.546}, {"Zn", 65.38}, {"Pb", 207.2}, {"I", 126.90}, {"Co", 58.933},
    };
    double m = 0.0;
    static const QRegularExpression elemento(QStringLiteral("([A-Z][a-z]?)(\\d*)"));
    for (auto it = elemento.globalMatch(formula); it.hasNext();) {
        const auto e = it.next();
        m += pesos.at(e.captured(1)) * (e.captured(2).isEmpty() ? 1 : e.captured(2).toInt());
    }
    return m;
}

TEST_F(TablaClinicaPrueba, FactoresDeMoleculasEIonesSegunSusMasasMolares) {
    // escala: de la unidad común a la SI en masa por litro y moles; cifras: las significativas del factor.
    struct Caso {
        int indice;
        const char* formula;
        double escala;
        int cifras;
    };
    const Caso casos[] = {
        {54, "C6H12O6", 10, 3},             // glucosa, mg/dL -> mmol/L
        {31, "C27H46O", 10, 3},             // colesterol
        {39, "C4H7N3O", 10000, 3},          // creatinina, mg/dL -> µmol/L
        {127, "N2", 10, 3},                 // nitrógeno ureico
        {27, "Ca", 10, 2},                  // calcio
        {128, "C5H4N4O3", 10000, 4},        // ácido úrico
        {1, "C4H6O3", 10, 2},               // ácido acetoacético
        {2, "C3H6O", 10, 3},                // acetona
        {4, "C3H7NO2", 10000, 4},           // alanina
        {46, "C2H6O", 10, 3},               // etanol
        {83, "Mg", 10, 3},                  // magnesio
        {97, "P", 10, 3},                   // fósforo
        {71, "Fe", 10, 3},                  // hierro, µg/dL -> µmol/L
        {33, "Cu", 10, 3},                  // cobre
        {137, "Zn", 10, 3},                 // cinc
        {74, "Pb", 10, 3},                  // plomo
        {11, "NH3", 10, 3},                 // amoníaco
        {72, "C3H6O3", 10, 3},              // ácido láctico
        {84, "CH4O", 1, 3},                 // metanol, mg/L -> mmol/L
        {25, "C33H36N4O6", 10000, 3},       // bilirrubina
        {0, "C8H9NO2", 1000, 3},            // paracetamol, µg/mL -> µmol/L
        {116, "C7H8N4O2", 1000, 3},         // teofilina
        {94, "C12H12N2O3", 1000, 3},        // fenobarbital
        {96, "C15H12N2O2", 1000, 3},        // fenitoína
        {110, "C7H6O3", 1, 3},              // ácido salicílico
        {36, "C21H30O5", 10000, 4},         // cortisol, µg/dL -> nmol/L
        {45, "C18H24O2", 1000, 4},          // estradiol, pg/mL -> pmol/L
        {115, "C19H28O2", 10, 3},           // testosterona, ng/dL -> nmol/L
        {99, "C21H30O2", 1000, 3},          // progesterona
        {9, "C21H28O5", 10, 3},             // aldosterona
        {13, "C19H26O2", 10, 3},            // androstenodiona
        {43, "C9H13NO3", 1000, 3},          // adrenalina
        {88, "C8H11NO3", 1, 3},             // noradrenalina, pg/mL -> nmol/L
        {130, "C20H30O", 10, 3},            // retinol
        {133, "C6H8O6", 10000, 4},          // ácido ascórbico
        {134, "C29H50O2", 10000, 4},        // tocoferol
        {37, "C4H9N3O2", 10000, 4},         // creatina
        {21, "C6H14N4O2", 10000, 3},        // arginina
        {55, "C5H10N2O3", 10000, 4},        // glutamina
        {61, "C6H9N3O2", 10000, 4},         // histidina
        {86, "C5H11NO2S", 10000, 4},        // metionina
        {95, "C9H11NO2", 10000, 4},         // fenilalanina
        {101, "C5H9NO2", 10000, 4},         // prolina
        {117, "C4H9NO3", 10000, 4},         // treonina
        {126, "C9H11NO3", 10000, 4},        // tirosina
        {22, "C4H8N2O3", 10000, 3},         // asparragina
        {32, "C6H8O7", 10000, 4},           // ácido cítrico
        {105, "C3H4O3", 10000, 4},          // ácido pirúvico
        {92, "C2H2O4", 1000, 3},            // ácido oxálico, mg/L -> µmol/L
        {106, "C20H24N2O2", 1000, 3},       // quinidina
        {119, "C15H11I4NO4", 10000, 4},     // tiroxina, ng/dL -> pmol/L
        {122, "C15H12I3NO4", 10, 3},        // triyodotironina, pg/dL -> pmol/L
        {135, "C31H46O2", 1000, 3},         // filoquinona
        {132, "C63H88CoN14O14P", 1000, 3},  // cianocobalamina
        {104, "C34H34N4O4", 10, 4},         // protoporfirina
        {34, "C36H38N4O8", 1000, 4},        // coproporfirina, µg/24 h -> nmol/d
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formula);
        const double calculado = c.escala / MasaMolar(QString::fromLatin1(c.formula));
        // Media unidad de la última cifra significativa del factor guardado.
        const double ultima = std::pow(10.0, std::floor(std::log10(FactorSI[c.indice])) - (c.cifras - 1));
        EXPECT_NEAR(FactorSI[c.indice], calculado, ultima / 2 * 1.0001);
    }
}

TEST_F(TablaClinicaPrueba, FactoresDeProporcionesPurasSegunSusDosUnidades) {
    struct Par {
        const char* comun;
        const char* si;
        double razon;
    };
    const Par pares[] = {
        {"unidades/L", "U/L", 1},
        {"mEq/L", "mmol/L", 1},
        {"mEq/L", "mmoI/L", 1},
        {"g/dL", "g/L", 10},
        {"mg/dL", "mg/L", 10},
        {"mg/dL", "g/L", 0.01},
        {"pg/mL", "ng/L", 1},
        {"ng/mL", "µg/L", 1},
        {"mIU/mL", "IU/L", 1},
        {"mlU/mL", "IU/L", 1},
        {"IU/L", "lU/L", 1},
        {"mIU/L", "mIU/L", 1},
        {"mm/h", "mm/h", 1},
        {"10^6/µL", "10^12/L", 1},
        {"10^3/µL", "10^9/L", 1},
        {"mOsm/kg", "mmoI/kg", 1},
        {"% de RBCs", "proporción de 1.0", 0.01},
        {"% del total de hemoglobina", "proporción del total de hemoglobina", 0.01},
        {"% del total de hemoglobina", "propoción del total de hemoglobina", 0.01},
        {"mL/min", "mL/s", 1.0 / 60},
    };
    for (const Par& p : pares) {
        SCOPED_TRACE(p.comun);
        bool visto = false;
        for (int i = 0; i < CuentaClinica; ++i) {
            if (T(UnidadComun[i]) != QString::fromUtf8(p.comun) || T(UnidadSI[i]) != QString::fromUtf8(p.si)) continue;
            SCOPED_TRACE(i);
            visto = true;
            // 1/60 se guarda con tres cifras.
            EXPECT_NEAR(FactorSI[i], p.razon, p.razon == 1.0 / 60 ? 0.00005 : 0.0);
        }
        EXPECT_TRUE(visto);
    }
}

// Comparación de referencia: sin acentos ni mayúsculas, por puntos de código.
QString Plegado(const QString& s) {
    QString d = s.normalized(QString::NormalizationForm_D);
    d.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return d.toCaseFolded();
}

TEST_F(TablaClinicaPrueba, OrdenEspanolComoUnaComparacionSinAcentosNiMayusculas) {
    OrdenarEspanol();
    const QStringList l = ListaEspanol().Lista();
    ASSERT_EQ(l.size(), CuentaClinica);
    for (int i = 1; i < l.size(); ++i) {
        SCOPED_TRACE(S(l[i - 1] + QStringLiteral(" < ") + l[i]));
        EXPECT_LT(Plegado(l[i - 1]).compare(Plegado(l[i])), 0);
    }
    EXPECT_EQ(S(l.first()), "1-antitripsina");
    EXPECT_EQ(S(l.last()), "Zinc");
    const auto vecinos = [&](const char* nombre) {
        const int i = int(l.indexOf(QString::fromUtf8(nombre)));
        return S(l.value(i - 1) + QStringLiteral(" | ") + l.value(i + 1));
    };
    EXPECT_EQ(vecinos("Ácido 2-hidroxibutírico"), "Acetona | Ácido acetoacético");
    EXPECT_EQ(vecinos("Ácido úrico"), "Ácido acetoacético | Adrenalina [sustancia endógena]");
    EXPECT_EQ(vecinos("troponina T"), "Triptófano | Valina");
    EXPECT_EQ(vecinos("Somatostatina"), "Somatomedina-C | Teofilina");
}

TEST_F(TablaClinicaPrueba, AnsiCompareTextSinMayusculasYConAcentosSecundarios) {
    struct Caso {
        const char* a;
        const char* b;
        int signo;
    };
    const Caso casos[] = {
        {"zinc", "Zinc", 0}, {"Ácido", "acido", 1},          {"acido", "Acidz", -1},
        {"1-a", "Aa", -1},   {"troponina", "Triptófano", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.a);
        const int r = AnsiCompareText(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.signo);
    }
}

TEST_F(TablaClinicaPrueba, OrdenInglesEsElDeLaTablaYSeRellenaEnCadaApertura) {
    OrdenarEspanol();
    LlenarListasClinicas();
    for (int i = 0; i < CuentaClinica; ++i) {
        EXPECT_EQ(ListaEspanol()[i], T(NombreEspanol[i]));
        EXPECT_EQ(ListaIngles()[i], T(NombreIngles[i]));
    }
    EXPECT_EQ(S(ListaIngles()[18]), "alpha1-Antitrypsin");
    EXPECT_EQ(S(ListaIngles()[17]), "Antithrombin III");
    EXPECT_EQ(S(ListaIngles()[131]), "Vitamin B6 (pyridoxine)");
    EXPECT_EQ(S(ListaIngles()[132]), "Vitamin B12 (cyanocobalamin)");
    // El mapa guarda exactamente las 138 parejas, por muchas veces que se llene (como en cada apertura).
    OrdenarEspanol();
    LlenarListasClinicas();
    LlenarInglesDeEspanol();
    EXPECT_EQ(InglesDeEspanol().size(), size_t(CuentaClinica));
    EXPECT_EQ(S(InglesDeEspanol().at(QStringLiteral("Somatostatina"))), "Somatostatin");
    EXPECT_EQ(S(InglesDeEspanol().at(QString::fromUtf8("Hidrogenocarbonato  [sust. endógena]"))), "Bicarbonate");
}

TEST_F(TablaClinicaPrueba, BusquedaPorNombreInglesOrdinal) {
    struct Caso {
        const char* nombre;
        int indice;
    };
    const Caso casos[] = {
        {"Zinc", 137}, {"Acetaminophen", 0}, {"acetaminophen", -1}, {"zinc", -1}, {"alpha1-Antitrypsin", 18}, {"", -1},
    };
    for (const Caso& c : casos) EXPECT_EQ(IndiceIngles(QString::fromUtf8(c.nombre)), c.indice) << c.nombre;
}

}  // namespace
