// Ventanas de caudal y de velocidad de filtrado: el manejador común que convierte el edit enfocado.
#include "PruebaVentana.h"
#include "mecanica/U_caudal.h"
#include "mecanica/Unidad_filtrado.h"

namespace {

class Caudal : public PruebaVentana {
protected:
    TFormCaudal* c = nullptr;
    void Abre(QChar sep = QLatin1Char(',')) { c = Abrir<TFormCaudal>("TFormCaudal", sep); }
};

TEST_F(Caudal, Definicion) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Caudal"));
    EXPECT_EQ(f->Foco(), c->BitBtn1);
    EXPECT_TRUE(c->BitBtn1->Default);
    EXPECT_TRUE(c->BitBtn1->Cancel);
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(E(i)->MaxLength, 310) << i;
        EXPECT_EQ(T(i), QStringLiteral("0"));
    }
    EXPECT_EQ(c->Label14->Caption(), QStringLiteral("galón/minuto (USGPM)"));
}

TEST_F(Caudal, UnLitroPorSegundo) {
    Abre();
    Escribir(1, QStringLiteral("1"));
    const std::pair<int, QString> esperado[] = {{2, "60"},
                                                {3, "3600"},
                                                {4, "86400"},
                                                {5, "0,001"},
                                                {6, "0,06"},
                                                {7, "3,6"},
                                                {8, "86,4"},
                                                {21, "1000"},
                                                {22, "60000"},
                                                {24, "86400000"},
                                                {9, "0,0353146667214886"},  // 1000 cm3/s / 28316,846592
                                                {13, "0,264172052358148"},  // 1000 cm3/s / 3785,411784
                                                {17, "0,00628981077043211"},
                                                {14, "15,8503231414889"}};
    for (const auto& [n, t] : esperado) EXPECT_EQ(T(n), t) << "Edit" << n;
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Caudal, DesdeUnidades) {
    struct Caso {
        int edit;
        const char* litroSeg;
        const char* litroMin;
    };
    // Un 1 en cada unidad: el litro por segundo sin redondear y el litro por minuto que se calcula de él.
    const Caso casos[] = {
        {14, "0,0630901964", "3,785411784"},    {6, "16,6666666666667", "1000"},
        {10, "0,4719474432", "28,316846592"},   {12, "0,00032774128", "0,0196644768"},
        {17, "158,987294928", "9539,23769568"}, {23, "2,77777777777778E-7", "1,66666666666667E-5"},
    };
    Abre();
    for (const Caso& k : casos) {
        Escribir(E(k.edit), QStringLiteral("1"));
        EXPECT_EQ(T(1), QLatin1String(k.litroSeg)) << k.edit;
        EXPECT_EQ(T(k.edit), QStringLiteral("1"));
        EXPECT_EQ(T(2), QLatin1String(k.litroMin)) << k.edit;
    }
}

TEST_F(Caudal, ReinicioPorDesborde) {
    Abre();
    Enfocar(E(5));
    Pegar(QStringLiteral("1E200"));  // 1E203 l/s
    EXPECT_EQ(Registro(), (QStringList{QStringLiteral("mensaje | Probemos con un número más chico..."),
                                       QStringLiteral("pausa | 200")}));
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(T(i), QString()) << i;
    EXPECT_EQ(f->Foco(), E(1));
    AtenderEventos();
    EXPECT_EQ(T(1), QStringLiteral("1"));
    EXPECT_EQ(T(5), QStringLiteral("0,001"));
    EXPECT_EQ(T(3), QStringLiteral("3600"));
    // El umbral exacto pasa.
    Enfocar(E(1));
    Pegar(QStringLiteral("1E200"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(2), QStringLiteral("6E201"));
}

TEST_F(Caudal, TextoQueNoConvierteYSupr) {
    Abre();
    Escribir(3, QStringLiteral("36"));
    Pegar(QStringLiteral("E5"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Error | \"E5\"\\nNo es un número válido. | informacion")});
    EXPECT_EQ(T(1), QStringLiteral("0,01"));
    EXPECT_EQ(E(3)->SelLength(), 2);
    Escribir(3, QStringLiteral("360"));
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(1), QStringLiteral("0,0166666666666667"));
}

class Filtrado : public PruebaVentana {
protected:
    TForm_filtrado* v = nullptr;
    void Abre(QChar sep = QLatin1Char('.')) { v = Abrir<TForm_filtrado>("TForm_filtrado", sep); }
};

TEST_F(Filtrado, AbreVacia) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral(" Velocidad de Filtrado (Filtration Speed)"));
    EXPECT_EQ(f->Foco(), v->BitBtn1);
    EXPECT_TRUE(v->BitBtn1->Default);
    EXPECT_TRUE(v->BitBtn1->Cancel);
    EXPECT_FALSE(v->BitBtn1->Glyph()->Vacia());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(T(i), QString()) << i;
}

TEST_F(Filtrado, UnLmhYUnGfh) {
    Abre();
    Escribir(1, QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("24"));
    EXPECT_EQ(T(3), QStringLiteral("8766"));
    EXPECT_EQ(T(4), QStringLiteral("0.0245423747798126"));  // 1 / 40,74585320172653
    EXPECT_EQ(T(5), QStringLiteral("0.589016994715503"));
    EXPECT_EQ(T(6), QStringLiteral("215.138457319837"));
    Escribir(4, QStringLiteral("1"));
    EXPECT_EQ(T(1), QStringLiteral("40.7458532017265"));
    EXPECT_EQ(T(5), QStringLiteral("24"));
    EXPECT_EQ(T(6), QStringLiteral("8766"));
    EXPECT_EQ(T(2), QStringLiteral("977.900476841437"));
    EXPECT_EQ(T(4), QStringLiteral("1"));
}

TEST_F(Filtrado, ReinicioYUmbral) {
    Abre();
    Enfocar(E(4));
    Pegar(QStringLiteral("1E199"));
    EXPECT_EQ(Registro(), (QStringList{QStringLiteral("mensaje | Realmente, ¿necesitas este número...?"),
                                       QStringLiteral("pausa | 200")}));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(T(i), QString()) << i;
    AtenderEventos();
    EXPECT_EQ(T(1), QStringLiteral("1"));
    EXPECT_EQ(T(3), QStringLiteral("8766"));
    Enfocar(E(1));
    Pegar(QStringLiteral("1E200"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(2), QStringLiteral("2.4E201"));
}

TEST_F(Filtrado, DesbordeEnLaUnidadComoTextoInvalido) {
    Abre();
    Escribir(4, QStringLiteral("2"));
    Pegar(QStringLiteral("1E308"));
    EXPECT_EQ(Registro(),
              QStringList{QStringLiteral("caja | Error | \"1E308\"\\nNo es un número válido. | informacion")});
    EXPECT_EQ(T(1), QStringLiteral("81.4917064034531"));
}

}  // namespace
