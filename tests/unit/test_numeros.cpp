// Pruebas de las conversiones número <-> texto de vcl/Numeros.
#include "Entorno.h"
#include "Numeros.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <locale.h>
#include <vector>

namespace {

// Cambia el separador decimal durante la prueba y lo restaura al acabar.
class Numeros : public ::testing::Test {
protected:
    void SetUp() override { guardado_ = FormatSettings(); }
    void TearDown() override { FormatSettings() = guardado_; }
    static void separadores(char decimal, char miles) {
        FormatSettings().DecimalSeparator = QLatin1Char(decimal);
        FormatSettings().ThousandSeparator = QLatin1Char(miles);
    }
    // Los textos de las tablas van con coma; con el punto como separador se cambian.
    static QString conSeparador(const char* texto, char decimal) {
        QString s = QString::fromUtf8(texto);
        if (decimal == '.') s.replace(QLatin1Char(','), QLatin1Char('.'));
        return s;
    }

private:
    TFormatSettings guardado_;
};

const char kSeparadores[] = {',', '.'};

// ---------------------------------------------------------------- StrToFloat

struct CasoTextoNumero {
    const char* texto;  // con coma como separador
    double valor;
};

TEST_F(Numeros, StrToFloatAceptaLosTextosDeNumero) {
    const double minSubnormal = std::numeric_limits<double>::denorm_min();
    const std::vector<CasoTextoNumero> casos = {
        {"5", 5.0},
        {"12", 12.0},
        {"12,5", 12.5},
        {"-12,5", -12.5},
        {"+3", 3.0},
        {",", 0.0},    // el separador solo vale 0
        {"-,", -0.0},  // y tras un menos también (negado)
        {",5", 0.5},
        {"12,", 12.0},
        {"12E", 12.0},  // exponente sin cifras
        {"12E-", 12.0},
        {"12e+", 12.0},
        {"12e3", 12000.0},
        {"12E-5", 12e-5},
        {"1E3", 1000.0},
        {"-1,5E2", -150.0},
        {"  1,5", 1.5},   // espacios delante
        {"1,5   ", 1.5},  // y detrás
        {"  -7  ", -7.0},
        {"007", 7.0},
        {"0,1", 0.1},
        {"1E0000000005", 1e5},  // los ceros no hacen crecer el exponente
        {"1,5E308", 1.5e308},
        {"1,7976931348623157E308", DBL_MAX},
        {"1E301", 1e301},
        {"-1E301", -1e301},
        {"1E-400", 0.0},  // demasiado pequeño: cero sin error
        {"2,4E-324", 0.0},
        {"4,9E-324", minSubnormal},
        {"1E-320", 1e-320},
        {"0,00000000000000000000000001E300", 1e274},
        {"100000000000000000000000000000E-29", 1.0},
        {"-0", -0.0},
        // Redondeo correcto del decimal: exactamente a medio camino queda el par.
        {"9007199254740993", 9007199254740992.0},
        {"1,00000000000000011102230246251565404236316680908203125", 1.0},
        {"1,00000000000000011102230246251565404236316680908203126", std::nextafter(1.0, 2.0)},
        {"2,2250738585072011E-308", 2.2250738585072011e-308},
        {"6,684581E-8", 6.684581e-8},
    };
    for (const char sep : kSeparadores) {
        separadores(sep, sep == ',' ? '.' : ',');
        for (const auto& c : casos) {
            const QString texto = conSeparador(c.texto, sep);
            SCOPED_TRACE(texto.toStdString());
            double v = -99;
            ASSERT_NO_THROW(v = StrToFloat(texto));
            EXPECT_EQ(v, c.valor);
            EXPECT_EQ(std::signbit(v), std::signbit(c.valor)) << "signo";
            double t = -99;
            EXPECT_TRUE(TryStrToFloat(texto, t));
            EXPECT_EQ(t, c.valor);
        }
    }
}

TEST_F(Numeros, StrToFloatRechazaLoQueNoEsNumero) {
    const std::vector<const char*> casos = {
        "",
        " ",
        "   ",
        "-",
        "+",
        "E",
        "e",
        "-E",
        "+E",
        "E5",
        "1-E",
        "3-5",
        "--1",
        "+-1",
        "1E+-5",
        "12,5,",
        "1,,5",
        ",,",
        "12E5E",
        "1 000",
        "1 5",
        "abc",
        "1x",
        "x1",
        "12E5x",
        "0x10",
        "\t1",
        "1\t",
        "1\n",
        "\xC2\xA0"
        "1",
        "1\xC2\xA0",
        "\xEF\xBC\x91",  // tabulador, salto, espacio duro, cifra ancha
        "1E5000",
        "1E-5000",
        "1E50000",  // el exponente deja de leerse al llegar a 500
        "1,2E4932",
        "2E4932",
        "1E4933",
        "1E9999",  // fuera del rango de 80 bits
        "INF",
        "NAN",
        "1e5 x",
    };
    for (const char sep : kSeparadores) {
        separadores(sep, sep == ',' ? '.' : ',');
        for (const char* c : casos) {
            const QString texto = conSeparador(c, sep);
            SCOPED_TRACE(texto.toStdString());
            EXPECT_THROW(StrToFloat(texto), EConvertError);
            double t = 42;
            EXPECT_FALSE(TryStrToFloat(texto, t));
            EXPECT_EQ(t, 42) << "no se toca el valor";
        }
    }
}

TEST_F(Numeros, StrToFloatSoloAceptaElSeparadorDelUsuario) {
    separadores(',', '.');
    EXPECT_THROW(StrToFloat(QStringLiteral("1.5")), EConvertError);
    EXPECT_THROW(StrToFloat(QStringLiteral("1'5")), EConvertError);
    EXPECT_THROW(StrToFloat(QStringLiteral("1.000,5")), EConvertError);  // ni separador de miles
    EXPECT_EQ(StrToFloat(QStringLiteral("1,5")), 1.5);
    separadores('.', ',');
    EXPECT_THROW(StrToFloat(QStringLiteral("1,5")), EConvertError);
    EXPECT_EQ(StrToFloat(QStringLiteral("1.5")), 1.5);
}

TEST_F(Numeros, StrToFloatMensajeDeErrorDeConversion) {
    try {
        StrToFloat(QStringLiteral("abc"));
        FAIL() << "no lanzó";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("'abc' is not a valid floating point value"));
    }
    try {
        StrToFloat(QString());
        FAIL() << "no lanzó";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("'' is not a valid floating point value"));
    }
}

TEST_F(Numeros, StrToFloatDesbordaAlEstrecharADouble) {
    // Números que caben en 80 bits pero no en un double: EOverflow, no EConvertError.
    const std::vector<const char*> casos = {
        "1E309",
        "-1E309",
        "15E308",
        "1,8E308",
        "1E499",
        "1E500",
        "1E4900",
        "-1E4900",
        "1E4932",
        "0,00001E4937",
        "1,7976931348623159E308",
    };
    for (const char sep : kSeparadores) {
        separadores(sep, sep == ',' ? '.' : ',');
        for (const char* c : casos) {
            const QString texto = conSeparador(c, sep);
            SCOPED_TRACE(texto.toStdString());
            try {
                StrToFloat(texto);
                ADD_FAILURE() << "no lanzó";
            } catch (const EOverflow& e) {
                EXPECT_EQ(e.Message, QStringLiteral("Floating point overflow"));
            } catch (const EConvertError&) {
                ADD_FAILURE() << "EConvertError en lugar de EOverflow";
            }
            double t = 0;
            EXPECT_THROW(TryStrToFloat(texto, t), EOverflow);
        }
    }
}

// ---------------------------------------------------------------- FloatToStr

struct CasoFloatATexto {
    double valor;
    const char* texto;  // con coma como separador
};

TEST_F(Numeros, FloatToStrFormatoGeneral) {
    const std::vector<CasoFloatATexto> casos = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.5, "-1,5"},
        {12.0, "12"},
        {0.1, "0,1"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {-2.0 / 3.0, "-0,666666666666667"},
        {1.05506e18, "1,05506E18"},
        {1e10, "10000000000"},
        {1e12, "1000000000000"},
        {1e15, "1E15"},
        {2e20, "2E20"},
        {1e24, "1E24"},
        {1e-24, "1E-24"},
        {1e301, "1E301"},
        {-1e301, "-1E301"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},             // tras redondear a 15 cifras
        {100000000000000.5, "100000000000001"},  // la mitad se aleja de cero
        {-100000000000000.5, "-100000000000001"},
        {0.0001, "0,0001"},
        {std::nextafter(0.0001, 0.0), "0,0001"},  // redondea a 1E-4: notación fija
        {0.00001, "1E-5"},
        {5e-5, "5E-5"},
        {0.001, "0,001"},
        {0.000001, "1E-6"},
        {1e-7, "1E-7"},
        {1.5e-7, "1,5E-7"},
        {1.2e-5, "1,2E-5"},
        {3e-7, "3E-7"},
        {1.1e-6, "1,1E-6"},
        {8.11e-7, "8,11E-7"},
        {1.25e-7, "1,25E-7"},
        {1.25e-13, "1,25E-13"},
        {6.684581e-8, "6,684581E-8"},
        {6.684581e-12, "6,684581E-12"},
        {9.5367431640625e-7, "9,5367431640625E-7"},
        {0.000244140625, "0,000244140625"},
        {0.0001220703125, "0,0001220703125"},
        {1.0 / 453592.37, "2,20462262184878E-6"},
        {1e300 * 1.60218e-19, "1,60218E281"},
        {9.86923266716014, "9,86923266716014"},
        {-6002400.960384, "-6002400,960384"},
        {2173.473624, "2173,473624"},
        {179.446261, "179,446261"},
        {185200.7472, "185200,7472"},
        {72913.44, "72913,44"},
        {1852.007472, "1852,007472"},
        {100000000.0, "100000000"},
        {DBL_MAX, "1,79769313486232E308"},
        {-DBL_MAX, "-1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {DBL_MIN, "2,2250738585072E-308"},
        {123456789012345.6, "123456789012346"},
        {0.30000000000000004, "0,3"},
    };
    for (const char sep : kSeparadores) {
        separadores(sep, sep == ',' ? '.' : ',');
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            EXPECT_EQ(FloatToStr(c.valor), conSeparador(c.texto, sep));
        }
    }
}

TEST_F(Numeros, FloatToStrValoresEspeciales) {
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), QStringLiteral("-INF"));
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
}

TEST_F(Numeros, FloatToStrYStrToFloatIdaYVuelta) {
    // El texto escrito (15 cifras) se vuelve a leer como el valor redondeado.
    for (const char sep : kSeparadores) {
        separadores(sep, sep == ',' ? '.' : ',');
        for (const double v : {0.0, 1.5, -2.25, 1e-7, 6.684581e-8, 123456.789, 1e300, -1e-300, 1.0 / 3.0}) {
            const QString t = FloatToStr(v);
            SCOPED_TRACE(t.toStdString());
            EXPECT_EQ(FloatToStr(StrToFloat(t)), t);
            EXPECT_NEAR(StrToFloat(t), v, std::fabs(v) * 1e-14);
        }
    }
}

// ---------------------------------------------------------------- FormatFloat

struct CasoImagen {
    const char* imagen;
    double valor;
    const char* texto;  // con coma decimal y punto de miles
};

TEST_F(Numeros, FormatFloatImagenes) {
    const std::vector<CasoImagen> casos = {
        // "0.#######": hasta siete decimales, sin ceros finales ni separador suelto
        {"0.#######", 1.0 / 0.0000254, "39370,0787402"},
        {"0.#######", 1.0 / 0.0254, "39,3700787"},
        {"0.#######", 1.0 / 0.3048, "3,2808399"},
        {"0.#######", 1.0 / 0.9144, "1,0936133"},
        {"0.#######", 1.0 / 1.8288, "0,5468066"},
        {"0.#######", 1.0 / 20.1168, "0,0497097"},
        {"0.#######", 1.0 / 1609.344, "0,0006214"},
        {"0.#######", 1.0 / 1852.0, "0,00054"},
        {"0.#######", 1.852007472, "1,8520075"},
        {"0.#######", 185200.7472, "185200,7472"},
        {"0.#######", 10.0 * 1440.0 / 2.54, "5669,2913386"},
        {"0.#######", 1440.0 / 1440.0 * 25.4, "25,4"},
        {"0.#######", 2.54, "2,54"},
        {"0.#######", 133.0, "133"},
        {"0.#######", 1.0, "1"},
        {"0.#######", 0.0, "0"},
        {"0.#######", -0.0, "0"},
        {"0.#######", -1.5, "-1,5"},
        {"0.#######", -0.00000001, "0"},  // redondeado a cero: sin signo
        {"0.#######", 0.00000005, "0"},   // 5E-8 es algo menos de la mitad en binario
        {"0.#######", 0.00000006, "0,0000001"},
        // "0.########"
        {"0.########", 0.1852007472, "0,18520075"},
        {"0.########", 1.0 / 10.0, "0,1"},
        // "0.######"
        {"0.######", 0.123456789, "0,123457"},
        {"0.######", 101325.0, "101325"},
        {"0.######", 1.0 / 101325.0, "0,00001"},
        {"0.######", 1e-7, "0"},
        // "0.###"
        {"0.###", 1995.0 / 20.0, "99,75"},
        {"0.###", 1995.0 / 120.0, "16,625"},
        {"0.###", 1995.0 / 1440.0, "1,385"},
        {"0.###", 1995.0 / 1440.0 * 25.4, "35,19"},
        {"0.###", 1995.0 / 1440.0 * 2.54, "3,519"},
        {"0.###", 24.6 / 120.0, "0,205"},
        {"0.###", 24.6 / 15.0, "1,64"},
        {"0.###", 72.0, "72"},
        {"0.###", 1.0625, "1,063"},  // mitad exacta: se aleja de cero
        {"0.###", -1.0625, "-1,063"},
        {"0.###", 1.0005, "1"},  // 1,0005 es algo menos en binario
        {"0.###", 0.0001, "0"},
        // "0"
        {"0", 12.5, "13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0", 0.4, "0"},
        {"0", -0.4, "0"},
        {"0", 24.6 / 120.0, "0"},
        {"0", 1234567.0, "1234567"},
        // "00": minutos de los grados sexagesimales
        {"00", 5.0, "05"},
        {"00", 30.0, "30"},
        {"00", 0.0, "00"},
        {"00", 59.6, "60"},
        {"00", 125.0, "125"},
        {"00", 1.5, "02"},
        // "00.###" y "00.####": segundos
        {"00.###", 5.5, "05,5"},
        {"00.###", 0.36, "00,36"},
        {"00.###", 45.0, "45"},
        {"00.###", 7.923, "07,923"},
        {"00.###", 8.283, "08,283"},
        {"00.###", 19.478, "19,478"},
        {"00.###", 0.0, "00"},
        {"00.###", 59.9996, "60"},
        {"00.####", 7.923, "07,923"},
        {"00.####", 0.0, "00"},
        {"00.####", 12.34565, "12,3456"},  // algo menos en binario
        // decimales fijos
        {"0.000", 1.2, "1,200"},
        {"0.000", 0.0, "0,000"},
        {"0.000", 2.0005, "2,001"},  // 2,0005 es algo más en binario
        {"0.00000", 1.0 / 0.833, "1,20048"},
        {"0.000000", 1.0 / 0.839, "1,191895"},
        {"0.000000", 1.0 / 0.835905, "1,196308"},
        {"0.000000", 1.0 / 5572.699, "0,000179"},
        {"0.000000", 0.0, "0,000000"},
        // "0.0000E+00": mantisa de cinco cifras, exponente con signo y al menos dos cifras
        {"0.0000E+00", 6223289.3, "6,2233E+06"},
        {"0.0000E+00", 1000000.0 / 0.833, "1,2005E+06"},
        {"0.0000E+00", 1000000.0 / 0.839, "1,1919E+06"},
        {"0.0000E+00", 1000000.0 / 0.835905, "1,1963E+06"},
        {"0.0000E+00", 600000000.0 / 5572.699, "1,0767E+05"},
        {"0.0000E+00", 500000.0 / 0.460093, "1,0867E+06"},
        {"0.0000E+00", 1e300 / 0.833, "1,2005E+300"},
        {"0.0000E+00", 1001000.0, "1,0010E+06"},
        {"0.0000E+00", 1536000.0, "1,5360E+06"},
        {"0.0000E+00", 18432000.0, "1,8432E+07"},
        {"0.0000E+00", 12345678.0, "1,2346E+07"},
        {"0.0000E+00", 99999.5, "1,0000E+05"},  // el redondeo sube el exponente
        {"0.0000E+00", 0.0, "0,0000E+00"},
        {"0.0000E+00", -1234567.0, "-1,2346E+06"},
        {"0.0000E+00", 0.00012345, "1,2345E-04"},
        // "0.000000E+00"
        {"0.000000E+00", 123456789.0, "1,234568E+08"},
        {"0.000000E+00", 0.0001, "1,000000E-04"},
        {"0.000000E+00", -2.5, "-2,500000E+00"},
        {"0.000000E+00", -2.0, "-2,000000E+00"},
        {"0.000000E+00", 0.00004992329, "4,992329E-05"},
        {"0.000000E+00", -0.833, "-8,330000E-01"},
        {"0.000000E+00", -2.300465, "-2,300465E+00"},
        {"0.000000E+00", std::nextafter(1e8, 2e8), "1,000000E+08"},
        {"0.000000E+00", 1e300, "1,000000E+300"},
        {"0.000000E+00", 1e-300, "1,000000E-300"},
        // "E-" sólo escribe el signo negativo
        {"0.00E-00", 1234.0, "1,23E03"},
        {"0.00E-00", 0.01234, "1,23E-02"},
        {"00.00E+00", 1.5, "15,00E-01"},
        // separador de miles
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0.5, "0,50"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0.00", 999.999, "1.000,00"},
        {"#,##0", 1000.0, "1.000"},
        {"#,##0", 100.0, "100"},
        {"#,##0", 123456789.0, "123.456.789"},
        // almohadillas sin ceros
        {"#.##", 0.5, ",5"},
        {"#.##", 0.0, ""},
        {"#", 7.0, "7"},
        // literales y secciones
        {"0.0 'kg'", 1.5, "1,5 kg"},
        {"\"<\"0\">\"", 5.0, "<5>"},
        {"0.00;(0.00)", -1.5, "(1,50)"},
        {"0.00;(0.00)", 1.5, "1,50"},
        {"0.00;(0.00);'cero'", 0.0, "cero"},
        {"0.00;(0.00);'cero'", 0.001, "cero"},
        {"0.00;;'cero'", -1.5, "-1,50"},
        // 1E18 o más sin exponente en la imagen: formato general
        {"0.###", 1e18, "1E18"},
        {"0", 123456789012345678.0, "123456789012345680"},
    };
    separadores(',', '.');
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.imagen) + " / " + c.texto);
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.imagen), c.valor), QString::fromUtf8(c.texto));
    }
    // Con el punto como separador decimal y la coma para los miles.
    separadores('.', ',');
    for (const auto& c : casos) {
        QString esperado = QString::fromUtf8(c.texto);
        for (QChar& ch : esperado) {
            if (ch == QLatin1Char(','))
                ch = QLatin1Char('.');
            else if (ch == QLatin1Char('.'))
                ch = QLatin1Char(',');
        }
        SCOPED_TRACE(std::string(c.imagen) + " / " + esperado.toStdString());
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.imagen), c.valor), esperado);
    }
}

TEST_F(Numeros, FormatFloatValoresEspeciales) {
    EXPECT_EQ(FormatFloat(QStringLiteral("0.###"), std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0000E+00"), -std::numeric_limits<double>::infinity()),
              QStringLiteral("-INF"));
    EXPECT_EQ(FormatFloat(QStringLiteral("00"), std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
}

// ---------------------------------------------------------------- FloatToStrF

struct CasoFormato {
    double valor;
    TFloatFormat formato;
    int precision;
    int cifras;
    const char* texto;  // con coma decimal y punto de miles
};

TEST_F(Numeros, FloatToStrFFormatos) {
    const std::vector<CasoFormato> casos = {
        {1.0 / 3.0, ffGeneral, 15, 0, "0,333333333333333"},
        {1234567.0, ffGeneral, 4, 0, "1,235E6"},
        {12345.0, ffGeneral, 5, 0, "12345"},
        {123456.0, ffGeneral, 5, 0, "1,2346E5"},
        {0.00012345, ffGeneral, 3, 0, "0,000123"},
        {0.00001, ffGeneral, 15, 2, "1E-05"},
        {1e100, ffGeneral, 15, 4, "1E0100"},
        {0.0, ffGeneral, 15, 0, "0"},
        // General con 15 cifras: el mismo texto que la conversión sin formato.
        {-0.0, ffGeneral, 15, 0, "0"},
        {1.5, ffGeneral, 15, 0, "1,5"},
        {1e15, ffGeneral, 15, 0, "1E15"},
        {1e-5, ffGeneral, 15, 0, "1E-5"},
        {0.0001, ffGeneral, 15, 0, "0,0001"},
        {-6002400.960384, ffGeneral, 15, 0, "-6002400,960384"},
        {DBL_MAX, ffGeneral, 15, 0, "1,79769313486232E308"},
        {1234.5678, ffExponent, 5, 2, "1,2346E+03"},
        {-0.00012, ffExponent, 3, 0, "-1,20E-4"},
        {0.0, ffExponent, 4, 2, "0,000E+00"},
        {1.0, ffExponent, 1, 3, "1E+000"},
        {1234.5678, ffFixed, 15, 2, "1234,57"},
        {-1234.5678, ffFixed, 15, 1, "-1234,6"},
        {0.5, ffFixed, 15, 0, "1"},
        {2.5, ffFixed, 15, 0, "3"},
        {-0.001, ffFixed, 15, 2, "0,00"},
        {0.0, ffFixed, 15, 3, "0,000"},
        {1.23456789, ffFixed, 4, 6, "1,235000"},  // la precisión limita las cifras
        {1e20, ffFixed, 15, 2, "1E20"},           // más cifras enteras que la precisión
        {1234567.891, ffNumber, 15, 2, "1.234.567,89"},
        {-1234.5, ffNumber, 15, 1, "-1.234,5"},
        {999.0, ffNumber, 15, 0, "999"},
        {0.25, ffNumber, 15, 3, "0,250"},
    };
    separadores(',', '.');
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FloatToStrF(c.valor, c.formato, c.precision, c.cifras), QString::fromUtf8(c.texto));
    }
    separadores('.', ',');
    for (const auto& c : casos) {
        QString esperado = QString::fromUtf8(c.texto);
        for (QChar& ch : esperado) {
            if (ch == QLatin1Char(','))
                ch = QLatin1Char('.');
            else if (ch == QLatin1Char('.'))
                ch = QLatin1Char(',');
        }
        SCOPED_TRACE(esperado.toStdString());
        EXPECT_EQ(FloatToStrF(c.valor, c.formato, c.precision, c.cifras), esperado);
    }
}

// ---------------------------------------------------------------- enteros

TEST_F(Numeros, IntToStrEscribeEnDecimal) {
    EXPECT_EQ(IntToStr(0), QStringLiteral("0"));
    EXPECT_EQ(IntToStr(-42), QStringLiteral("-42"));
    EXPECT_EQ(IntToStr(INT_MIN), QStringLiteral("-2147483648"));
    EXPECT_EQ(IntToStr(INT_MAX), QStringLiteral("2147483647"));
    EXPECT_EQ(IntToStr(LLONG_MIN), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(IntToStr(LLONG_MAX), QStringLiteral("9223372036854775807"));
}

struct CasoEntero {
    const char* texto;
    bool valido32;
    int valor32;
    bool valido64;
    long long valor64;
};

TEST_F(Numeros, StrToIntYStrToInt64) {
    const std::vector<CasoEntero> casos = {
        {"0", true, 0, true, 0},
        {"12", true, 12, true, 12},
        {"-12", true, -12, true, -12},
        {"+7", true, 7, true, 7},
        {"  12", true, 12, true, 12},  // espacios delante, sí
        {"007", true, 7, true, 7},
        {"2147483647", true, INT_MAX, true, 2147483647LL},
        {"-2147483648", true, INT_MIN, true, -2147483648LL},
        {"2147483648", false, 0, true, 2147483648LL},
        {"-2147483649", false, 0, true, -2147483649LL},
        {"9223372036854775807", false, 0, true, LLONG_MAX},
        {"-9223372036854775808", false, 0, true, LLONG_MIN},
        {"9223372036854775808", false, 0, false, 0},
        {"99999999999999999999", false, 0, false, 0},
        // Sólo cifras decimales: un hexadecimal no es un entero de estos campos (ni se da la vuelta en el tipo).
        {"$FF", false, 0, false, 0},
        {"0x1f", false, 0, false, 0},
        {"0x10", false, 0, false, 0},
        {"-$10", false, 0, false, 0},
        {"$FFFFFFFF", false, 0, false, 0},
        {"$FFFFFFFFFFFFFFFF", false, 0, false, 0},
        {"", false, 0, false, 0},
        {" ", false, 0, false, 0},
        {"-", false, 0, false, 0},
        {"+", false, 0, false, 0},
        {"12 ", false, 0, false, 0},  // espacios detrás, no
        {"1,5", false, 0, false, 0},
        {"1.5", false, 0, false, 0},
        {"1E3", false, 0, false, 0},
        {"abc", false, 0, false, 0},
        {"$", false, 0, false, 0},
        {"0x", false, 0, false, 0},
        {"$G", false, 0, false, 0},
        {"--1", false, 0, false, 0},
        {"1-", false, 0, false, 0},
        {"\xEF\xBC\x91", false, 0, false, 0},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        SCOPED_TRACE(c.texto);
        if (c.valido32) {
            EXPECT_EQ(StrToInt(texto), c.valor32);
            EXPECT_EQ(StrToIntDef(texto, 99), c.valor32);
        } else {
            EXPECT_THROW(StrToInt(texto), EConvertError);
            EXPECT_EQ(StrToIntDef(texto, 99), 99);
        }
        if (c.valido64) {
            EXPECT_EQ(StrToInt64(texto), c.valor64);
            EXPECT_EQ(StrToInt64Def(texto, 99), c.valor64);
        } else {
            EXPECT_THROW(StrToInt64(texto), EConvertError);
            EXPECT_EQ(StrToInt64Def(texto, -5), -5);
        }
    }
}

// El entero sin signo de 32 bits: un texto fuera de 0..4294967295 da el valor por omisión, nunca uno dado la vuelta.
TEST_F(Numeros, StrToUIntDef) {
    const struct {
        const char* texto;
        unsigned valor;
    } casos[] = {
        {"0", 0},
        {"-0", 0},
        {"+3", 3},
        {" 7", 7},
        {"4294967295", 4294967295U},
        {"-3", 99},
        {"-4", 99},
        {"4294967296", 99},
        {"99999999999999999999", 99},
        {"1e5", 99},
        {"0x10", 99},
        {"", 99},
        {"7 ", 99},
        {"-2147483648", 99},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(StrToUIntDef(QString::fromUtf8(c.texto), 99), c.valor);
    }
}

TEST_F(Numeros, StrToIntMensajeDeError) {
    try {
        StrToInt(QStringLiteral("1,5"));
        FAIL() << "no lanzó";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("'1,5' is not a valid integer value"));
    }
    try {
        StrToInt64(QStringLiteral("x"));
        FAIL() << "no lanzó";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("'x' is not a valid integer value"));
    }
}

// ---------------------------------------------------------------- Sprintf

TEST_F(Numeros, SprintfComoElRuntimeC) {
    EXPECT_EQ(Sprintf("%i", 42), QStringLiteral("42"));
    EXPECT_EQ(Sprintf("Edit%i", 3), QStringLiteral("Edit3"));
    EXPECT_EQ(Sprintf("%i", INT_MIN), QStringLiteral("-2147483648"));
    EXPECT_EQ(Sprintf("%lli", LLONG_MIN), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(Sprintf("%lli", 123456789012LL), QStringLiteral("123456789012"));
    EXPECT_EQ(Sprintf("%u", 4294967295u), QStringLiteral("4294967295"));
    EXPECT_EQ(Sprintf("%u/%u", 3u, 8u), QStringLiteral("3/8"));
    EXPECT_EQ(Sprintf("%c", 'A'), QStringLiteral("A"));
    // Formatos con los que se descompone un valor en cifras y exponente.
    EXPECT_EQ(Sprintf("%2.2E", 4712.0), QStringLiteral("4.71E+03"));
    EXPECT_EQ(Sprintf("%2.1E", 4712.0), QStringLiteral("4.7E+03"));
    EXPECT_EQ(Sprintf("%2.2E", 47.0), QStringLiteral("4.70E+01"));
    EXPECT_EQ(Sprintf("%2.2E", 4.75), QStringLiteral("4.75E+00"));
    EXPECT_EQ(Sprintf("%2.2E", 0.047), QStringLiteral("4.70E-02"));
    EXPECT_EQ(Sprintf("%2.1E", 0.47), QStringLiteral("4.7E-01"));
    EXPECT_EQ(Sprintf("%2.2E", 999e9), QStringLiteral("9.99E+11"));
    EXPECT_EQ(Sprintf("%.3f", 1.5), QStringLiteral("1.500"));
    EXPECT_EQ(Sprintf("%s", "Ñandú"), QStringLiteral("Ñandú"));
    const QString largo = Sprintf("%0300i", 7);
    EXPECT_EQ(largo.size(), 300);
    EXPECT_TRUE(largo.endsWith(QLatin1String("07")));
}

// El número más largo al principio del texto, con '.' o el separador dado como punto decimal.
TEST_F(Numeros, LeerNumeroInicialComoWcstod) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* texto;
        char separador;
        double valor;
    };
    const Caso casos[] = {
        {"4700", ',', 4700},  {"4K7", ',', 4},
        {"1E3", ',', 1000},   {"1e3", '.', 1000},
        {"4.75", ',', 4.75},  {"4,75", ',', 4.75},
        {"4,75", '.', 4},     {"0,047", ',', 0.047},
        {" \t12", ',', 12},   {"-3.5", ',', -3.5},
        {"+2", ',', 2},       {".5", ',', 0.5},
        {"5.", ',', 5},       {"5,", ',', 5},
        {"1.2.3", ',', 1.2},  {"1,2.3", ',', 1.2},
        {"1E", ',', 1},       {"1E+", ',', 1},
        {"1E-", ',', 1},      {"2E-1", ',', 0.2},
        {"1.5E2X", ',', 150}, {"999000000000", ',', 999e9},
        {"1E400", ',', inf},  {"-1E400", ',', -inf},
        {"1E-400", ',', 0},   {".", ',', 0},
        {",", ',', 0},        {"-", ',', 0},
        {"", ',', 0},         {"E5", ',', 0},
        {"0x10", ',', 0},     {"INF", ',', 0},
        {"nan", ',', 0},      {"abc", ',', 0},
        {"- 5", ',', 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeerNumeroInicial(QString::fromUtf8(c.texto), QLatin1Char(c.separador)), c.valor)
            << c.texto << " con '" << c.separador << "'";
}

TEST_F(Numeros, ConversionesNoDependenDelLocaleC) {
    // Con un LC_NUMERIC de coma decimal en el hilo, todo sigue igual.
    locale_t coma = static_cast<locale_t>(nullptr);
    for (const char* nombre : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE", "es_ES", "fr_FR"}) {
        coma = newlocale(LC_NUMERIC_MASK, nombre, static_cast<locale_t>(nullptr));
        if (coma != static_cast<locale_t>(nullptr)) break;
    }
    if (coma == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no hay ningún locale con coma decimal instalado";
    const locale_t anterior = uselocale(coma);
    char prueba[16];
    std::snprintf(prueba, sizeof prueba, "%.1f", 1.5);
    EXPECT_STREQ(prueba, "1,5") << "el locale de prueba debe usar la coma";
    separadores('.', ',');
    EXPECT_EQ(Sprintf("%2.2E", 4712.0), QStringLiteral("4.71E+03"));
    EXPECT_EQ(StrToFloat(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(FloatToStr(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.###"), 1.5), QStringLiteral("1.5"));
    uselocale(anterior);
    freelocale(coma);
}

// ---------------------------------------------------------------- coma flotante

TEST_F(Numeros, ComprobarDouble) {
    EXPECT_EQ(ComprobarDouble(1.5), 1.5);
    EXPECT_EQ(ComprobarDouble(DBL_MAX), DBL_MAX);
    EXPECT_EQ(ComprobarDouble(std::numeric_limits<double>::denorm_min()), std::numeric_limits<double>::denorm_min());
    try {
        ComprobarDouble(DBL_MAX * 2);
        FAIL() << "no lanzó";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Floating point overflow"));
    }
    EXPECT_THROW(ComprobarDouble(-std::numeric_limits<double>::infinity()), EOverflow);
    try {
        ComprobarDouble(std::numeric_limits<double>::quiet_NaN());
        FAIL() << "no lanzó";
    } catch (const EInvalidOp& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Invalid floating point operation"));
    }
    // Ambas derivan de EMathError y de Exception.
    EXPECT_THROW(ComprobarDouble(std::numeric_limits<double>::infinity()), EMathError);
    EXPECT_THROW(ComprobarDouble(std::numeric_limits<double>::quiet_NaN()), Exception);
}

TEST_F(Numeros, DoubleAEnterosTruncanYComprueban) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    EXPECT_EQ(DoubleAInt(2.9), 2);
    EXPECT_EQ(DoubleAInt(-2.9), -2);
    EXPECT_EQ(DoubleAInt(2147483647.9), INT_MAX);
    EXPECT_EQ(DoubleAInt(-2147483648.9), INT_MIN);
    for (const double v : {2147483648.0, -2147483649.0, 1e300, inf, -inf, nan})
        EXPECT_THROW(DoubleAInt(v), EInvalidOp) << v;

    EXPECT_EQ(DoubleAInt64(-3.7), -3);
    EXPECT_EQ(DoubleAInt64(-9223372036854775808.0), LLONG_MIN);
    EXPECT_EQ(DoubleAInt64(9223372036854774784.0), 9223372036854774784LL);
    for (const double v : {9223372036854775808.0, -9223372036854777856.0, inf, nan})
        EXPECT_THROW(DoubleAInt64(v), EInvalidOp) << v;

    EXPECT_EQ(DoubleAUInt(-0.5), 0u);
    EXPECT_EQ(DoubleAUInt(4294967295.5), 4294967295u);
    for (const double v : {-1.0, 4294967296.0, inf, nan}) EXPECT_THROW(DoubleAUInt(v), EInvalidOp) << v;

    EXPECT_EQ(DoubleAUInt64(18446744073709549568.0), 18446744073709549568ULL);
    EXPECT_EQ(DoubleAUInt64(0.99), 0ULL);
    for (const double v : {-1.0, 18446744073709551616.0, inf, nan}) EXPECT_THROW(DoubleAUInt64(v), EInvalidOp) << v;
}

}  // namespace
