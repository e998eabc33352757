// Ventana de las medidas antiguas de Andalucía. Cada rejilla muestra una unidad antigua por provincia;
// un edit métrico rehace su rejilla y una celda tecleada se convierte en el edit métrico.
#include "UnidadAndalucia.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/AyudasCamino.h"
#include <cmath>
#include <string>
#include <utility>

REGISTRAR_VENTANA(TFormAndalucia);

namespace {

using namespace FactoresAndalucia;

// Metros en una legua; kilogramos en una libra.
constexpr double kLegua = 5572.699;
// 1/kLibra ≈ 2.1734736 libras per kilogram, the value the Peso page uses for libra.
constexpr double kLibra = 0.460093;

// Litros en una cántara, una arroba de aceite y media fanega, por provincia.
constexpr double kLitros3[3][8] = {
    {16.36, 15.844, 16.31, 16.42, 15.78, 16.04, 16.66, 15.66},
    {12.14, 12.52, 12.563, 12.563, 12.563, 14.24, 12.563, 12.563},
    {27.531, 27.272, 27.6, 27.35, 27.531, 27.37, 26.97, 27.35},
};

// Edit métrico de cada rejilla y página de cada rejilla de magnitudes, con los nombres de la definición.
constexpr std::pair<const char*, int> kCambios[] = {
    {"Edit1Change", 1},  {"Edit2Change", 2},   {"Edit3Change", 3},   {"Edit4Change", 4},
    {"Edit5Change", 5},  {"Edit6Change", 6},   {"Edit9Change", 7},   {"Edit11Change", 8},
    {"Edit12Change", 9}, {"Edit13Change", 10}, {"Edit14Change", 11},
};
// Tabs 2 to 7 show pages 6 to 11 (Longitud to Agrarias); Superficie and Volumen share TabSheet8,
// which has its own handler. Edit7, Edit8 and Edit10 are missing from kCambios, so CambioRejilla
// is never bound to them.
constexpr std::pair<const char*, int> kPaginas[] = {
    {"TabSheet2Show", 6}, {"TabSheet3Show", 7},  {"TabSheet4Show", 8},
    {"TabSheet5Show", 9}, {"TabSheet6Show", 10}, {"TabSheet7Show", 11},
};

// Los manejadores de cada rejilla, con su número: pulsación, Supr y edición de celda ("StringGrid6KeyPress"),
// cambio de su edit métrico y, en las de magnitudes, mostrar su página.
Publicar<TFormAndalucia>& PublicarRejillas(Publicar<TFormAndalucia>&& p) {
    using F = TFormAndalucia;
    // Grids 1 to 11 each get the same three handlers, and the number n passed back lets one method
    // serve all of them.
    for (int n = 1; n <= 11; ++n) {
        const auto nombre = [n](const char* evento) { return "StringGrid" + std::to_string(n) + evento; };
        p.Orden(nombre("KeyPress").c_str(), &F::TeclaRejilla, n);
        p.Orden(nombre("KeyDown").c_str(), &F::SuprRejilla, n);
        p.Orden(nombre("SetEditText").c_str(), &F::EditarRejilla, n);
    }
    // Names are registered as they appear in the definition, so Edit9Change drives grid 7 and
    // Edit14Change drives grid 11.
    for (const auto& [nombre, n] : kCambios) p.Orden(nombre, &F::CambioRejilla, n);
    for (const auto& [nombre, n] : kPaginas) p.Orden(nombre, &F::MostrarRejilla, n);
    return p;
}

}  // namespace

const ListaPublicada& TFormAndalucia::Publicados() {
    using Clase = TFormAndalucia;
    // Built once: the per-grid handlers first, then the named fields and the remaining handlers,
    // all under the class name "TFormAndalucia".
    static const ListaPublicada t = PublicarRejillas(Publicar<Clase>("TFormAndalucia"))
                                        .CAMPO(Panel1)
                                        .CAMPO(Panel2)
                                        .CAMPO(Panel3)
                                        .CAMPO(PageControl1)
                                        .CAMPO(PageControl2)
                                        .CAMPO(General)
                                        .CAMPO(TabSheet1)
                                        .CAMPO(TabSheet8)
                                        .CAMPO(TabSheet2)
                                        .CAMPO(TabSheet3)
                                        .CAMPO(TabSheet4)
                                        .CAMPO(TabSheet5)
                                        .CAMPO(TabSheet6)
                                        .CAMPO(TabSheet7)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Label7)
                                        .CAMPO(Label8)
                                        .CAMPO(Label9)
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
                                        .CAMPO(StringGrid1)
                                        .CAMPO(StringGrid2)
                                        .CAMPO(StringGrid3)
                                        .CAMPO(StringGrid4)
                                        .CAMPO(StringGrid5)
                                        .CAMPO(StringGrid6)
                                        .CAMPO(StringGrid7)
                                        .CAMPO(StringGrid8)
                                        .CAMPO(StringGrid9)
                                        .CAMPO(StringGrid10)
                                        .CAMPO(StringGrid11)
                                        .CAMPO(SpeedButton1)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(StatusBar1)
                                        .MANEJADOR(FormShow)
                                        .MANEJADOR(TabSheet8Show)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit1KeyDown)
                                        .MANEJADOR(SpeedButton1Click);
    return t;
}

TFormAndalucia::TFormAndalucia(TComponent* Owner) : TForm(Owner) {
    // The definition is loaded with this list before the decimal separator is read; the key
    // filters and TextoIncompleto compare against that separator.
    CargarDefinicion(this, QStringLiteral("UnidadAndalucia.dfm"), Publicados());
    SeparadorDecimal = LeerSeparadorDecimal();
}

bool TFormAndalucia::RechazarTahulla(int ACol, int ARow) {
    // Column 2 of StringGrid4 is Tahulla, whose factor is -1 in rows 2 to 8 (Cádiz to Sevilla);
    // Almería's row and every other column pass, returning false.
    if (ACol != 2 || ARow < 2 || ARow > 8) return false;
    MessageBoxW(Handle(), QStringLiteral("Esta unidad de regadío sólo se ha definido para Almería."),
                QStringLiteral("Tahulla"), MB_OK | MB_ICONINFORMATION);
    StringGrid4->Cells[2][ARow] = QString();
    return true;
}

// ---- Ayudas ----

bool TFormAndalucia::TextoIncompleto(const UnicodeString& t) const {
    // These are unfinished entries such as "-" or "-," when the separator is a comma.
    return t == QLatin1String("-") || t == QStringLiteral("-") + QChar(SeparadorDecimal);
}

// The negated comparison also treats NaN and ±infinity as out of range, besides any magnitude
// above 10^300.
bool TFormAndalucia::FueraDeRango(double v) { return !(std::fabs(v) <= 1e300); }

// An overflowing number counts as parsed, with v = 0 and fuera set so the caller drops to zero; a
// malformed one shows the exception and returns false.
bool TFormAndalucia::Convertir(const UnicodeString& t, double& v, bool& fuera, bool conLimite) const {
    fuera = false;
    try {
        v = StrToFloat(t);
    } catch (const EOverflow&) {
        fuera = true;
        v = 0.0;
        return true;
    } catch (const EConvertError& e) {
        Application->ShowException(&e);
        return false;
    }
    fuera = conLimite && FueraDeRango(v);
    return true;
}

UnicodeString TFormAndalucia::TextoCelda(double x, double umbral) const {
    // The threshold depends on the caller: 10^6 for most cells, 10^5 for the legua column.
    if (x > umbral) return FormatFloat(QStringLiteral("0.0000E+00"), x);
    return FloatToStr(RedondearDecimales(x, 6));
}

bool TFormAndalucia::ValorDeCelda(TEdit* e, double& v) const {
    // A value is returned only while EscribirEditDesdeCelda has pinned one for this same edit.
    if (!valorDeCelda_ || valorDeCelda_->edit != e) return false;
    v = valorDeCelda_->valor;
    return true;
}

void TFormAndalucia::EscribirEditDesdeCelda(TEdit* e, const UnicodeString& texto, double v,
                                            const std::function<void()>& cambio) {
    // The guard clears the pinned value when the function exits, even on an exception, so a later
    // change typed by hand is parsed from the text.
    struct Fijado {
        std::optional<ValorFijado>& ref;
        ~Fijado() { ref.reset(); }
    } fijado{valorDeCelda_};
    valorDeCelda_ = ValorFijado{e, v};
    // When the text is already the same, cambio runs the handler directly so the grid is still
    // recalculated.
    if (e->Text() != texto)
        e->SetText(texto);
    else
        cambio();
}

// ---- Ventana ----

void TFormAndalucia::FormShow(TObject*) {
    Rejilla1.RecalculoPermitido = true;
    StringGrid1->Cells[0][0] = QString();
    for (int r = 1; r <= 8; ++r) StringGrid1->Cells[0][r] = ProvinciaAndaluza(r);
    StringGrid1->Cells[1][0] = QStringLiteral("Vara");
    StringGrid1->Cells[2][0] = QStringLiteral("Legua");
    // FactorColumna is reused per column: units per metre, first for the common vara, then for the
    // legua.
    FactorColumna = 1.0 / kVaraComun;
    for (int r = 1; r <= 8; ++r) {
        // Almería (row 1) and Jaén (row 6) have their own vara, and Almería's value is shown to 5
        // decimals.
        if (r == 1)
            StringGrid1->Cells[1][r] = FormatFloat(QStringLiteral("0.00000"), 1.0 / kVaraAlmeria);
        else if (r == 6)
            StringGrid1->Cells[1][r] = FormatFloat(QStringLiteral("0.000000"), 1.0 / kVaraJaen);
        else
            StringGrid1->Cells[1][r] = FormatFloat(QStringLiteral("0.000000"), FactorColumna);
    }
    FactorColumna = 1.0 / kLegua;
    for (int r = 1; r <= 8; ++r) StringGrid1->Cells[2][r] = FormatFloat(QStringLiteral("0.000000"), FactorColumna);
    Rejilla1.RecalculoPermitido = false;
    CeldaActiva = 0;
    // TablaFactores1 holds metres per unit, not units per metre, because Principal(1) multiplies a
    // typed cell by it, e.g. 10 Almería varas × 0.833 = 8.33 m.
    for (int r = 0; r < 8; ++r) {
        TablaFactores1[0][r] = r == 0 ? kVaraAlmeria : r == 5 ? kVaraJaen : kVaraComun;
        TablaFactores1[1][r] = kLegua;
    }
    StringGrid2->Cells[0][0] = QStringLiteral("Libra");
    Factor2 = kLibra;
    // All eight rows show the same value, 1/0.460093 rounded to 2.173474.
    for (int r = 1; r <= 8; ++r) StringGrid2->Cells[0][r] = FloatToStr(RedondearDecimales(1.0 / Factor2, 6));
    StringGrid3->Cells[0][0] = QStringLiteral("Cántara (1)");
    StringGrid3->Cells[1][0] = QStringLiteral("Arroba aceite");
    StringGrid3->Cells[2][0] = QStringLiteral("1/2 Fanega");
    // TablaFactores3 holds units per litre, so Principal(3) divides a cell by it, e.g. 2 Almería
    // cántaras / (1/16.36) = 32.72 L; StringGrid3 has no province column, so its columns start at
    // 0.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 8; ++r) TablaFactores3[c][r] = 1.0 / kLitros3[c][r];
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 8; ++r)
            StringGrid3->Cells[c][r] = FloatToStr(RedondearDecimales(TablaFactores3[c][r - 1], 6));
}

// ---- Teclas ----

WideChar TFormAndalucia::FiltrarTeclaCelda(const WideChar& Key, const UnicodeString& Texto) const {
    // Digits and backspace (8) pass; any key returned as 0 is dropped.
    if (Key >= u'0' && Key <= u'9') return Key;
    if (Key == 8) return Key;
    // A comma, a point or the local separator becomes the local separator, unless the text already
    // holds one or an 'n'.
    if (Key == u',' || Key == u'.' || Key == SeparadorDecimal) {
        if (Texto.contains(QChar(SeparadorDecimal)) || Texto.contains(QLatin1Char('n'))) return 0;
        return SeparadorDecimal;
    }
    if (Key == u'-') {
        // Minus is allowed only at the start of an empty cell or right after 'E'.
        if (Texto.isEmpty() || Texto.endsWith(QLatin1Char('E'))) return u'-';
        return 0;
    }
    return 0;
}

// ---- Rejillas principales ----

const TFormAndalucia::DescripcionPrincipal& TFormAndalucia::Principal(int n) {
    using F = TFormAndalucia;
    // Productos y cocientes en long double, redondeados a double una vez.
    static const DescripcionPrincipal d[3] = {
        {&F::StringGrid1, &F::Edit1, &F::Rejilla1, "0.000000", &F::RefrescarRejilla1,
         [](const F& f, int c, int r, long double n) { return n * f.TablaFactores1[c - 1][r - 1]; }},
        {&F::StringGrid2, &F::Edit2, &F::Rejilla2, "0", &F::RefrescarRejilla2,
         [](const F& f, int, int, long double n) { return n * f.Factor2; }},
        {&F::StringGrid3, &F::Edit3, &F::Rejilla3, "0", &F::RefrescarRejilla3,
         [](const F& f, int c, int r, long double n) { return n / f.TablaFactores3[c][r - 1]; }},
    };
    // n runs from 1 to 3: varas and leguas to metres, libras to kilograms, old capacities to
    // litres.
    return d[n - 1];
}

UnicodeString TFormAndalucia::ReinicioPrincipal(const DescripcionPrincipal& p) const {
    // Zero in the grid's reset format: "0.000000" for grid 1, "0" for grids 2 and 3.
    return FormatFloat(QLatin1String(p.formatoReinicio), 0.0);
}

void TFormAndalucia::MarcarCeldaPrincipal(const DescripcionPrincipal& p) {
    (this->*p.modelo).RecalculoPermitido = false;
    CeldaActiva = ClaveCelda((this->*p.grid)->Selection());
}

void TFormAndalucia::LiberarPrincipales() {
    // Keys in the metric edit (Edit1KeyPress, or Delete in Edit1KeyDown) reopen all three main
    // grids and clear the active cell.
    CeldaActiva = 0;
    Rejilla1.RecalculoPermitido = true;
    Rejilla2.RecalculoPermitido = true;
    Rejilla3.RecalculoPermitido = true;
}

// ---- Manejadores por rejilla: de 1 a 3 las principales, desde 4 las de cerrojo ----

void TFormAndalucia::TeclaRejilla(int n, TObject*, WideChar& Key) {
    // Grids 1 to 3 use the main descriptors; 4 and up use the page descriptors.
    if (n <= 3) {
        const DescripcionPrincipal& p = Principal(n);
        MarcarCeldaPrincipal(p);
        const TGridRect s = (this->*p.grid)->Selection();
        Key = FiltrarTeclaCelda(Key, (this->*p.grid)->Cells[s.Left][s.Top]);
    } else {
        TeclaPagina(PaginaDeRejilla(n), Key);
    }
}

void TFormAndalucia::SuprRejilla(int n, TObject*, WORD& Key, TShiftState) {
    if (n <= 3) {
        if (Key == VK_DELETE) MarcarCeldaPrincipal(Principal(n));
    } else {
        SuprPagina(PaginaDeRejilla(n), Key);
    }
}

void TFormAndalucia::EditarRejilla(int n, TObject*, int ACol, int ARow, const UnicodeString& Value) {
    if (n <= 3)
        EditarCeldaPrincipal(Principal(n), ACol, ARow, Value);
    else
        EditarCeldaBloqueada(PaginaDeRejilla(n), ACol, ARow, Value);
}

void TFormAndalucia::CambioRejilla(int n, TObject* Sender) {
    if (n <= 3) {
        const DescripcionPrincipal& p = Principal(n);
        // The grid is refreshed only when LeerEditPrincipal has stored a new base value.
        if (LeerEditPrincipal(p)) (this->*p.refrescar)();
    } else {
        CambioPagina(PaginaDeRejilla(n), Sender);
    }
}

// Bound only for grids 6 to 11 through kPaginas.
void TFormAndalucia::MostrarRejilla(int n, TObject*) { MostrarPagina(PaginaDeRejilla(n)); }

void TFormAndalucia::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    LiberarPrincipales();
    FiltrarTeclaConversor(Sender, Key);
}

void TFormAndalucia::Edit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) LiberarPrincipales();
}

// ---- Edición de celdas ----

void TFormAndalucia::EditarCeldaPrincipal(const DescripcionPrincipal& p, int ACol, int ARow,
                                          const UnicodeString& Value) {
    if (Value.isEmpty() || TextoIncompleto(Value)) return;
    // Only the cell marked by a key press or Delete is taken up, so text written into other cells
    // has no effect.
    if (CeldaActiva != ACol * 10 + ARow) return;
    // The key is saved so the cell is still skipped by the refresh the edit write sets off, and it
    // is restored after the grid is closed again.
    const int guardada = CeldaActiva;
    double n = 0.0;
    bool fuera = false;
    if (!Convertir(Value, n, fuera)) return;
    TEdit* e = this->*p.edit;
    RejillaPrincipal& m = this->*p.modelo;
    // Recalculation is opened just for the edit write, so LeerEditPrincipal accepts it; it is
    // closed again once the write is done.
    m.RecalculoPermitido = true;
    const double v = fuera ? 0.0 : double(p.valor(*this, ACol, ARow, n));
    if (fuera || FueraDeRango(v)) {
        // Como el edit ante un valor fuera de rango: su texto de reinicio y la rejilla en 0.
        const UnicodeString reinicio = ReinicioPrincipal(p);
        // If the edit already shows its reset text, OnChange is called directly so the grid still
        // drops to 0.
        if (e->Text() != reinicio)
            e->SetText(reinicio);
        else
            e->OnChange(e);
    } else {
        m.ValorBase = v;
        // A single rule applies here: exponent only above 10^8.
        const UnicodeString texto = v > 1e8 ? FormatFloat(QStringLiteral("0.000000E+00"), v) : FloatToStr(v);
        EscribirEditDesdeCelda(e, texto, v, [e] { e->OnChange(e); });
    }
    m.RecalculoPermitido = false;
    CeldaActiva = guardada;
}

// ---- Longitud, peso y capacidad ----

bool TFormAndalucia::LeerEditPrincipal(const DescripcionPrincipal& p) {
    TEdit* e = this->*p.edit;
    RejillaPrincipal& m = this->*p.modelo;
    // Returns true only after ValorBase has taken a new value that the grid should show.
    if (!m.RecalculoPermitido) return false;
    const UnicodeString t = e->Text();
    if (t.isEmpty() || TextoIncompleto(t)) return false;
    double v = 0.0;
    bool fuera = false;
    if (ValorDeCelda(e, v)) {
        fuera = FueraDeRango(v);
    } else if (!Convertir(t, v, fuera)) {
        return false;
    }
    if (!fuera) m.ValorBase = v;
    if (fuera) {
        // El reinicio vuelve a correr este manejador, que guarda 0 y escribe 0 en la rejilla.
        const UnicodeString reinicio = ReinicioPrincipal(p);
        if (t != reinicio) e->SetText(reinicio);
        return false;
    }
    return true;
}

void TFormAndalucia::RefrescarRejilla1() {
    // Column 1 holds varas (keys 11 to 18) and column 2 leguas (keys 21 to 28); the base value is
    // in metres.
    const double V = Rejilla1.ValorBase;
    FactorColumna = 1.0 / kVaraComun;
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == 10 + r) continue;
        const double x = r == 1 ? V / kVaraAlmeria : r == 6 ? V / kVaraJaen : V * FactorColumna;
        StringGrid1->Cells[1][r] = TextoCelda(x, 1000000.0);
    }
    FactorColumna = 1.0 / kLegua;
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == 20 + r) continue;
        // The legua column moves to the exponent form above 10^5, e.g. 10^9 m is about 179446
        // leguas and is written as "1.7945E+05".
        StringGrid1->Cells[2][r] = TextoCelda(V * FactorColumna, 100000.0);
    }
}

void TFormAndalucia::RefrescarRejilla2() {
    const double V = Rejilla2.ValorBase;
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == r) continue;
        // StringGrid2 has a single column at index 0, so its cell keys are just the row number.
        StringGrid2->Cells[0][r] = TextoCelda(V / kLibra, 1000000.0);
    }
}

void TFormAndalucia::RefrescarRejilla3() {
    const double V = Rejilla3.ValorBase;
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 8; ++r) {
            if (CeldaActiva == c * 10 + r) continue;
            // Cells show litres × units per litre, skipping the active cell.
            StringGrid3->Cells[c][r] = TextoCelda(V * TablaFactores3[c][r - 1], 1000000.0);
        }
}

// ---- Superficie y volumen: una sola hoja para las dos rejillas ----

void TFormAndalucia::TabSheet8Show(TObject*) {
    // Both grids sit on one sheet, Superficie first; Volumen's factors call
    // FactoresAndalucia::Superficie again for its vara².
    MostrarPagina(Superficie());
    MostrarPagina(Volumen());
}

void TFormAndalucia::SpeedButton1Click(TObject*) {
    // Shows a fixed information box and changes nothing else.
    MessageBoxW(Handle(),
                QStringLiteral("Fanega - Celemín - Cuartillo:\nSon medidas de capacidad para áridos.\nAquí significan: "
                               "espacio de tierra en que se siembra una fanega, celemín o cuartillo de trigo.\n\nNota "
                               "del autor:\nAunque resulta evidente la inconsistencia entre la Vara, como unidad de "
                               "longitud, y la Vara² que aquí se muestra, se han respetado las equivalencias "
                               "publicadas por la fuente."),
                QStringLiteral("Aclaración"), MB_OK | MB_ICONINFORMATION);
}
