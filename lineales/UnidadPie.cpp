/*
 * Converts between a metric length in metres, centimetres or millimetres and feet, inches and a
 * binary fraction of an inch. BitBtn1Click adds feet, inches and fraction into centimetres and
 * shows the result in the chosen metric unit. BitBtn2Click goes the other way: it snaps to the
 * precision chosen by the radio buttons, then rewrites the metric field from what it displays. The
 * step buttons move the current length by one precision unit and reuse BitBtn2Click. UnidadMetrica
 * (1 m, 2 cm, 3 mm) and PrecisionFraccion follow the radio buttons through their click handlers.
 */
#include "UnidadPie.h"
#include "fields/CamposNumericos.h"
#include "fields/AyudasCamino.h"
#include "Numeros.h"
#include "Windows.h"
#include <cmath>

REGISTRAR_VENTANA(TFormPie);

namespace {

// Centimetres per foot and per inch; every conversion passes through centimetres.
constexpr double CmPorPie = 30.48;
constexpr double CmPorPulgada = 2.54;
// Added to the feet before flooring, so a length on an inch boundary that divides to a hair below
// it still floors to that inch.
constexpr double EmpujePies = 0.000000001;
// Added in centimetres before a step, lifting the length just above its grid point.
constexpr double EmpujePaso = 0.00001;

// floor(x * 10^k + 0.5) / 10^k: el argumento de floor se calcula en precisión extendida y se pasa como double.
double Redondear(double x, long double escala) {
    // R4(1.23456) = floor(12345.6 + 0.5) / 10000 = 1.2346; the argument passes through
    // ComprobarDouble before flooring.
    const double argumento = ComprobarDouble(static_cast<double>(static_cast<long double>(x) * escala + 0.5L));
    return std::floor(argumento) / static_cast<double>(escala);
}
double R4(double x) { return Redondear(x, 10000.0L); }
double R5(double x) { return Redondear(x, 100000.0L); }

// Tecla de los campos que sólo aceptan cifras.
}  // namespace

// Only RadioButton1 to 5 and 9 to 11 have click handlers registered here; RadioButton5Click reads
// RadioButton6 to 8 itself.
const ListaPublicada& TFormPie::Publicados() {
    using Clase = TFormPie;
    static const ListaPublicada t = Publicar<Clase>("TFormPie")
                                        .CAMPO(Panel2)
                                        .CAMPO(RadioGroup1)
                                        .CAMPO(RadioButton1)
                                        .CAMPO(RadioButton2)
                                        .CAMPO(RadioButton3)
                                        .CAMPO(RadioButton4)
                                        .CAMPO(RadioButton5)
                                        .CAMPO(RadioButton6)
                                        .CAMPO(RadioButton7)
                                        .CAMPO(RadioButton8)
                                        .CAMPO(RadioButton9)
                                        .CAMPO(RadioButton10)
                                        .CAMPO(RadioButton11)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(SpeedButton1)
                                        .CAMPO(SpeedButton2)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(BitBtn2)
                                        .CAMPO(BitBtn3)
                                        .CAMPO(StatusBar1)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit2KeyPress)
                                        .MANEJADOR(Edit3KeyPress)
                                        .MANEJADOR(Edit4KeyPress)
                                        .MANEJADOR(Edit5KeyPress)
                                        .MANEJADOR(BitBtn1Click)
                                        .MANEJADOR(BitBtn2Click)
                                        .MANEJADOR(SpeedButton1Click)
                                        .MANEJADOR(SpeedButton2Click)
                                        .MANEJADOR(RadioButton1Click)
                                        .MANEJADOR(RadioButton2Click)
                                        .MANEJADOR(RadioButton3Click)
                                        .MANEJADOR(RadioButton4Click)
                                        .MANEJADOR(RadioButton5Click)
                                        .MANEJADOR(RadioButton9Click)
                                        .MANEJADOR(RadioButton10Click)
                                        .MANEJADOR(RadioButton11Click);
    return t;
}

TFormPie::TFormPie(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadPie.dfm"), Publicados());
    Edit4->SetEnabled(true);
    Edit5->SetEnabled(true);
    // The fraction fields start as 0/1, which adds nothing.
    Edit4->SetText(QStringLiteral("0"));
    Edit5->SetText(QStringLiteral("1"));
    Edit4->SetColor(clWindow);
    Edit5->SetColor(clWindow);
    // Centimetres and 64ths of an inch are the starting unit and precision.
    UnidadMetrica = 2;
    PrecisionFraccion = 64;
    ValorMetrico = 0.0;
    Pies = 0.0;
    Pulgadas = 0.0;
    Numerador = 0;
    Denominador = 1;
}

// ---- Teclas ----

void TFormPie::Edit1KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }
void TFormPie::Edit2KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }
// Feet and the metric field share the converter filter; the inch and fraction fields use
// FiltrarSoloCifras.
void TFormPie::Edit3KeyPress(TObject*, WideChar& Key) { FiltrarSoloCifras(Key); }
void TFormPie::Edit4KeyPress(TObject*, WideChar& Key) { FiltrarSoloCifras(Key); }
void TFormPie::Edit5KeyPress(TObject*, WideChar& Key) { FiltrarSoloCifras(Key); }

// ---- Pies y pulgadas a la unidad métrica ----

void TFormPie::BitBtn1Click(TObject*) {
    // Each empty field is filled with its neutral value first, so the reads below see 0 feet, 0
    // inches and 0/1.
    if (Edit2->Text().isEmpty()) Edit2->SetText(QStringLiteral("0"));
    // Unreadable feet text is reset to 0, and the conversion stops without touching the metric
    // field.
    try {
        Pies = StrToFloat(Edit2->Text());
    } catch (const Exception&) {
        Edit2->SetText(QStringLiteral("0"));
        return;
    }

    if (Edit3->Text().isEmpty()) Edit3->SetText(QStringLiteral("0"));
    Pulgadas = StrToFloat(Edit3->Text());

    if (Edit4->Text().isEmpty()) Edit4->SetText(QStringLiteral("0"));
    Numerador = StrToUIntDef(Edit4->Text(), 0);

    if (Edit5->Text().isEmpty()) Edit5->SetText(QStringLiteral("1"));
    Denominador = StrToUIntDef(Edit5->Text(), 1);
    // A zero denominator becomes 1, so the fraction never divides by zero.
    if (Denominador == 0) {
        Denominador = 1;
        Edit5->SetText(QStringLiteral("1"));
    }

    // 5 ft 3 in and 1/2 gives 152.4 + 7.62 + 1.27 = 161.29 cm, shown as 1.6129 m, 161.29 cm or
    // 1612.9 mm.
    const double cm = ComprobarDouble(Pies * CmPorPie + Pulgadas * CmPorPulgada +
                                      (double(Numerador) / double(Denominador)) * CmPorPulgada);
    if (RadioButton9->Checked())
        ValorMetrico = cm / 100;
    else if (RadioButton11->Checked())
        ValorMetrico = ComprobarDouble(cm * 10);
    else
        ValorMetrico = cm;
    // The metric field shows at most four decimals.
    Edit1->SetText(FloatToStr(R4(ValorMetrico)));
}

// ---- Unidad métrica a pies y pulgadas ----

void TFormPie::BitBtn2Click(TObject*) {
    if (Edit1->Text().isEmpty()) Edit1->SetText(QStringLiteral("0"));
    double leido = 0.0;
    // Unreadable metric text shows a warning, returns focus to the field and changes nothing.
    try {
        leido = StrToFloat(Edit1->Text());
    } catch (const Exception&) {
        MessageBoxW(Handle(), QStringLiteral("\"") + Edit1->Text() + QStringLiteral("\" no es un número válido."),
                    QStringLiteral("pie"), MB_OK | MB_ICONWARNING);
        Edit1->SetFocus();
        return;
    }
    // Metres and millimetres are brought to centimetres; centimetres are used as read.
    double cm = leido;
    if (RadioButton9->Checked())
        cm = ComprobarDouble(leido * 100);
    else if (RadioButton11->Checked())
        cm = leido / 10;
    ValorMetrico = cm;

    // Pies con decimales: sólo cambia el campo de pies.
    if (RadioButton1->Checked()) {
        // 100 cm gives 100 / 30.48 = 3.280839... feet, kept as 3.28084. The inch, fraction and
        // metric fields are left as they are.
        Pies = R5(cm / CmPorPie);
        Edit2->SetText(FloatToStr(Pies));
        return;
    }

    // f is the nudged length in feet; the floors below take whole feet and whole inches from it.
    const double f = cm / CmPorPie + EmpujePies;
    Pies = f;
    bool conFraccion = false;
    if (RadioButton2->Checked()) {
        // Pulgadas enteras: el resto por debajo de una pulgada se corta.
        const long long pies = DoubleAInt64(std::floor(f));
        const long long pulgadas = DoubleAInt64(std::floor((f - double(pies)) * 12));
        Edit2->SetText(FloatToStr(double(pies)));
        Pulgadas = double(pulgadas);
        Edit3->SetText(FloatToStr(Pulgadas));
    } else {
        conFraccion = true;
        // 64 covers RadioButton8 and any state where none of RadioButton3 to 7 is checked.
        unsigned d = 64;
        if (RadioButton3->Checked())
            d = 2;
        else if (RadioButton4->Checked())
            d = 4;
        else if (RadioButton5->Checked())
            d = 8;
        else if (RadioButton6->Checked())
            d = 16;
        else if (RadioButton7->Checked())
            d = 32;
        double pies = std::floor(f);
        double pulgadas = std::floor((f - pies) * 12);
        // Resto de pulgada desde los centímetros sin empujar, a la d-ésima más cercana.
        const double resto = cm / CmPorPulgada - 12 * pies - pulgadas;
        unsigned n = DoubleAUInt(std::floor(resto * d + 0.5));
        // Halving numerator and denominator together reduces the fraction, because every
        // denominator here is a power of two.
        while (n != 0 && n % 2 == 0) {
            n /= 2;
            d /= 2;
        }
        // A remainder that rounds up to d/d reduces to 1/1; for example, resto 0.999 at 64ths
        // gives n = 64. It becomes one more inch, and 12 inches become one more foot.
        if (n == 1 && d == 1) {  // la fracción llegó a una pulgada entera
            n = 0;
            pulgadas += 1;
            if (pulgadas == 12) {
                pulgadas = 0;
                pies += 1;
            }
        }
        // A zero numerator always shows as 0/1.
        if (n == 0) d = 1;
        Pies = pies;
        Pulgadas = pulgadas;
        Numerador = n;
        Denominador = d;
        Edit2->SetText(FloatToStr(pies));
        Edit3->SetText(FloatToStr(pulgadas));
        Edit4->SetText(Sprintf("%u", n));
        Edit5->SetText(Sprintf("%u", d));
    }

    // El campo métrico muestra el valor de lo que se ve, no el tecleado.
    double cm2 = StrToFloat(Edit2->Text()) * CmPorPie + StrToFloat(Edit3->Text()) * CmPorPulgada;
    if (conFraccion) cm2 += (double(Numerador) / double(Denominador)) * CmPorPulgada;
    cm2 = ComprobarDouble(cm2);
    if (RadioButton9->Checked())
        ValorMetrico = cm2 / 100;
    else if (RadioButton11->Checked())
        ValorMetrico = ComprobarDouble(cm2 * 10);
    else
        ValorMetrico = cm2;
    Edit1->SetText(FloatToStr(R4(ValorMetrico)));
}

// ---- Medida anterior y siguiente ----

void TFormPie::Paso(int sentido) {
    // Empty or zero fields are rewritten as plain 0 and 1 before the step.
    if (Edit2->Text().isEmpty()) Edit2->SetText(QStringLiteral("0"));
    Pies = StrToFloat(Edit2->Text());
    if (Pies == 0) Edit2->SetText(QStringLiteral("0"));

    const long long pulgadas = StrToInt64Def(Edit3->Text(), 0);
    Pulgadas = double(pulgadas);
    if (pulgadas == 0) Edit3->SetText(QStringLiteral("0"));

    Numerador = StrToUIntDef(Edit4->Text(), 0);
    if (Numerador == 0) Edit4->SetText(QStringLiteral("0"));

    Denominador = StrToUIntDef(Edit5->Text(), 1);
    if (Denominador == 1) Edit5->SetText(QStringLiteral("1"));
    // A zero denominator is reset to 1 and the step is abandoned.
    if (Denominador == 0) {
        Edit5->SetText(QStringLiteral("1"));
        return;
    }

    // Inches and the fraction are added before scaling to centimetres, and EmpujePaso lifts the
    // sum just above its grid point before the step.
    double cm = Pies * CmPorPie + (Pulgadas + double(Numerador) / double(Denominador)) * CmPorPulgada + EmpujePaso;
    // One precision unit in centimetres: 2.54 / 16 = 0.15875 cm at sixteenths, or 2.54 cm at whole
    // inches. The step buttons are disabled in decimal-feet mode, where PrecisionFraccion is 0.
    const double paso = CmPorPulgada / PrecisionFraccion;
    cm = sentido > 0 ? cm + paso : cm - paso;
    cm = ComprobarDouble(cm);
    // Stepping down never goes below zero.
    if (cm < 0) cm = 0;
    ValorMetrico = cm;

    // The unit is read from the radio buttons at each step.
    UnidadMetrica = RadioButton9->Checked() ? 1 : RadioButton11->Checked() ? 3 : 2;
    double valor = cm;
    if (UnidadMetrica == 1)
        valor = cm / 100;
    else if (UnidadMetrica == 3)
        valor = ComprobarDouble(cm * 10);
    // Written in the current metric unit so that BitBtn2Click reads it back and snaps feet, inches
    // and fraction to the grid.
    Edit1->SetText(FloatToStr(valor));

    BitBtn2Click(this);
    // Intro repite la conversión.
    BitBtn2->SetFocus();
}

void TFormPie::SpeedButton1Click(TObject*) { Paso(-1); }
void TFormPie::SpeedButton2Click(TObject*) { Paso(+1); }

// ---- Precisión ----

void TFormPie::HabilitarCampos(bool pulgadas, bool fraccion) {
    // Disabled fields are greyed and reset to 0 or 0/1, so the conversions read them as nothing.
    Edit3->SetEnabled(pulgadas);
    Edit3->SetColor(pulgadas ? clWindow : clBtnFace);
    if (!pulgadas) Edit3->SetText(QStringLiteral("0"));
    Edit4->SetEnabled(fraccion);
    Edit5->SetEnabled(fraccion);
    Edit4->SetColor(fraccion ? clWindow : clBtnFace);
    Edit5->SetColor(fraccion ? clWindow : clBtnFace);
    if (!fraccion) {
        Edit4->SetText(QStringLiteral("0"));
        Edit5->SetText(QStringLiteral("1"));
    }
    // Stepping needs the inch field, so both step buttons follow its state.
    SpeedButton1->SetEnabled(pulgadas);
    SpeedButton2->SetEnabled(pulgadas);
}

void TFormPie::RadioButton1Click(TObject*) {
    // Decimal feet: no inch or fraction fields and no stepping.
    PrecisionFraccion = 0;
    HabilitarCampos(false, false);
}

void TFormPie::RadioButton2Click(TObject*) {
    // Whole inches: a step is one inch.
    PrecisionFraccion = 1;
    HabilitarCampos(true, false);
}

void TFormPie::RadioButton3Click(TObject*) {
    PrecisionFraccion = 2;
    HabilitarCampos(true, true);
}

void TFormPie::RadioButton4Click(TObject*) {
    PrecisionFraccion = 4;
    HabilitarCampos(true, true);
}

void TFormPie::RadioButton5Click(TObject*) {
    PrecisionFraccion = 8;
    // One handler serves the 8 to 64 choices. It takes 16, 32 or 64 from whichever of RadioButton6
    // to 8 is checked, otherwise 8.
    if (RadioButton6->Checked())
        PrecisionFraccion = 16;
    else if (RadioButton7->Checked())
        PrecisionFraccion = 32;
    else if (RadioButton8->Checked())
        PrecisionFraccion = 64;
    HabilitarCampos(true, true);
}

// ---- Unidad métrica ----

void TFormPie::CambiarUnidad(int unidad) {
    if (Edit1->Text().isEmpty()) Edit1->SetText(QStringLiteral("0"));

    // El texto se convierte antes de tocar nada: si no convierte, el cambio se rechaza y la ventana
    // sigue entera en la unidad anterior.
    UnicodeString convertido;
    // A click on the current unit skips the conversion and only resets the captions.
    const bool convertir = UnidadMetrica != unidad;
    if (convertir) {
        try {
            const double v = StrToFloat(Edit1->Text());
            double cm = v;
            // cm is needed only for a centimetre target; metre and millimetre targets scale v
            // directly. For example, 1.5 m gives 150 cm or 1500 mm, and 25 mm gives 0.025 m.
            if (UnidadMetrica == 1)
                cm = v * 100;
            else if (UnidadMetrica == 3)
                cm = v / 10;
            double nuevo = cm;
            if (unidad == 1)
                nuevo = UnidadMetrica == 3 ? v / 1000 : v / 100;
            else if (unidad == 2)
                nuevo = cm;
            else
                nuevo = UnidadMetrica == 1 ? v * 1000 : v * 10;
            convertido = FloatToStr(ComprobarDouble(nuevo));
        } catch (...) {
            // On failure the previous unit's radio button is checked again before the exception is
            // rethrown, leaving UnidadMetrica, the captions and the text unchanged.
            TRadioButton* anterior = UnidadMetrica == 1   ? RadioButton9
                                     : UnidadMetrica == 3 ? RadioButton11
                                                          : RadioButton10;
            anterior->SetChecked(true);
            throw;
        }
    }

    static const char16_t* const etiquetas[] = {u"metros", u"centímetros", u"milímetros"};
    static const char16_t* const aUnidad[] = {u"' a m ", u"' a cm", u"' a mm"};
    static const char16_t* const aPies[] = {u" m a '", u"cm a '", u"mm a '"};
    static const char16_t* const ayudas[] = {u"Convertir a metro", u"Convertir a centímetro", u"Convertir a milímetro"};
    // unidad is 1 to 3, so i indexes the three-entry tables.
    const int i = unidad - 1;
    Label2->SetCaption(QString::fromUtf16(etiquetas[i]));
    BitBtn1->SetCaption(QString::fromUtf16(aUnidad[i]));
    BitBtn2->SetCaption(QString::fromUtf16(aPies[i]));
    BitBtn1->SetHint(QString::fromUtf16(ayudas[i]));
    // The text changes after the captions, and UnidadMetrica is updated last, so later steps read
    // the new unit.
    if (convertir) Edit1->SetText(convertido);
    UnidadMetrica = unidad;
}

void TFormPie::RadioButton9Click(TObject*) { CambiarUnidad(1); }
void TFormPie::RadioButton10Click(TObject*) { CambiarUnidad(2); }
void TFormPie::RadioButton11Click(TObject*) { CambiarUnidad(3); }
