/*
 * Converts an unsigned 64-bit integer between two edits, each read or written in the base chosen
 * in its combo box. Typing in one edit parses it into ValorOrigen or ValorDestino and rewrites the
 * other edit. Changing a combo's base rewrites its own edit from the other edit's text and resets
 * its maximum length. Both bases start at 10.
 */
#include "UnidadBase.h"
#include "Numeros.h"

REGISTRAR_VENTANA(TFormBase);

// Un texto cuyo valor no cabe en 64 bits lee 0, como uno que no es un número de la base.
std::uint64_t TextoEnBaseAEntero(const UnicodeString& texto, int base) {
    std::uint64_t resultado = 0;
    bool cabe = true;
    // Only digits and uppercase letters count. Any other character, or a digit not below the base,
    // returns 0 at once, and empty text also gives 0. Example: "FF" in base 16 gives 15, then 15 ×
    // 16 + 15 = 255.
    for (const QChar letra : texto) {
        const char16_t c = letra.unicode();
        int cifra = 0;
        if (c >= u'0' && c <= u'9')
            cifra = c - u'0';
        else if (c >= u'A' && c <= u'Z')
            cifra = c - u'A' + 10;
        else
            return 0;
        if (cifra >= base) return 0;
        // After an overflow, the short-circuit skips the arithmetic, but the loop still checks the
        // remaining characters.
        cabe = cabe && !__builtin_mul_overflow(resultado, std::uint64_t(base), &resultado) &&
               !__builtin_add_overflow(resultado, std::uint64_t(cifra), &resultado);
    }
    return cabe ? resultado : 0;
}

UnicodeString EnteroEnBase(std::uint64_t valor, int base) {
    // Bases outside 2 to 36 give empty text, and the do-while writes "0" for zero. Digits come out
    // lowercase, most significant first: 255 in base 16 gives "ff".
    if (base < 2 || base > 36) return UnicodeString();
    static const char cifras[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    UnicodeString r;
    do {
        r.prepend(QLatin1Char(cifras[valor % unsigned(base)]));
        valor /= unsigned(base);
    } while (valor != 0);
    return r;
}

int LongitudMaximaBase(int base) {
    static const int longitudes[] = {63, 38, 30, 26, 24, 22, 20, 19, 18, 17, 17,
                                     17, 16, 16, 15, 15, 15, 14, 14, 14, 13};
    // Bases 2 to 22 index the table from base − 2, so base 16 gets 15; any other base gets 12.
    if (base >= 2 && base <= 22) return longitudes[base - 2];
    return 12;
}

// Combo text that is not an integer falls back to base 10.
int BaseDeCombo(const TComboBox* combo) { return StrToIntDef(combo->Text(), 10); }

const ListaPublicada& TFormBase::Publicados() {
    using Clase = TFormBase;
    static const ListaPublicada t = Publicar<Clase>("TFormBase")
                                        .CAMPO(Label3)
                                        .CAMPO(Label1)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(ComboBox1)
                                        .CAMPO(ComboBox2)
                                        .MANEJADOR(ComboBox1Change)
                                        .MANEJADOR(ComboBox2Change)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change);
    return t;
}

TFormBase::TFormBase(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadBase.dfm"), Publicados());
    BaseOrigen = 10;
    BaseDestino = 10;
}

void TFormBase::Reescribir(TEdit* origen, int baseOrigen, std::uint64_t& valor, TEdit* destino, int baseDestino) {
    valor = TextoEnBaseAEntero(origen->Text(), baseOrigen);
    destino->SetText(EnteroEnBase(valor, baseDestino));
}

// Cambio de base: reescribe el edit de al lado con el valor del otro edit.
void TFormBase::ComboBox1Change(TObject*) {
    BaseOrigen = BaseDeCombo(ComboBox1);
    Edit1->MaxLength = LongitudMaximaBase(BaseOrigen);
    Reescribir(Edit2, BaseDestino, ValorDestino, Edit1, BaseOrigen);
}

void TFormBase::ComboBox2Change(TObject*) {
    BaseDestino = BaseDeCombo(ComboBox2);
    Edit2->MaxLength = LongitudMaximaBase(BaseDestino);
    Reescribir(Edit1, BaseOrigen, ValorOrigen, Edit2, BaseDestino);
}

// Cambio de texto: nada mientras tiene el foco un control que escribe este edit.
void TFormBase::Edit1Change(TObject*) {
    // Without this guard, a write into Edit1 from ComboBox1Change or Edit2Change would run this
    // handler and rewrite Edit2 from its own output.
    if (ComboBox1->Focused() || Edit2->Focused()) return;
    Reescribir(Edit1, BaseOrigen, ValorOrigen, Edit2, BaseDestino);
}

void TFormBase::Edit2Change(TObject*) {
    if (ComboBox2->Focused() || Edit1->Focused()) return;
    Reescribir(Edit2, BaseDestino, ValorDestino, Edit1, BaseOrigen);
}
