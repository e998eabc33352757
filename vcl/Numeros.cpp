// Conversiones número <-> texto, independientes del locale de la biblioteca C.
#include "Numeros.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <string>
#include <system_error>

#include <QStringList>
#include <vector>

namespace {

const char* const kMsgOverflow = "Floating point overflow";
const char* const kMsgInvalidOp = "Invalid floating point operation";

// Número decimal redondeado: valor = 0.cifras x 10^exponente (cifras sin ceros finales).
// Sin cifras significa cero.
struct Decimal {
    bool negativo = false;
    std::string cifras;
    int exponente = 0;
    bool cero() const { return cifras.empty(); }
};

void quitarCerosFinales(std::string& c) {
    while (!c.empty() && c.back() == '0') c.pop_back();
}

// Desarrollo decimal exacto de |v| (v finito y distinto de cero).
Decimal decimalExacto(double v) {
    // Un double tiene como mucho 767 cifras significativas: con 770 el texto es exacto.
    char buf[800];
    // The output looks like "1.2340…e+02". For example, 0.5 gives "5.000…e-01", so cifras is "5"
    // and exponente is 0.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 770);
    const std::string texto(buf, r.ptr);
    const auto posE = texto.find('e');
    Decimal d;
    d.negativo = std::signbit(v);
    d.cifras.reserve(posE);
    for (std::size_t i = 0; i < posE; ++i)
        if (texto[i] != '.') d.cifras.push_back(texto[i]);
    int e10 = 0;
    // from_chars rejects a leading '+', so it is skipped. Adding 1 converts d.ddd×10^e into the
    // 0.ddd×10^(e+1) form.
    std::from_chars(texto.data() + posE + 1 + (texto[posE + 1] == '+' ? 1 : 0), texto.data() + texto.size(), e10);
    d.exponente = e10 + 1;
    quitarCerosFinales(d.cifras);
    return d;
}

// Redondea v a lo sumo a maxSig cifras significativas y a maxDecimales decimales,
// con las mitades alejándose de cero sobre el valor binario exacto.
Decimal redondear(double v, int maxSig, long long maxDecimales) {
    // Zero keeps its sign, so -0.0 gives negativo true with empty cifras.
    if (v == 0) {
        Decimal d;
        d.negativo = std::signbit(v);
        return d;
    }
    Decimal d = decimalExacto(v);
    // n is how many significant digits survive: maxSig (at least 1) or the digits up to
    // maxDecimales after the point, whichever is smaller. Example: 123.456 with 15 and 2 has
    // exponente 3, so n=5. "12345" is kept, and the next digit '6' rounds it up to "12346", which
    // is 123.46.
    const long long n = std::min<long long>(std::max(maxSig, 1), d.exponente + maxDecimales);
    // A negative n means the value lies entirely beyond the allowed decimals. For example, 0.06
    // with 0 decimals has exponente -1, so n=-1 and the result is zero.
    if (n < 0) {
        d.cifras.clear();
        return d;
    }
    if (n >= static_cast<long long>(d.cifras.size())) return d;
    // The decision uses only the next digit, which is enough because the expansion is exact. For
    // example, 0.125 goes to 0.13, but the double nearest 2.675 lies just below it and goes to
    // 2.67. With n=0, 0.6 at 0 decimals empties cifras and then carries to "1" with exponente 1,
    // which is 1.
    const bool subir = d.cifras[static_cast<std::size_t>(n)] >= '5';
    d.cifras.resize(static_cast<std::size_t>(n));
    if (subir) {
        long long i = n - 1;
        // Nines become zeros while carrying. If every digit was 9, a '1' is prepended and the
        // exponent grows. Example: 9.96 to 2 significant digits becomes "99", then "100" with
        // exponente 2, which is 10 after stripping.
        while (i >= 0 && d.cifras[static_cast<std::size_t>(i)] == '9') {
            d.cifras[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.cifras.insert(d.cifras.begin(), '1');
            ++d.exponente;
        } else {
            ++d.cifras[static_cast<std::size_t>(i)];
        }
    }
    quitarCerosFinales(d.cifras);
    return d;
}

// Passed as maxDecimales so that only the significant-digit limit applies.
const long long kSinLimite = 1LL << 40;

bool textoEspecial(double v, QString& s) {
    if (std::isnan(v)) {
        s = QStringLiteral("NAN");
        return true;
    }
    if (std::isinf(v)) {
        s = v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        return true;
    }
    return false;
}

// Example: e=5 with minCifras 2 and signoMas gives "+05"; e=-3 gives "-03".
QString exponenteTexto(int e, int minCifras, bool signoMas) {
    QString s;
    if (e < 0)
        s += QLatin1Char('-');
    else if (signoMas)
        s += QLatin1Char('+');
    // The negation goes through long long so INT_MIN does not overflow.
    QString n = QString::number(e < 0 ? -static_cast<long long>(e) : e);
    while (n.size() < minCifras) n.prepend(QLatin1Char('0'));
    return s + n;
}

// Cifras de la parte entera (sin ceros a la izquierda; vacío si es cero).
std::string parteEntera(const Decimal& d) {
    if (d.cero() || d.exponente <= 0) return {};
    std::string r = d.cifras.substr(0, static_cast<std::size_t>(std::min<long long>(d.exponente, d.cifras.size())));
    r.append(static_cast<std::size_t>(std::max<long long>(0, d.exponente - static_cast<long long>(d.cifras.size()))),
             '0');
    return r;
}

// Cifras tras la coma (sin ceros finales).
std::string parteDecimal(const Decimal& d) {
    // Example: "12345" with exponente 3 gives "45", and "123" with exponente -2 gives "00123".
    if (d.cero()) return {};
    if (d.exponente >= static_cast<int>(d.cifras.size())) return {};
    if (d.exponente >= 0) return d.cifras.substr(static_cast<std::size_t>(d.exponente));
    return std::string(static_cast<std::size_t>(-d.exponente), '0') + d.cifras;
}

// A separator follows each digit whose remaining digit count is a positive multiple of 3. So
// "1234567" becomes "1,234,567" with ','.
QString agruparMiles(const std::string& entera, QChar sepMiles) {
    QString s;
    const int n = static_cast<int>(entera.size());
    for (int i = 0; i < n; ++i) {
        s += QLatin1Char(entera[static_cast<std::size_t>(i)]);
        const int resto = n - 1 - i;
        if (resto > 0 && resto % 3 == 0) s += sepMiles;
    }
    return s;
}

// Scientific form is used when there are more integer digits than precision or the value is below
// 0.0001. With precision 5, 12345678 rounds to "12346", exponente 8, giving "1.2346E7". The value
// 0.00001234 gives "1.234E-5", while 0.0001234 stays "0.0001234".
QString formatoGeneral(double v, int precision, int cifrasExp) {
    QString s;
    if (textoEspecial(v, s)) return s;
    const Decimal d = redondear(v, precision, kSinLimite);
    // Negative zero also prints as a plain "0".
    if (d.cero()) return QStringLiteral("0");
    const QChar sep = FormatSettings().DecimalSeparator;
    if (d.negativo) s += QLatin1Char('-');
    if (d.exponente > precision || d.exponente < -3) {
        s += QLatin1Char(d.cifras[0]);
        if (d.cifras.size() > 1) {
            s += sep;
            s += QString::fromLatin1(d.cifras.data() + 1, static_cast<qsizetype>(d.cifras.size() - 1));
        }
        s += QLatin1Char('E');
        // Subtracting 1 converts from the 0.ddd form to d.ddd. No plus sign is written, and the
        // exponent is padded to cifrasExp digits.
        s += exponenteTexto(d.exponente - 1, cifrasExp, false);
        return s;
    }
    const std::string entera = parteEntera(d);
    const std::string decimales = parteDecimal(d);
    s += entera.empty() ? QStringLiteral("0") : QString::fromStdString(entera);
    if (!decimales.empty()) {
        s += sep;
        s += QString::fromStdString(decimales);
    }
    return s;
}

// The mantissa always has exactly precision digits, padded with zeros, and zero gets exponent 0.
// Example: 1234.5 with precision 3 and 2 exponent digits rounds to "123" with exponente 4, giving
// "1.23E+03".
QString formatoExponente(double v, int precision, int cifrasExp) {
    QString s;
    if (textoEspecial(v, s)) return s;
    const Decimal d = redondear(v, precision, kSinLimite);
    std::string cifras = d.cifras;
    cifras.resize(static_cast<std::size_t>(precision), '0');
    // No minus sign is written for negative zero or for a value that rounds to zero.
    if (d.negativo && !d.cero()) s += QLatin1Char('-');
    s += QLatin1Char(cifras[0]);
    if (precision > 1) {
        s += FormatSettings().DecimalSeparator;
        s += QString::fromLatin1(cifras.data() + 1, precision - 1);
    }
    s += QLatin1Char('E');
    s += exponenteTexto(d.cero() ? 0 : d.exponente - 1, cifrasExp, true);
    return s;
}

// Example: 1234.567 with precision 15 and 2 decimals gives "1234.57", or "1,234.57" with grouping.
// With precision 3 it rounds to "123" with exponente 4, which exceeds 3, so it falls back to
// general form as "1.23E3".
QString formatoFijo(double v, int precision, int decimales, bool miles) {
    QString s;
    if (textoEspecial(v, s)) return s;
    const Decimal d = redondear(v, precision, decimales);
    if (!d.cero() && d.exponente > precision) return formatoGeneral(v, precision, 0);
    if (d.negativo && !d.cero()) s += QLatin1Char('-');
    std::string entera = parteEntera(d);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"  // aviso falso de GCC 12 al asignar un literal a std::string
    if (entera.empty()) entera = "0";
#pragma GCC diagnostic pop
    s += miles ? agruparMiles(entera, FormatSettings().ThousandSeparator) : QString::fromStdString(entera);
    if (decimales > 0) {
        std::string dec = parteDecimal(d);
        // Decimals are padded to exactly decimales digits, so 1.5 with 3 gives "1.500".
        dec.resize(static_cast<std::size_t>(decimales), '0');
        s += FormatSettings().DecimalSeparator;
        s += QString::fromStdString(dec);
    }
    return s;
}

// ---- Formato con imagen ----

enum class Pieza { Cifra0, CifraAlmohadilla, Punto, Exponente, Literal };

struct Elemento {
    Pieza tipo;
    QString literal;        // Literal
    QChar letraE;           // Exponente: 'E' o 'e'
    bool signoMas = false;  // Exponente: "E+" escribe siempre el signo
    int cifrasExp = 0;      // Exponente: cifras mínimas
};

struct Imagen {
    std::vector<Elemento> elementos;
    int enteros = 0;             // marcadores antes del punto
    int decimales = 0;           // marcadores tras el punto
    int enterosObligados = 0;    // desde el primer '0' de la parte entera
    int decimalesObligados = 0;  // hasta el último '0' de la parte decimal
    bool miles = false;
    bool cientifica = false;
};

// Parses one section. Quoted text is literal, '0' and '#' are digit placeholders, and only the
// first '.' counts as the point. A ',' anywhere turns on grouping and prints nothing. E+, E-, e+
// or e- followed by zeros is the exponent, capped at 4 digits. Anything else is literal, including
// '0' and '#' after the exponent. Example: "#,##0.00" gives enteros 4, decimales 2,
// enterosObligados 1, decimalesObligados 2 and grouping.
Imagen analizarImagen(const QString& sec) {
    Imagen im;
    bool trasPunto = false;
    bool trasExponente = false;
    int primerCero = -1;
    auto literal = [&im](const QString& t) {
        if (!im.elementos.empty() && im.elementos.back().tipo == Pieza::Literal)
            im.elementos.back().literal += t;
        else
            im.elementos.push_back({Pieza::Literal, t, QChar(), false, 0});
    };
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // An unclosed quote takes the rest of the section as literal.
            const qsizetype fin = sec.indexOf(c, i + 1);
            const qsizetype hasta = fin < 0 ? sec.size() : fin;
            literal(sec.mid(i + 1, hasta - i - 1));
            i = hasta;
        } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && !trasExponente) {
            const bool cero = c == QLatin1Char('0');
            im.elementos.push_back({cero ? Pieza::Cifra0 : Pieza::CifraAlmohadilla, QString(), QChar(), false, 0});
            if (trasPunto) {
                ++im.decimales;
                // This tracks the position of the last '0' after the point, so "0.0#0#" has
                // decimales 4 and decimalesObligados 3.
                if (cero) im.decimalesObligados = im.decimales;
            } else {
                if (cero && primerCero < 0) primerCero = im.enteros;
                ++im.enteros;
            }
        } else if (c == QLatin1Char('.')) {
            if (!trasPunto && !trasExponente) {
                trasPunto = true;
                im.elementos.push_back({Pieza::Punto, QString(), QChar(), false, 0});
            }
        } else if (c == QLatin1Char(',')) {
            im.miles = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && !trasExponente && i + 1 < sec.size() &&
                   (sec[i + 1] == QLatin1Char('+') || sec[i + 1] == QLatin1Char('-'))) {
            Elemento e{Pieza::Exponente, QString(), c, sec[i + 1] == QLatin1Char('+'), 0};
            // i skips the letter and sign, then counts zeros. The final decrement compensates for
            // the loop's own increment.
            i += 2;
            while (i < sec.size() && sec[i] == QLatin1Char('0')) {
                ++e.cifrasExp;
                ++i;
            }
            --i;
            e.cifrasExp = std::min(e.cifrasExp, 4);
            im.elementos.push_back(e);
            im.cientifica = true;
            trasExponente = true;
        } else {
            literal(QString(c));
        }
    }
    // Mandatory integer digits run from the first '0' to the point, so "#0#" gives 2.
    im.enterosObligados = primerCero < 0 ? 0 : im.enteros - primerCero;
    return im;
}

// Aplica una sección de la imagen a v (el signo lo decide el llamador con conSigno).
QString aplicarImagen(const Imagen& im, double v, bool conSigno, bool& resultadoCero) {
    std::string entera;
    std::string decimal;
    int exponenteMostrado = 0;
    bool negativo = false;

    if (im.cientifica) {
        const int precision = std::max(1, im.enteros + im.decimales);
        const Decimal d = redondear(v, precision, kSinLimite);
        resultadoCero = d.cero();
        negativo = d.negativo && !d.cero();
        std::string cifras = d.cifras;
        cifras.resize(static_cast<std::size_t>(precision), '0');
        if (!d.cero()) exponenteMostrado = d.exponente - im.enteros;
        entera = cifras.substr(0, static_cast<std::size_t>(im.enteros));
        decimal = cifras.substr(static_cast<std::size_t>(im.enteros));
        // Sin ceros a la izquierda en la parte entera de la mantisa (cero: se deja vacía).
        const auto pos = entera.find_first_not_of('0');
        entera = pos == std::string::npos ? std::string() : entera.substr(pos);
        quitarCerosFinales(decimal);
    } else {
        // Fixed pictures keep up to 18 significant digits, rounded to the picture's decimals.
        const Decimal d = redondear(v, 18, im.decimales);
        resultadoCero = d.cero();
        negativo = d.negativo && !d.cero();
        entera = parteEntera(d);
        decimal = parteDecimal(d);
    }
    // Padding only reaches the mandatory counts. For example, "0.##" on 0.5 gives entera "0" and
    // decimal "5", so the result is "0.5".
    if (static_cast<int>(entera.size()) < im.enterosObligados)
        entera.insert(0, static_cast<std::size_t>(im.enterosObligados - static_cast<int>(entera.size())), '0');
    if (static_cast<int>(decimal.size()) < im.decimalesObligados)
        decimal.append(static_cast<std::size_t>(im.decimalesObligados - static_cast<int>(decimal.size())), '0');

    const TFormatSettings& fs = FormatSettings();
    QString s;
    // conSigno is false when the negative section was chosen, whose own literals carry any sign.
    if (conSigno && negativo) s += QLatin1Char('-');

    const int nEnt = static_cast<int>(entera.size());
    bool enteraEscrita = false;
    // Example: for "1234567", separators follow positions 7 and 4, giving "1,234,567".
    auto escribirCifraEntera = [&](int posicion) {  // posición contada desde la derecha, desde 1
        s += QLatin1Char(entera[static_cast<std::size_t>(nEnt - posicion)]);
        if (im.miles && posicion > 1 && (posicion - 1) % 3 == 0) s += fs.ThousandSeparator;
    };
    auto escribirEnteraRestante = [&]() {
        if (enteraEscrita) return;
        for (int p = nEnt; p >= 1; --p) escribirCifraEntera(p);
        enteraEscrita = true;
    };

    int marcadorEntero = 0;
    int marcadorDecimal = 0;
    bool enDecimales = false;
    for (const Elemento& e : im.elementos) {
        switch (e.tipo) {
        case Pieza::Cifra0:
        case Pieza::CifraAlmohadilla:
            if (!enDecimales) {
                const int posicion = im.enteros - marcadorEntero;
                // Example: "#0" on 12345 has two integer placeholders. The first writes positions
                // 5 to 3 and then 2, and the second writes 1, giving "12345".
                if (marcadorEntero == 0) {
                    // El primer marcador escribe también las cifras que no caben en la imagen.
                    for (int p = nEnt; p > posicion; --p) escribirCifraEntera(p);
                }
                // Placeholders left of the number's digits write nothing. '0' placeholders still
                // print because entera was already padded with zeros.
                if (posicion <= nEnt) escribirCifraEntera(posicion);
                ++marcadorEntero;
                // Once the last integer placeholder is used, the point and exponent must not write
                // the integer digits again.
                if (marcadorEntero == im.enteros) enteraEscrita = true;
            } else {
                if (marcadorDecimal < static_cast<int>(decimal.size()))
                    s += QLatin1Char(decimal[static_cast<std::size_t>(marcadorDecimal)]);
                ++marcadorDecimal;
            }
            break;
        case Pieza::Punto:
            // With no integer placeholders, as in ".00", the integer digits are written here. So
            // 3.5 gives "3.50" and 0.5 gives ".50".
            escribirEnteraRestante();
            enDecimales = true;
            // The separator appears only if decimal digits remain, so "#.##" on 3 gives "3".
            if (!decimal.empty()) s += fs.DecimalSeparator;
            break;
        case Pieza::Exponente:
            escribirEnteraRestante();
            s += e.letraE;
            s += exponenteTexto(exponenteMostrado, e.cifrasExp, e.signoMas);
            break;
        case Pieza::Literal: s += e.literal; break;
        }
    }
    return s;
}

// Splits on ';' outside quotes and keeps the quotes for analizarImagen. There is always at least
// one section. Example: "0.00;(0.00);'cero'" gives three sections.
QStringList seccionesImagen(const QString& imagen) {
    QStringList secciones;
    QString actual;
    QChar comilla;
    for (const QChar c : imagen) {
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            comilla = c;
        } else if (c == QLatin1Char(';')) {
            secciones << actual;
            actual.clear();
            continue;
        }
        actual += c;
    }
    secciones << actual;
    return secciones;
}

// ---- Texto a número ----

[[noreturn]] void errorReal(const UnicodeString& s) {
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
}

enum class Lectura { Valor, NoEsNumero };

// Accepts spaces, a sign, digits, the decimal separator from FormatSettings with digits, an
// optional exponent and trailing spaces. Anything else left over makes the input not a number.
Lectura leerReal(const UnicodeString& s, double& resultado) {
    const QChar sep = FormatSettings().DecimalSeparator;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto esCifra = [&](qsizetype k) { return k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'); };

    while (i < n && s[i] == QLatin1Char(' ')) ++i;
    bool negativo = false;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negativo = s[i] == QLatin1Char('-');
        ++i;
    }
    std::string cifras;
    long long decimales = 0;
    bool leido = false;
    while (esCifra(i)) {
        cifras.push_back(static_cast<char>(s[i].unicode()));
        leido = true;
        ++i;
    }
    if (i < n && s[i] == sep) {
        leido = true;
        ++i;
        while (esCifra(i)) {
            cifras.push_back(static_cast<char>(s[i].unicode()));
            ++decimales;
            ++i;
        }
    }
    if (!leido) return Lectura::NoEsNumero;
    long long exponente = 0;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        ++i;
        bool expNegativo = false;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
            expNegativo = s[i] == QLatin1Char('-');
            ++i;
        }
        // El exponente se lee cifra a cifra sólo mientras vale menos de 500.
        while (esCifra(i) && exponente < 500) {
            exponente = exponente * 10 + (s[i].unicode() - '0');
            ++i;
        }
        if (expNegativo) exponente = -exponente;
    }
    while (i < n && s[i] == QLatin1Char(' ')) ++i;
    if (i != n) return Lectura::NoEsNumero;

    // All-zero digits, such as "0.000" or "-0", give a signed zero without checking the exponent.
    const auto primera = cifras.find_first_not_of('0');
    if (primera == std::string::npos) {
        resultado = negativo ? -0.0 : 0.0;
        return Lectura::Valor;
    }
    cifras.erase(0, primera);
    // Example: "12.5E3" gives cifras "125", decimales 1, exp10 2 and magnitud 5, since 12500 has
    // five digits. The text parsed is "125e2".
    const long long exp10 = exponente - decimales;
    // Número de cifras enteras: 10^(magnitud-1) <= |valor| < 10^magnitud.
    const long long magnitud = static_cast<long long>(cifras.size()) + exp10;
    const std::string texto = cifras + "e" + std::to_string(exp10);

    // Rango de la precisión extendida de 80 bits (unos 1,19E4932).
    if (magnitud > 4933) return Lectura::NoEsNumero;
    if (magnitud == 4933) {
        long double ext = 0;
        const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), ext);
        if (r.ec == std::errc::result_out_of_range) return Lectura::NoEsNumero;
    }

    // Estrechamiento a double.
    if (magnitud > 309) throw EOverflow(QString::fromLatin1(kMsgOverflow));
    // The value is below 10^-324, under the smallest subnormal double, so it becomes zero
    // silently.
    if (magnitud <= -324) {
        resultado = negativo ? -0.0 : 0.0;
        return Lectura::Valor;
    }
    double v = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // from_chars leaves v untouched when out of range, so its result is decided here. Too large
    // means an overflow error, and too small means zero.
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitud >= 308) throw EOverflow(QString::fromLatin1(kMsgOverflow));
        v = 0;  // demasiado pequeño: cero sin error
    }
    resultado = negativo ? -v : v;
    return Lectura::Valor;
}

// ---- Texto a entero ----

// Un número entero escrito en decimal: espacios delante, un signo y al menos una cifra, nada detrás. Fuera de
// [minimo, maximo] no es un entero del tipo: quien lee da su valor por omisión, nunca uno dado la vuelta.
bool leerEntero(const UnicodeString& s, long long minimo, unsigned long long maximo, long long& resultado) {
    // Example: "-2147483648" with INT_MIN gives a tope of 2147483648, so the value fits. With
    // minimo 0, "-0" is accepted as 0 but "-1" is rejected.
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s[i] == QLatin1Char(' ')) ++i;
    bool negativo = false;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negativo = s[i] == QLatin1Char('-');
        ++i;
    }
    // An empty string, only spaces, or only a sign is not an integer.
    if (i >= n) return false;
    // El tope de la magnitud: el máximo, o el mínimo sin su signo.
    const unsigned long long tope =
        negativo ? (minimo < 0 ? 0ULL - static_cast<unsigned long long>(minimo) : 0ULL) : maximo;
    unsigned long long valor = 0;
    for (; i < n; ++i) {
        const char16_t c = s[i].unicode();
        // Trailing spaces are not allowed, unlike leading ones.
        if (c < u'0' || c > u'9') return false;
        const unsigned d = c - u'0';
        // This checks that valor*10+d fits before computing it, so very long digit strings fail
        // instead of wrapping.
        if (valor > (~0ULL - d) / 10) return false;
        valor = valor * 10 + d;
    }
    if (valor > tope) return false;
    // The negation is done in unsigned arithmetic, so the magnitude of LLONG_MIN never passes
    // through a signed overflow.
    resultado = negativo ? static_cast<long long>(0ULL - valor) : static_cast<long long>(valor);
    return true;
}

[[noreturn]] void errorEntero(const UnicodeString& s) {
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

// One C locale object is created on first use and kept. uselocale switches only the calling
// thread, which Sprintf and LeerNumeroInicial rely on.
locale_t localeC() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

[[noreturn]] void errorInvalida() { throw EInvalidOp(QString::fromLatin1(kMsgInvalidOp)); }

// Non-finite values and truncated results outside [minimo, limiteSuperior) raise EInvalidOp. The
// bounds are exact powers of two. Example: -2.7 gives -2, 2147483647.9 is accepted for int, and
// 2147483648.0 is rejected.
double truncarComprobado(double v, double minimo, double limiteSuperior) {
    if (std::isnan(v) || std::isinf(v)) errorInvalida();
    const double t = std::trunc(v);
    if (t < minimo || t >= limiteSuperior) errorInvalida();
    return t;
}

}  // namespace

// Every conversion reads this single instance at call time, so changing a separator affects every
// later call.
TFormatSettings& FormatSettings() {
    static TFormatSettings ajustes;
    return ajustes;
}

// An EOverflow raised by leerReal for a huge value propagates out of here unchanged.
double StrToFloat(const UnicodeString& s) {
    double v = 0;
    if (leerReal(s, v) == Lectura::NoEsNumero) errorReal(s);
    return v;
}

// v keeps its old value on failure. An EOverflow still propagates, because leerReal throws it.
bool TryStrToFloat(const UnicodeString& s, double& v) {
    double r = 0;
    if (leerReal(s, r) == Lectura::NoEsNumero) return false;
    v = r;
    return true;
}

// Example: 1e20 gives "1E20", and 0.1 rounds its exact expansion to 15 digits, giving "0.1".
UnicodeString FloatToStr(double v) { return formatoGeneral(v, 15, 0); }

UnicodeString FloatToStrF(double v, TFloatFormat f, int precision, int digits) {
    // Precision is clamped to 1..18. Digits are clamped to 0..4 for the exponent forms and 0..18
    // for the fixed forms.
    precision = std::clamp(precision, 1, 18);
    switch (f) {
    case ffGeneral: return formatoGeneral(v, precision, std::clamp(digits, 0, 4));
    case ffExponent: return formatoExponente(v, precision, std::clamp(digits, 0, 4));
    case ffFixed: return formatoFijo(v, precision, std::clamp(digits, 0, 18), false);
    case ffNumber:
    case ffCurrency:  // sin símbolo de moneda: como ffNumber
        return formatoFijo(v, precision, std::clamp(digits, 0, 18), true);
    }
    return formatoGeneral(v, precision, 0);
}

UnicodeString FormatFloat(const UnicodeString& picture, double v) {
    QString especial;
    if (textoEspecial(v, especial)) return especial;
    if (picture.isEmpty()) return FloatToStr(v);
    const QStringList secciones = seccionesImagen(picture);
    auto seccion = [&secciones](int k) -> const QString* {
        if (k < secciones.size() && !secciones[k].isEmpty()) return &secciones[k];
        return nullptr;
    };
    // Negative values use the second section without a minus sign, and zero uses the third. Either
    // only applies if that section is present and not empty.
    const QString* elegida = &secciones[0];
    bool conSigno = true;
    if (v < 0 && seccion(1)) {
        elegida = seccion(1);
        conSigno = false;
    } else if (v == 0 && seccion(2)) {
        elegida = seccion(2);
    }
    const Imagen im = analizarImagen(*elegida);
    if (!im.cientifica) {
        // Más de 18 cifras enteras: formato general.
        const Decimal d = redondear(v, 18, im.decimales);
        // Fixed pictures that would need more than 18 integer digits fall back to FloatToStr.
        if (!d.cero() && d.exponente > 18) return FloatToStr(v);
    }
    bool cero = false;
    QString s = aplicarImagen(im, v, conSigno, cero);
    // A non-zero value that rounds to zero under the chosen section is shown with the zero
    // section. Example: "0.0;-0.0;'cero'" on 0.01 gives "cero".
    if (cero && v != 0 && seccion(2)) s = aplicarImagen(analizarImagen(*seccion(2)), 0.0, true, cero);
    return s;
}

UnicodeString IntToStr(int v) { return QString::number(v); }

UnicodeString IntToStr(long long v) { return QString::number(v); }

int StrToInt(const UnicodeString& s) {
    long long v = 0;
    if (!leerEntero(s, INT_MIN, INT_MAX, v)) errorEntero(s);
    return static_cast<int>(v);
}

int StrToIntDef(const UnicodeString& s, int def) {
    long long v = 0;
    return leerEntero(s, INT_MIN, INT_MAX, v) ? static_cast<int>(v) : def;
}

unsigned StrToUIntDef(const UnicodeString& s, unsigned def) {
    long long v = 0;
    // With minimo 0, any negative text except "-0" returns def.
    return leerEntero(s, 0, UINT_MAX, v) ? static_cast<unsigned>(v) : def;
}

long long StrToInt64(const UnicodeString& s) {
    long long v = 0;
    if (!leerEntero(s, LLONG_MIN, LLONG_MAX, v)) errorEntero(s);
    return v;
}

long long StrToInt64Def(const UnicodeString& s, long long def) {
    long long v = 0;
    return leerEntero(s, LLONG_MIN, LLONG_MAX, v) ? v : def;
}

// The C locale makes "%f" and similar always use '.'. If the 256-byte buffer is too small, n gives
// the exact length and a second pass uses the va_list copy, because the first was consumed. A
// negative n gives an empty string.
UnicodeString Sprintf(const char* fmt, ...) {
    const locale_t anterior = uselocale(localeC());
    va_list args;
    va_start(args, fmt);
    va_list copia;
    va_copy(copia, args);
    char pila[256];
    const int n = std::vsnprintf(pila, sizeof pila, fmt, args);
    va_end(args);
    QString r;
    if (n >= 0 && n < static_cast<int>(sizeof pila)) {
        r = QString::fromUtf8(pila, n);
    } else if (n >= 0) {
        std::string grande(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(grande.data(), grande.size(), fmt, copia);
        r = QString::fromUtf8(grande.data(), n);
    }
    va_end(copia);
    uselocale(anterior);
    return r;
}

// Reads only the numeric prefix and ignores the rest, accepting '.' or separador as the decimal
// point. An 'E' is used only when digits follow it, and no digits at all gives 0. Examples: "
// 12,5kg" with ',' gives 12.5, "3e" gives 3, ".5" gives 0.5, and "abc" gives 0.
double LeerNumeroInicial(const UnicodeString& s, QChar separador) {
    const auto n = s.size();
    qsizetype i = 0;
    while (i < n && (s[i] == QLatin1Char(' ') || (s[i] >= QLatin1Char('\t') && s[i] <= QLatin1Char('\r')))) ++i;
    auto esCifra = [&](qsizetype k) { return k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'); };
    // Lo leído, en ASCII y con punto, para strtod en el locale C.
    std::string leido;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) leido += char(s[i++].unicode());
    bool cifras = false;
    for (; esCifra(i); ++i, cifras = true) leido += char(s[i].unicode());
    if (i < n && (s[i] == QLatin1Char('.') || s[i] == separador)) {
        qsizetype k = i + 1;
        std::string decimales;
        for (; esCifra(k); ++k) decimales += char(s[k].unicode());
        // A lone point with no digits on either side is not consumed, so "-.x" gives 0.
        if (cifras || !decimales.empty()) {
            leido += '.' + decimales;
            cifras = true;
            i = k;
        }
    }
    if (!cifras) return 0.0;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        qsizetype k = i + 1;
        std::string exponente = "E";
        if (k < n && (s[k] == QLatin1Char('-') || s[k] == QLatin1Char('+'))) exponente += char(s[k++].unicode());
        if (esCifra(k)) {
            for (; esCifra(k); ++k) exponente += char(s[k].unicode());
            leido += exponente;
        }
    }
    const locale_t anterior = uselocale(localeC());
    const double v = std::strtod(leido.c_str(), nullptr);
    uselocale(anterior);
    return v;
}

// NaN raises EInvalidOp, and either infinity raises EOverflow.
double ComprobarDouble(double v) {
    if (std::isnan(v)) errorInvalida();
    if (std::isinf(v)) throw EOverflow(QString::fromLatin1(kMsgOverflow));
    return v;
}

// The valid range is [-2^31, 2^31) after truncation toward zero.
int DoubleAInt(double v) { return static_cast<int>(truncarComprobado(v, -2147483648.0, 2147483648.0)); }

long long DoubleAInt64(double v) {
    return static_cast<long long>(truncarComprobado(v, -9223372036854775808.0, 9223372036854775808.0));
}

// -0.5 truncates to -0.0, which is not below 0.0, so it yields 0.
unsigned DoubleAUInt(double v) { return static_cast<unsigned>(truncarComprobado(v, 0.0, 4294967296.0)); }

unsigned long long DoubleAUInt64(double v) {
    return static_cast<unsigned long long>(truncarComprobado(v, 0.0, 18446744073709551616.0));
}
