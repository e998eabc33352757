// Tablas de unidades del motor, fila por fila y sin abrir ninguna ventana: el texto que escribe la base
// para un valor tecleado en cada unidad y el que escribe cada unidad para un valor de la base.
// Los textos esperados salen de los factores publicados (NIST SP 811, CODATA) calculados a mano con 15
// cifras significativas, o del factor que la ventana declara cuando no es el publicado.
#include "mecanica/TablaMasa.h"
#include "Numeros.h"
#include <gtest/gtest.h>
#include <map>

namespace {

struct CasoFila {
    int n;
    const char* base;    // texto de la base para 1 tecleado en la unidad
    const char* unidad;  // texto de la unidad para 1 en la base
};

const FilaUnidad& Fila(const TablaConversor& t, int n) {
    for (const FilaUnidad& f : t.filas)
        if (f.n == n) return f;
    ADD_FAILURE() << "no hay fila " << n;
    return t.filas.front();
}

// Recorre el refresco como el motor: cada fila desde la base o desde su origen, en orden de la tabla.
std::map<int, double> Refresco(const TablaConversor& t, double base) {
    std::map<int, double> v{{t.base, base}};
    for (const FilaUnidad& f : t.filas)
        if (f.n != t.base) v[f.n] = f.desde(v.at(f.origen ? f.origen : t.base));
    return v;
}

void Recorrer(const TablaConversor& t, const std::vector<CasoFila>& casos) {
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    ASSERT_EQ(casos.size() + 1, t.filas.size()) << "cada fila de la tabla tiene su caso";
    const FilaUnidad& b = Fila(t, t.base);
    const std::map<int, double> refresco = Refresco(t, 1.0);
    for (const CasoFila& c : casos) {
        const FilaUnidad& f = Fila(t, c.n);
        const Formato& fb = f.formatoBaseDesdeAqui ? *f.formatoBaseDesdeAqui : b.formato;
        EXPECT_EQ(TextoConFormato(fb, f.aBase(1.0)), QString::fromUtf8(c.base)) << "Edit" << c.n << " a la base";
        EXPECT_EQ(TextoConFormato(f.formato, refresco.at(c.n)), QString::fromUtf8(c.unidad))
            << "Edit" << c.n << " desde la base";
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

}  // namespace
