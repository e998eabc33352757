/*
 * Converts in both directions between millimetres and inches written as a whole number plus a
 * fraction. BitBtn1Click turns the inch fields into millimetres. BitBtn2Click turns millimetres
 * into whole inches plus a fraction snapped to the current grid. The step buttons move one
 * fraction by going through millimetres and then calling BitBtn2Click. The radio buttons set
 * PrecisionFraccion, the denominator of the grid, or switch to decimal inches, which disables the
 * fraction fields. Millimetre results are rounded to four decimals.
 */
#include "Unidadpulgadasamm.h"
#include "fields/CamposNumericos.h"
#include "fields/AyudasCamino.h"
#include "Dialogs.h"
#include "Numeros.h"
#include "Windows.h"
#include <cmath>

REGISTRAR_VENTANA(TForm1);

namespace {

// Exact millimetres per inch; every conversion here multiplies or divides by it.
constexpr double MmPorPulgada = 25.4;

// floor(x * escala + 0.5) / escala: el argumento de floor se calcula en precisión extendida y se pasa como
// double (ahí es donde un valor demasiado grande desborda).
double Redondear(long double x, long double escala) {
    // For x = 85.72504 and escala 10000 the argument is 857250.9, floor gives 857250, and the
    // result is 85.725.
    const double argumento = ComprobarDouble(static_cast<double>(x * escala + 0.5L));
    return std::floor(argumento) / static_cast<double>(escala);
}

}  // namespace

const ListaPublicada& TForm1::Publicados() {
    using Clase = TForm1;
    // Built on the first call and reused afterwards; it names the fields and handlers so that
    // CargarDefinicion can bind the form definition to them.
    static const ListaPublicada t = Publicar<Clase>("TForm1")
                                        .CAMPO(StatusBar1)
                                        .CAMPO(Panel1)
                                        .CAMPO(Panel2)
                                        .CAMPO(RadioButton1)
                                        .CAMPO(RadioButton2)
                                        .CAMPO(RadioButton3)
                                        .CAMPO(RadioButton4)
                                        .CAMPO(RadioButton5)
                                        .CAMPO(RadioButton6)
                                        .CAMPO(RadioButton7)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(SpeedButton1)
                                        .CAMPO(SpeedButton2)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(BitBtn2)
                                        .CAMPO(BitBtn3)
                                        .MANEJADOR(FormCreate)
                                        .MANEJADOR(FormCanResize)
                                        .MANEJADOR(BitBtn1Click)
                                        .MANEJADOR(BitBtn2Click)
                                        .MANEJADOR(SpeedButton1Click)
                                        .MANEJADOR(SpeedButton2Click)
                                        .MANEJADOR(RadioButton1Click)
                                        .MANEJADOR(RadioButton2Click)
                                        .MANEJADOR(RadioButton3Click)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit2KeyPress)
                                        .MANEJADOR(Edit3KeyPress)
                                        .MANEJADOR(Edit4KeyPress);
    return t;
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    PulgadasEnteras = 0;
    Numerador = 0;
    Denominador = 0;
    Milimetros = 0.0;
    ValorAuxiliar = 0.0;
    PrecisionFraccion = 0;
    CargarDefinicion(this, QStringLiteral("Unidadpulgadasamm.dfm"), Publicados());
}

// PrecisionFraccion stays 0 from the constructor until this handler sets 64, the default grid.
void TForm1::FormCreate(TObject*) { PrecisionFraccion = 64; }

void TForm1::FormCanResize(TObject*, int& NewWidth, int& NewHeight, bool& Resize) {
    // The smallest accepted size is 554 by 358: any requested width at or below 553, or height at
    // or below 357, is raised, and the resize is always allowed.
    if (NewWidth <= 553) NewWidth = 554;
    if (NewHeight <= 357) NewHeight = 358;
    Resize = true;
}

// ---- Pulgadas a milímetros ----

void TForm1::BitBtn1Click(TObject*) {
    if (Edit1->Text().isEmpty()) Edit1->SetText(QStringLiteral("0"));

    // In decimal mode, or when the numerator text is exactly "0", Edit1 is taken as decimal
    // inches: 2.5 gives 63.5 mm.
    if (RadioButton1->Checked() || Edit2->Text() == QStringLiteral("0")) {
        ValorAuxiliar = ComprobarDouble(StrToFloat(Edit1->Text()) * MmPorPulgada);
        // Above 1e300 the warning resets the inches to 1 and leaves the mm field as it was.
        if (ValorAuxiliar > 1e300) {
            MessageBoxW(Handle(), QStringLiteral("¿Hasta dónde quieres llegar hoy?"), QStringLiteral("mm"),
                        MB_OK | MB_ICONWARNING);
            Edit1->SetText(QStringLiteral("1"));
            return;
        }
        Edit4->SetText(FloatToStr(Redondear(ValorAuxiliar, 10000.0L)));
        return;
    }

    // StrToInt64Def gives 0 for text that is not a plain integer, such as "2.5" or "1e3".
    PulgadasEnteras = StrToInt64Def(Edit1->Text(), 0);
    ValorAuxiliar = StrToFloat(Edit1->Text());
    // Parte entera escrita con decimales o exponente: la fracción no cuenta.
    if (ValorAuxiliar != 0 && PulgadasEnteras == 0) {
        // Multiplying by 254000 is ×25.4 and ×10000 in one step, so "2.5" gives 635000.5, floor
        // 635000, shown as 63.5.
        const double argumento = ComprobarDouble(static_cast<double>(ValorAuxiliar * 254000.0L + 0.5L));
        Edit4->SetText(FloatToStr(std::floor(argumento) / 10000));
        return;
    }

    LeerNumerador();
    Denominador = StrToIntDef(Edit3->Text(), 1);
    // A zero or negative denominator only resets its text to 1 and skips the conversion.
    if (Denominador <= 0) {
        Edit3->SetText(QStringLiteral("1"));
        return;
    }
    if (Denominador == 1) Edit3->SetText(QStringLiteral("1"));

    // 3 whole inches and 3/8 give 3.375 × 25.4 = 85.725 mm.
    Milimetros = Redondear(
        (static_cast<long double>(PulgadasEnteras) + double(Numerador) / double(Denominador)) * MmPorPulgada, 10000.0L);
    Edit4->SetText(FloatToStr(Milimetros));
}

void TForm1::LeerNumerador() {
    // Non-numeric text also yields 0, so it too is rewritten as "0".
    Numerador = StrToIntDef(Edit2->Text(), 0);
    if (Numerador > 0) return;
    Numerador = 0;
    Edit2->SetText(QStringLiteral("0"));
}

// ---- Milímetros a pulgadas ----

void TForm1::BitBtn2Click(TObject*) {
    // An empty mm field resets the fields to 0 inches, 0/1 and 0 mm without converting.
    if (Edit4->Text().isEmpty()) {
        Edit1->SetText(QStringLiteral("0"));
        Edit2->SetText(QStringLiteral("0"));
        Edit3->SetText(QStringLiteral("1"));
        Edit4->SetText(QStringLiteral("0"));
        return;
    }

    try {
        Milimetros = StrToFloat(Edit4->Text());
        // Above 1e20 the value becomes 25.4, one inch; the field text itself is only rewritten by
        // the fraction path at the end.
        if (Milimetros > 1e20) {
            MessageBoxW(Handle(), QStringLiteral("¿Hasta dónde quieres llegar hoy?  \n\n"), QStringLiteral("mm"),
                        MB_OK | MB_ICONWARNING);
            Milimetros = 25.4;
        }
    } catch (const Exception&) {
        ShowMessage(QStringLiteral("\"") + Edit4->Text() + QStringLiteral("\" no es un núnero válido."));
        // Converting the inch fields again puts a valid value back into the mm field before it
        // takes the focus.
        BitBtn1Click(this);
        Edit4->SetFocus();
        return;
    }

    if (RadioButton1->Checked()) {
        // Decimal mode: inches rounded to five decimals.
        Edit1->SetText(FloatToStr(Redondear(static_cast<long double>(Milimetros / MmPorPulgada), 100000.0L)));
        return;
    }

    const int P = PrecisionFraccion;
    // The 1e-7 margin makes a quotient a hair below a whole number still count as that number of
    // whole inches.
    PulgadasEnteras = DoubleAInt64(std::floor(Milimetros / MmPorPulgada + 0.0000001));
    const double resto = Milimetros - MmPorPulgada * double(PulgadasEnteras);
    const double medioPaso = MmPorPulgada / P * 0.5;
    // A remainder under half a step rounds down to no fraction.
    if (resto >= 0 && resto < medioPaso) {
        Numerador = 0;
        Denominador = 1;
    } else {
        // resto·0.5/medioPaso is resto divided by one step, so n is the nearest count of steps: 30
        // mm at P = 64 leaves 1 inch and 4.6 mm, and 4.6 / 0.396875 ≈ 11.59 gives n = 12.
        const int n = DoubleAInt(std::floor(0.5 + (resto * 0.5) / medioPaso));
        Numerador = n;
        Denominador = n == 0 ? 1 : P;
        // Halving while the numerator is even reduces to lowest terms, because every precision set
        // here is a power of two: 12/64 becomes 3/16.
        while (Numerador != 0 && Numerador % 2 == 0) {
            Numerador /= 2;
            Denominador /= 2;
        }
        if (Numerador == 1 && Denominador == 1) {  // 64/64: a la pulgada siguiente
            Numerador = 0;
            ++PulgadasEnteras;
        }
    }
    // In the example the fields show 1, 3 and 16, and the mm field becomes 1.1875 × 25.4 =
    // 30.1625.
    Edit1->SetText(Sprintf("%lli", PulgadasEnteras));
    Edit2->SetText(Sprintf("%i", Numerador));
    Edit3->SetText(Sprintf("%i", Denominador));

    // El campo de milímetros muestra la medida de las pulgadas que se ven.
    Milimetros = Redondear(
        (static_cast<long double>(PulgadasEnteras) + double(Numerador) / double(Denominador)) * MmPorPulgada, 10000.0L);
    Edit4->SetText(FloatToStr(Milimetros));
}

// ---- Medida anterior y siguiente ----

void TForm1::Paso(int sentido) {
    PulgadasEnteras = StrToInt64Def(Edit1->Text(), 0);
    // Empty or non-integer text is read as 0 and rewritten as "0".
    if (PulgadasEnteras == 0) Edit1->SetText(QStringLiteral("0"));
    LeerNumerador();
    Denominador = StrToIntDef(Edit3->Text(), 1);
    if (Denominador <= 0) {
        Edit3->SetText(QStringLiteral("1"));
        return;
    }
    if (Denominador == 1) Edit3->SetText(QStringLiteral("1"));

    const long double c =
        (static_cast<long double>(PulgadasEnteras) + double(Numerador) / double(Denominador)) * MmPorPulgada;
    // One step in mm, 1.5875 at P = 16: 1 3/16 (30.1625 mm) plus one step is 31.75 mm, which
    // BitBtn2Click shows as 1 1/4.
    const long double s = MmPorPulgada / PrecisionFraccion;
    if (sentido > 0) {
        Milimetros = Redondear(c + s, 10000.0L);
    } else {
        long double t = c - s;
        // Stepping down never goes below 0 mm.
        if (t < 0) t = 0;
        Milimetros = Redondear(t, 10000.0L);
    }
    Edit4->SetText(FloatToStr(Milimetros));
    // BitBtn2Click snaps the new mm value back onto the fraction grid and rewrites every field.
    BitBtn2Click(this);
    // Intro repite la conversión.
    BitBtn2->SetFocus();
}

void TForm1::SpeedButton1Click(TObject*) { Paso(-1); }
void TForm1::SpeedButton2Click(TObject*) { Paso(+1); }

// ---- Precisión ----

void TForm1::RadioButton1Click(TObject*) {
    // The fraction resets to 0/1 and its fields are greyed; PrecisionFraccion keeps its value for
    // a later return to fraction mode.
    Edit2->SetText(QStringLiteral("0"));
    Edit3->SetText(QStringLiteral("1"));
    Edit2->SetEnabled(false);
    Edit3->SetEnabled(false);
    Edit2->SetColor(clBtnFace);
    Edit3->SetColor(clBtnFace);
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);
    StatusBar1->Panels()->Items(1)->SetText(QStringLiteral("Precisión actual: decimal."));
}

// Only enables the controls; the numerator and denominator texts stay as they were.
void TForm1::ModoFraccion() {
    Edit2->SetEnabled(true);
    Edit3->SetEnabled(true);
    Edit2->SetColor(clWindow);
    Edit3->SetColor(clWindow);
    SpeedButton1->SetEnabled(true);
    SpeedButton2->SetEnabled(true);
}

void TForm1::RadioButton2Click(TObject*) {
    PrecisionFraccion = 2;
    ModoFraccion();
    StatusBar1->Panels()->Items(1)->SetText(QStringLiteral("Precisión actual: 1/2 "));
}

void TForm1::RadioButton3Click(TObject*) {
    // The first checked of RadioButton4 to RadioButton7 gives 8, 16, 32 or 64; with none of them
    // checked the precision is 4.
    if (RadioButton4->Checked())
        PrecisionFraccion = 8;
    else if (RadioButton5->Checked())
        PrecisionFraccion = 16;
    else if (RadioButton6->Checked())
        PrecisionFraccion = 32;
    else if (RadioButton7->Checked())
        PrecisionFraccion = 64;
    else
        PrecisionFraccion = 4;
    ModoFraccion();
    StatusBar1->Panels()->Items(1)->SetText(QStringLiteral("Precisión actual: 1/") + Sprintf("%i", PrecisionFraccion));
}

// ---- Teclas ----

void TForm1::Edit1KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }
void TForm1::Edit4KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }
// Numerator and denominator fields use FiltrarSoloCifras, while the inch and mm fields use
// FiltrarTeclaConversor.
void TForm1::Edit2KeyPress(TObject*, WideChar& Key) { FiltrarSoloCifras(Key); }
void TForm1::Edit3KeyPress(TObject*, WideChar& Key) { FiltrarSoloCifras(Key); }
