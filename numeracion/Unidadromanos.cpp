/*
 * Converts between positive integers below four thousand million and Roman numerals, and runs a
 * two-edit window that converts in whichever direction the user types. Numbers from 4000 up are
 * built recursively: a numeral for their thousands, closed by ")", followed by the rest.
 * AplicarRayas turns each such group into letters with one combining overline for thousands or two
 * for millions, for display. Reading goes letter by letter, then is checked by converting the
 * value back and requiring the exact bare text. The LetrasRomanas table must be filled, largest
 * value first, before any conversion.
 */
#include "Unidadromanos.h"
#include "Dialogs.h"
#include "Numeros.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormRomanos);

namespace {

const QChar RayaSimple(0x0305);
const QChar RayaDoble(0x033F);

// Numeral voraz de un valor menor que 4000.
UnicodeString Voraz(const LetrasRomanas& t, std::uint64_t v) {
    UnicodeString r;
    // Greedy over the descending table: 1994 takes M, CM, XC and IV, giving "MCMXCIV". With at
    // most three M, 3999 is the largest value written without a thousands group.
    for (int i = 0; v != 0 && i < CuentaLetrasRomanas; ++i) {
        const auto valor = std::uint64_t(t.ValoresRomanos[i]);
        while (v >= valor) {
            r += t.SimbolosRomanos[i];
            v -= valor;
        }
    }
    return r;
}

// Numeral en bruto: desde 4000, los miles como numeral propio cerrado con ")", y después el resto.
UnicodeString Crudo(const LetrasRomanas& t, std::uint64_t v) {
    // For 52 000 000, Crudo(52 000) is "LII" + ")" + "", then ")" + "" is added again, giving
    // "LII))". 1 000 020 gives "M)XX". Below LimiteRomanos at most two ")" occur.
    if (v < 4000) return Voraz(t, v);
    return Crudo(t, v / 1000) + QLatin1Char(')') + Voraz(t, v % 1000);
}

}  // namespace

void LlenarLetrasRomanas(LetrasRomanas& t) {
    // The order matters: Voraz relies on the values falling from 1000 to 1, with each subtractive
    // pair placed before the letter below it.
    static const int valores[CuentaLetrasRomanas] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    static const char* const simbolos[CuentaLetrasRomanas] = {"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                                              "XL", "X",  "IX", "V",  "IV", "I"};
    for (int i = 0; i < CuentaLetrasRomanas; ++i) {
        t.ValoresRomanos[i] = valores[i];
        t.SimbolosRomanos[i] = QLatin1String(simbolos[i]);
    }
}

NumeralRomano ArabigoARomano(const LetrasRomanas& t, HWND duenio, std::uint64_t v) {
    // Values from LimiteRomanos up would need a third group. They get a message box and an empty
    // result, just as 0 does, so callers test for emptiness.
    if (v >= LimiteRomanos) {
        MessageBoxW(duenio, QStringLiteral("Lo siento, sólo sé contar hasta 3999999999"),
                    QStringLiteral("Números romanos"), MB_OK | MB_ICONINFORMATION);
        return {};
    }
    if (v == 0) return {};
    NumeralRomano r;
    r.Crudo = Crudo(t, v);
    r.Rayado = AplicarRayas(r.Crudo);
    return r;
}

UnicodeString AplicarRayas(const UnicodeString& texto) {
    qsizetype p = texto.indexOf(QLatin1Char(')'));
    if (p < 0) return texto;
    // The marks are counted so that the first segment of a two-mark numeral gets double lines.
    qsizetype marcas = texto.count(QLatin1Char(')'));
    UnicodeString resto = texto;
    UnicodeString r;
    while (p >= 0) {
        for (qsizetype i = 0; i < p; ++i) {
            r += resto[i];
            r += marcas == 2 ? RayaDoble : RayaSimple;
        }
        resto = resto.mid(p + 1);
        --marcas;
        p = resto.indexOf(QLatin1Char(')'));
    }
    // Whatever follows the last mark stays without lines.
    return r + resto;
}

std::uint64_t RomanoAArabigo(const UnicodeString& texto) {
    std::uint64_t v = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texto[i].unicode();
        const char16_t sig = i + 1 < n ? texto[i + 1].unicode() : u'\0';
        // Las seis parejas que restan consumen también la letra siguiente.
        auto pareja = [&](char16_t a, std::uint64_t va, char16_t b, std::uint64_t vb, std::uint64_t sola) {
            if (sig == a) {
                v += va;
                // The second letter is skipped so it is not counted again; "IV" reads 4, not 1 +
                // 5.
                ++i;
            } else if (sig == b) {
                v += vb;
                ++i;
            } else {
                v += sola;
            }
        };
        switch (c) {
        // A mark scales everything read so far: "IV)" reads 4 and then 4000, and "M)XX" reads 1
        // 000 020.
        case u')': v *= 1000; break;
        case u'M': v += 1000; break;
        case u'C': pareja(u'M', 900, u'D', 400, 100); break;
        case u'D': v += 500; break;
        case u'X': pareja(u'C', 90, u'L', 40, 10); break;
        case u'L': v += 50; break;
        case u'I': pareja(u'X', 9, u'V', 4, 1); break;
        case u'V': v += 5; break;
        // Any other character is ignored, including the combining lines of a displayed numeral, so
        // only bare text reads back to its value.
        default: break;
        }
    }
    return v;
}

RomanoLeido LeerRomano(const LetrasRomanas& t, HWND duenio, const UnicodeString& texto) {
    RomanoLeido r;
    const std::uint64_t v = RomanoAArabigo(texto);
    const NumeralRomano n = ArabigoARomano(t, duenio, v);
    // A value of 0, or from LimiteRomanos up, empties the reconversion and leaves the default
    // ErrorConversion with Valor 0. In the second case ArabigoARomano has already shown its box.
    if (n.Rayado.isEmpty()) return r;
    r.Valor = v;
    // Only the canonical form passes: "IIII" reads 4, but the numeral for 4 is "IV", so the result
    // is NoEsRomano.
    r.Lectura = texto == n.Crudo ? LecturaRomana::Aceptado : LecturaRomana::NoEsRomano;
    return r;
}

// ---- Ventana ----

const ListaPublicada& TFormRomanos::Publicados() {
    using Clase = TFormRomanos;
    static const ListaPublicada t = Publicar<Clase>("TFormRomanos")
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .MANEJADOR(FormClose)
                                        .MANEJADOR(Label3Click)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change);
    return t;
}

TFormRomanos::TFormRomanos(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadromanos.dfm"), Publicados());
    // The application-wide hint pauses are saved here because Label3Click changes them; the
    // destructor puts them back.
    PausaOcultarHintGuardada = Application->HintHidePause;
    PausaHintGuardada = Application->HintPause;
    LlenarLetrasRomanas(Letras);
}

TFormRomanos::~TFormRomanos() {
    Application->HintHidePause = PausaOcultarHintGuardada;
    Application->HintPause = PausaHintGuardada;
}

// On close the hint colour is set to the standard info background, not to a saved value.
void TFormRomanos::FormClose(TObject*, TCloseAction&) { Application->SetHintColor(clInfoBk); }

void TFormRomanos::Label3Click(TObject*) {
    Label3->Font()->SetColor(clBlue);
    Label3->SetHint(
        QStringLiteral("   Convención:\n"
                       "   Toda letra, o sucesión con una o dos rayas\n"
                       "   sobrepuestas representa su valor en miles\n"
                       "   o millones, respectivamente.\n"
                       "   Por ejemplo: V\u0305 = 5000; L\u0305 = 50000;\n"
                       "   M\u0305 = 1000000; M\u0305XX = 1000020;\n"
                       "   L\u033FI\u033FI\u033F = 52000000."));
    // -1 keeps the hint showing, and 0 shows it with no delay.
    Application->HintHidePause = -1;
    Application->HintPause = 0;
    Application->SetHintColor(TColor(16761281));
    Label3->SetShowHint(true);
}

// Arábigo a romano: no escribe mientras el romano tiene el foco (el cambio vino de él).
void TFormRomanos::Edit1Change(TObject*) {
    // Skipped when Edit2 wrote this edit. A negative number becomes a huge unsigned value at or
    // above LimiteRomanos and gets the warning. Non-numeric text reads as 0 and clears Edit2.
    if (Edit2->Focused()) return;
    const long long v = StrToInt64Def(Edit1->Text(), 0);
    Edit2->SetText(ArabigoARomano(Letras, Handle(), std::uint64_t(v)).Rayado);
}

// Romano a arábigo.
void TFormRomanos::Edit2Change(TObject*) {
    if (Edit1->Focused()) return;
    const UnicodeString texto = Edit2->Text();
    // The text is read only when it ends in a letter or a mark. Otherwise, including text that
    // ends in a combining line, Edit1 is cleared.
    if (texto.isEmpty() || !QStringLiteral("MDCLXVI)").contains(texto.back())) {
        Edit1->SetText(UnicodeString());
        return;
    }
    const RomanoLeido r = LeerRomano(Letras, Handle(), texto);
    switch (r.Lectura) {
    // Valor is below LimiteRomanos, so it fits in a long long.
    case LecturaRomana::Aceptado: Edit1->SetText(Sprintf("%lli", static_cast<long long>(r.Valor))); break;
    case LecturaRomana::ErrorConversion:
        Edit2->SelectAll();
        ShowMessage(QStringLiteral("Se produjo un error al procesar este número."));
        break;
    case LecturaRomana::NoEsRomano:
        ShowMessage(Edit2->Text() + QStringLiteral(" no es un número romano \n(o excede la capacidad de cálculo)."));
        break;
    }
}
