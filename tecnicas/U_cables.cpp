#include "U_cables.h"
#include <array>
#include <utility>

REGISTRAR_VENTANA(TFormCables);

namespace {

// Pares equivalentes (fila AWG, fila IEC): la relación vale en los dos sentidos.
constexpr std::array<std::pair<int, int>, 38> kEquivalencias = {{
    {1, 25},  {1, 26},  {2, 26},  {2, 27},  {3, 27},  {4, 27},  {4, 28},  {5, 28},  {5, 29},  {6, 29},
    {7, 29},  {7, 30},  {8, 30},  {9, 30},  {9, 31},  {10, 31}, {11, 31}, {11, 32}, {12, 32}, {13, 32},
    {13, 33}, {14, 33}, {15, 33}, {15, 34}, {16, 34}, {17, 34}, {17, 35}, {18, 35}, {19, 35}, {19, 36},
    {20, 36}, {21, 36}, {21, 37}, {22, 37}, {22, 38}, {23, 38}, {23, 39}, {24, 39},
}};

}  // namespace

std::vector<int> FilasEquivalentes(int tag) {
    std::vector<int> r;
    for (const auto& [awg, iec] : kEquivalencias) {
        if (awg == tag) r.push_back(iec);
        if (iec == tag) r.push_back(awg);
    }
    return r;
}

const ListaPublicada& TFormCables::Publicados() {
    using Clase = TFormCables;
    static const ListaPublicada t =
        Publicar<Clase>("TFormCables").CAMPO(Panel1).CAMPO(Panel2).MANEJADOR(Panel5Click).MANEJADOR(Label5Click);
    return t;
}

TFormCables::TFormCables(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("U_cables.dfm"), Publicados());
    SetTop(10);
}

TPanel* TFormCables::FilaDeTag(int tag) const {
    for (const TPanel* columna : {Panel1, Panel2})
        for (int i = 0; i < columna->ControlCount(); ++i)
            if (auto* p = dynamic_cast<TPanel*>(columna->Controls(i)); p && p->Tag == tag) return p;
    return nullptr;
}

void TFormCables::Panel5Click(TObject* Sender) {
    auto* fila = dynamic_cast<TPanel*>(Sender);
    if (!fila || fila->Tag < 1 || fila->Tag > 39) return;
    RestaurarColoresFilas();
    fila->SetColor(kColorResalteCable);
    for (int tag : FilasEquivalentes(fila->Tag))
        if (TPanel* p = FilaDeTag(tag)) p->SetColor(kColorResalteCable);
}

void TFormCables::Label5Click(TObject* Sender) {
    if (auto* c = dynamic_cast<TControl*>(Sender); c && c->Parent()) Panel5Click(c->Parent());
}

void TFormCables::RestaurarColoresFilas() {
    for (int n = 5; n <= 45; ++n) {
        const UnicodeString nombre = QString::asprintf("Panel%i", n);
        for (const TPanel* columna : {Panel1, Panel2})
            if (TWinControl* fila = columna->FindChildControl(nombre)) fila->SetColor(kColorFilaCable);
    }
}
