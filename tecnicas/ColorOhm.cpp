#include "ColorOhm.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/CamposNumericos.h"

REGISTRAR_VENTANA(TForm_resistencias);

namespace {

// Color de la tolerancia hasta que su lista se dibuja.
const TColor kColorToleranciaInicial = RGB(0xFF, 0xEF, 0x9C);
// Elementos de partida: 5 % de tolerancia y multiplicador 10^0.
constexpr int kToleranciaInicial = 3;
constexpr int kSinTolerancia = 0;

// El texto sin blancos ni caracteres de control a los lados.
UnicodeString Recortar(const UnicodeString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] <= QLatin1Char(' ')) ++i;
    while (j > i && s[j - 1] <= QLatin1Char(' ')) --j;
    return s.mid(i, j - i);
}

}  // namespace

const ListaPublicada& TForm_resistencias::Publicados() {
    using Clase = TForm_resistencias;
    static const ListaPublicada t = [] {
        Publicar<Clase> p("TForm_resistencias");
        p.CAMPO(Edit1)
            .CAMPO(Edit2)
            .CAMPO(Panel1)
            .CAMPO(Panel2)
            .CAMPO(Panel3)
            .CAMPO(Panel4)
            .CAMPO(Panel5)
            .CAMPO(ComboBox1)
            .CAMPO(ComboBox2)
            .CAMPO(ComboBox3)
            .CAMPO(ComboBox4)
            .CAMPO(ComboBox5)
            .CAMPO(Label8)
            .MANEJADOR(ComboBox2Change)
            .MANEJADOR(ComboBox1Change)
            .MANEJADOR(Edit1Change)
            .MANEJADOR(Edit1KeyPress)
            .MANEJADOR(RadioButton1Click)
            .MANEJADOR(RadioButton2Click)
            .MANEJADOR(ComboBox2DrawItem)
            .MANEJADOR(ComboBox1DrawItem);
        return p.Lista();
    }();
    return t;
}

TForm_resistencias::TForm_resistencias(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("ColorOhm.dfm"), Publicados());
    Reiniciar();
    Edit1->SetText(QStringLiteral("0"));
}

void TForm_resistencias::PonerBandas(const Bandas& b) {
    ComboBox5->SetItemIndex(b.Centena);
    ComboBox2->SetItemIndex(b.Decena);
    ComboBox3->SetItemIndex(b.Unidad);
    ComboBox4->SetItemIndex(b.Exponente + 2);
}

Bandas TForm_resistencias::BandasElegidas() const {
    return {ComboBox5->ItemIndex(), ComboBox2->ItemIndex(), ComboBox3->ItemIndex(), ComboBox4->ItemIndex() - 2};
}

void TForm_resistencias::ComboBox2Change(TObject*) {
    BloqueoRecalculo = true;
    ValorBandas = ValorDeBandas(BandasElegidas());
    // El cambio que esto provoca vuelve enseguida: el texto es de las bandas.
    Edit1->SetText(FloatToStr(ValorBandas));
    if (ValorBandas == 0)
        Edit2->SetText(QStringLiteral("0R"));
    else
        FormatearCodigo(ValorBandas);
}

void TForm_resistencias::ComboBox1Change(TObject*) {
    const int i = ComboBox1->ItemIndex();
    Panel4->SetBevelOuter(i == kSinTolerancia ? bvNone : bvRaised);
    Panel4->SetColor(ColorTolerancia(i));
    Panel4->Repaint();
}

void TForm_resistencias::Edit1Change(TObject*) {
    if (BloqueoRecalculo) return;
    const UnicodeString t = Recortar(Edit1->Text());
    if (t == QLatin1String("-")) return;
    // Se lee con punto o con el separador del usuario: lo que escribieron las bandas vuelve entero.
    ValorTecleado = LeerNumeroInicial(t, QChar(LeerSeparadorDecimal()));
    if (ValorTecleado < 0) return;
    if (Edit1->Text().isEmpty() || ValorTecleado < kValorMinimoBandas) {
        Reiniciar();
        return;
    }
    if (ValorTecleado > MaximoBandas(CuatroBandas)) {
        MessageBoxW(Handle(), QStringLiteral("Eh!"), UnicodeString(), MB_ICONWARNING);
        // Sin la última cifra: este manejador vuelve a correr con el texto más corto y pone las bandas.
        UnicodeString corto = Edit1->Text();
        corto.chop(1);
        Edit1->SetText(corto);
        Edit1->SelectAll();
        return;
    }
    PonerBandas(BandasDeValor(ValorTecleado, CuatroBandas));
    FormatearCodigo(ValorDeBandas(BandasElegidas()));
}

void TForm_resistencias::Edit1KeyPress(TObject*, WideChar&) { BloqueoRecalculo = false; }

void TForm_resistencias::Reiniciar() {
    ComboBox1->SetItemIndex(kToleranciaInicial);
    PonerBandas(Bandas{});
    Panel4->SetColor(kColorToleranciaInicial);
    Panel4->Repaint();
    Edit2->SetText(QStringLiteral("0R"));
}

void TForm_resistencias::FormatearCodigo(double v) {
    if (v < kValorMinimoBandas) return;
    Edit2->SetText(CodigoDeLetras(v));
}

void TForm_resistencias::CambiarModo(bool cuatro) {
    CuatroBandas = cuatro;
    Panel5->SetVisible(!cuatro);
    Label8->SetVisible(!cuatro);
    ComboBox5->SetItemIndex(0);
    BloqueoRecalculo = false;
    // Vaciar reinicia la ventana; volver a poner el texto lo lee en el modo nuevo.
    const UnicodeString texto = Edit1->Text();
    Edit1->SetText(UnicodeString());
    Edit1->SetText(texto);
}

void TForm_resistencias::RadioButton1Click(TObject*) { CambiarModo(false); }

void TForm_resistencias::RadioButton2Click(TObject*) { CambiarModo(true); }

void TForm_resistencias::DibujarBanda(TComboBox* combo, TPanel* panel, const UnicodeString& texto, int xTexto,
                                      int xMuestra, TColor color, const TRect& r) {
    TCanvas* c = combo->Canvas();
    // Fondo con la brocha que preparó la lista (resaltado o el color de la caja).
    c->TextRect(r, 5, 2, UnicodeString());
    c->TextOut(r.Left + xTexto, r.Top + 1, texto);
    c->Brush()->SetColor(color);
    c->Brush()->SetStyle(bsSolid);
    c->FillRect(Rect(r.Left + xMuestra, r.Top + 1, r.Right, r.Bottom));
    // El panel muestra el color del último elemento dibujado.
    panel->SetColor(color);
    panel->Repaint();
}

void TForm_resistencias::ComboBox2DrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState) {
    struct BandaDeLista {
        TComboBox* combo;
        TPanel* panel;
        int primera;  // cifra o exponente del elemento 0
    };
    const BandaDeLista bandas[] = {
        {ComboBox5, Panel5, 0}, {ComboBox2, Panel1, 0}, {ComboBox3, Panel2, 0}, {ComboBox4, Panel3, -2}};
    for (const BandaDeLista& b : bandas) {
        if (b.combo != Control) continue;
        const int k = Index + b.primera;
        DibujarBanda(b.combo, b.panel, Sprintf("%i", k), 5, 20, ColorBanda(k + 2), Rect);
        return;
    }
}

void TForm_resistencias::ComboBox1DrawItem(TWinControl*, int Index, const TRect& Rect, TOwnerDrawState) {
    DibujarBanda(ComboBox1, Panel4, ComboBox1->Items()->Get(Index), 0, 24, ColorTolerancia(Index), Rect);
}
