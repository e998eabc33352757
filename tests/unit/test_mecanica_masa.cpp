// Ventana de masa: unidades, subbase del quilate, límite de la uma - O16 y su vaciado.
#include "PruebaVentana.h"
#include "mecanica/UnidadMasa.h"

namespace {

class Masa : public PruebaVentana {
protected:
    TFormMasa* m = nullptr;
    void Abre(QChar sep = QLatin1Char(',')) { m = Abrir<TFormMasa>("TFormMasa", sep); }
    const std::vector<int> todos = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30};
};

TEST_F(Masa, AbreConElFocoEnTonelada) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Unidades de masa"));
    EXPECT_EQ(f->Foco(), E(1));
    EXPECT_EQ(f->ComponentCount(), 67);
    EXPECT_EQ(f->FindComponent(QStringLiteral("Edit27")), nullptr);
    EXPECT_EQ(m->Label26->Hint(), QStringLiteral("quilate métrico"));
    EXPECT_EQ(m->Label19->Hint(), QStringLiteral("Londres - Nueva York; anterior a 1913"));
    EXPECT_EQ(m->Label21->Font()->Color(), clGreen);
    EXPECT_EQ(m->Label28->Font()->Color(), clTeal);
    EXPECT_EQ(m->Label2->Font()->Color(), clNavy);
    EXPECT_TRUE(m->BitBtn1->Default);
    // Orden de tabulación: Edit1..Edit24, Edit28, Edit29, Edit30, Edit25, Edit26.
    std::vector<QString> orden;
    for (auto* c : f->ControlesEnOrdenTab()) orden.push_back(c->Name);
    const std::vector<QString> esperado = {
        "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8",  "Edit9",  "Edit10",
        "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20",
        "Edit21", "Edit22", "Edit23", "Edit24", "Edit28", "Edit29", "Edit30", "Edit25", "Edit26", "BitBtn1"};
    EXPECT_EQ(orden, esperado);
}

TEST_F(Masa, UnKilogramo) {
    Abre();
    Escribir(2, QStringLiteral("1"));
    EXPECT_EQ(T(1), QStringLiteral("0,001"));
    EXPECT_EQ(T(3), QStringLiteral("1000"));
    EXPECT_EQ(T(25), QStringLiteral("1000000"));
    EXPECT_EQ(T(26), QStringLiteral("5000"));
    EXPECT_EQ(T(5), QStringLiteral("6,02213737699784E26"));  // 1 / 1,66054E-27
    EXPECT_EQ(T(8), QStringLiteral("6,02279023826158E26"));  // avogramo: 1 g / NA = 1,66036E-27 kg
    EXPECT_EQ(T(14), QStringLiteral("2,20462262184878"));
    EXPECT_EQ(T(30), QStringLiteral("0,15747304441777"));
    EXPECT_EQ(T(2), QStringLiteral("1"));
}

TEST_F(Masa, UnaLibraYUnQuilate) {
    Abre();
    Escribir(14, QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("0,45359237"));
    EXPECT_EQ(T(17), QStringLiteral("16"));
    EXPECT_EQ(T(23), QStringLiteral("7000"));
    EXPECT_EQ(T(14), QStringLiteral("1"));
    Escribir(26, QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("0,0002"));
    EXPECT_EQ(T(25), QStringLiteral("200"));
    EXPECT_EQ(T(3), QStringLiteral("0,2"));
    EXPECT_EQ(T(26), QStringLiteral("1"));
}

TEST_F(Masa, QuilateDesdeElMiligramoTecleado) {
    Abre(QLatin1Char('.'));
    Escribir(25, QStringLiteral("3"));
    EXPECT_EQ(T(26), QStringLiteral("0.015"));
    EXPECT_EQ(T(2), QStringLiteral("3E-6"));
}

TEST_F(Masa, UnAvogramoEsUnGramoEntreAvogadro) {
    Abre();
    Escribir(8, QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("1,66036E-27"));
    Escribir(3, QStringLiteral("1"));
    EXPECT_EQ(T(8), QStringLiteral("6,02279023826158E23"));
}

TEST_F(Masa, ElLimiteDeLaUmaO16) {
    Abre();
    Enfocar(E(2));
    Pegar(QStringLiteral("1E273"));
    EXPECT_TRUE(Registro().isEmpty());
    for (int i : todos) EXPECT_FALSE(T(i).isEmpty()) << i;
    EXPECT_EQ(T(6), QStringLiteral("6,02406009602352E299"));  // 1E273 / 1,66001E-27

    for (auto [edit, texto] : {std::pair{2, "1E274"}, std::pair{1, "1E271"}}) {
        Enfocar(E(edit));
        Pegar(QLatin1String(texto));
        EXPECT_EQ(Registro(), QStringList{QStringLiteral(
                                  "caja | Ohhhh! | No puedo procesar este numerito...\\n¿probamos con otro? | aviso")});
        for (int i : todos) EXPECT_EQ(T(i), QString()) << texto << " Edit" << i;
        EXPECT_EQ(f->Foco(), E(edit));  // el foco no se mueve
    }
    // Tecleado en la propia uma - O16 nunca llega al límite.
    Enfocar(E(6));
    Pegar(QStringLiteral("1E305"));
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(2), QStringLiteral("1,66001E278"));
}

TEST_F(Masa, ResultadoFueraDeRangoLlegaALaPresentacion) {
    Abre();
    Enfocar(E(1));
    Pegar(QStringLiteral("1E306"));  // 1E309 kg no cabe en un double
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
    EXPECT_EQ(T(1), QStringLiteral("1E306"));
}

TEST_F(Masa, ErrorDeConversionVaciaTodo) {
    Abre();
    Escribir(9, QStringLiteral("2"));
    EXPECT_EQ(T(2), QStringLiteral("2032,0938176"));
    Pegar(QStringLiteral("1E5E"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral(
                              "caja | Error de conversión | \"1E5E\"\\nNo es un número válido.\\n | informacion")});
    for (int i : todos) EXPECT_EQ(T(i), QString()) << i;
}

}  // namespace
