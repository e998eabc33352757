// Rejillas con cerrojo de la ventana de Andalucía: reglas de texto, factores frente a las tablas oficiales y
// el estado (cerrojo, celda activa, valor de la base) tras cada tecla por el camino del edit y de la celda.
#include "Entorno.h"
#include "andalucia/UnidadAndalucia.h"
#include "qt/Puente.h"
#include <QKeyEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// ---- Regla de la rejilla y texto del edit que escribe una celda ----

struct CasoTexto {
    double x;
    int decimales;
    const char* texto;
};

TEST(ReglasAndalucia, TextoDeLaRejilla) {
    EntornoPruebas::Reiniciar();
    const CasoTexto casos[] = {
        {1000000.0, 6, "1000000"},                         // exactamente 10^6: forma fija
        {1000000.5, 6, "1,0000E+06"},                      // por encima: imagen del valor sin redondear
        {100000000.0, 5, "1,0000E+08"},                    // 10^8
        {0.0001, 6, "0,0001"},                             // 0,0001: forma fija
        {0.0000005, 6, "1E-6"},                            // media unidad del último lugar: hacia arriba
        {0.00000049, 6, "0"},                              // por debajo de la media unidad: 0
        {-0.0000005, 6, "0"},                              // negativo: la mitad va hacia +infinito
        {-0.0000015, 6, "-1E-6"},                          //
        {0.000015, 5, "2E-5"},                             // cinco decimales
        {-2000000.0, 6, "-2000000"},                       // los negativos nunca van en exponente
        {-9007199254740992.0, 6, "-9,00719925474099E15"},  // |x| = 2^53: sin redondeo, nunca desborda
        {-1e300, 6, "-1E300"},
    };
    for (const CasoTexto& c : casos)
        EXPECT_EQ(S(TextoRejilla(c.x, c.decimales)), c.texto) << c.x << " con " << c.decimales << " decimales";
}

struct CasoEdit {
    double v;
    ReglaEdit regla;
    const char* texto;
};

TEST(ReglasAndalucia, TextoDelEditQueEscribeUnaCelda) {
    EntornoPruebas::Reiniciar();
    const CasoEdit casos[] = {
        {0.0, ReglaEdit::B, "0"},
        {100000000.0, ReglaEdit::B, "100000000"},
        {123456789.0, ReglaEdit::B, "1,234568E+08"},
        {0.0001, ReglaEdit::B, "1,000000E-04"},
        {0.00010001, ReglaEdit::B, "0,00010001"},
        {-2.0, ReglaEdit::B, "-2,000000E+00"},
        {0.833, ReglaEdit::B, "0,833"},
        {123456789.0, ReglaEdit::A, "1,234568E+08"},
        {100000000.0, ReglaEdit::A, "100000000"},
        {0.0001, ReglaEdit::A, "0,0001"},
        {-2.0, ReglaEdit::A, "-2"},
    };
    for (const CasoEdit& c : casos)
        EXPECT_EQ(S(TextoEditDesdeCelda(c.v, c.regla)), c.texto)
            << c.v << (c.regla == ReglaEdit::A ? " regla A" : " regla B");
}

// ---- Factores ----

// Unidad de base de cada provincia frente a la tabla de medidas lineales de la Real Orden de 9 de diciembre de
// 1852 (Gaceta de Madrid, 28 de diciembre de 1852): vara de Almería 0,833 m, de Jaén 0,839 m y "la vara de
// Castilla" 0,8359 m en las otras seis. La tabla da cuatro cifras: la tolerancia es media unidad de la última,
// 0,00005 m (la ventana usa 0,835905 m para la de Castilla). Las demás tablas de esa fuente no se comprueban aquí.
TEST(FactoresAndalucia, VaraPorProvinciaSegunLaRealOrdenDe1852) {
    Factores t{};
    FactoresAndalucia::Longitud(t);
    const double vara1852[8] = {0.833, 0.8359, 0.8359, 0.8359, 0.8359, 0.839, 0.8359, 0.8359};
    for (int r = 0; r < 8; ++r) EXPECT_NEAR(1.0 / t[1][size_t(r)], vara1852[r], 0.00005) << "fila " << r + 1;
}

struct Razon {
    void (*tabla)(Factores&);
    int columnaMayor, columnaMenor;
    double menoresEnUnaMayor;
    const char* que;
};

// Subdivisiones del sistema tradicional de Castilla: una toesa son 2 varas, una vara 3 pies, un pie 12 pulgadas,
// una pulgada 12 líneas, una línea 12 puntos; una tonelada 20 quintales, un quintal 4 arrobas, una arroba 25
// libras, una libra 16 onzas, una onza 16 adarmes, un adarme 3 tomines, un tomín 12 granos; un moyo 16
// cántaras, una cántara 8 azumbres o 32 cuartillos, un cuartillo 4 copas; un cahíz 12 fanegas, una fanega 12
// celemines, un celemín 4 cuartillos; una fanega de tierra 12 celemines, 576 estadales cuadrados, un estadal 16
// varas cuadradas, una vara cuadrada 9 pies cuadrados, una aranzada 400 estadales cuadrados. Relativa 1e-12.
TEST(FactoresAndalucia, SubdivisionesDelSistemaCastellano) {
    const Razon razones[] = {
        {&FactoresAndalucia::Longitud, 0, 1, 2, "vara/toesa"},
        {&FactoresAndalucia::Longitud, 1, 2, 3, "pie/vara"},
        {&FactoresAndalucia::Longitud, 2, 3, 12, "pulgada/pie"},
        {&FactoresAndalucia::Longitud, 3, 4, 12, "línea"},
        {&FactoresAndalucia::Longitud, 4, 5, 12, "punto/línea"},
        {&FactoresAndalucia::Peso, 0, 1, 20, "quintal"},
        {&FactoresAndalucia::Peso, 1, 2, 4, "arroba/quintal"},
        {&FactoresAndalucia::Peso, 2, 3, 25, "libra"},
        {&FactoresAndalucia::Peso, 3, 4, 16, "onza/libra"},
        {&FactoresAndalucia::Peso, 4, 5, 16, "adarme"},
        {&FactoresAndalucia::Peso, 5, 6, 3, "tomín/adarme"},
        {&FactoresAndalucia::Peso, 6, 7, 12, "grano"},
        {&FactoresAndalucia::Vinos, 0, 1, 16, "cántara/moyo"},
        {&FactoresAndalucia::Aridos, 0, 1, 12, "fanega"},
        {&FactoresAndalucia::Aridos, 1, 2, 12, "celemín/fanega"},
        {&FactoresAndalucia::Aridos, 2, 3, 4, "cuartillo"},
        {&FactoresAndalucia::Agrarias, 0, 2, 12, "celemín/fanega"},
        {&FactoresAndalucia::Agrarias, 0, 4, 576, "estadal²"},
        {&FactoresAndalucia::Agrarias, 4, 5, 16, "vara²/estadal²"},
        {&FactoresAndalucia::Agrarias, 5, 6, 9, "pie²"},
        {&FactoresAndalucia::Agrarias, 1, 4, 400, "estadal²/aranzada"},
    };
    for (const Razon& z : razones) {
        Factores t{};
        z.tabla(t);
        for (size_t r = 0; r < 8; ++r) {
            const double q = t[size_t(z.columnaMenor)][r] / t[size_t(z.columnaMayor)][r];
            EXPECT_NEAR(q, z.menoresEnUnaMayor, z.menoresEnUnaMayor * 1e-12) << z.que << ", fila " << r + 1;
        }
    }
    // Vino: la azumbre es 1/8 de cántara (1/9 en Almería), el cuartillo 1/32 (1/36 en Almería), la copa 1/4 de
    // cuartillo; el jarro sólo en Huelva (1/16) y Huelva sin azumbre.
    Factores v{};
    FactoresAndalucia::Vinos(v);
    for (size_t r = 0; r < 8; ++r) {
        const bool almeria = r == 0, huelva = r == 4;
        EXPECT_DOUBLE_EQ(v[2][r] / v[1][r], huelva ? 0.0 : almeria ? 9 : 8) << "fila " << r + 1;
        EXPECT_DOUBLE_EQ(v[3][r] / v[1][r], huelva ? 16 : 0.0) << "fila " << r + 1;
        EXPECT_DOUBLE_EQ(v[4][r] / v[1][r], almeria ? 36 : 32) << "fila " << r + 1;
        EXPECT_DOUBLE_EQ(v[5][r] / v[4][r], 4) << "fila " << r + 1;
    }
}

// Las reglas de cálculo de la tabla de vinos (k ÷ C, con sus ×4) y de la agraria (la cadena desde la fanega)
// dan los valores de referencia impresos (12 y 15 cifras significativas).
TEST(FactoresAndalucia, TablasCalculadasDanLosValoresDeReferencia) {
    Factores v{};
    FactoresAndalucia::Vinos(v);
    const double vinos[8][6] = {
        {0.00382029339853, 0.0611246943765, 0.550122249389, 0, 2.20048899756, 8.80195599022},
        {0.00394471093158, 0.0631153749053, 0.504922999243, 0, 2.01969199697, 8.07876798788},
        {0.00383200490497, 0.0613120784795, 0.490496627836, 0, 1.96198651134, 7.84794604537},
        {0.00380633373934, 0.0609013398295, 0.487210718636, 0, 1.94884287454, 7.79537149817},
        {0.00396070975919, 0.063371356147, 0, 1.01394169835, 2.0278833967, 8.11153358682},
        {0.00389650872818, 0.0623441396509, 0.498753117207, 0, 1.99501246883, 7.98004987531},
        {0.00375150060024, 0.0600240096038, 0.480192076831, 0, 1.92076830732, 7.68307322929},
        {0.00399106002554, 0.0638569604087, 0.510855683269, 0, 2.04342273308, 8.17369093231},
    };
    for (size_t r = 0; r < 8; ++r)
        for (size_t c = 0; c < 6; ++c)
            EXPECT_NEAR(v[c][r], vinos[r][c], std::fabs(vinos[r][c]) * 1e-11) << "vinos " << c + 1 << "," << r + 1;
    Factores a{};
    FactoresAndalucia::Agrarias(a);
    const double fanega[8] = {0.000155290071993564, 0.000155290071993564, 0.000163365894170888, 0.000155290071993564,
                              0.000271051756438421, 0.000159673469033215, 0.000165642743288318, 0.000168216365541429};
    for (size_t r = 0; r < 8; ++r) EXPECT_NEAR(a[0][r], fanega[r], fanega[r] * 1e-14) << "fanega " << r + 1;
}

// ---- Estado tras cada tecla ----

class PaginaLongitud : public ::testing::Test {
public:
    TFormAndalucia* f = nullptr;

    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = new TFormAndalucia(nullptr);
        f->Show();
        AtenderEventos();
        f->PageControl1->Elegir(1);
        AtenderEventos();
        EntornoPruebas::registro->Tomar();
    }
    void TearDown() override { delete f; }

    void Tecla(int tecla, const QString& texto = QString()) {
        QWidget* w = WidgetQt(f->Foco() ? static_cast<TControl*>(f->Foco()) : f);
        QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(w, &abajo);
        QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(w, &arriba);
    }
    void Teclear(const char* s) {
        for (QChar c : QString::fromUtf8(s)) Tecla(c.toUpper().unicode(), QString(c));
    }
};

// Cada paso, sobre el estado que dejó el anterior.
struct PasoTecla {
    const char* que;
    int tecla;            // tecla de Qt sin texto (0: se teclea 'texto')
    const char* texto;    // caracteres tecleados
    const char* editado;  // texto que queda en el edit o la celda
    bool cerrojo;
    int celdaActiva;
    double valorBase;
    const char* registro;  // lo que anota la costura, unido por "\n"
};

void Recorrer(PaginaLongitud& p, const std::vector<PasoTecla>& pasos, const std::function<QString()>& editado) {
    for (const PasoTecla& s : pasos) {
        if (s.tecla)
            p.Tecla(s.tecla);
        else
            p.Teclear(s.texto);
        EXPECT_EQ(S(editado()), s.editado) << s.que;
        EXPECT_EQ(p.f->Rejilla6.BloqueoRecalculo, s.cerrojo) << s.que;
        EXPECT_EQ(p.f->CeldaActiva, s.celdaActiva) << s.que;
        EXPECT_DOUBLE_EQ(p.f->Rejilla6.ValorBase, s.valorBase) << s.que;
        EXPECT_EQ(S(EntornoPruebas::registro->Tomar().join(QLatin1Char('\n'))), s.registro) << s.que;
    }
}

TEST_F(PaginaLongitud, CaminoDelEdit) {
    EXPECT_TRUE(f->Rejilla6.BloqueoRecalculo);
    f->Edit7->SetFocus();
    Tecla(Qt::Key_End);
    Recorrer(*this,
             {
                 {"una cifra: convierte y cierra", 0, "0", "1000", true, 0, 10, ""},
                 {"tecla tragada: sólo abre el cerrojo", 0, "x", "1000", false, 0, 10, ""},
                 {"retroceso: convierte", Qt::Key_Backspace, "", "100", true, 0, 1, ""},
                 {"", Qt::Key_Backspace, "", "10", true, 0, 0.1, ""},
                 {"", Qt::Key_Backspace, "", "1", true, 0, 0.01, ""},
                 {"vaciado: cierra sin convertir", Qt::Key_Backspace, "", "", true, 0, 0.01, ""},
                 {"\"-\" solo: cierra sin convertir ni avisar", 0, "-", "-", true, 0, 0.01, ""},
                 {"\"-,\": igual", 0, ",", "-,", true, 0, 0.01, ""},
                 {"\"-,5\": convierte", 0, "5", "-,5", true, 0, -0.005, ""},
                 {"texto que no convierte: mensaje y nada cambia", Qt::Key_Home, "", "-,5", true, 0, -0.005, ""},
                 {"", 0, "3", "3-,5", true, 0, -0.005, "excepcion | '3-,5' is not a valid floating point value."},
             },
             [this] { return f->Edit7->Text(); });
    EXPECT_EQ(S(f->Edit6->Text()), "-0,005");
}

TEST_F(PaginaLongitud, CaminoDeLaCelda) {
    f->StringGrid6->SetFocus();
    f->StringGrid6->SetCol(2);
    f->StringGrid6->SetRow(1);
    Recorrer(*this,
             {
                 {"una cifra: el cociente completo y la celda activa a 0", 0, "1", "1", true, 0, 0.833, ""},
                 {"tecla tragada: abre el cerrojo y marca la celda", 0, "x", "1", false, 21, 0.833, ""},
                 {"celda vaciada: nada", Qt::Key_Backspace, "", "", false, 21, 0.833, ""},
                 {"\"-\" solo: nada, sin aviso", 0, "-", "-", false, 21, 0.833, ""},
                 {"\"-5\": convierte", 0, "5", "-5", true, 0, -4.165, ""},
                 {"texto que no convierte: mensaje y nada cambia", Qt::Key_Home, "", "-5", true, 0, -4.165, ""},
                 {"", 0, "3", "3-5", false, 21, -4.165, "excepcion | '3-5' is not a valid floating point value."},
             },
             [this] { return f->StringGrid6->Cells[2][1]; });
    EXPECT_EQ(S(f->Edit6->Text()), "-4,165000E+00");
}

}  // namespace

// Teclas al azar (semilla fija) en cada edit y en celdas de cada rejilla con cerrojo: nada se escapa; la costura
// sólo anota los avisos de la ventana.
TEST_F(PaginaLongitud, TeclasAlAzarEnTodasLasPaginas) {
    const QString teclas = QStringLiteral("0123456789,.-Ex5\b\b");
    unsigned semilla = 12345;
    const auto azar = [&semilla](unsigned n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    const auto teclear = [&](int veces) {
        for (int i = 0; i < veces; ++i) {
            if (azar(10) == 0) {
                Tecla(Qt::Key_Delete);
                continue;
            }
            const QChar c = teclas[qsizetype(azar(unsigned(teclas.size())))];
            Tecla(c == QLatin1Char('\b') ? int(Qt::Key_Backspace) : int(c.toUpper().unicode()), QString(c));
        }
    };
    struct Pagina {
        int indice;
        std::vector<TEdit*> edits;
        TStringGrid* grid;
    };
    const Pagina paginas[] = {
        {1, {f->Edit6, f->Edit7, f->Edit8}, f->StringGrid6},
        {2, {f->Edit9, f->Edit10}, f->StringGrid7},
        {3, {f->Edit11}, f->StringGrid8},
        {4, {f->Edit12}, f->StringGrid9},
        {5, {f->Edit13}, f->StringGrid10},
        {6, {f->Edit14}, f->StringGrid11},
    };
    for (const Pagina& p : paginas) {
        f->PageControl1->Elegir(p.indice);
        for (TEdit* e : p.edits) {
            e->SetFocus();
            teclear(60);
        }
        for (int c = 1; c < p.grid->ColCount(); ++c) {
            p.grid->SetFocus();
            p.grid->SetCol(c);
            p.grid->SetRow(1 + int(azar(8)));
            teclear(25);
        }
    }
    for (const QString& r : EntornoPruebas::registro->Tomar()) {
        const bool conocido =
            r.startsWith(QStringLiteral("excepcion | '")) ||
            r == QStringLiteral("caja | LOh! | Número fuera de rango | ninguno") ||
            r.startsWith(QStringLiteral("caja | Jarro | No se ha definido esta unidad para ")) ||
            r == QStringLiteral("caja | La Azumbre | No se ha definido esta unidad para Huelva | ninguno");
        EXPECT_TRUE(conocido) << S(r);
    }
}
