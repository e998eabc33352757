/*
 * Computes the theoretical figures for a welded mesh from three list boxes: the bar spacing on
 * each side in cm and the bar diameter in mm. FormShow selects the first item of each list and
 * calls ListBox1Click, which parses the three selected texts and fills the three result edits. Two
 * results are steel sections in cm² per metre, and the third is the weight in kg per m².
 */
#include "UnidadMallas.h"
#include "Numeros.h"
#include "DatosBarras.h"
#include "fields/AyudasCamino.h"
#include <array>

REGISTRAR_VENTANA(TFormMallas);

namespace {

// Diámetros de la lista, en su orden.
constexpr std::array<int, 7> kDiametros = {4, 5, 6, 8, 10, 12, 16};

constexpr double kPi = 3.141592653589793;

// The selected item's text is parsed as a number, so an item must be selected; FormShow makes sure
// of that.
double ValorElegido(const TListBox* lista) { return StrToFloat(lista->Items()->Get(lista->ItemIndex())); }

// The value is rounded to three decimals before it is formatted.
UnicodeString TresDecimales(double x) { return TextoConImagen("0.000", RedondearDecimales(x, 3)); }

}  // namespace

double PesoPorMetro(int indice) {
    // kDiametros must follow the item order of ListBox3. Index 0, like any index outside 1 to 6,
    // falls back to the 4 mm bar.
    const int diametro = indice >= 1 && indice <= 6 ? kDiametros[size_t(indice)] : kDiametros[0];
    return PesoPorMetroDeBarra(diametro);
}

const ListaPublicada& TFormMallas::Publicados() {
    using Clase = TFormMallas;
    static const ListaPublicada t = Publicar<Clase>("TFormMallas")
                                        .CAMPO(ListBox1)
                                        .CAMPO(ListBox2)
                                        .CAMPO(ListBox3)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .MANEJADOR(FormShow)
                                        .MANEJADOR(ListBox1Click);
    return t;
}

TFormMallas::TFormMallas(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadMallas.dfm"), Publicados());
}

void TFormMallas::FormShow(TObject*) {
    ListBox1->SetItemIndex(0);
    ListBox2->SetItemIndex(0);
    ListBox3->SetItemIndex(0);
    ListBox1Click(this);
}

void TFormMallas::ListBox1Click(TObject*) {
    const double sA = ValorElegido(ListBox1), sB = ValorElegido(ListBox2), d = ValorElegido(ListBox3);
    const double w = PesoPorMetro(ListBox3->ItemIndex());
    // Barras por metro de cada lado por la sección de una barra en cm²; metros de barra por m² por su peso.
    Edit1->SetText(TresDecimales(100 / sA * d * d / 400 * kPi));
    Edit2->SetText(TresDecimales(100 / sB * d * d / 400 * kPi));
    // The bars per metre on both sides together give the metres of bar per m², and multiplying by
    // the weight of one metre of bar gives kg/m².
    Edit3->SetText(TresDecimales((100 / sA + 100 / sB) * w));
}
