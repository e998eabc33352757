/*
 * Spells signed 64-bit integers in Spanish words on the long scale, and runs a window that shows
 * the words for the digits typed in an edit. NumeroEnLetras handles sign and zero.
 * MagnitudEnLetras splits the magnitude into powers of a thousand, from the highest down.
 * GrupoEnEscala words each group with its scale word, and GrupoEnLetras, Grupo and Unidad spell a
 * group from 0 to 999. The file-wide AcentoVeinti flag is the state these share: Grupo raises it
 * only while the units after "veinti" are spelled, and GrupoEnLetras lowers it after every group.
 */
#include "UnidadLetras.h"
#include "Numeros.h"
#include "Windows.h"
#include <QUrl>
#include <cstdint>

REGISTRAR_VENTANA(TFormLetras);

namespace {

// Acento de las unidades dentro de "veinti" (veintidós, veintitrés, veintiséis, veintiún).
bool AcentoVeinti = false;

// Index k holds 1000^k, from 1 up to 10^18, which is the largest power of a thousand below 2^64.
const std::uint64_t PotenciasDeMil[] = {
    1ULL, 1000ULL, 1000000ULL, 1000000000ULL, 1000000000000ULL, 1000000000000000ULL, 1000000000000000000ULL};

// Indexed by the value itself, 0 to 19. Entries 0 to 3 and 6 are never read for 1, 2, 3 and 6,
// because Unidad spells those itself, with or without the accent.
const char* const Unidades[] = {"",        "",       "",          "",           "cuatro",    "cinco",     "",
                                "siete",   "ocho",   "nueve",     "diez",       "once",      "doce",      "trece",
                                "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"};
const char* const Decenas[] = {"treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
const char* const Centenas[] = {"ciento ",      "doscientos ",  "trescientos ", "cuatrocientos ", "quinientos ",
                                "seiscientos ", "setecientos ", "ochocientos ", "novecientos "};

UnicodeString Texto(const char* s) { return QString::fromUtf8(s); }

// Takes 1 to 19. The word for one depends on forma and the flag: FormaUno gives "uno", so 21 at
// the end of a number reads "veintiuno". FormaUn gives "un", or "ún" after "veinti".
UnicodeString Unidad(long long n, Forma forma) {
    switch (n) {
    case 1:
        if (forma == FormaUno) return QStringLiteral("uno");
        return AcentoVeinti ? QStringLiteral("ún") : QStringLiteral("un");
    case 2: return AcentoVeinti ? QStringLiteral("dós") : QStringLiteral("dos");
    case 3: return AcentoVeinti ? QStringLiteral("trés") : QStringLiteral("tres");
    case 6: return AcentoVeinti ? QStringLiteral("séis") : QStringLiteral("seis");
    default: return Texto(Unidades[n]);
    }
}

// Spells 1 to 999 by range. The ranges 21-29 and 31-99 recurse through GrupoEnLetras for the
// units. For 101 to 999 the spelled remainder is appended to the hundreds word, which already ends
// in a space, so 200 yields "doscientos " with a trailing blank.
UnicodeString Grupo(long long n, Forma forma) {
    if (n >= 1 && n <= 19) return Unidad(n, forma);
    if (n == 20) return QStringLiteral("veinte");
    if (n >= 21 && n <= 29) {
        // The flag must be raised before the recursive call so that Unidad sees it; 22 becomes
        // "veinti" + "dós".
        AcentoVeinti = true;
        return QStringLiteral("veinti") + GrupoEnLetras(n - 20, forma);
    }
    if (n >= 30 && n <= 99) {
        if (n % 10 == 0) return Texto(Decenas[n / 10 - 3]);
        const UnicodeString decena = Texto(Decenas[n / 10 - 3]) + QStringLiteral(" y ");
        AcentoVeinti = false;
        return decena + GrupoEnLetras(n % 10, forma);
    }
    if (n == 100) return QStringLiteral("cien");
    if (n >= 101 && n <= 999) return Texto(Centenas[n / 100 - 1]) + GrupoEnLetras(n % 100, forma);
    return UnicodeString();
}

// Palabras de un grupo q a la escala p; r es lo que queda por escribir tras él.
UnicodeString GrupoEnEscala(std::uint64_t q, std::uint64_t p, std::uint64_t r, std::uint64_t valor,
                            std::uint64_t cuentaMillones) {
    const std::uint64_t mil = 1000, millon = 1000000, billon = 1000000000000ULL;
    if (q == 0) return UnicodeString();
    // A single thousand is plain "mil", never "un mil".
    if (p == mil && q == 1) return QStringLiteral("mil ");
    // Exactly one thousand millions: when the millions group that follows is non-zero (r of at
    // least 10^6), that group writes "millones", so only "mil " is written here. For example, 1
    // 001 000 000 becomes "mil un millones".
    if (p == 1000 * millon && q == 1) return r < millon ? QStringLiteral("mil millones ") : QStringLiteral("mil ");
    if (p == 1000 * billon && q == 1) return r < billon ? QStringLiteral("mil billones ") : QStringLiteral("mil ");
    // FormaUn applies to any group before a scale word whose last digit is 1, so 21 000 reads
    // "veintiún mil" and 31 000 000 reads "treinta y un millones". The units group keeps "uno".
    const Forma forma = p >= mil && q % 10 == 1 ? FormaUn : FormaUno;
    UnicodeString escala;
    // The scale word carries a space on each side. The thousand-million and thousand-billón groups
    // write "millones"/"billones" only when the next named group down is empty; otherwise that
    // group supplies it. For example, 2 000 001 000 000 becomes "dos billones un millón ".
    if (p == mil)
        escala = QStringLiteral(" mil ");
    else if (p == millon)
        escala = cuentaMillones == 1 ? QStringLiteral(" millón ") : QStringLiteral(" millones ");
    else if (p == 1000 * millon)
        escala = r < millon ? QStringLiteral(" mil millones ") : QStringLiteral(" mil ");
    else if (p == billon)
        escala = q == 1 && valor < 10 * billon ? QStringLiteral(" billón ") : QStringLiteral(" billones ");
    else if (p == 1000 * billon)
        escala = r < billon ? QStringLiteral(" mil billones ") : QStringLiteral(" mil ");
    else if (p == 1000000 * billon)
        escala = QStringLiteral(" trillones ");
    // The group text can end in a space and the scale starts with one, leaving a double blank that
    // MagnitudEnLetras collapses; 200 000 becomes "doscientos mil ".
    return GrupoEnLetras(static_cast<long long>(q), forma) + escala;
}

// Letras de un valor de 1 en adelante, grupo a grupo desde la escala más alta.
UnicodeString MagnitudEnLetras(std::uint64_t valor) {
    // Millions counted modulo a million, that is, the millions below the billón. Only its equality
    // with 1 is used, to choose "millón".
    const std::uint64_t cuentaMillones = (valor / 1000000) % 1000000;
    // The search starts at 10^18 and drops to the highest power not above valor. It stops at index
    // 0 only because valor is at least 1, so 0 must never reach here.
    int k = 6;
    while (PotenciasDeMil[k] > valor) --k;
    UnicodeString texto;
    std::uint64_t v = valor;
    for (;;) {
        const std::uint64_t p = PotenciasDeMil[k];
        const std::uint64_t q = v / p;
        const std::uint64_t r = v - q * p;
        texto += GrupoEnEscala(q, p, r, valor, cuentaMillones);
        // The loop stops as soon as the remainder is zero, so trailing zero groups add nothing; 5
        // 000 000 writes only "cinco millones ".
        if (r == 0 || k == 0) break;
        --k;
        v = r;
    }
    // Un espacio doble queda sencillo.
    for (qsizetype i = 1; i < texto.size(); ++i)
        if (texto[i] == QLatin1Char(' ') && texto[i - 1] == QLatin1Char(' ')) texto.remove(i, 1);
    return texto.isEmpty() ? QStringLiteral("cero") : texto;
}

}  // namespace

// Zero spells as nothing, so callers can append a group after a hundreds or scale word. The accent
// flag is lowered before every return.
UnicodeString GrupoEnLetras(long long n, Forma forma) {
    if (n == 0) return UnicodeString();
    const UnicodeString r = Grupo(n, forma);
    AcentoVeinti = false;
    return r;
}

UnicodeString NumeroEnLetras(const UnicodeString& texto) {
    // Text that is not a 64-bit integer takes StrToInt64Def's default of 0 and so reads as "cero".
    // Only the empty text gives an empty result.
    const long long valor = StrToInt64Def(texto, 0);
    if (texto.isEmpty()) return UnicodeString();
    if (valor == 0) return QStringLiteral("cero");
    // Un negativo se lee como "menos" y su magnitud, que cabe sin signo aun en el mínimo de 64 bits.
    if (valor < 0) return QStringLiteral("menos ") + MagnitudEnLetras(0 - static_cast<std::uint64_t>(valor));
    return MagnitudEnLetras(static_cast<std::uint64_t>(valor));
}

// ---- Ventana ----

UnicodeString DireccionOtrosIdiomas() {
    // The address is built piece by piece with QUrl and returned as text for Label3Click to open.
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(QStringLiteral("www.tolvan.example.com"));
    u.setPath(QStringLiteral("/num/Zandor_e.htm"));
    return u.toString();
}

const ListaPublicada& TFormLetras::Publicados() {
    using Clase = TFormLetras;
    // Built once, on the first call, and handed to CargarDefinicion in the constructor.
    static const ListaPublicada t = Publicar<Clase>("TFormLetras")
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Edit1)
                                        .CAMPO(Memo1)
                                        .CAMPO(SpeedButton1)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(SpeedButton1Click)
                                        .MANEJADOR(FormKeyDown)
                                        .MANEJADOR(Label3Click);
    return t;
}

TFormLetras::TFormLetras(TComponent* Owner) : TForm(Owner) {
    // The definition is loaded first, because every control field is still nullptr until then.
    CargarDefinicion(this, QStringLiteral("UnidadLetras.dfm"), Publicados());
    ValorEntero = 0;
    TextoEnLetras.clear();
}

void TFormLetras::Edit1Change(TObject*) {
    const UnicodeString texto = Edit1->Text();
    // Each change recomputes both the value and its words, then replaces the memo's whole text.
    ValorEntero = StrToInt64Def(texto, 0);
    TextoEnLetras = NumeroEnLetras(texto);
    Memo1->SetText(TextoEnLetras);
}

// Sólo pasan las cifras y el retroceso.
void TFormLetras::Edit1KeyPress(TObject*, WideChar& Key) {
    // 8 is the backspace character. Setting Key to 0 discards the keystroke, so typing can add
    // only digits.
    if (Key == 8 || (Key >= u'0' && Key <= u'9')) return;
    Key = 0;
}

void TFormLetras::SpeedButton1Click(TObject*) {
    // Everything is selected first, because CopyToClipboard copies only the selection.
    Memo1->SelectAll();
    Memo1->CopyToClipboard();
}

void TFormLetras::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    // Escape closes the window by setting a cancel modal result.
    if (Key == VK_ESCAPE) SetModalResult(mrCancel);
}

void TFormLetras::Label3Click(TObject*) {
    // Opens the address with the shell's "open" verb, with this window as owner.
    ShellExecuteW(Handle(), QStringLiteral("open"), DireccionOtrosIdiomas(), UnicodeString(), UnicodeString(), SW_SHOW);
}
