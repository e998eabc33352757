// Ventana de velocidad: el camino de una tecla, formatos, error de conversión y reinicio por desborde.
#include "PruebaVentana.h"
#include "mecanica/Unidadvel.h"

namespace {

class Vel : public PruebaVentana {
protected:
    TFormVel* v = nullptr;
    void Abre(QChar sep = QLatin1Char(',')) { v = Abrir<TFormVel>("TFormVel", sep); }
};

TEST_F(Vel, AbreConElBotonEnfocadoYTodoACero) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Unidades de Velocidad"));
    EXPECT_EQ(f->Foco(), v->BitBtn1);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(T(i), QStringLiteral("0"));
    EXPECT_EQ(f->ComponentCount(), 20);
}

TEST_F(Vel, UnoEnKmHoraConComa) {
    Abre();
    Escribir(1, QStringLiteral("1"));
    EXPECT_EQ(T(1), QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("0,000278"));
    EXPECT_EQ(T(3), QStringLiteral("0,277778"));
    EXPECT_EQ(T(4), QStringLiteral("0,000816"));
    EXPECT_EQ(T(5), QStringLiteral("9,26566931105978E-10"));  // 1 / 3600 / 299792,458, sin redondear
    EXPECT_EQ(T(6), QStringLiteral("0,621371"));
    EXPECT_EQ(T(7), QStringLiteral("0,911344"));
    EXPECT_EQ(T(8), QStringLiteral("0,539957"));
    EXPECT_EQ(T(9), QStringLiteral("0,000173"));
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Vel, DesdeUnidadesYSubbases) {
    struct Caso {
        int edit;
        const char* texto;
        int otro;
        QString esperado;
    };
    const Caso casos[] = {
        {5, "1", 1, QStringLiteral("1079252848,8")},  // sin redondear desde la luz
        {5, "1", 2, QStringLiteral("299792,458")},
        {3, "100", 1, QStringLiteral("360")},
        {3, "100", 3, QStringLiteral("100")},
        {6, "1", 7, QStringLiteral("1,466667")},  // pie/seg desde la milla/hora tecleada
        {2, "1", 3, QStringLiteral("1000")},      // m/seg desde el km/seg tecleado
        {8, "1", 1, QStringLiteral("1,852")},
    };
    for (const Caso& c : casos) {
        Abre();
        Escribir(E(c.edit), QLatin1String(c.texto));
        EXPECT_EQ(T(c.otro), c.esperado) << c.edit << " -> " << c.otro;
        delete f;
        f = nullptr;
    }
}

TEST_F(Vel, ElEditTecleadoNoSeReescribe) {
    Abre();
    Escribir(6, QStringLiteral("1,50"));
    EXPECT_EQ(T(6), QStringLiteral("1,50"));
    EXPECT_EQ(T(1), QStringLiteral("2,414016"));
}

TEST_F(Vel, ConPuntoComoSeparador) {
    Abre(QLatin1Char('.'));
    Escribir(1, QStringLiteral("1,5"));  // la coma se vuelve el separador del usuario
    EXPECT_EQ(T(1), QStringLiteral("1.5"));
    EXPECT_EQ(T(8), QStringLiteral("0.809935"));
}

TEST_F(Vel, UnMachNegativo) {
    Abre();
    Escribir(4, QStringLiteral("-1"));
    EXPECT_EQ(T(1), QStringLiteral("-1225,05588"));
}

TEST_F(Vel, TextoQueNoConvierteVaciaTodo) {
    Abre();
    Escribir(2, QStringLiteral("3"));
    Pegar(QStringLiteral("E5"));
    EXPECT_EQ(
        Registro(),
        QStringList{QStringLiteral("caja | Error de conversión | \"E5\"\\nNo es un número válido.\\n | informacion")});
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(T(i), QString()) << i;
}

TEST_F(Vel, DesbordeVuelveATeclearCien) {
    Abre();
    Enfocar(E(2));
    Pegar(QStringLiteral("1E300"));  // 3,6E303 km/h
    QStringList r = Registro();
    ASSERT_EQ(r.size(), 4) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r[0], QStringLiteral("mensaje | Este número excede la capacidad de cálculo"));
    EXPECT_EQ(r[1], QStringLiteral("pausa | 100"));
    EXPECT_EQ(r[2], QStringLiteral("pausa | 100"));
    EXPECT_EQ(r[3], QStringLiteral("pausa | 100"));
    EXPECT_EQ(f->Foco(), E(1));
    EXPECT_EQ(T(1), QString());
    for (int i = 2; i <= 9; ++i) EXPECT_EQ(T(i), QStringLiteral("0")) << i;
    AtenderEventos();
    EXPECT_EQ(T(1), QStringLiteral("100"));
    EXPECT_EQ(T(8), QStringLiteral("53,99568"));
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Vel, ElUmbralExactoPasa) {
    Abre();
    Enfocar(E(1));
    Pegar(QStringLiteral("1E300"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(2), QStringLiteral("2,77777777777778E296"));  // sin fracción a 6 decimales: sin redondear
    EXPECT_EQ(T(8), QStringLiteral("5,39956803455724E299"));
}

TEST_F(Vel, EnterCierraConElBotonPorDefecto) {
    Abre();
    EXPECT_TRUE(v->BitBtn1->Default);
    EXPECT_FALSE(v->BitBtn1->Cancel);
    EXPECT_EQ(v->BitBtn1->ModalResult, 1);
}

}  // namespace
