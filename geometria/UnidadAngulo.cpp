/*
 * Converts one plane angle among edits arranged as a tree. Radians in Edit1 feed degrees in Edit2
 * and gradians, revolutions and right angles in Edit5..Edit7. Degrees feed total minutes and
 * seconds in Edit3 and Edit4 and the degree-minute-second row in Edit8..Edit10. Edit3..Edit7
 * convert back only to their centre, through Hoja and CambioHoja, while the row's handlers carry
 * excess minutes and seconds before rebuilding the degrees. The centre handlers raise
 * BloqueoRecalculoRadian and BloqueoRecalculoGrado; key presses, Supr and ReaccionDesborde lower
 * them. Among the handlers, only Edit1Change redraws.
 */
#include "UnidadAngulo.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/AyudasCamino.h"
#include "geometria/GradosMinutosSegundos.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>

REGISTRAR_VENTANA(TFormAngulo);

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDosPi = 6.283185307179586;
constexpr TColor kColorEjes = 12632256, kColorRadio = 3289780;

// Compartida por todos los manejadores y por todas las aperturas de la ventana.
bool ErrorConversion = false;

// Pone la marca mientras vive.
struct MarcaAcarreo {
    // The destructor lowers the flag however the scope is left, including by an exception. Copying
    // is deleted so that only one guard owns the flag.
    bool& marca;
    explicit MarcaAcarreo(bool& m) : marca(m) { marca = true; }
    ~MarcaAcarreo() { marca = false; }
    MarcaAcarreo(const MarcaAcarreo&) = delete;
    MarcaAcarreo& operator=(const MarcaAcarreo&) = delete;
};

// Redondeo de los edits que escriben los centros: seis decimales.
UnicodeString Seis(double x) { return TextoRedondeado(x, 6); }

}  // namespace

TPoint ExtremoRadio(double a, int h, const UnicodeString& grados, const UnicodeString& minutos,
                    const UnicodeString& segundos) {
    // fmod keeps the sign: 7 becomes about 0.717 and -7 about -0.717. Zero, including an exact
    // multiple of 2π, points right along the axis.
    if (a >= kDosPi || a <= -kDosPi) a = std::fmod(a, kDosPi);
    const bool cero = minutos == QStringLiteral("00") && segundos == QStringLiteral("00");
    if (a == 0) return TPoint{2 * h, h};
    // These checks use the displayed text rather than a. At π radians sin(a) is a tiny positive
    // double, and h - sin(a)*h would truncate to h - 1.
    if (cero && grados == QStringLiteral("90")) return TPoint{h, 0};
    if (cero && grados == QStringLiteral("180")) return TPoint{0, h};
    if (cero && grados == QStringLiteral("270")) return TPoint{h, 2 * h};
    // Screen y grows downward, hence h - sin. int() truncates, so h = 100 and a = π/4 give (170,
    // 29).
    return TPoint{int(h + std::cos(a) * h), int(h - std::sin(a) * h)};
}

const ListaPublicada& TFormAngulo::Publicados() {
    using Clase = TFormAngulo;
    static const ListaPublicada t = [] {
        Publicar<Clase> p("TFormAngulo");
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
            .CAMPO(Image1)
            .CAMPO(BitBtn1)
            .MANEJADOR(Edit1Change)
            .MANEJADOR(Edit1KeyPress)
            .MANEJADOR(Edit8KeyPress)
            .Manejador("Edit1Enter", &Clase::EditEnter<1>)
            .Manejador("Edit2Enter", &Clase::EditEnter<2>)
            .Manejador("Edit3Enter", &Clase::EditEnter<3>)
            .Manejador("Edit4Enter", &Clase::EditEnter<4>)
            .Manejador("Edit5Enter", &Clase::EditEnter<5>)
            .Manejador("Edit6Enter", &Clase::EditEnter<6>)
            .Manejador("Edit7Enter", &Clase::EditEnter<7>)
            .Manejador("Edit8Enter", &Clase::EditEnter<8>)
            .Manejador("Edit9Enter", &Clase::EditEnter<9>)
            .Manejador("Edit10Enter", &Clase::EditEnter<10>)
            .MANEJADOR(Edit2Change)
            .Manejador("Edit3Change", &Clase::CambioHoja<3>)
            .Manejador("Edit4Change", &Clase::CambioHoja<4>)
            .Manejador("Edit5Change", &Clase::CambioHoja<5>)
            .Manejador("Edit6Change", &Clase::CambioHoja<6>)
            .Manejador("Edit7Change", &Clase::CambioHoja<7>)
            .MANEJADOR(Edit8Change)
            .MANEJADOR(Edit9Change)
            .MANEJADOR(Edit10Change)
            .MANEJADOR(Edit1KeyDown);
        return p.Lista();
    }();
    return t;
}

TFormAngulo::TFormAngulo(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadAngulo.dfm"), Publicados());
    Lapiz = std::make_unique<TPen>();
    BloqueoRecalculoRadian = false;
    BloqueoRecalculoGrado = false;
    EditActivo = Edit1;
    DibujarAngulo(0.0);
    SeparadorDecimal = LeerSeparadorDecimal();
}

TFormAngulo::~TFormAngulo() = default;

TEdit* TFormAngulo::EditNumero(int n) const {
    TEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
    return edits[n - 1];
}

TFormAngulo::Hoja TFormAngulo::HojaNumero(int n) {
    // Cases 3 and 4 go to degrees, so 90 minutes give 1.5°. Cases 5, 6 and the default go to
    // radians: 100 gradians, 0.25 revolutions and 1 right angle each give π/2. Any n other than 3
    // to 6 falls through to right angles.
    switch (n) {
    case 3: return {&Minutos, Edit2, &Grados, &BloqueoRecalculoGrado, [](double m) { return m / 60; }};
    case 4: return {&Segundos, Edit2, &Grados, &BloqueoRecalculoGrado, [](double s) { return s / 3600; }};
    case 5:
        return {&GradosCentesimales, Edit1, &Radianes, &BloqueoRecalculoRadian, [](double g) { return g / 200 * kPi; }};
    case 6: return {&Revoluciones, Edit1, &Radianes, &BloqueoRecalculoRadian, [](double r) { return (r + r) * kPi; }};
    default: return {&Rectos, Edit1, &Radianes, &BloqueoRecalculoRadian, [](double r) { return r * kPi * 0.5; }};
    }
}

bool TFormAngulo::TextoCompleto(const TEdit* e) const {
    // The :: prefix names the global value, which the name of this member function hides.
    return EstadoDeTexto(e->Text(), SeparadorDecimal) == ::TextoCompleto;
}

bool TFormAngulo::NegativoDMS() const { return Edit8->Text().startsWith(QLatin1Char('-')); }

template <int N>
void TFormAngulo::EditEnter(TObject*) {
    EditActivo = EditNumero(N);
}

void TFormAngulo::Pulsacion(TObject* Sender, WideChar& Key) {
    // Lowering both locks lets the change caused by this key press recalculate once. Writes made
    // during that recalculation find the locks raised again.
    BloqueoRecalculoRadian = false;
    BloqueoRecalculoGrado = false;
    FiltrarTeclaConversor(Sender, Key);
}

void TFormAngulo::Edit1KeyPress(TObject* Sender, WideChar& Key) { Pulsacion(Sender, Key); }

void TFormAngulo::Edit8KeyPress(TObject* Sender, WideChar& Key) { Pulsacion(Sender, Key); }

void TFormAngulo::Edit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key != VK_DELETE) return;
    BloqueoRecalculoRadian = false;
    BloqueoRecalculoGrado = false;
}

void TFormAngulo::Edit1Change(TObject*) {
    if (BloqueoRecalculoRadian) return;
    // The lock stays raised on every return, including the early ones, until a key press, Supr or
    // ReaccionDesborde lowers it.
    BloqueoRecalculoRadian = true;
    try {
        if (!TextoCompleto(Edit1)) return;
        // Edit1 is parsed only while focused. Otherwise the stored Radianes, set by whichever
        // handler wrote Edit1, is used, and only the other units are refreshed.
        if (Edit1->Focused()) Radianes = TextoADouble(Edit1->Text(), ErrorConversion);
        // ErrorConversion is shared by every handler and every window. While it is true,
        // everything below is skipped.
        if (ErrorConversion) return;
        if (EditActivo != Edit2) {
            Grados = ComprobarDouble(Radianes * 180 / kPi);
            // With BloqueoRecalculoRadian raised, Edit2Change does not convert this value back
            // into radians.
            Edit2->SetText(FloatToStr(Grados));
            if (ErrorConversion) return;
        }
        // Los grados enteros han de caber en un entero de 64 bits.
        DoubleAInt64(std::floor(Grados));
        DibujarAngulo(Radianes);
        if (EditActivo != Edit5) {
            GradosCentesimales = ComprobarDouble(Radianes * 200 / kPi);
            // Gradians are radians * 200/π, so π/2 gives 100. Revolutions and right angles use
            // 0.5/π and 2/π.
            Edit5->SetText(Seis(GradosCentesimales));
        }
        if (EditActivo != Edit6) {
            Revoluciones = ComprobarDouble(Radianes * 0.5 / kPi);
            Edit6->SetText(Seis(Revoluciones));
        }
        if (EditActivo != Edit7) {
            Rectos = ComprobarDouble(Radianes / kPi * 2);
            Edit7->SetText(Seis(Rectos));
        }
    } catch (const Exception&) {
        ReaccionDesborde();
    }
}

void TFormAngulo::ReaccionDesborde() {
    MessageBoxW(Handle(), QStringLiteral("Este número excede la capacidad de cálculo,\nlo lamento..."),
                QStringLiteral("Tolvan"), MB_OK | MB_ICONINFORMATION);
    BloqueoRecalculoGrado = false;
    BloqueoRecalculoRadian = false;
    EditActivo = Edit2;
    // Edit2 gets focus before its "0" is written, so Edit2Change's Focused() check parses that 0
    // as input and rebuilds the units from it. Focus then ends on Edit1.
    Edit2->SetFocus();
    Edit2->SetText(QStringLiteral("0"));
    Edit1->SetFocus();
}

void TFormAngulo::DibujarAngulo(double a) {
    if (a >= kDosPi || a <= -kDosPi) a = std::fmod(a, kDosPi);
    TCanvas* lienzo = Image1->Canvas();
    lienzo->FillRect(lienzo->ClipRect());
    Image1->Invalidate();
    const int h = Image1->Width() / 2;
    Lapiz->SetColor(kColorEjes);
    Lapiz->SetWidth(1);
    Lapiz->SetStyle(psSolid);
    // Assign copies the pen as it is at that moment, so each change to Lapiz is followed by
    // another Assign before drawing.
    lienzo->Pen()->Assign(*Lapiz);
    lienzo->Ellipse(0, 0, 2 * h, 2 * h);
    Lapiz->SetStyle(psDashDotDot);
    lienzo->Pen()->Assign(*Lapiz);
    lienzo->MoveTo(h, 0);
    lienzo->LineTo(h, Image1->Height());
    lienzo->MoveTo(0, h);
    lienzo->LineTo(Image1->Width(), h);
    Lapiz->SetColor(kColorRadio);
    Lapiz->SetStyle(psSolid);
    lienzo->Pen()->Assign(*Lapiz);
    lienzo->MoveTo(h, h);
    const TPoint fin = ExtremoRadio(a, h, Edit8->Text(), Edit9->Text(), Edit10->Text());
    lienzo->LineTo(fin.X, fin.Y);
}

void TFormAngulo::Edit2Change(TObject*) {
    if (BloqueoRecalculoGrado) return;
    BloqueoRecalculoGrado = true;
    if (!TextoCompleto(Edit2)) return;
    // Filling an empty seconds edit with "00" gives a value to ExtremoRadio's comparison and to
    // the StrToFloat reads in Edit8Change and Edit9Change.
    if (Edit10->Text().isEmpty()) Edit10->SetText(QStringLiteral("00"));
    if (Edit2->Focused()) Grados = TextoADouble(Edit2->Text(), ErrorConversion);
    if (ErrorConversion) return;
    // Radians are written only when the change did not start in Edit1Change; the raised lock shows
    // that it did.
    if (EditActivo != Edit1 && !BloqueoRecalculoRadian) {
        Radianes = ComprobarDouble(Grados * kPi / 180);
        Edit1->SetText(FloatToStr(Radianes));
    }
    if (EditActivo != Edit3) {
        Minutos = ComprobarDouble(Grados * 60);
        Edit3->SetText(Seis(Minutos));
    }
    if (EditActivo != Edit4) {
        Segundos = ComprobarDouble(Grados * 3600);
        Edit4->SetText(Seis(Segundos));
    }
    // Cada paso que corre reparte de nuevo y guarda las tres partes.
    const auto repartir = [this] {
        const GradosMinutosSegundos g = DividirEnGMS(Grados, MilesSegundos::AlFinal);
        GradosDMS = g.Grados;
        MinutosDMS = g.Minutos;
        SegundosDMS = g.Segundos;
        return TextosDeGMS(g, "00.###");
    };
    // The order is seconds, minutes, then degrees. With BloqueoRecalculoGrado raised, Edit8Change
    // and Edit9Change, if reached from these writes, stop before rewriting Edit2.
    if (EditActivo != Edit10) Edit10->SetText(repartir().Segundos);
    if (EditActivo != Edit9) Edit9->SetText(repartir().Minutos);
    if (EditActivo != Edit8) Edit8->SetText(repartir().Grados);
}

template <int N>
void TFormAngulo::CambioHoja(TObject*) {
    TEdit* const edit = EditNumero(N);
    const Hoja h = HojaNumero(N);
    if (!TextoCompleto(edit)) return;
    if (edit->Focused()) *h.Valor = TextoADouble(edit->Text(), ErrorConversion);
    if (ErrorConversion) return;
    // No conversion happens while the centre is being typed in or its lock is raised. Otherwise
    // both the centre's stored value and its text are updated.
    if (EditActivo == h.Centro || *h.Bloqueo) return;
    *h.ValorCentro = ComprobarDouble(h.AlCentro(*h.Valor));
    h.Centro->SetText(FloatToStr(*h.ValorCentro));
}

void TFormAngulo::Edit8Change(TObject*) {
    // Set by Edit10Change during its carry, so its rewrites of Edit8 are not read back here.
    if (AcarreandoSegundos) return;
    if (!TextoCompleto(Edit8)) return;
    if (Edit8->Focused()) GradosDMS = TextoADouble(Edit8->Text(), ErrorConversion);
    if (ErrorConversion) {
        // This is the only handler that clears the shared flag after a failed parse, so the other
        // handlers stop being blocked by it.
        ErrorConversion = false;
        return;
    }
    if (Edit10->Text().isEmpty()) Edit10->SetText(QStringLiteral("00"));
    if (EditActivo == Edit2 || BloqueoRecalculoGrado) return;
    // Minutes are 0 when Edit9 is not an integer. "-0", "30" and "00" give -0.5°.
    const double m = StrToIntDef(Edit9->Text(), 0);
    const double s = StrToFloat(Edit10->Text());
    const double g = ComprobarDouble(std::fabs(GradosDMS) + m / 60 + s / 3600);
    Grados = NegativoDMS() ? -g : g;
    Edit2->SetText(FloatToStr(Grados));
}

void TFormAngulo::Edit9Change(TObject*) {
    if (AcarreandoSegundos) return;
    if (!TextoCompleto(Edit9)) return;
    if (Edit9->Focused()) {
        MinutosDMS = TextoADouble(Edit9->Text(), ErrorConversion);
        if (ErrorConversion) return;
        // Whole degrees are moved out of the minutes: "-3" degrees with 120 minutes gives k = 2,
        // Edit8 becomes "-5" and the minutes 00. The sign is taken from Edit8 before it is
        // rewritten.
        if (MinutosDMS >= 60) {
            const int k = DoubleAInt(MinutosDMS / 60);
            // Los grados enteros movidos k más lejos del cero, en 64 bits: fuera de 32 bits no se escribe nada.
            const std::int64_t d = std::llabs(std::int64_t(StrToIntDef(Edit8->Text(), 0))) + k;
            DoubleAInt(double(d));
            const bool negativo = NegativoDMS();
            MinutosDMS = MinutosDMS - 60.0 * k;
            BloqueoRecalculoGrado = false;
            Edit8->SetText((negativo ? QStringLiteral("-") : QString()) + Sprintf("%i", int(d)));
            // Lowering the lock again after the Edit8 write leaves it down for the recalculation
            // at the end of this handler.
            BloqueoRecalculoGrado = false;
            Edit9->SetText(FormatFloat(QStringLiteral("00"), MinutosDMS));
            // With focus on BitBtn1, the Focused() checks no longer parse Edit8 or Edit9 as typed
            // input.
            BitBtn1->SetFocus();
        }
    }
    if (Edit10->Text().isEmpty()) Edit10->SetText(QStringLiteral("00"));
    if (EditActivo == Edit2 || BloqueoRecalculoGrado) return;
    const double d = std::fabs(double(StrToIntDef(Edit8->Text(), 0)));
    const double s = StrToFloat(Edit10->Text());
    const double g = ComprobarDouble(d + MinutosDMS / 60 + s / 3600);
    Grados = NegativoDMS() ? -g : g;
    Edit2->SetText(FloatToStr(Grados));
}

void TFormAngulo::Edit10Change(TObject*) {
    if (AcarreandoSegundos) return;
    if (!TextoCompleto(Edit10)) return;
    if (Edit10->Focused()) {
        // Degrees and minutes are re-read from their texts, with 0 when a text is not an integer,
        // before the seconds are parsed.
        GradosDMS = StrToIntDef(Edit8->Text(), 0);
        MinutosDMS = StrToIntDef(Edit9->Text(), 0);
        SegundosDMS = TextoADouble(Edit10->Text(), ErrorConversion);
        if (ErrorConversion) return;
        if (SegundosDMS >= 60) {
            // 75 seconds give k = 1, leaving 15 seconds and one more minute. If the minutes then
            // reach 60, they drop by 60 once and GradosDMS moves one away from zero.
            const int k = DoubleAInt(std::floor(SegundosDMS / 60));
            SegundosDMS = SegundosDMS - 60.0 * k;
            MinutosDMS = MinutosDMS + k;
            {
                // Mientras dura el acarreo, los manejadores de los tres edits no tocan nada.
                const MarcaAcarreo marca(AcarreandoSegundos);
                Edit10->SetText(FormatFloat(QStringLiteral("00.###"), SegundosDMS));
                if (MinutosDMS >= 60) {
                    MinutosDMS = MinutosDMS - 60;
                    GradosDMS = NegativoDMS() ? GradosDMS - 1 : GradosDMS + 1;
                    BloqueoRecalculoGrado = false;
                    Edit9->SetText(FormatFloat(QStringLiteral("00"), MinutosDMS));
                    BloqueoRecalculoGrado = false;
                    Edit8->SetText(FloatToStr(GradosDMS));
                    BloqueoRecalculoGrado = false;
                }
            }
            BitBtn1->SetFocus();
            // Focus leaves Edit10 so it is not parsed as typed input. EditActivo stays Edit10, so
            // Edit2Change still skips writing it.
            EditActivo = Edit10;
        }
    }
    if (EditActivo != Edit2 && !BloqueoRecalculoGrado) {
        // All three parts are current here, so the degrees are rebuilt from them and signed by
        // Edit8's text.
        const double g = ComprobarDouble(std::fabs(GradosDMS) + MinutosDMS / 60 + SegundosDMS / 3600);
        Grados = NegativoDMS() ? -g : g;
        Edit2->SetText(FloatToStr(Grados));
    }
    // The hint repeats the full seconds text and is shown only when there is text.
    Edit10->SetHint(Edit10->Text());
    Edit10->SetShowHint(!Edit10->Text().isEmpty());
}
