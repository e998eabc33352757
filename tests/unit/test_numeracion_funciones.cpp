// Funciones de numeración sin ventana: números romanos, letras, bases y prefijos.
#include "Entorno.h"
#include "numeracion/UnidadBase.h"
#include "numeracion/UnidadLetras.h"
#include "numeracion/UnidadPrefijos.h"
#include "numeracion/Unidadromanos.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>

namespace {

// The exact entry that the fixture's registry returns when ArabigoARomano refuses a value. Tests
// compare the whole registry list against it, so any change to its wording, its separators or its
// closing field must be copied here.
const QString Aviso4000 =
    QStringLiteral("caja | Números romanos | Lo siento, sólo sé contar hasta 3999999999 | informacion");

// Fixture for the Roman numeral tests. Each test starts from EntornoPruebas::Reiniciar() and a
// freshly filled LetrasRomanas table, so every registry check in a test sees only that test's
// conversions.
class Romanos : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        LlenarLetrasRomanas(letras);
    }
    // Registro hands back what the registry has collected through Tomar. The loop in
    // CeroYValoresRehusados expects exactly one entry per refused value, which holds only if Tomar
    // empties what it returns.
    QStringList Registro() { return EntornoPruebas::registro->Tomar(); }
    LetrasRomanas letras;
};

// The table must run from largest to smallest, with each subtractive pair (CM, CD, XC, XL, IX, IV)
// placed just before the letter it precedes in value. The expected raw forms, such as 1994 giving
// MCMXCIV, follow that order.
TEST_F(Romanos, LasTreceLetras) {
    const int valores[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    const char* simbolos[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
    for (int i = 0; i < CuentaLetrasRomanas; ++i) {
        EXPECT_EQ(letras.ValoresRomanos[i], valores[i]) << i;
        EXPECT_EQ(letras.SimbolosRomanos[i], QLatin1String(simbolos[i])) << i;
    }
}

// In the raw form, each ")" after a group multiplies that group by 1000. In the barred form,
// U+0305 (one bar) marks the thousands group and U+033F (two bars) marks the millions group. For
// example, 52000000 is LII)) because 52 × 1000² = 52000000. Its barred form is L, I, I, each
// carrying the double bar.
TEST_F(Romanos, ValorNumeralEnBrutoYConRayas) {
    struct Caso {
        std::uint64_t valor;
        const char* crudo;
        const char16_t* rayado;
    };
    const Caso casos[] = {
        {1, "I", u"I"},
        {1994, "MCMXCIV", u"MCMXCIV"},
        {3999, "MMMCMXCIX", u"MMMCMXCIX"},
        {4000, "IV)", u"I\u0305V\u0305"},
        {5000, "V)", u"V\u0305"},
        {50000, "L)", u"L\u0305"},
        {1000000, "M)", u"M\u0305"},
        {1000020, "M)XX", u"M\u0305XX"},
        {4000000, "IV))", u"I\u033FV\u033F"},
        {5000123, "V))CXXIII", u"V\u033FCXXIII"},
        {52000000, "LII))", u"L\u033FI\u033FI\u033F"},
        {3888888888, "MMMDCCCLXXXVIII)DCCCLXXXVIII)DCCCLXXXVIII",
         u"M\u033FM\u033FM\u033FD\u033FC\u033FC\u033FC\u033FL\u033FX\u033FX\u033FX\u033FV\u033FI\u033FI\u033FI\u033F"
         u"D\u0305C\u0305C\u0305C\u0305L\u0305X\u0305X\u0305X\u0305V\u0305I\u0305I\u0305I\u0305DCCCLXXXVIII"},
        {3999999999, "MMMCMXCIX)CMXCIX)CMXCIX",
         u"M\u033FM\u033FM\u033FC\u033FM\u033FX\u033FC\u033FI\u033FX\u033F"
         u"C\u0305M\u0305X\u0305C\u0305I\u0305X\u0305CMXCIX"},
    };
    for (const Caso& c : casos) {
        const NumeralRomano n = ArabigoARomano(letras, nullptr, c.valor);
        EXPECT_EQ(n.Crudo, QLatin1String(c.crudo)) << c.valor;
        EXPECT_EQ(n.Rayado, QString::fromUtf16(c.rayado)) << c.valor;
        // AplicarRayas must turn the raw text alone into the same barred text that ArabigoARomano
        // builds from the number.
        EXPECT_EQ(AplicarRayas(QLatin1String(c.crudo)), QString::fromUtf16(c.rayado)) << c.valor;
    }
    // Lengths are counted in UTF-16 units. The raw form is 15 + 1 + 12 + 1 + 12 = 41 characters.
    // In the barred form each barred letter costs two units, giving 15×2 + 12×2 + 12 = 66.
    EXPECT_EQ(ArabigoARomano(letras, nullptr, 3888888888).Crudo.size(), 41);
    EXPECT_EQ(ArabigoARomano(letras, nullptr, 3888888888).Rayado.size(), 66);
    // Values up to 3999999999 convert without writing anything to the registry.
    EXPECT_TRUE(Registro().isEmpty());
}

// Zero gives an empty result and no entry. Anything from 4000000000 up is refused, with both forms
// empty and one Aviso4000 entry per call.
TEST_F(Romanos, CeroYValoresRehusados) {
    EXPECT_EQ(ArabigoARomano(letras, nullptr, 0).Rayado, QString());
    EXPECT_TRUE(Registro().isEmpty());
    // std::uint64_t(-5LL) wraps to 2^64 − 5, so it is refused as a huge value rather than treated
    // as a negative number.
    for (std::uint64_t v : {std::uint64_t(4000000000ULL), std::uint64_t(-5LL), UINT64_MAX}) {
        const NumeralRomano n = ArabigoARomano(letras, nullptr, v);
        EXPECT_EQ(n.Crudo, QString()) << v;
        EXPECT_EQ(n.Rayado, QString()) << v;
        EXPECT_EQ(Registro(), QStringList{Aviso4000}) << v;
    }
}

TEST_F(Romanos, LecturaPermisiva) {
    struct Caso {
        const char16_t* texto;
        std::uint64_t valor;
    };
    const Caso casos[] = {
        {u"MCMXCIV", 1994},
        {u"IC", 101},
        {u"IIII", 4},
        {u"MMMM", 4000},
        {u"I)", 1000},
        {u"V)", 5000},
        {u"LII))", 52000000},
        {u"M)XX", 1000020},
        {u"V\u0305I", 6},
        {u")", 0},
        {u"A)", 0},
        {u"M)))", 1000000000000ULL},
        {u"mcm", 0},
        {u"", 0},
        // Se envuelve módulo 2^64: 1000^7 = 10^21.
        {u"I)))))))", 3875820019684212736ULL},
    };
    for (const Caso& c : casos) EXPECT_EQ(RomanoAArabigo(QString::fromUtf16(c.texto)), c.valor);
}

// LeerRomano gives Aceptado only for the spellings that ArabigoARomano produces. Other spellings
// that still carry a value are NoEsRomano, and texts that read 0 are ErrorConversion. The value is
// checked only for accepted cases.
TEST_F(Romanos, PruebaDeReconversion) {
    struct Caso {
        const char16_t* texto;
        LecturaRomana lectura;
        std::uint64_t valor;
        bool aviso;
    };
    const Caso casos[] = {
        {u"MCMXCIV", LecturaRomana::Aceptado, 1994, false},
        {u"V)", LecturaRomana::Aceptado, 5000, false},
        {u"LII))", LecturaRomana::Aceptado, 52000000, false},
        {u"M)XX", LecturaRomana::Aceptado, 1000020, false},
        {u"MMMCMXCIX)CMXCIX)CMXCIX", LecturaRomana::Aceptado, 3999999999ULL, false},
        {u"IIII", LecturaRomana::NoEsRomano, 4, false},
        {u"IC", LecturaRomana::NoEsRomano, 101, false},
        {u"MMMM", LecturaRomana::NoEsRomano, 4000, false},
        {u"I)", LecturaRomana::NoEsRomano, 1000, false},
        {u"V\u0305I", LecturaRomana::NoEsRomano, 6, false},
        {u")", LecturaRomana::ErrorConversion, 0, false},
        {u"A)", LecturaRomana::ErrorConversion, 0, false},
        {u"M)))", LecturaRomana::ErrorConversion, 0, true},
    };
    for (const Caso& c : casos) {
        const RomanoLeido r = LeerRomano(letras, nullptr, QString::fromUtf16(c.texto));
        EXPECT_EQ(r.Lectura, c.lectura) << QString::fromUtf16(c.texto).toStdString();
        if (c.lectura == LecturaRomana::Aceptado) {
            EXPECT_EQ(r.Valor, c.valor);
        }
        EXPECT_EQ(Registro(), c.aviso ? QStringList{Aviso4000} : QStringList());
    }
}

// The values straddle the points where the raw form changes shape: 3999/4000 starts ")" groups and
// 3999999/4000000 starts "))" groups. The round trip through LeerRomano must then give back
// Aceptado and the same number.
TEST_F(Romanos, CadaNumeralSeLeeComoSuValor) {
    for (std::uint64_t v :
         {1ULL, 3999ULL, 4000ULL, 4001ULL, 999999ULL, 3999999ULL, 4000000ULL, 123456789ULL, 3999999999ULL}) {
        const NumeralRomano n = ArabigoARomano(letras, nullptr, v);
        const RomanoLeido r = LeerRomano(letras, nullptr, n.Crudo);
        EXPECT_EQ(r.Lectura, LecturaRomana::Aceptado) << v;
        EXPECT_EQ(r.Valor, v);
    }
}

// ---- Letras ----

TEST(Letras, Grupos) {
    struct Caso {
        long long n;
        const char* uno;
        const char* un;
    };
    // GrupoEnLetras only spells 1 to 999. 0, 1000 and negatives give an empty string. FormaUn
    // shortens a final "uno" to "un" (veintiuno becomes veintiún) for use before a scale word. 100
    // is "cien" but 101 is "ciento uno". A round hundred such as 200 keeps a trailing blank.
    const Caso casos[] = {
        {0, "", ""},
        {1, "uno", "un"},
        {16, "dieciséis", "dieciséis"},
        {20, "veinte", "veinte"},
        {21, "veintiuno", "veintiún"},
        {22, "veintidós", "veintidós"},
        {23, "veintitrés", "veintitrés"},
        {26, "veintiséis", "veintiséis"},
        {31, "treinta y uno", "treinta y un"},
        {90, "noventa", "noventa"},
        {100, "cien", "cien"},
        {101, "ciento uno", "ciento un"},
        {121, "ciento veintiuno", "ciento veintiún"},
        {200, "doscientos ", "doscientos "},
        {999, "novecientos noventa y nueve", "novecientos noventa y nueve"},
        {1000, "", ""},
        {-5, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(GrupoEnLetras(c.n, FormaUno), QString::fromUtf8(c.uno)) << c.n;
        EXPECT_EQ(GrupoEnLetras(c.n, FormaUn), QString::fromUtf8(c.un)) << c.n;
    }
    // El acento de "veinti" no pasa a la palabra siguiente.
    EXPECT_EQ(GrupoEnLetras(22, FormaUno), QStringLiteral("veintidós"));
    EXPECT_EQ(GrupoEnLetras(2, FormaUno), QStringLiteral("dos"));
    EXPECT_EQ(GrupoEnLetras(21, FormaUn), QStringLiteral("veintiún"));
    EXPECT_EQ(GrupoEnLetras(1, FormaUn), QStringLiteral("un"));
}

TEST(Letras, NumerosConSuBlancoFinal) {
    struct Caso {
        const char* texto;
        const char* letras;
    };
    // Digits are read in groups of three using the long scale: 10^6 is millón, 10^9 is "mil
    // millones", 10^12 is billón and 10^18 is trillón. A group in front of a scale word uses
    // FormaUn, so 31000021 becomes "treinta y un millones veintiuno". A number ending in an empty
    // group keeps the trailing blank. Leading zeros are skipped. Empty text gives an empty string,
    // while unreadable or too-long text gives "cero".
    const Caso casos[] = {
        {"", ""},
        {"0", "cero"},
        {"000", "cero"},
        {"1", "uno"},
        {"21", "veintiuno"},
        {"0021", "veintiuno"},
        {"16", "dieciséis"},
        {"22", "veintidós"},
        {"23", "veintitrés"},
        {"26", "veintiséis"},
        {"100", "cien"},
        {"101", "ciento uno"},
        {"200", "doscientos "},
        {"1000", "mil "},
        {"1001", "mil uno"},
        {"1100", "mil cien"},
        {"21000", "veintiún mil "},
        {"101000", "ciento un mil "},
        {"111111", "ciento once mil ciento once"},
        {"200000", "doscientos mil "},
        {"1000000", "un millón "},
        {"2000000", "dos millones "},
        {"1001000", "un millón mil "},
        {"31000021", "treinta y un millones veintiuno"},
        {"1000000000", "mil millones "},
        {"1000000001", "mil millones uno"},
        {"1000001000", "mil millones mil "},
        {"1001000000", "mil un millones "},
        {"1200000000", "mil doscientos millones "},
        {"2001000000", "dos mil un millones "},
        {"21000000000", "veintiún mil millones "},
        {"1000000000000", "un billón "},
        {"0001000000000000", "un billón "},
        {"1000001000000", "un billón un millón "},
        {"2000000000000", "dos billones "},
        {"1000000000000000", "mil billones "},
        {"1001000000000000", "mil un billones "},
        {"1000000001000000", "mil billones un millón "},
        {"999999999999999999",
         "novecientos noventa y nueve mil novecientos noventa y nueve billones novecientos noventa y nueve mil "
         "novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa y nueve"},
        {"abc", "cero"},
        {"99999999999999999999", "cero"},
        // Un negativo no sale del teclado, pero se lee como "menos" y su magnitud.
        {"-1", "menos uno"},
        {"-1000", "menos mil "},
        {"-9223372036854775808",
         "menos nueve trillones doscientos veintitrés mil trescientos setenta y dos billones treinta y seis mil "
         "ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil ochocientos ocho"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NumeroEnLetras(QString::fromUtf8(c.texto)), QString::fromUtf8(c.letras)) << c.texto;
}

// ---- Bases ----

TEST(Bases, LongitudMaximaPorBase) {
    // Indexed by base − 2. For base 2 the count is 63 and 2^63 sits exactly on the bound. For base
    // 10 it is 18, and 10^18 < 2^63 ≈ 9.22·10^18. The loop checks only this bound, not that the
    // count is the largest that fits.
    const int esperadas[] = {63, 38, 30, 26, 24, 22, 20, 19, 18, 17, 17, 17, 16, 16, 15, 15, 15, 14,
                             14, 14, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12};
    for (int b = 2; b <= 36; ++b) {
        const int n = LongitudMaximaBase(b);
        EXPECT_EQ(n, esperadas[b - 2]) << "base " << b;
        // b^n no pasa de 2^63: todo texto de cifras de la base que cabe vale menos de 2^63.
        unsigned __int128 p = 1;
        for (int i = 0; i < n; ++i) p *= unsigned(b);
        EXPECT_LE(p, (unsigned __int128)1 << 63) << "base " << b;
    }
    // Bases outside 2..36 fall back to 12, the same count as base 36.
    for (int b : {-5, 0, 1, 37, 99}) EXPECT_EQ(LongitudMaximaBase(b), 12) << b;
}

TEST(Bases, LecturaYEscritura) {
    struct Caso {
        const char* texto;
        int base;
        std::uint64_t valor;
    };
    // Only uppercase digits are read, so "ff" reads 0. Any character above the base, any sign,
    // point, blank or colon, and empty text all give 0. Bases above 36 are still read ("10" in
    // base 37 is 37), but bases 1 and −5 read 0.
    const Caso casos[] = {
        {"FF", 16, 255},
        {"ff", 16, 0},
        {"G", 16, 0},
        {"2", 2, 0},
        {"12 3", 10, 0},
        {"-1", 10, 0},
        {"1.5", 10, 0},
        {"1:", 10, 0},
        {"", 16, 0},
        {"0", 10, 0},
        {"111111111111111111111111111111111111111111111111111111111111111", 2, 9223372036854775807ULL},
        {"Z", 36, 35},
        {"10", 37, 37},
        {"1", 1, 0},
        {"5", -5, 0},
        // El mayor valor que cabe en 64 bits; uno más, o más cifras, no cabe y lee 0 (no su resto módulo 2^64).
        {"18446744073709551615", 10, 18446744073709551615ULL},
        {"FFFFFFFFFFFFFFFF", 16, 18446744073709551615ULL},
        {"3W5E11264SGSF", 36, 18446744073709551615ULL},
        {"PU0DIE9T8TUF", 42, 18446744073709551615ULL},
        {"18446744073709551616", 10, 0},
        {"18446744073709551617", 10, 0},
        {"10000000000000001", 16, 0},
        {"3W5E11264SGSH", 36, 0},
        {"99999999999999999999", 10, 0},
        {"ZZZZZZZZZZZZ", 99, 0},
        {"PU0DIE9T8TUH", 42, 0},
        // Los ceros a la izquierda no cuentan: el valor cabe.
        {"0000000000000000000000000000001", 10, 1},
        {"000000000000000000000000000000000000000000000000000000000000000000000000000000001", 2, 1},
        {"ZZZZZZZZZ", 99, 326256159815586035ULL},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoEnBaseAEntero(QLatin1String(c.texto), c.base), c.valor) << c.texto;

    // EnteroEnBase writes lowercase digits and "0" for zero. It returns an empty string for bases
    // outside 2..36, so unlike the reader it refuses base 37.
    EXPECT_EQ(EnteroEnBase(255, 16), QStringLiteral("ff"));
    EXPECT_EQ(EnteroEnBase(0, 2), QStringLiteral("0"));
    EXPECT_EQ(EnteroEnBase(9223372036854775807ULL, 10), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(EnteroEnBase(UINT64_MAX, 2), QString(64, QLatin1Char('1')));
    EXPECT_EQ(EnteroEnBase(35, 36), QStringLiteral("z"));
    for (int b : {-5, 0, 1, 37}) EXPECT_EQ(EnteroEnBase(7, b), QString()) << b;
}

TEST(Bases, IdaYVueltaEnCadaBase) {
    for (int b = 2; b <= 36; ++b)
        for (std::uint64_t v : {std::uint64_t(0), std::uint64_t(1), std::uint64_t(b - 1), std::uint64_t(b),
                                std::uint64_t(12345678901234567890ULL), UINT64_MAX}) {
            // toUpper is needed because TextoEnBaseAEntero rejects lowercase digits. The values b
            // − 1 and b cover the largest single digit and the first two-digit text.
            const QString t = EnteroEnBase(v, b).toUpper();
            EXPECT_EQ(TextoEnBaseAEntero(t, b), v) << "base " << b << " texto " << t.toStdString();
        }
}

// ---- Prefijos ----

TEST(Prefijos, FactoresEnAmbosSentidos) {
    // 10^n = 2^n · 5^n; hasta 10^22, 5^n cabe en los 53 bits de un double y la potencia es exacta.
    auto exacta = [](int n) {
        // The loop multiplies only by 5, so every partial product stays an exact integer while 5^n
        // fits in 53 bits. std::ldexp then scales by 2^n without rounding.
        double cinco = 1;
        for (int i = 0; i < n; ++i) cinco *= 5;
        return std::ldexp(cinco, n);
    };
    // The first ten entries are the multiplying prefixes, 10^24 down to 10^1. The last ten are the
    // dividing ones, 10^-1 to 10^-24. The dividing prefixes are stored with the same positive
    // factors, and MultiplicaALaUnidad tells them apart.
    const int exponentes[CuentaPrefijos] = {24, 21, 18, 15, 12, 9, 6, 3, 2, 1, 1, 2, 3, 6, 9, 12, 15, 18, 21, 24};
    for (int i = 0; i < CuentaPrefijos; ++i) {
        const int n = exponentes[i];
        // 5^24 ≈ 5.96·10^16 is past 2^53, so exacta(24) could round. The literal 1e24 is used
        // instead.
        const double potencia = n == 24 ? 1e24 : exacta(n);  // 10^24: el double más cercano
        EXPECT_EQ(Prefijos[i].Factor, potencia) << "Edit" << i + 1;
        EXPECT_EQ(Prefijos[i].MultiplicaALaUnidad, i < 10) << "Edit" << i + 1;
        // For a multiplying prefix, PrefijoAUnidad multiplies by the factor and UnidadAPrefijo
        // divides. For the others the roles swap. For example, with the first dividing prefix
        // (factor 10), one unit converts to 10 of that prefix.
        if (i < 10) {
            EXPECT_EQ(PrefijoAUnidad(Prefijos[i], 1.0), potencia) << "Edit" << i + 1;
            EXPECT_EQ(UnidadAPrefijo(Prefijos[i], potencia), 1.0) << "Edit" << i + 1;
        } else {
            EXPECT_EQ(UnidadAPrefijo(Prefijos[i], 1.0), potencia) << "Edit" << i + 1;
            EXPECT_EQ(PrefijoAUnidad(Prefijos[i], potencia), 1.0) << "Edit" << i + 1;
        }
    }
    // Nunca se multiplica por una potencia negativa: 1 unidad son exactamente 1E24 yoctos.
    EXPECT_EQ(UnidadAPrefijo(Prefijos[19], 1.0), 1e24);
    // LimiteUnidad is pinned to this exact value, so any change to the constant fails here.
    EXPECT_EQ(LimiteUnidad, 1e276);
}

}  // namespace
