#include "U_bmi.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/AyudasCamino.h"
#include <cmath>

REGISTRAR_VENTANA(TForm_BMI);

namespace {

const char* const kPaginaObesidad = "https://www.who.int/es/news-room/fact-sheets/detail/obesity-and-overweight";

// Escala del centímetro y del redondeo a dos decimales.
constexpr double kCien = 100.0;

// Cada clase empieza en su cota (incluida); la primera no tiene cota.
struct ClaseIMC {
    float Desde;
    const char16_t* Texto;
};
const ClaseIMC kClases[] = {
    {16.0f, u"Infrapeso - delgadez moderada"},
    {17.0f, u"Infrapeso - delgadez leve"},
    {18.5f, u"Peso normal"},
    {25.0f, u"Sobrepeso - pre-obesidad"},
    {30.0f, u"Sobrepeso - Obesidad grado I"},
    {35.0f, u"Sobrepeso - Obesidad grado II"},
    {40.0f, u"Sobrepeso - Obesidad grado III"},
};
const char16_t* const kDelgadezSevera = u"Infrapeso - delgadez severa";

}  // namespace

const ListaPublicada& TForm_BMI::Publicados() {
    using Clase = TForm_BMI;
    static const ListaPublicada t = [] {
        Publicar<Clase> p("TForm_BMI");
        p.CAMPO(Label1)
            .CAMPO(Label10)
            .CAMPO(Edit1)
            .CAMPO(Edit2)
            .CAMPO(Edit3)
            .MANEJADOR(Label2Click)
            .MANEJADOR(Edit1KeyPress)
            .MANEJADOR(Button1Click);
        return p.Lista();
    }();
    return t;
}

TForm_BMI::TForm_BMI(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("U_bmi.dfm"), Publicados());
    Label1->SetCaption(QStringLiteral(
        "Índice de Masa Corporal - IMC (en inglés \"Body Mass Index\" - BMI): es un índice estadístico antes que "
        "individual. Los valores que aquí se calculan corresponden a adultos de hábitos sedentarios, excluyendo "
        "etnias del sur de Asia."));
}

void TForm_BMI::Label2Click(TObject*) {
    ShellExecuteW(Handle(), QStringLiteral("open"), QString::fromLatin1(kPaginaObesidad), UnicodeString(),
                  UnicodeString(), SW_SHOW);
}

void TForm_BMI::Edit1KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }

void TForm_BMI::Button1Click(TObject*) {
    bool error = false;
    if (Edit1->Text().isEmpty()) return;
    const double peso = TextoADouble(Edit1->Text(), error);
    // Un peso que no es número, nulo o negativo no da índice.
    if (error || peso <= 0) {
        Edit1->SetText(UnicodeString());
        return;
    }
    if (Edit2->Text().isEmpty()) return;
    const double altura = TextoADouble(Edit2->Text(), error) / kCien;
    if (error || altura <= 0) {
        Edit2->SetText(UnicodeString());
        return;
    }
    const double indice = std::round(kCien * ((peso / altura) / altura)) / kCien;
    // Un índice fuera del rango de un double no se muestra.
    if (!std::isfinite(indice)) {
        Edit3->SetText(UnicodeString());
        Label10->SetCaption(QStringLiteral("Resultado: "));
        return;
    }
    Edit3->SetText(FloatToStr(indice));
    ClasificarIMC(indice);
}

void TForm_BMI::ClasificarIMC(double indice) {
    const char16_t* texto = kDelgadezSevera;
    for (const ClaseIMC& c : kClases)
        if (indice >= c.Desde) texto = c.Texto;
    Label10->SetCaption(QString::fromUtf16(texto));
}
