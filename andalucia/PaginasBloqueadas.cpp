// Recorrido de las rejillas con cerrojo de la ventana de Andalucía y la descripción de cada una.
#include "Numeros.h"
#include "UnidadAndalucia.h"
#include "Windows.h"

using F = TFormAndalucia;

namespace {

// Row names in grid order: ProvinciaAndaluza maps grid row r to entry r-1, so rows 1 to 8 run from
// Almería to Sevilla, the same order as the columns of every Factores table.
const char* const kProvincias[8] = {"Almería", "Cádiz", "Córdoba", "Granada", "Huelva", "Jaén", "Málaga", "Sevilla"};

// A page whose sinDefinir is Ninguna writes every factor; on the other pages only a positive
// factor counts as defined, so 0 (the missing azumbre and jarro in Vinos) and -1 (tahulla outside
// Almería) are skipped and their cells are left untouched.
bool Definida(const DescripcionPagina& d, double f) { return d.sinDefinir == SinDefinir::Ninguna || f > 0; }

}  // namespace

// fila is the 1-based grid row; only 1 to 8 fall inside the table.
UnicodeString ProvinciaAndaluza(int fila) { return QString::fromUtf8(kProvincias[fila - 1]); }

// Key of a cell as column*10 + row, e.g. column 2, row 3 gives 23; rows stop at 8, so no two cells
// share a key, and 0 also serves as "no active cell" in CeldaActiva.
int ClaveCelda(const TGridRect& s) { return s.Left * 10 + s.Top; }

// The test is strictly greater, so exactly 1,000,000 still takes the rounding branch, while
// 2,500,000 is written as "2.5000E+06".
UnicodeString TextoRejilla(double x, int decimales) {
    if (x > 1000000.0) return FormatFloat(QStringLiteral("0.0000E+00"), x);
    return FloatToStr(RedondearDecimales(x, decimales));
}

UnicodeString TextoEditDesdeCelda(double v, ReglaEdit regla) {
    // Rule A switches to the exponent only above 10^8; rule B also does so for any nonzero value
    // at or below 0.0001, negatives included, so 0.00005 becomes "5.000000E-05" while 0 stays "0".
    const bool exponente = v > 1e8 || (regla == ReglaEdit::B && v != 0.0 && v <= 0.0001);
    return exponente ? FormatFloat(QStringLiteral("0.000000E+00"), v) : FloatToStr(v);
}

// ---- Descripciones ----

const DescripcionPagina& F::Superficie() {
    // Each descriptor is a function-local static built on the first call and shared by every later
    // call; unnamed fields keep the header defaults. Superficie writes its own province column,
    // fills its factors after the lock is set and turns away tahulla cells through
    // RechazarTahulla.
    static const DescripcionPagina d{.grid = &F::StringGrid4,
                                     .modelo = &F::Rejilla4,
                                     .edits = {{&F::Edit4, Igual, Igual, "1"}},
                                     .unidades = {"Fanega", "Tahulla (1)", "Vara²"},
                                     .decimales = {6, 6, 6},
                                     .decimalesPrimera = {6, 6, 6},
                                     .llenarFactores = &FactoresAndalucia::Superficie,
                                     .regla = ReglaEdit::A,
                                     .sinDefinir = SinDefinir::RechazoPropio,
                                     .rechazoPropio = &F::RechazarTahulla};
    return d;
}

const DescripcionPagina& F::Volumen() {
    // primeraColumna 0 with no province column puts the single Vara³ column at grid column 0, so
    // its cell keys are just the row number.
    static const DescripcionPagina d{.grid = &F::StringGrid5,
                                     .modelo = &F::Rejilla5,
                                     .edits = {{&F::Edit5, Igual, Igual, "1"}},
                                     .primeraColumna = 0,
                                     .unidades = {"Vara³"},
                                     .decimales = {6},
                                     .decimalesPrimera = {6},
                                     .llenarFactores = &FactoresAndalucia::Volumen,
                                     .regla = ReglaEdit::A,
                                     .provincias = Provincias::Ninguna};
    return d;
}

const DescripcionPagina& F::Longitud() {
    // Every other field keeps its default value. The three edits start at "1", "100" and "1000",
    // and each carries its own pair of conversions to and from the base value.
    static const DescripcionPagina d{.grid = &F::StringGrid6,
                                     .modelo = &F::Rejilla6,
                                     .edits = {{&F::Edit6, Igual, Igual, "1"},
                                               {&F::Edit7, Entre(100), Por(100), "100"},
                                               {&F::Edit8, Entre(1000), Por(1000), "1000"}},
                                     .unidades = {"Toesa", "Vara", "Pie", "Pulgada", "Línea", "Punto"},
                                     .decimales = {6, 6, 6, 6, 6, 5},
                                     .decimalesPrimera = {6, 6, 6, 6, 6, 5},
                                     .llenarFactores = &FactoresAndalucia::Longitud};
    return d;
}

const DescripcionPagina& F::Peso() {
    // The first fill rounds the last column (grano) to 4 decimals and refreshes round it to 5;
    // factors are loaded before the edits are reset, so any recalculation the reset sets off
    // already reads this page's table.
    static const DescripcionPagina d{
        .grid = &F::StringGrid7,
        .modelo = &F::Rejilla7,
        .edits = {{&F::Edit9, Igual, Igual, "1"}, {&F::Edit10, Entre(1000), Por(1000), "1000"}},
        .unidades = {"Tonelada", "Quintal", "Arroba", "Libra", "Onza", "Adarme", "Tomín", "Grano"},
        .decimales = {6, 6, 6, 6, 6, 5, 5, 5},
        .decimalesPrimera = {6, 6, 6, 6, 6, 5, 5, 4},
        .llenarFactores = &FactoresAndalucia::Peso,
        .provincias = Provincias::CopiarDeRejilla1,
        .orden = OrdenFactores::AntesDeLosEdits};
    return d;
}

const DescripcionPagina& F::Vinos() {
    // Vinos starts from one litre (ValorBase 1) and answers a tecleo in a zero-factor cell
    // (azumbre in Huelva, jarro elsewhere) with a message box that names the province.
    static const DescripcionPagina d{.grid = &F::StringGrid8,
                                     .modelo = &F::Rejilla8,
                                     .edits = {{&F::Edit11, Igual, Igual, "1"}},
                                     .unidades = {"Moyo", "Cántara", "La Azumbre", "Jarro", "Cuartillo", "Copa"},
                                     .decimales = {6, 6, 6, 6, 6, 5},
                                     .decimalesPrimera = {6, 6, 6, 6, 6, 5},
                                     .llenarFactores = &FactoresAndalucia::Vinos,
                                     .provincias = Provincias::CopiarDeRejilla1,
                                     .orden = OrdenFactores::AntesDeLosEdits,
                                     .valorUnoAlMostrar = true,
                                     .reescribeSinFoco = true,
                                     .sinDefinir = SinDefinir::RechazoConCaja};
    return d;
}

const DescripcionPagina& F::Aridos() {
    // A typed zero-factor cell is dropped without a word once the lock is open; a value out of
    // range brings up the "Número fuera de rango" box.
    static const DescripcionPagina d{.grid = &F::StringGrid9,
                                     .modelo = &F::Rejilla9,
                                     .edits = {{&F::Edit12, Igual, Igual, "1"}},
                                     .unidades = {"El Cahíz", "Fanega", "Celemín", "Cuartillo", "Ochavo", "Ochavillos"},
                                     .decimales = {6, 6, 6, 6, 6, 5},
                                     .decimalesPrimera = {6, 6, 6, 6, 6, 5},
                                     .llenarFactores = &FactoresAndalucia::Aridos,
                                     .provincias = Provincias::CopiarDeRejilla1,
                                     .orden = OrdenFactores::AntesDeLosEdits,
                                     .valorUnoAlMostrar = true,
                                     .reescribeSinFoco = true,
                                     .sinDefinir = SinDefinir::Ignorada,
                                     .desborde = Desborde::CajaFueraDeRango};
    return d;
}

const DescripcionPagina& F::Aceite() {
    static const DescripcionPagina d{.grid = &F::StringGrid10,
                                     .modelo = &F::Rejilla10,
                                     .edits = {{&F::Edit13, Igual, Igual, "1"}},
                                     .unidades = {"Cántara", "Libra", "Panilla", "Onza"},
                                     .decimales = {6, 6, 6, 5},
                                     .decimalesPrimera = {6, 6, 6, 4},
                                     .llenarFactores = &FactoresAndalucia::Aceite,
                                     .provincias = Provincias::CopiarDeRejilla1,
                                     .orden = OrdenFactores::AntesDeLosEdits,
                                     .valorUnoAlMostrar = true,
                                     .reescribeSinFoco = true,
                                     .sinDefinir = SinDefinir::Ignorada,
                                     .desborde = Desborde::CajaFueraDeRango};
    return d;
}

// Agrarias alone clears CeldaActiva on show and makes its first fill a full refresh, so its cells
// take the refresh decimals and TextoRejilla's exponent rule rather than the raw rounded factors.
const DescripcionPagina& F::Agrarias() {
    static const DescripcionPagina d{
        .grid = &F::StringGrid11,
        .modelo = &F::Rejilla11,
        .edits = {{&F::Edit14, Igual, Igual, "1"}},
        .unidades = {"Fanega", "Aranzada", "Celemín", "Cuartillo", "Estadal²", "Vara²", "Pie²"},
        .decimales = {6, 6, 6, 6, 6, 5, 5},
        .decimalesPrimera = {6, 6, 6, 6, 6, 5, 5},
        .llenarFactores = &FactoresAndalucia::Agrarias,
        .provincias = Provincias::CopiarDeRejilla1,
        .orden = OrdenFactores::AntesDeLosEdits,
        .valorUnoAlMostrar = true,
        .celdaCeroAlMostrar = true,
        .primerLlenadoConRegla = true,
        .reescribeSinFoco = true,
        .sinDefinir = SinDefinir::Ignorada,
        .desborde = Desborde::CajaFueraDeRango};
    return d;
}

const DescripcionPagina& F::PaginaDeRejilla(int n) {
    static const DescripcionPagina& (*const paginas[])() = {&Superficie, &Volumen, &Longitud, &Peso,
                                                            &Vinos,      &Aridos,  &Aceite,   &Agrarias};
    // n is the grid number: 4 is Superficie, 5 is Volumen, and so on up to 11 for Agrarias; the
    // handlers only call this for n above 3.
    return paginas[n - 4]();
}

// ---- Recorrido ----

void F::MostrarPagina(const DescripcionPagina& d) {
    TStringGrid* g = this->*d.grid;
    RejillaBloqueada& m = this->*d.modelo;
    for (int r = 1; r <= 8; ++r) {
        // With Provincias::Ninguna the column is left as it stands.
        if (d.provincias == Provincias::Escribir) g->Cells[0][r] = ProvinciaAndaluza(r);
        if (d.provincias == Provincias::CopiarDeRejilla1) g->Cells[0][r] = StringGrid1->Cells[0][r];
    }
    for (int c = 0; c < d.Columnas(); ++c) g->Cells[d.primeraColumna + c][0] = QString::fromUtf8(d.unidades[size_t(c)]);
    // AntesDeLosEdits loads the factors here; TrasElCerrojo waits until the lock has been set
    // below.
    if (d.orden == OrdenFactores::AntesDeLosEdits) d.llenarFactores(m.TablaFactores);
    // Resetting the edits comes before the lock is set, so a change handler it sets off may still
    // recalculate if the lock was open.
    for (const EditPagina& e : d.edits) (this->*e.edit)->SetText(QString::fromUtf8(e.reinicio));
    // The lock stays closed until MarcarPagina opens it on a key press or Supr in the grid, so
    // edit changes that arrive meanwhile are ignored by CambioPagina.
    m.BloqueoRecalculo = true;
    // A base of 1 makes later refreshes show the equivalents of one metric unit.
    if (d.valorUnoAlMostrar) m.ValorBase = 1.0;
    if (d.celdaCeroAlMostrar) CeldaActiva = 0;
    if (d.orden == OrdenFactores::TrasElCerrojo) d.llenarFactores(m.TablaFactores);
    if (d.primerLlenadoConRegla) {
        // The refresh multiplies ValorBase by each factor, so on Agrarias the first fill shows the
        // factors of one square metre.
        RefrescarPagina(d);
        return;
    }
    // Un metro (kilogramo, litro...) en cada unidad, sin exponente y sin saltar la celda activa.
    for (int c = 0; c < d.Columnas(); ++c)
        for (int r = 1; r <= 8; ++r) {
            const double f = m.TablaFactores[size_t(c)][size_t(r - 1)];
            if (!Definida(d, f)) continue;
            // The raw factor is written, not ValorBase times it; e.g. grano at 20030.73291704069
            // rounded to 4 decimals shows 20030.7329.
            g->Cells[d.primeraColumna + c][r] = FloatToStr(RedondearDecimales(f, d.decimalesPrimera[size_t(c)]));
        }
}

// Writes ValorBase × factor into each defined cell. E.g. on Longitud, with ValorBase 2 and
// Almería's vara factor 1.2004801920768309, the product 2.4009603… rounds to 2.40096.
void F::RefrescarPagina(const DescripcionPagina& d) {
    TStringGrid* g = this->*d.grid;
    const RejillaBloqueada& m = this->*d.modelo;
    for (int c = 0; c < d.Columnas(); ++c) {
        const int columna = d.primeraColumna + c;
        for (int r = 1; r <= 8; ++r) {
            // The cell the user is typing in keeps its text; the key matches ClaveCelda, with
            // columns counted in grid terms.
            if (CeldaActiva == columna * 10 + r) continue;
            const double f = m.TablaFactores[size_t(c)][size_t(r - 1)];
            if (!Definida(d, f)) continue;
            g->Cells[columna][r] = TextoRejilla(ComprobarDouble(m.ValorBase * f), d.decimales[size_t(c)]);
        }
    }
}

void F::CambioPagina(const DescripcionPagina& d, TObject* Sender) {
    RejillaBloqueada& m = this->*d.modelo;
    // The lock is closed on entry and stays closed on every exit, early returns included, so each
    // recalculation uses up one opening by MarcarPagina.
    if (m.BloqueoRecalculo) return;
    m.BloqueoRecalculo = true;
    // When Sender matches none of the page's edits, the last one is taken.
    size_t propio = d.edits.size() - 1;
    for (size_t i = 0; i < d.edits.size(); ++i)
        if (this->*d.edits[i].edit == Sender) propio = i;
    TEdit* e = this->*d.edits[propio].edit;
    const UnicodeString t = e->Text();
    // Empty text, "-" or "-" plus separator is left for the user to finish, with no recalculation.
    if (t.isEmpty() || TextoIncompleto(t)) return;
    double v = 0.0;
    bool fuera = false;
    // A value pinned by EscribirEditDesdeCelda is used as is, so the exact quotient from the cell
    // is kept rather than the rounded or exponent text in the edit.
    if (ValorDeCelda(e, v)) {
        fuera = FueraDeRango(v);
    } else if (!Convertir(t, v, fuera)) {
        return;
    }
    if (fuera) {
        // El edit a "0" y la página cae a 0.
        e->SetText(QStringLiteral("0"));
        v = 0.0;
    }
    // The edit that changed turns its value into the base value; the others are rewritten from
    // that base to 6 decimals.
    m.ValorBase = ComprobarDouble(d.edits[propio].aBase(v));
    for (size_t i = 0; i < d.edits.size(); ++i) {
        if (i == propio) continue;
        (this->*d.edits[i].edit)->SetText(TextoRejilla(ComprobarDouble(d.edits[i].desdeBase(m.ValorBase)), 6));
    }
    // When the change came from a cell and the edit lacks focus, its own text is rounded as well,
    // e.g. 0.1234567 becomes 0.123457; this SetText finds the lock closed and does not
    // recalculate.
    if (d.reescribeSinFoco && !e->Focused()) e->SetText(TextoRejilla(m.ValorBase, 6));
    RefrescarPagina(d);
}

UnicodeString F::MarcarPagina(const DescripcionPagina& d) {
    (this->*d.modelo).BloqueoRecalculo = false;
    CeldaActiva = 0;
    for (const EditPagina& e : d.edits)
        if ((this->*e.edit)->Focused()) return (this->*e.edit)->Text();
    TStringGrid* g = this->*d.grid;
    const TGridRect s = g->Selection();
    CeldaActiva = ClaveCelda(s);
    return g->Cells[s.Left][s.Top];
}

// The current text lets the filter refuse a second decimal separator or a misplaced minus sign.
void F::TeclaPagina(const DescripcionPagina& d, WideChar& Key) { Key = FiltrarTeclaCelda(Key, MarcarPagina(d)); }

void F::SuprPagina(const DescripcionPagina& d, WORD Key) {
    // Only Delete marks the page; the returned text is not used.
    if (Key == VK_DELETE) MarcarPagina(d);
}

bool F::RechazarSinDefinir(const DescripcionPagina& d, int ACol, int ARow) {
    // Only an exact 0 is rejected here, not -1. The box is titled with the unit header and names
    // the province from column 0; the cell is emptied and true stops the edit.
    if ((this->*d.modelo).TablaFactores[size_t(ACol - d.primeraColumna)][size_t(ARow - 1)] != 0.0) return false;
    TStringGrid* g = this->*d.grid;
    MessageBoxW(Handle(), QStringLiteral("No se ha definido esta unidad para ") + g->Cells[0][ARow], g->Cells[ACol][0],
                MB_OK);
    g->Cells[ACol][ARow] = QString();
    return true;
}

void F::EditarCeldaBloqueada(const DescripcionPagina& d, int ACol, int ARow, const UnicodeString& Value) {
    if (Value.isEmpty() || TextoIncompleto(Value)) return;
    // Both rejections come before the lock test, so they still apply while the lock is closed.
    if (d.sinDefinir == SinDefinir::RechazoPropio && (this->*d.rechazoPropio)(ACol, ARow)) return;
    if (d.sinDefinir == SinDefinir::RechazoConCaja && RechazarSinDefinir(d, ACol, ARow)) return;
    RejillaBloqueada& m = this->*d.modelo;
    // While the lock is closed, typing in a cell is not carried over to the edit.
    if (m.BloqueoRecalculo) return;
    const double factor = m.TablaFactores[size_t(ACol - d.primeraColumna)][size_t(ARow - 1)];
    // With Ignorada, a zero factor returns here instead of being divided by.
    if (d.sinDefinir == SinDefinir::Ignorada && factor == 0.0) return;
    double n = 0.0;
    bool fuera = false;
    // conLimite false means only an EOverflow marks fuera here; the range test is applied to the
    // quotient below.
    if (!Convertir(Value, n, fuera, false)) return;
    // The cell is in old units and the factor is old units per metric unit, so the quotient is
    // metric. E.g. 12 Almería varas / 1.2004801920768309 = 9.996 m, which equals 12 × 0.833.
    const double v = fuera ? 0.0 : double(static_cast<long double>(n) / factor);
    TEdit* e = this->*d.edits.front().edit;
    // The lambda holds d by reference; every descriptor is a static, so it outlives the call.
    const auto cambio = [this, &d, e] { CambioPagina(d, e); };
    if (fuera || FueraDeRango(v)) {
        // Fuera de rango: la página cae a 0 (también si el edit ya mostraba "0"), nunca desde el cociente.
        if (d.desborde == Desborde::CajaFueraDeRango) {
            MessageBoxW(Handle(), QStringLiteral("Número fuera de rango"), QStringLiteral("LOh!"), MB_OK);
            (this->*d.grid)->Cells[ACol][ARow] = QStringLiteral("0");
            e->SetFocus();
        }
        EscribirEditDesdeCelda(e, QStringLiteral("0"), 0.0, cambio);
        // Focus is set again after the write, which would otherwise leave it on the grid.
        if (d.desborde == Desborde::CajaFueraDeRango) e->SetFocus();
        return;
    }
    m.ValorBase = v;
    // The pinned v reaches CambioPagina through ValorDeCelda, so the base value comes from the
    // quotient and not from the edit text.
    EscribirEditDesdeCelda(e, TextoEditDesdeCelda(v, d.regla), v, cambio);
    // The active cell is cleared only after the write, so the refresh that runs inside it still
    // skips the cell being typed in.
    CeldaActiva = 0;
}
