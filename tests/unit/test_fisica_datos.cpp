// Pruebas de la ventana de unidades de datos.
#include "PruebaVentana.h"
#include "fisica/UnidadDatos.h"

#include <cmath>

namespace {

class VentanaDatos : public PruebaVentana {
protected:
    TFormDatos* v = nullptr;
    // The character is the decimal separator the window uses; the default comma matches expected
    // texts such as "0,25".
    void Abrir(QChar sep = QLatin1Char(',')) { v = PruebaVentana::Abrir<TFormDatos>("TFormDatos", sep); }
    // Deleting the window lets Abrir run again within the same test; v is only reassigned by the
    // next Abrir.
    void Cerrar() {
        delete f;
        f = nullptr;
    }
};

// Bits por unidad: byte = 8 bits, nibble = 4, palabra de 16 y doble palabra de 32 bits, bloque de 512 bytes;
// prefijos SI (10^3n) y binarios de IEC 80000-13 / IEEE 1541 (2^10n).
struct Referencia {
    int edit;
    double bits;
};
// Pairs each edit with the bits of its unit; the base edit 9 has Tag 0 and is not listed. For
// example, {14, 512 * 8} is 4096 bits, and std::ldexp(8.0, 10) is 8 × 2^10 = 8192, the value the
// invalid-text test reads in the base after a 1 in edit 16.
const Referencia Referencias[] = {
    {1, 1e3},
    {2, 8e3},
    {3, 1e6},
    {4, 8e6},
    {5, 1e9},
    {6, 8e9},
    {7, 1e12},
    {8, 8e12},
    {10, 4},
    {11, 8},
    {12, 16},
    {13, 32},
    {14, 512 * 8},
    {15, std::ldexp(1.0, 10)},
    {16, std::ldexp(8.0, 10)},
    {17, std::ldexp(1.0, 20)},
    {18, std::ldexp(8.0, 20)},
    {19, std::ldexp(1.0, 30)},
    {20, std::ldexp(8.0, 30)},
    {21, std::ldexp(1.0, 40)},
    {22, std::ldexp(8.0, 40)},
};

TEST_F(VentanaDatos, EtiquetasOrdenDeTabulacionYFocoInicial) {
    Abrir();
    EXPECT_EQ(f->Foco(), E(1));
    EXPECT_EQ(E(9)->Tag, 0);
    // Each edit's Tag indexes BitsPorUnidad, so the table is checked through the tags, not through
    // edit order.
    for (const Referencia& r : Referencias) EXPECT_EQ(BitsPorUnidad[E(r.edit)->Tag], r.bits) << r.edit;
    // Edit 14 comes sixth in tab order, between edits 5 and 6.
    const int orden[] = {1, 2, 3, 4, 5, 14, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 22; ++i) EXPECT_EQ(E(orden[i])->TabOrder(), i) << orden[i];
    EXPECT_EQ(S(f->Caption()), " Datos");
}

TEST_F(VentanaDatos, CadaUnidadContraSuDefinicion) {
    for (const Referencia& r : Referencias) {
        SCOPED_TRACE(r.edit);
        Abrir();
        Escribir(E(r.edit), QStringLiteral("1"));
        // A 1 in any unit must give its exact bit count in the base.
        EXPECT_EQ(StrToFloat(T(9)), r.bits);
        Cerrar();
    }
    Abrir();
    Escribir(9, QStringLiteral("1"));
    // With one bit in the base, each edit times its bits must come within 1e-14 of one.
    for (const Referencia& r : Referencias) EXPECT_NEAR(StrToFloat(T(r.edit)) * r.bits, 1.0, 1e-14) << r.edit;
    // The nibble is 4 bits, so it shows 1/4. Small values switch to exponent form: 1/2^10 stays
    // decimal, while 1/2^20 appears as 9,5367431640625E-7.
    EXPECT_EQ(S(T(10)), "0,25");
    EXPECT_EQ(S(T(11)), "0,125");
    EXPECT_EQ(S(T(12)), "0,0625");
    EXPECT_EQ(S(T(13)), "0,03125");
    EXPECT_EQ(S(T(14)), "0,000244140625");
    EXPECT_EQ(S(T(15)), "0,0009765625");
    EXPECT_EQ(S(T(16)), "0,0001220703125");
    EXPECT_EQ(S(T(17)), "9,5367431640625E-7");
    EXPECT_EQ(S(T(1)), "0,001");
    EXPECT_EQ(S(T(2)), "0,000125");
    EXPECT_EQ(S(T(3)), "1E-6");
    EXPECT_EQ(S(T(4)), "1,25E-7");
    EXPECT_EQ(S(T(8)), "1,25E-13");
    Cerrar();
    Abrir();
    // One byte is 8 bits: 2 nibbles, 8/8192 = 0,0009765625 kibibytes and 8/1000 = 0,008 kilobits.
    Escribir(11, QStringLiteral("1"));
    EXPECT_EQ(S(T(9)), "8");
    EXPECT_EQ(S(T(10)), "2");
    EXPECT_EQ(S(T(16)), "0,0009765625");
    EXPECT_EQ(S(T(1)), "0,008");
}

TEST_F(VentanaDatos, LimiteDeUnaUnidad) {
    Abrir();
    Escribir(3, QStringLiteral("2"));
    Pegar(QStringLiteral("1,6E287"));
    EXPECT_EQ(
        Registro(),
        QStringList({QStringLiteral("caja | Número muy grande. | \"1,6E287\" Es un número demasiado grande para poner "
                                    "aquí.\\nPrueba con uno menor.\\nGraciasss. | aviso")}));
    // The pasted seven characters stay selected, and the base keeps the 2000000 bits from the
    // value before the paste.
    EXPECT_EQ(E(3)->SelLength(), 7);
    EXPECT_EQ(S(T(9)), "2000000");
}

// Un texto que ni cabe en un double: el aviso nombra lo pegado, no un valor que no se llegó a leer.
TEST_F(VentanaDatos, DesbordeAlLeerNombraElTextoDelEdit) {
    Abrir();
    Escribir(3, QStringLiteral("2"));
    Pegar(QStringLiteral("1E309"));
    EXPECT_EQ(Registro(),
              QStringList({QStringLiteral("caja | Floating point overflow | \"1E309\" Es un número demasiado "
                                          "grande para poner aquí.\\nPrueba con uno menor.\\nGraciasss. | "
                                          "aviso")}));
    // 1E309 cannot be read into a double, so the title is the overflow text rather than "Número
    // muy grande.", while the message still quotes the pasted text.
    EXPECT_EQ(E(3)->SelLength(), 5);
    EXPECT_EQ(S(T(9)), "2000000");
}

TEST_F(VentanaDatos, LimiteDeLosBitsReiniciaConUnBit) {
    Abrir();
    Escribir(7, QStringLiteral("5"));
    Pegar(QStringLiteral("1,3E287"));  // terabit: 1,3E299 bits, pasa
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(S(T(9)), "1,3E299");
    Escribir(8, QStringLiteral("5"));
    Pegar(QStringLiteral("1,3E287"));  // terabyte: 1,04E300 bits
    EXPECT_EQ(Registro(), QStringList({QStringLiteral("caja | Epa! | Son muchos bits...! | aviso"),
                                       QStringLiteral("pausa | 200")}));
    EXPECT_EQ(S(T(9)), "");
    EXPECT_EQ(f->Foco(), E(9));
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(S(T(i)), i == 9 ? "" : "0") << i;
    AtenderEventos();
    EXPECT_EQ(S(T(9)), "1");
    EXPECT_EQ(S(T(11)), "0,125");
    EXPECT_EQ(S(T(8)), "1,25E-13");
    // Tecleado en la base.
    Escribir(9, QStringLiteral("2E300"));
    EXPECT_EQ(Registro(), QStringList({QStringLiteral("caja | Epa! | Son muchos bits...! | aviso"),
                                       QStringLiteral("pausa | 200")}));
    AtenderEventos();
    EXPECT_EQ(S(T(9)), "1");
}

TEST_F(VentanaDatos, PegadoSinTeclaEnLaBaseNoEscribeElKilobit) {
    Abrir();
    E(9)->SetFocus();
    EntornoPruebas::registro->portapapeles = QStringLiteral("16");
    E(9)->SelectAll();
    E(9)->PasteFromClipboard();
    EXPECT_EQ(S(T(11)), "2");
    EXPECT_EQ(S(T(10)), "4");
    EXPECT_EQ(S(T(1)), "0");  // EditActivo sigue siendo el kilobit
}

TEST_F(VentanaDatos, TextoNoValidoVacioEIncompleto) {
    Abrir();
    Escribir(16, QStringLiteral("1"));
    EXPECT_EQ(S(T(9)), "8192");
    Pegar(QStringLiteral("1,,2"));
    EXPECT_EQ(Registro(), QStringList({QStringLiteral("caja | Oh oh! | \"1,,2\" no es un número válido. | error")}));
    EXPECT_EQ(S(T(9)), "8192");
    EXPECT_EQ(E(16)->SelLength(), 4);
    // "1," reads as 1 word = 16 bits, and adding 5 gives 1,5 × 16 = 24. Deleting the leading 1
    // leaves ",5" = 8 bits, and two more deletions empty the edit and blank every edit.
    Escribir(12, QStringLiteral("1,"));
    EXPECT_EQ(S(T(9)), "16");
    Teclear(QStringLiteral("5"));
    EXPECT_EQ(S(T(9)), "24");
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(S(T(12)), ",5");
    EXPECT_EQ(S(T(9)), "8");
    Supr();
    Supr();
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(S(T(i)), "") << i;
}
}  // namespace
