// Ventanas de densidad y de torque.
#include "PruebaVentana.h"
#include "mecanica/UnidadDensidad.h"
#include "mecanica/Unidadtorque.h"

namespace {

class Densidad : public PruebaVentana {
protected:
    TFormDensidad* d = nullptr;
    void Abre(QChar sep = QLatin1Char('.')) { d = Abrir<TFormDensidad>("TFormDensidad", sep); }
};

TEST_F(Densidad, Definicion) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Unidades de densidad"));
    EXPECT_EQ(f->Foco(), E(1));
    EXPECT_EQ(f->ComponentCount(), 42);
    EXPECT_TRUE(d->BitBtn1->Default);
    EXPECT_FALSE(d->BitBtn1->Cancel);
    EXPECT_EQ(d->Label2->Caption(), QStringLiteral("3"));
    EXPECT_EQ(d->Label25->Caption(), QStringLiteral("onza/galón (EE.UU. líq)"));
}

TEST_F(Densidad, MilKilogramosPorMetroCubico) {
    Abre();
    Escribir(1, QStringLiteral("1000"));
    EXPECT_EQ(T(2), QStringLiteral("1"));
    EXPECT_EQ(T(3), QStringLiteral("1"));
    EXPECT_EQ(T(4), QStringLiteral("1000"));
    EXPECT_EQ(T(6), QStringLiteral("1.9403207"));
    EXPECT_EQ(T(11), QStringLiteral("62.4279606"));
    EXPECT_EQ(T(12), QStringLiteral("1685.5549356"));
    EXPECT_EQ(T(15), QStringLiteral("133.5264712"));  // 16 × la libra por galón guardada
    Escribir(1, QStringLiteral("1"));
    EXPECT_EQ(T(5), QStringLiteral("1.1E-6"));
    Escribir(1, QStringLiteral("-1"));
    EXPECT_EQ(T(5), QStringLiteral("-1.1E-6"));  // round: simétrico
}

TEST_F(Densidad, DesdeLaLibraPorGalon) {
    Abre();
    Escribir(8, QStringLiteral("1"));
    EXPECT_EQ(T(1), QStringLiteral("119.8264273"));
    EXPECT_EQ(T(15), QStringLiteral("16"));
    EXPECT_EQ(T(2), QStringLiteral("0.1198264"));
    EXPECT_EQ(T(8), QStringLiteral("1"));
}

TEST_F(Densidad, LimiteEnLibraPorYardaCubica) {
    Abre();
    Enfocar(E(1));
    Pegar(QStringLiteral("5E299"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(12), QStringLiteral("8.42777467777952E299"));
    Pegar(QStringLiteral("6E299"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Ohhh... | 6E299 es todo un numerito! | informacion")});
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(T(i), QString()) << i;
    EXPECT_EQ(f->Foco(), E(1));
    // Desde una unidad: el mismo aviso con el texto de esa unidad.
    Enfocar(E(11));
    Pegar(QStringLiteral("1E299"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Ohhh... | 1E299 es todo un numerito! | informacion")});
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(T(i), QString()) << i;
}

// Redondear a siete decimales no desborda: un valor enorme se escribe sin redondear.
TEST_F(Densidad, LaLibraPorYardaNoTieneLimiteYNoDesborda) {
    Abre();
    Enfocar(E(12));
    Pegar(QStringLiteral("4E301"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(1), QStringLiteral("2.37310568503113E301"));
    for (int i = 1; i <= 15; ++i) EXPECT_FALSE(T(i).isEmpty()) << i;
}

TEST_F(Densidad, ErrorVacioYSupr) {
    Abre();
    Escribir(3, QStringLiteral("2"));
    Pegar(QStringLiteral("2E"));
    EXPECT_EQ(T(1), QStringLiteral("2000"));  // "2E" convierte: exponente vacío
    EXPECT_TRUE(Registro().isEmpty());
    Escribir(3, QStringLiteral("12"));
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(1), QStringLiteral("2000"));
    Supr();
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(T(i), QString()) << i;
    Teclear(QStringLiteral("3"));
    Pegar(QStringLiteral("--3"));
    EXPECT_EQ(
        Registro(),
        QStringList{QStringLiteral("caja | Error de conversión | \"--3\"\\nNo es un número válido.\\n | informacion")});
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(T(i), QString()) << i;
}

class Torque : public PruebaVentana {
protected:
    TFormTorque* t = nullptr;
    void Abre(QChar sep = QLatin1Char('.')) { t = Abrir<TFormTorque>("TFormTorque", sep); }
};

TEST_F(Torque, Definicion) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Momento de una fuerza - Torque"));
    EXPECT_EQ(f->Foco(), t->BitBtn1);
    EXPECT_TRUE(t->BitBtn1->Default);
    EXPECT_EQ(t->Label1->Font()->Color(), clHotLight);
    EXPECT_TRUE(t->Label1->Font()->Style() & fsBold);
    EXPECT_FALSE(t->Label2->Font()->Style() & fsBold);
    t->BitBtn1->Click();
    EXPECT_FALSE(f->Visible());
}

TEST_F(Torque, UnNewtonMetroYUnaLibraPie) {
    Abre();
    Escribir(1, QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("10000000"));
    EXPECT_EQ(T(6), QStringLiteral("0.101971621"));
    EXPECT_EQ(T(3), QStringLiteral("0.737562149277265"));
    EXPECT_EQ(T(4), QStringLiteral("23.7303604042319"));
    Escribir(3, QStringLiteral("1"));
    EXPECT_EQ(T(1), QStringLiteral("1.3558179483314"));
    EXPECT_EQ(T(5), QStringLiteral("12"));
    EXPECT_EQ(T(3), QStringLiteral("1"));
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Torque, DesbordeEsNumeroInvalido) {
    Abre();
    Enfocar(E(1));
    Pegar(QStringLiteral("2E301"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Número inválido | Número inválido | ninguno")});
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(T(i), QString()) << i;
    Escribir(6, QStringLiteral("1"));
    Pegar(QStringLiteral("1E308"));  // 1E308 ÷ 0,101971621 no cabe
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Número inválido | Número inválido | ninguno")});
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(T(i), QString()) << i;
}

TEST_F(Torque, SuprTrasUnRefrescoRefresca) {
    Abre();
    Escribir(1, QStringLiteral("21"));
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(2), QStringLiteral("10000000"));
    Supr();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(T(i), QString()) << i;
    Teclear(QStringLiteral("-"));
    Tecla(Qt::Key_End);
    EXPECT_EQ(T(2), QString());
}

TEST_F(Torque, TextoQueNoConvierte) {
    Abre();
    Escribir(4, QStringLiteral("1"));
    Pegar(QStringLiteral("E"));
    EXPECT_EQ(
        Registro(),
        QStringList{QStringLiteral("caja | Error de conversión | \"E\"\\nNo es un número válido.\\n | informacion")});
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(T(i), QString()) << i;
}

}  // namespace
