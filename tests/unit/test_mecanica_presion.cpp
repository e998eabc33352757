// Ventana de presión: la atmósfera como base, el pascal como segunda base, su límite y su reinicio.
#include "PruebaVentana.h"
#include "mecanica/Unidadpresion.h"

namespace {

class Presion : public PruebaVentana {
protected:
    TFormPresion* p = nullptr;
    void Abre(QChar sep = QLatin1Char(',')) { p = Abrir<TFormPresion>("TFormPresion", sep); }
    void UnaAtmosferaEnTodas(int salvo) {
        const std::pair<int, QString> esperado[] = {
            {1, "1"},        {2, "1,01325"},    {3, "1013,25"},   {4, "101325"},     {5, "1013,25"},
            {15, "101,325"}, {6, "760"},        {13, "762"},      {14, "28,075"},    {7, "10,332275"},
            {8, "29,92126"}, {9, "406,782462"}, {10, "1,033227"}, {11, "14,695949"}, {12, "2116,216624"}};
        for (const auto& [n, t] : esperado)
            if (n != salvo) {
                EXPECT_EQ(T(n), t) << "Edit" << n;
            }
    }
};

TEST_F(Presion, AbreConElBotonEnfocado) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Unidades de presión"));
    EXPECT_EQ(f->Foco(), p->BitBtn1);
    EXPECT_TRUE(p->BitBtn1->Default);
    EXPECT_TRUE(p->BitBtn1->Cancel);
    EXPECT_EQ(f->ComponentCount(), 32);
    EXPECT_EQ(p->Label7->Font()->Color(), clTeal);
    EXPECT_EQ(p->Label6->Font()->Color(), clTeal);
}

TEST_F(Presion, UnaAtmosferaDesdeCadaBase) {
    Abre();
    Escribir(p->Edit1, QStringLiteral("1"));
    UnaAtmosferaEnTodas(0);
    Escribir(p->Edit4, QStringLiteral("101325"));
    UnaAtmosferaEnTodas(0);
    Escribir(p->Edit5, QStringLiteral("1013,25"));
    UnaAtmosferaEnTodas(0);
    Escribir(p->Edit15, QStringLiteral("101,3250"));
    EXPECT_EQ(T(15), QStringLiteral("101,3250"));
    UnaAtmosferaEnTodas(15);
    Escribir(p->Edit2, QStringLiteral("1,01325"));
    UnaAtmosferaEnTodas(0);
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Presion, LimiteEnPascalesYReinicio) {
    const std::pair<int, const char*> casos[] = {{4, "2E300"}, {5, "2E298"}, {15, "2E297"}, {1, "1E296"}, {2, "2E296"}};
    for (const auto& [edit, texto] : casos) {
        Abre();
        Enfocar(E(edit));
        Pegar(QLatin1String(texto));
        const QStringList r = Registro();
        EXPECT_EQ(r, (QStringList{QStringLiteral("mensaje | No, no; esto así no funciona...\\n\\n"),
                                  QStringLiteral("pausa | 300")}))
            << texto;
        EXPECT_EQ(f->Foco(), p->Edit1);
        EXPECT_EQ(T(1), QString());
        for (int i = 2; i <= 15; ++i) EXPECT_EQ(T(i), QStringLiteral("0")) << texto << " Edit" << i;
        AtenderEventos();
        UnaAtmosferaEnTodas(0);
        EXPECT_TRUE(Registro().isEmpty());
        delete f;
        f = nullptr;
    }
}

TEST_F(Presion, ElUmbralExactoPasa) {
    Abre();
    Enfocar(p->Edit4);
    Pegar(QStringLiteral("1E300"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(1), QStringLiteral("9,86923266716013E294"));  // 1E300 / 101325: desde 1E18, formato general
    EXPECT_EQ(T(5), QStringLiteral("1E298"));
}

TEST_F(Presion, TextoQueNoConvierte) {
    Abre();
    Escribir(p->Edit1, QStringLiteral("2"));
    Pegar(QStringLiteral("E5"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Error | \"E5\" no es un número válido. | error")});
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(T(i), QString()) << i;
    Escribir(p->Edit7, QStringLiteral("2"));
    Pegar(QStringLiteral("1-"));
    EXPECT_EQ(
        Registro(),
        QStringList{QStringLiteral("caja | Error de conversión | \"1-\"\\nNo es un número válido.\\n | informacion")});
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(T(i), QString()) << i;
}

TEST_F(Presion, MilimetrosDeMercurioConPunto) {
    Abre(QLatin1Char('.'));
    Escribir(p->Edit6, QStringLiteral("76"));
    EXPECT_EQ(T(1), QStringLiteral("0.1"));
    Teclear(QStringLiteral(".5"));
    EXPECT_EQ(T(4), QStringLiteral("10199.161184"));  // 76.5 mmHg
}

}  // namespace
