#include "UnidadDatos.h"
#include "fields/Conversor.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormDatos);

const double BitsPorUnidad[22] = {
    0,  // bit (base)
    4,
    8,
    16,
    32,
    4096,  // nibble, byte, word, double word, block
    1024,
    8192,
    1048576,
    8388608,  // kibibit, kibibyte, mebibit, mebibyte
    1073741824,
    8589934592.0,  // gibibit, gibibyte
    1099511627776.0,
    8796093022208.0,  // tebibit, tebibyte
    1000,
    8000,
    1000000,
    8000000,  // kilobit, kilobyte, megabit, megabyte
    1000000000,
    8000000000.0,  // gigabit, gigabyte
    1000000000000.0,
    8000000000000.0,  // terabit, terabyte
};

namespace {
constexpr double LimiteBits = 1e+300;
constexpr double LimiteUnidad = 1.5e+287;
}  // namespace

const TablaPublicada& TFormDatos::Publicados() {
    using Clase = TFormDatos;
    static const TablaPublicada t = Publicar<Clase>("TFormDatos")
                                        .CAMPO(Panel1)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Bevel1)
                                        .CAMPO(Bevel2)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Label7)
                                        .CAMPO(Label8)
                                        .CAMPO(Label9)
                                        .CAMPO(Label10)
                                        .CAMPO(Label11)
                                        .CAMPO(Label12)
                                        .CAMPO(Label13)
                                        .CAMPO(Label14)
                                        .CAMPO(Label15)
                                        .CAMPO(Label16)
                                        .CAMPO(Label17)
                                        .CAMPO(Label18)
                                        .CAMPO(Label19)
                                        .CAMPO(Label20)
                                        .CAMPO(Label21)
                                        .CAMPO(Label22)
                                        .CAMPO(Label23)
                                        .CAMPO(Label24)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .CAMPO(Edit7)
                                        .CAMPO(Edit8)
                                        .CAMPO(Edit9)
                                        .CAMPO(Edit10)
                                        .CAMPO(Edit11)
                                        .CAMPO(Edit12)
                                        .CAMPO(Edit13)
                                        .CAMPO(Edit14)
                                        .CAMPO(Edit15)
                                        .CAMPO(Edit16)
                                        .CAMPO(Edit17)
                                        .CAMPO(Edit18)
                                        .CAMPO(Edit19)
                                        .CAMPO(Edit20)
                                        .CAMPO(Edit21)
                                        .CAMPO(Edit22)
                                        .Manejador("Edit9KeyPress", &Clase::MarcarYFiltrar)
                                        .Manejador("Edit9KeyDown", &Clase::MarcarConSupr)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit10Change);
    return t;
}

TFormDatos::TFormDatos(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadDatos.dfm"), Publicados());
    BloqueoRecalculo = false;
    EditActivo = Edit1;  // el kilobit, no la base
}

void TFormDatos::LimpiarEdits() { VaciarEdits(this, 22); }

void TFormDatos::AvisoNumeroInvalido() {
    MessageBoxW(Handle(), QStringLiteral("\"") + EditActivo->Text() + QStringLiteral("\" no es un número válido."),
                QStringLiteral("Oh oh!"), MB_OK | MB_ICONERROR);
    EditActivo->SelectAll();
}

void TFormDatos::Edit9Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Sender)) return;
    try {
        if (Edit9->Focused()) ValorBits = StrToFloat(Edit9->Text());
        if (ValorBits > LimiteBits) {
            // Se vuelve a empezar con un bit; el refresco de abajo deja las demás unidades en cero.
            MessageBoxW(Handle(), QStringLiteral("Son muchos bits...!"), QStringLiteral("Epa!"),
                        MB_OK | MB_ICONWARNING);
            Application->ProcessMessages();
            ValorBits = 0.0;
            EditActivo = Edit9;
            Edit9->SetText(UnicodeString());
            Edit9->SetFocus();
            TeclearTrasPausas(200, "1");
        }
        for (TEdit* e : {Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20,
                         Edit21, Edit22, Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8}) {
            if (e == EditActivo) continue;
            e->SetText(FloatToStr(ValorBits / BitsPorUnidad[e->Tag]));
        }
    } catch (...) {
        AvisoNumeroInvalido();
    }
}

// Manejador de las unidades: la unidad sale de la etiqueta (Tag) del edit.
void TFormDatos::Edit10Change(TObject* Sender) {
    TEdit* edit = EditEnfocadoCompleto(Sender);
    if (!edit) return;
    double v = 0.0;
    try {
        v = StrToFloat(edit->Text());
        if (v > LimiteUnidad) throw EOverflow(QStringLiteral("Número muy grande."));
        if (edit->Tag >= 1 && edit->Tag <= 21) ValorBits = ComprobarDouble(v * BitsPorUnidad[edit->Tag]);
        Edit9->SetText(FloatToStr(ValorBits));
    } catch (const EOverflow& e) {
        AvisoNumeroGrande(this, edit, e.Message, QStringLiteral("Graciasss."));
    } catch (...) {
        AvisoNumeroInvalido();
    }
}
