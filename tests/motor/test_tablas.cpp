// Tablas de unidades del motor, fila por fila y sin abrir ninguna ventana: el texto que el motor escribe en la
// base para un valor tecleado en cada unidad y el que escribe en cada unidad para un valor de la base.
// Los textos esperados salen de los factores publicados (NIST SP 811, CODATA) calculados a mano con 15
// cifras significativas, o del factor que la ventana declara cuando no es el publicado.
#include "fisica/TablaDatos.h"
#include "fisica/TablaTemp.h"
#include "mecanica/TablaDensidad.h"
#include "mecanica/TablaFiltrado.h"
#include "mecanica/TablaMasa.h"
#include "mecanica/TablaTorque.h"
#include "mecanica/TablaVel.h"
#include "Falsos.h"
#include <gtest/gtest.h>

namespace {

struct CasoFila {
    int n;
    const char* base;    // texto de la base para 1 tecleado en la unidad
    const char* unidad;  // texto de la unidad para 1 tecleado en la base
};

// Cada tabla sobre el motor, con ranuras falsas: 1 tecleado en la base refresca todas las unidades, y 1 tecleado
// en cada unidad (en un motor nuevo) escribe la base.
void Recorrer(const TablaConversor& t, const std::vector<CasoFila>& casos) {
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    ASSERT_EQ(casos.size() + 1, t.filas.size()) << "cada fila de la tabla tiene su caso";
    MotorEntreFalsos refresco(t);
    refresco.Teclear(t.base, QStringLiteral("1"));
    for (const CasoFila& c : casos) {
        MotorEntreFalsos m(t);
        m.Teclear(c.n, QStringLiteral("1"));
        EXPECT_EQ(m.Texto(t.base), QString::fromUtf8(c.base)) << "Edit" << c.n << " a la base";
        EXPECT_EQ(refresco.Texto(c.n), QString::fromUtf8(c.unidad)) << "Edit" << c.n << " desde la base";
    }
}

TEST(TablasMotor, Masa) {
    const TablaConversor& t = TablaMasa();
    EXPECT_EQ(t.base, 2);
    // 1 lb = 0,45359237 kg; 1 gr = 64,79891 mg; troy: 5760 y 480 gr; dram avoird. 1/256 lb.
    Recorrer(t, {
                    {1, "1000", "0,001"},
                    {3, "0,001", "1000"},
                    {4, "9,80665", "0,101971621297793"},
                    {5, "1,66054E-27", "6,02213737699784E26"},
                    {6, "1,66001E-27", "6,02406009602352E26"},
                    {7, "1,67353E-27", "5,97539333026596E26"},
                    {8, "1,66036E-27", "6,02279023826158E26"},
                    {9, "1016,0469088", "0,000984206527611061"},
                    {10, "907,18474", "0,00110231131092439"},
                    {11, "50,80234544", "0,0196841305522212"},
                    {12, "45,359237", "0,0220462262184878"},
                    {13, "14,5939", "0,068521779647661"},
                    {24, "9,80665", "0,101971621297793"},
                    {14, "0,45359237", "2,20462262184878"},
                    {15, "0,3732417216", "2,679228880719"},
                    {16, "0,0311034768", "32,150746568628"},
                    {17, "0,028349523125", "35,2739619495804"},
                    {18, "0,0038879346", "257,205972549024"},
                    {19, "0,0017718451953125", "564,383391193287"},
                    {20, "0,00155517384", "643,01493137256"},
                    {21, "0,0012959782", "771,617917647072"},
                    {22, "0,000205393", "4868,71509739865"},
                    {23, "6,479891E-5", "15432,3583529414"},
                    {25, "1E-6", "1000000"},
                    {26, "0,0002", "5000"},
                    {28, "114,30527724", "0,00874850246765387"},
                    {29, "16,32932532", "0,0612395172735771"},
                    {30, "6,35029318", "0,15747304441777"},
                });
}

TEST(TablasMotor, Densidad) {
    const TablaConversor& t = TablaDensidad();
    EXPECT_EQ(t.base, 1);
    // Factores de la ventana (libra 0,45359237 kg, galón de 231 in³); siete decimales simétricos.
    Recorrer(t, {
                    {12, "0,5932764", "1,6855549"},
                    {2, "1000", "0,001"},
                    {3, "1000", "0,001"},
                    {4, "1", "1"},
                    {5, "890574,4189441", "1,1E-6"},
                    {6, "515,3787147", "0,0019403"},
                    {7, "19,0881005", "0,0523887"},
                    {8, "119,8264273", "0,0083454"},
                    {9, "99,7764322", "0,0100224"},
                    {10, "27679,9047102", "3,61E-5"},
                    {11, "16,0184634", "0,062428"},
                    {13, "1729,9940444", "0,000578"},
                    {14, "1,001154", "0,9988474"},
                    {15, "7,4891517", "0,1335265"},
                });
}

TEST(TablasMotor, Velocidad) {
    const TablaConversor& t = TablaVel();
    EXPECT_EQ(t.base, 1);
    // c = 299792,458 km/s, milla 1,609344 km, nudo 1,852 km/h, mach 1225,05588 km/h; seis decimales.
    Recorrer(t, {
                    {2, "3600", "0,000278"},
                    {3, "3,6", "0,277778"},
                    {4, "1225,05588", "0,000816"},
                    {5, "1079252848,8", "9,26566931105978E-10"},
                    {6, "1,609344", "0,621371"},
                    {7, "1,09728", "0,911344"},
                    {8, "1,852", "0,539957"},
                    {9, "5793,6384", "0,000173"},
                });
}

TEST(TablasMotor, Torque) {
    const TablaConversor& t = TablaTorque();
    EXPECT_EQ(t.base, 1);
    // 1 dyn·cm = 1E-7 N·m; pie-libra fuerza 0,3048 m × 4,4482216152605 N; kgf·m = 9,80665 N·m.
    Recorrer(t, {
                    {2, "1E-7", "10000000"},
                    {3, "1,3558179483314", "0,737562149277265"},
                    {4, "0,0421401100938048", "23,7303604042319"},
                    {5, "0,112984829027617", "8,85074579132718"},
                    {6, "9,80665002863885", "0,101971621"},
                });
}

TEST(TablasMotor, Temperatura) {
    const TablaConversor& t = TablaTemp();
    EXPECT_EQ(t.base, 1);
    // °F = °C × 1,8 + 32, K = °C + 273,15, °Ra = °F + 459,67, °Ré = °C × 0,8; cinco decimales.
    Recorrer(t, {
                    {2, "-17,22222", "33,8"},
                    {3, "1,25", "0,8"},
                    {4, "-272,15", "274,15"},
                    {5, "-272,59444", "493,47"},
                });
}

TEST(TablasMotor, Filtrado) {
    const TablaConversor& t = TablaFiltrado();
    EXPECT_EQ(t.base, 1);
    // Año de 365,25 días; lmh por gfh como lo declara la ventana (40,74585320172653).
    Recorrer(t, {
                    {2, "0,0416666666666667", "24"},
                    {3, "0,000114077116130504", "8766"},
                    {4, "40,7458532017265", "0,0245423747798126"},
                    {5, "1,69774388340527", "0,589016994715503"},
                    {6, "0,00464816942752984", "215,138457319837"},
                });
}

TEST(TablasMotor, Datos) {
    const TablaConversor& t = TablaDatos();
    EXPECT_EQ(t.base, 9);
    // Bits por unidad: potencias de dos (kibi...) y de diez (kilo...), ocho bits el byte.
    Recorrer(t, {
                    {10, "4", "0,25"},
                    {11, "8", "0,125"},
                    {12, "16", "0,0625"},
                    {13, "32", "0,03125"},
                    {14, "4096", "0,000244140625"},
                    {15, "1024", "0,0009765625"},
                    {16, "8192", "0,0001220703125"},
                    {17, "1048576", "9,5367431640625E-7"},
                    {18, "8388608", "1,19209289550781E-7"},
                    {19, "1073741824", "9,31322574615479E-10"},
                    {20, "8589934592", "1,16415321826935E-10"},
                    {21, "1099511627776", "9,09494701772928E-13"},
                    {22, "8796093022208", "1,13686837721616E-13"},
                    {1, "1000", "0,001"},
                    {2, "8000", "0,000125"},
                    {3, "1000000", "1E-6"},
                    {4, "8000000", "1,25E-7"},
                    {5, "1000000000", "1E-9"},
                    {6, "8000000000", "1,25E-10"},
                    {7, "1000000000000", "1E-12"},
                    {8, "8000000000000", "1,25E-13"},
                });
}

}  // namespace
