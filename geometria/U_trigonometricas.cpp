/*
 * Keeps one angle in step across a degrees-minutes-seconds row (Edit1..Edit3), a radians edit
 * (Edit4) and ten function-value edits, over a trigonometric circle that can be zoomed, dragged
 * and animated. Edit1Change turns the sexagesimal parts into Angulo. Edit4Change inverts radians
 * or a function value through kInversas, and RadianesASexagesimal then writes the parts back. Both
 * can end in Dibujar, which redraws the circle and rewrites every function edit except EditActivo.
 * BloqueoRecalculo stops programmatic writes from starting a second recalculation.
 */
#include "U_trigonometricas.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/VentanaConversora.h"
#include <cmath>

REGISTRAR_VENTANA(TForm_Trigonometricas);

namespace {

constexpr double kPi = 3.141592653589793, kPiMedios = 1.5707963267948966;
// El double más cercano a 1.5707963267949, algo por encima de π/2.
constexpr double kArcoCotangenteCero = 1.5707963267949;

bool EnUnidad(double w) { return w >= -1 && w <= 1; }

// Ángulo de un valor de función: nullptr si el valor se admite (el ángulo puede quedar como estaba), o el aviso.
using Inversa = const char* (*)(double v, double& angulo);

const char* DeRadianes(double v, double& a) {
    a = v;
    return nullptr;
}
// Out-of-range values return the notice before Angulo is touched, so Angulo keeps its previous
// value.
const char* DeSeno(double v, double& a) {
    if (!EnUnidad(v)) return "Argumento para el arco seno fuera de rango";
    a = std::asin(v);
    return nullptr;
}
const char* DeCoseno(double v, double& a) {
    if (!EnUnidad(v)) return "Argumento para el arco coseno fuera de rango";
    a = std::acos(v);
    return nullptr;
}
const char* DeTangente(double v, double& a) {
    a = std::atan(v);
    return nullptr;
}
const char* DeCotangente(double v, double& a) {
    // v = 1 gives π/4, and a negative v gives an angle in (-π/2, 0). For v = 0 the constant is
    // used instead of dividing by zero.
    a = v == 0 ? kArcoCotangenteCero : std::atan(1 / v);
    return nullptr;
}
const char* DeSecante(double v, double& a) {
    // Rejecting values strictly between -1 and 1 keeps 1/v in [-1, 1]. For example, v = 2 gives
    // acos(0.5) = π/3.
    if (v > -1 && v < 1) return "Argumento para el arco secante fuera de rango.";
    a = std::acos(1 / v);
    return nullptr;
}
const char* DeCosecante(double v, double& a) {
    if (v > -1 && v < 1) return "Argumento para el arco cosecante fuera de rango.";
    a = std::asin(1 / v);
    return nullptr;
}
// Versine is 1 - cos, so valid values run from 0 to 2. For example, v = 1 gives acos(0) = π/2.
const char* DeSenoVerso(double v, double& a) {
    if (v < 0 || v > 2) return "Argumento para el arco seno verso fuera de rango.";
    a = std::acos(1 - v);
    return nullptr;
}
const char* DeCosenoVerso(double v, double& a) {
    if (v < 0 || v > 2) return "Argumento para el arco coseno verso fuera de rango.";
    a = std::asin(1 - v);
    return nullptr;
}
// External secant is sec - 1, so w = 1/(v + 1) is the cosine: v = 1 gives w = 0.5 and an angle of
// π/3. Any v with -2 < v < 0 puts w outside [-1, 1], and v = -1 is caught before the division by
// zero.
const char* DeSecanteExterna(double v, double& a) {
    if (v == -1) return "La secante externa de un ángulo no puede ser -1.";
    const double w = 1 / (v + 1);
    if (!EnUnidad(w)) return "Argumento para el arco secante externa fuera de rango.";
    a = std::acos(w);
    return nullptr;
}
const char* DeCosecanteExterna(double v, double& a) {
    if (v == -1) return nullptr;
    const double w = 1 / (v + 1);
    if (!EnUnidad(w)) return "Argumento para el arco cosecante externo fuera de rango.";
    a = std::asin(w);
    return nullptr;
}

// Edit4..Edit14, en el orden en que se busca el enfocado.
const Inversa kInversas[11] = {DeRadianes,  DeSeno,      DeCoseno,      DeTangente,       DeCotangente,      DeSecante,
                               DeCosecante, DeSenoVerso, DeCosenoVerso, DeSecanteExterna, DeCosecanteExterna};

// Texto de grados que no es un número entero (lleva el separador o un exponente).
bool GradosConFraccion(const UnicodeString& t) {
    // Only digits and '-' count as a whole number: "12" or "-3" give false, "12.5" gives true, and
    // an empty text gives false.
    for (QChar ch : t)
        if (!ch.isDigit() && ch != QLatin1Char('-')) return true;
    return false;
}

}  // namespace

// Built once on the first call and then shared. It lists the field and handler names that
// CargarDefinicion can bind for this window, and two of those handlers are TFormCaminoPropio
// members.
const ListaPublicada& TForm_Trigonometricas::Publicados() {
    using Clase = TForm_Trigonometricas;
    static const ListaPublicada t = [] {
        Publicar<Clase> p("TForm_Trigonometricas");
        p.CAMPO(Edit1)
            .CAMPO(Edit2)
            .CAMPO(Edit3)
            .CAMPO(Edit4)
            .CAMPO(BitBtn1)
            .CAMPO(TrackBar1)
            .CAMPO(CheckBox1)
            .CAMPO(CheckBox2)
            .CAMPO(CheckBox3)
            .CAMPO(CheckBox4)
            .CAMPO(CheckBox5)
            .CAMPO(CheckBox6)
            .CAMPO(CheckBox7)
            .CAMPO(CheckBox8)
            .CAMPO(CheckBox9)
            .CAMPO(CheckBox10)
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
            .CAMPO(Panel4)
            .CAMPO(Panel5)
            .CAMPO(Panel6)
            .CAMPO(Panel12)
            .CAMPO(Image1)
            .CAMPO(SavePictureDialog1)
            .MANEJADOR(FormShow)
            .Manejador("Edit1KeyPress", &TFormCaminoPropio::MarcarYFiltrar)
            .Manejador("Edit1KeyDown", &TFormCaminoPropio::MarcarConSupr)
            .MANEJADOR(Edit1Change)
            .MANEJADOR(Edit4Change)
            .MANEJADOR(CheckBox1Click)
            .MANEJADOR(TrackBar1Change)
            .MANEJADOR(FormMouseWheel)
            .MANEJADOR(Image1MouseDown)
            .MANEJADOR(Image1MouseMove)
            .MANEJADOR(BitBtn1MouseDown)
            .MANEJADOR(BitBtn1MouseUp)
            .MANEJADOR(Button1Click);
        return p.Lista();
    }();
    return t;
}

// CargarDefinicion runs first because the later steps use the controls it fills in, such as Image1
// for the starting centre.
TForm_Trigonometricas::TForm_Trigonometricas(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("U_trigonometricas.dfm"), Publicados());
    Lapiz = std::make_unique<TPen>();
    CentroX = Image1->Width() / 2;
    CentroY = Image1->Height() / 2;
    RadioBase = 140;
    Radio = 140;
    BloqueoRecalculo = false;
    Grados = Minutos = Segundos = 0.0;
    EditActivo = Edit1;
    Panel4->SetColor(RGB(0, 205, 0));
    Panel5->SetColor(RGB(0, 0, 255));
    Panel6->SetColor(RGB(0, 150, 0));
    Panel12->SetColor(RGB(255, 130, 171));
    Animando = false;
    // Cerrar la ventana termina la animación: el bucle acaba antes de que la ventana se destruya.
    OnClose = [this](TObject*, TCloseAction&) { Animando = false; };
}

TForm_Trigonometricas::~TForm_Trigonometricas() = default;

// Indexed by FuncionTrig, whose order differs from the edit numbering: functions 6 and 7 map to
// Edit13 and Edit14, and 8 and 9 map to Edit11 and Edit12. CasillaDeFuncion maps them the same way
// to CheckBox9, CheckBox10, CheckBox7 and CheckBox8. kInversas, by contrast, follows the edit
// numbers.
TEdit* TForm_Trigonometricas::EditDeFuncion(FuncionTrig f) const {
    TEdit* const edits[CuentaFuncionesTrig] = {Edit5,  Edit6,  Edit7,  Edit8,  Edit9,
                                               Edit10, Edit13, Edit14, Edit11, Edit12};
    return edits[f];
}

TCheckBox* TForm_Trigonometricas::CasillaDeFuncion(FuncionTrig f) const {
    TCheckBox* const casillas[CuentaFuncionesTrig] = {CheckBox1, CheckBox2, CheckBox3,  CheckBox4, CheckBox5,
                                                      CheckBox6, CheckBox9, CheckBox10, CheckBox7, CheckBox8};
    return casillas[f];
}

void TForm_Trigonometricas::FormShow(TObject*) { Dibujar(); }

void TForm_Trigonometricas::Dibujar() {
    // Zoom is reapplied from the fixed RadioBase on every redraw, so only Radio follows TrackBar1.
    Radio = RadioDeZoom(RadioBase, TrackBar1->Position());
    // Se calcula una vez: los edits que se escriben pueden volver a dibujar por dentro.
    const CirculoCalculado k = CalcularCirculo(Angulo, CentroX, CentroY, Radio);
    Angulo = k.Angulo;
    DibujarFondoCirculo(Image1, *Lapiz, CentroX, CentroY, Radio, k);
    // Cada segmento y luego su edit (salvo el activo), función por función.
    for (int n = 0; n < CuentaFuncionesTrig; ++n) {
        const FuncionTrig f = FuncionTrig(n);
        UnicodeString texto = QStringLiteral("- - -");
        if (CasillaDeFuncion(f)->Checked() && k.Condicion[f]) {
            DibujarSegmento(Image1, *Lapiz, k, f);
            texto = TextoRedondeadoSimetrico(k.Valor[f], 8);
        }
        TEdit* edit = EditDeFuncion(f);
        if (edit != EditActivo) edit->SetText(texto);
    }
}

bool TForm_Trigonometricas::AnguloNegativo() const {
    // Uses signbit rather than < 0 so that -0.0 counts as negative. The text check covers "-0"
    // typed before it is parsed.
    return std::signbit(Grados) || Edit1->Text().startsWith(QLatin1Char('-'));
}

void TForm_Trigonometricas::Edit1Change(TObject* Sender) {
    // Raised before anything else and never lowered here, so writes that lead back into this
    // handler return at once.
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (EstadoTextoDe(Sender) == TextoIncompleto) return;
    try {
        TEdit* const edits[3] = {Edit1, Edit2, Edit3};
        double* const partes[3] = {&Grados, &Minutos, &Segundos};
        // Only the focused one of Edit1..Edit3 is parsed. With none focused, Angulo is kept and
        // only Edit4 and the drawing are refreshed.
        int i = 0;
        while (i < 3 && !edits[i]->Focused()) ++i;
        if (i < 3) {
            const UnicodeString texto = edits[i]->Text();
            bool error = false;
            *partes[i] = texto.isEmpty() ? 0.0 : TextoADouble(texto, error);
            if (error) {
                edits[i]->SetText(UnicodeString());
                return;
            }
            double grados = 0.0;
            // Otherwise the stored parts are combined: "12" with 30 minutes gives 12.5°, about
            // 0.2182 rad, and "-0" with 30 minutes gives -0.5° through AnguloNegativo.
            if (i == 0 && GradosConFraccion(texto)) {
                // Grados con decimales: el ángulo es ese valor, sin los minutos y segundos guardados.
                grados = Grados;
            } else {
                grados = ComprobarDouble(std::fabs(Grados) + Minutos / 60 + Segundos / 3600);
                if (AnguloNegativo()) grados = -grados;
            }
            Angulo = ComprobarDouble(grados * kPi / 180);
        }
    } catch (const Exception&) {
        MostrarNumeroNoValido(EditActivo);
    }
    if (EditActivo != Edit4) Edit4->SetText(FloatToStr(Angulo));
    Dibujar();
}

void TForm_Trigonometricas::AvisoRango(const UnicodeString& texto) {
    MessageBoxW(Handle(), texto, QStringLiteral("Error"), MB_OK | MB_ICONINFORMATION);
    if (EditActivo) EditActivo->SelectAll();
}

void TForm_Trigonometricas::Edit4Change(TObject* Sender) {
    // An empty active edit sets Angulo to 0 and returns without rewriting anything or redrawing.
    if (EstadoTextoDe(Sender) == TextoIncompleto) return;
    if (EditActivo && EditActivo->Text().isEmpty()) {
        Angulo = 0.0;
        return;
    }
    // Index i matches kInversas: Edit4 is radians, and Edit5..Edit14 are sine, cosine, tangent,
    // cotangent, secant, cosecant, versine, coversine, external secant and external cosecant.
    TEdit* const edits[11] = {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    for (int i = 0; i < 11; ++i) {
        // Only the focused edit is read. With none focused, the current Angulo is written back to
        // Edit1..Edit3.
        if (!edits[i]->Focused()) continue;
        double v = 0.0;
        try {
            v = StrToFloat(edits[i]->Text());
        } catch (const EConvertError&) {
            MostrarNumeroNoValido(EditActivo);
            return;
        }
        if (const char* aviso = kInversas[i](v, Angulo)) {
            AvisoRango(QString::fromUtf8(aviso));
            return;
        }
        break;
    }
    RadianesASexagesimal(Angulo);
    // Dibujar runs only while BloqueoRecalculo is down. Raising the lock afterwards makes later
    // Edit1Change calls return at once.
    if (!BloqueoRecalculo) Dibujar();
    BloqueoRecalculo = true;
}

// angulo*90/kPiMedios gives degrees. The parts come from the absolute value and only Grados gets
// the sign back, so -30.5° gives -30, 30 and 0.
void TForm_Trigonometricas::RadianesASexagesimal(double angulo) {
    const double d = ComprobarDouble(angulo * 90 / kPiMedios);
    const double x = std::fabs(d);
    Grados = std::floor(x);
    const double m = (x - Grados) * 60;
    Minutos = std::floor(m);
    // Rounding seconds to hundredths can reach 60: 1.9999999° gives 59 minutes and 59.99964
    // seconds, which rounds to 60. The carry below turns that into 2° 00' 00".
    Segundos = std::round((m - Minutos) * 60 * 100) / 100;
    if (d < 0) Grados = -Grados;
    if (Segundos >= 60) {
        Segundos = 0;
        Minutos = Minutos + 1;
        if (Minutos >= 60) {
            Minutos = 0;
            Grados = d < 0 ? Grados - 1 : Grados + 1;
        }
    }
    if (EditActivo != Edit1) Edit1->SetText(FloatToStr(Grados));
    // Between 0 and -1 degrees Grados is zero, so "-0" is written to keep the sign that
    // AnguloNegativo reads. This happens even when Edit1 is active.
    if (d < 0 && Grados == 0) Edit1->SetText(QStringLiteral("-0"));
    if (EditActivo != Edit2) Edit2->SetText(FormatFloat(QStringLiteral("00"), Minutos));
    if (EditActivo != Edit3) Edit3->SetText(FormatFloat(QStringLiteral("00.###"), Segundos));
}

void TForm_Trigonometricas::CheckBox1Click(TObject*) { Dibujar(); }

void TForm_Trigonometricas::TrackBar1Change(TObject*) { Dibujar(); }

void TForm_Trigonometricas::FormMouseWheel(TObject*, TShiftState, int, TPoint, bool&) { TrackBar1->SetFocus(); }

// The press offset from the centre is kept while dragging. Pressing at (150, 120) with the centre
// at (140, 140) stores (10, -20), and moving to (200, 200) then puts the centre at (190, 220).
void TForm_Trigonometricas::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    ArrastreX = X - CentroX;
    ArrastreY = Y - CentroY;
}

void TForm_Trigonometricas::Image1MouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (!Shift.Contains(ssLeft)) return;
    CentroX = X - ArrastreX;
    CentroY = Y - ArrastreY;
    Dibujar();
}

// Loops inside the mouse-down handler. With EditActivo set to Edit4, Dibujar rewrites every
// function edit and Edit1Change leaves Edit4 for this loop to write.
void TForm_Trigonometricas::BitBtn1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    Animando = true;
    EditActivo = Edit4;
    do {
        // Cada paso avanza un grado exacto desde el ángulo con signo de los campos.
        double grados = ComprobarDouble(std::fabs(Grados) + Minutos / 60 + Segundos / 3600);
        if (AnguloNegativo()) grados = -grados;
        Grados = Grados + 1;
        Angulo = ComprobarDouble((grados + 1) * kPi / 180);
        Edit1->SetText(FloatToStr(Grados));
        Edit4->SetText(FloatToStr(Angulo));
        Dibujar();
        // Sleep and ProcessMessages pace the steps and let BitBtn1MouseUp or closing the window
        // clear Animando. The loop body always runs at least once.
        Sleep(20);
        Application->ProcessMessages();
    } while (Animando);
}

void TForm_Trigonometricas::BitBtn1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    Animando = false;
    BitBtn1->Repaint();
    Sleep(1);
    Application->ProcessMessages();
}

void TForm_Trigonometricas::Button1Click(TObject*) {
    SavePictureDialog1->DefaultExt = GraphicExtension<TBitmap>();
    SavePictureDialog1->Filter = GraphicFilter<TBitmap>();
    // The picture is saved only when the dialog is accepted; the bitmap extension and filter are
    // set on every call.
    if (SavePictureDialog1->Execute()) Image1->Picture()->SaveToFile(SavePictureDialog1->FileName);
}
