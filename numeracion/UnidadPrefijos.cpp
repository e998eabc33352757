/*
 * Converts between a base unit and its twenty SI prefixes while the user types, keeping twenty-one
 * edits in step. Typing in the unit edit, Edit21, sets ValorUnidad, and RefrescarPrefijos then
 * writes every prefix edit except the active one. Typing in a prefix edit goes through
 * CambioPrefijo, which computes the unit and writes Edit21; Edit21's change handler then refreshes
 * the rest. Each SetText runs change handlers nested inside the caller, so EditActivo and the
 * BloqueoRecalculo lock decide which nested calls read their text and which return at once. An
 * overflow resets everything to 0.
 */
#include "UnidadPrefijos.h"
#include "Windows.h"
#include <algorithm>
#include <cmath>
#include <iterator>

REGISTRAR_VENTANA(TFormPrefijos);

const Prefijo Prefijos[CuentaPrefijos] = {
    {1E24, true},  {1E21, true},  {1E18, true},  {1E15, true},  {1E12, true},  // yotta, zetta, exa, peta, tera
    {1E9, true},   {1E6, true},   {1E3, true},   {1E2, true},   {10.0, true},  // giga, mega, kilo, hecto, deca
    {10.0, false}, {1E2, false},  {1E3, false},  {1E6, false},  {1E9, false},  // deci, centi, mili, micro, nano
    {1E12, false}, {1E15, false}, {1E18, false}, {1E21, false}, {1E24, false}  // pico, femto, atto, zepto, yocto
};

// One multiplication or division by Factor. Kilo, {1E3, true}, turns 5 into 5000 units; milli,
// {1E3, false}, turns 5 into 0.005 units.
double PrefijoAUnidad(const Prefijo& p, double valor) {
    return p.MultiplicaALaUnidad ? valor * p.Factor : valor / p.Factor;
}

double UnidadAPrefijo(const Prefijo& p, double unidad) {
    return p.MultiplicaALaUnidad ? unidad / p.Factor : unidad * p.Factor;
}

const ListaPublicada& TFormPrefijos::Publicados() {
    using Clase = TFormPrefijos;
    // Built once inside a lambda so that the loop can add the twenty generated handler names, all
    // bound to CambioPrefijo.
    static const ListaPublicada t = [] {
        Publicar<Clase> p("TFormPrefijos");
        p.CAMPO(Edit1)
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
            .CAMPO(Label1)
            .CAMPO(Label3)
            .MANEJADOR(Edit21KeyPress)
            .MANEJADOR(Edit1KeyDown)
            .MANEJADOR(Edit21Change);
        // Un mismo manejador, guiado por la tabla, para los veinte prefijos.
        for (int n = 1; n <= CuentaPrefijos; ++n)
            p.Manejador(QStringLiteral("Edit%1Change").arg(n).toLatin1().constData(), &Clase::CambioPrefijo);
        return p.Lista();
    }();
    return t;
}

TFormPrefijos::TFormPrefijos(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadPrefijos.dfm"), Publicados());
    // Copied after CargarDefinicion has set the fields, so that EditsPrefijo[i] lines up with
    // Prefijos[i].
    TEdit* const edits[CuentaPrefijos] = {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,
                                          Edit8,  Edit9,  Edit10, Edit11, Edit12, Edit13, Edit14,
                                          Edit15, Edit16, Edit17, Edit18, Edit19, Edit20};
    std::copy(std::begin(edits), std::end(edits), EditsPrefijo);
    ErrorConversion = false;
    BloqueoRecalculo = false;
    // The unit edit starts as the active one, so CambioPrefijo writes nothing back to Edit21 until
    // a prefix edit becomes active.
    EditActivo = Edit21;
}

void TFormPrefijos::Edit21KeyPress(TObject* Sender, WideChar& Key) { MarcarYFiltrar(Sender, Key); }

void TFormPrefijos::Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift) { MarcarConTecla(Sender, Key, Shift); }

// Empties all twenty-one edits, including the unit.
void TFormPrefijos::LimpiarEdits() { VaciarEdits(this, 21); }

void TFormPrefijos::ReiniciarPorDesborde() {
    // ValorUnidad is zeroed before "0" is written into Edit21, so any change handler run by that
    // write refreshes from 0. The lock is released only at the end, so a nested Edit21Change that
    // runs while it is still raised returns at once.
    ValorUnidad = 0.0;
    MessageBoxW(Handle(),
                QStringLiteral("Este número supera la capacidad de cálculo...\nInténtelo con otro más chiquito... "
                               "\nGracias..."),
                QStringLiteral("¡Ohhh!"), MB_OK | MB_ICONWARNING);
    EditActivo = Edit21;
    Edit21->SetText(QStringLiteral("0"));
    Edit21->SetFocus();
    BloqueoRecalculo = false;
}

void TFormPrefijos::FalloInesperado() {
    BloqueoRecalculo = false;
    EditActivo = Edit21;
    Edit21->SetFocus();
    Edit21->SetText(QStringLiteral("0"));
    // Edit21 is reset and the lock lowered before the exception, which then propagates out of
    // Edit21Change to its caller.
    Sleep(200);
    throw EConvertError(
        QStringLiteral("Se ha producido un error inesperado...\nNo será posible continuar con el "
                       "proceso en curso.\nSalga ordenadamente de todos los programas activos y "
                       "reinicie el equipo."));
}

void TFormPrefijos::RefrescarPrefijos() {
    for (int i = 0; i < CuentaPrefijos; ++i) {
        // El activo se compara de nuevo en cada vuelta: cada escritura corre manejadores anidados.
        if (EditActivo == EditsPrefijo[i]) continue;
        // With ValorUnidad at most 1E276, the largest factor, 1E24 for yocto, gives 1E300, which
        // is still finite. A negative unit below about -1.8E284 can still give -infinity here.
        const double v = UnidadAPrefijo(Prefijos[i], ValorUnidad);
        if (!std::isfinite(v)) {
            // Un valor fuera del rango de un double no se escribe: se reinicia y se vuelve a empezar con 0.
            ReiniciarPorDesborde();
            // Set to -1 so that the loop's increment restarts at index 0 and rewrites every edit
            // from the zeroed ValorUnidad.
            i = -1;
            continue;
        }
        ValoresPrefijo[i] = v;
        EditsPrefijo[i]->SetText(FloatToStr(v));
    }
}

void TFormPrefijos::Edit21Change(TObject*) {
    if (BloqueoRecalculo) return;
    // On the normal path the lock stays raised after this handler returns. ReiniciarPorDesborde
    // and FalloInesperado lower it, and the key handlers are declared to. While it is up, the
    // CambioPrefijo calls fired by the refresh return before writing Edit21.
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Edit21)) return;
    // Only text the user is typing is parsed. When CambioPrefijo writes Edit21, Edit21 is not
    // focused and ValorUnidad already holds the exact double.
    if (Edit21->Focused()) {
        double v = 0.0;
        try {
            v = StrToFloat(Edit21->Text());
        } catch (const Exception&) {
            FalloInesperado();
        }
        ValorUnidad = v;
    }
    // Past the limit, the reset zeroes ValorUnidad, so the refresh below writes 0 into every
    // prefix.
    if (ValorUnidad > LimiteUnidad) ReiniciarPorDesborde();
    RefrescarPrefijos();
}

void TFormPrefijos::CambioPrefijo(TObject* Sender) {
    // Finds which of the twenty edits fired; Edit8 gives index 7, which is kilo.
    const auto* it = std::find(std::begin(EditsPrefijo), std::end(EditsPrefijo), Sender);
    if (it == std::end(EditsPrefijo)) return;
    const int i = int(it - std::begin(EditsPrefijo));
    TEdit* edit = EditsPrefijo[i];
    if (!TextoCompletoEn(edit)) return;
    if (edit->Focused()) {
        try {
            // ErrorConversion is passed in and tested right after, together with the exception
            // path below.
            ValoresPrefijo[i] = TextoADouble(edit->Text(), ErrorConversion);
        } catch (const Exception&) {
            // Fuera del rango de un double: tras la caja de la conversión, como un texto que no convierte.
            ValoresPrefijo[i] = 0.0;
            ErrorConversion = true;
        }
    }
    if (ErrorConversion) {
        // Any error empties all twenty-one edits and clears the flag for the next change.
        LimpiarEdits();
        ErrorConversion = false;
        return;
    }
    // Nothing is written back while the unit edit is active or the lock is up; in either case the
    // change came from a refresh, not from typing in this edit.
    if (EditActivo == Edit21 || BloqueoRecalculo) return;
    const double unidad = PrefijoAUnidad(Prefijos[i], ValoresPrefijo[i]);
    if (!std::isfinite(unidad)) {
        ReiniciarPorDesborde();
        return;
    }
    ValorUnidad = unidad;
    // Writing Edit21 runs its change handler, which finds Edit21 unfocused and refreshes the other
    // prefixes from ValorUnidad. Typing 2 in kilo gives 2000 units and 0.002 in mega.
    Edit21->SetText(FloatToStr(ValorUnidad));
}
