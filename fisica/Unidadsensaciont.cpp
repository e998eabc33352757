#include "Unidadsensaciont.h"
#include "Numeros.h"
#include "fields/CamposNumericos.h"
#include "Windows.h"
#include <cmath>
#include <cstring>

REGISTRAR_VENTANA(TForm4);

namespace {

// Índice de calor en °C: filas 0..20 por humedad relativa (fila × 5 %), filas 21..25 corrección por la
// franja de viento; columna c = 20 + c °C.
const int DatosCalor[26][31] = {
    {16, 18, 19, 20, 21, 22, 24, 25, 26, 26, 27, 28, 29, 29, 30, 31,
     32, 32, 33, 34, 35, 35, 36, 37, 38, 38, 39, 40, 41, 42, 42},  // HR 0 %
    {16, 18, 19, 20, 21, 23, 24, 25, 26, 26, 27, 28, 29, 29, 30, 32,
     33, 33, 34, 35, 36, 36, 37, 38, 39, 40, 41, 42, 43, 45, 45},  // HR 5 %
    {17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 29, 30, 31, 32,
     33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 47, 48},  // HR 10 %
    {17, 19, 20, 20, 22, 23, 24, 25, 26, 27, 28, 29, 29, 30, 31, 32,
     34, 35, 36, 37, 39, 40, 41, 42, 44, 45, 45, 47, 49, 50, 50},  // HR 15 %
    {17, 19, 20, 21, 22, 24, 25, 26, 27, 27, 28, 29, 30, 31, 32, 33,
     35, 36, 37, 38, 40, 41, 42, 44, 45, 47, 49, 51, 53, 54, 55},  // HR 20 %
    {18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 28, 29, 31, 33, 34, 35,
     36, 38, 39, 41, 43, 44, 45, 47, 49, 50, 51, 54, 55, 55, 55},  // HR 25 %
    {18, 19, 20, 22, 23, 24, 25, 26, 27, 29, 29, 30, 31, 33, 34, 35,
     37, 38, 40, 41, 43, 45, 47, 49, 52, 54, 55, 55, 55, 55, 55},  // HR 30 %
    {19, 19, 20, 22, 23, 24, 26, 27, 28, 29, 29, 31, 33, 34, 35, 37,
     39, 41, 43, 44, 47, 49, 50, 53, 55, 55, 55, 55, 55, 55, 55},  // HR 35 %
    {19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 33, 34, 36, 37,
     39, 41, 44, 46, 49, 50, 52, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 40 %
    {19, 20, 21, 23, 24, 24, 26, 27, 28, 29, 30, 31, 34, 35, 37, 40,
     42, 44, 47, 50, 53, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 45 %
    {19, 20, 21, 23, 24, 25, 26, 27, 29, 30, 31, 33, 35, 36, 38, 40,
     43, 46, 49, 50, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 50 %
    {19, 20, 21, 23, 24, 25, 27, 28, 29, 30, 32, 34, 35, 38, 41, 44,
     46, 49, 51, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 55 %
    {20, 21, 22, 23, 24, 25, 27, 28, 29, 31, 33, 35, 37, 39, 42, 45,
     49, 51, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 60 %
    {20, 21, 22, 24, 25, 26, 27, 29, 30, 33, 34, 36, 39, 42, 44, 47,
     50, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 65 %
    {20, 21, 22, 24, 25, 26, 27, 29, 31, 33, 35, 37, 40, 43, 47, 51,
     54, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 70 %
    {21, 22, 22, 24, 25, 26, 28, 30, 32, 34, 36, 39, 42, 45, 48, 52,
     55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 75 %
    {21, 22, 23, 24, 25, 27, 28, 30, 32, 35, 37, 40, 44, 49, 50, 55,
     55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 80 %
    {21, 22, 23, 24, 26, 27, 29, 31, 33, 35, 39, 41, 45, 49, 52, 55,
     55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 85 %
    {21, 22, 23, 24, 26, 27, 29, 31, 34, 37, 40, 45, 51, 53, 55, 55,
     55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 90 %
    {21, 22, 23, 25, 26, 28, 29, 31, 34, 38, 41, 45, 51, 54, 55, 55,
     55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 95 %
    {21, 23, 24, 25, 26, 28, 30, 33, 36, 40, 45, 50, 55, 55, 55, 55,
     55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},  // HR 100 %
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // viento, elemento 0
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0, 0, 0, 0},  // viento, elemento 1
    {-3, -3, -2, -2, -2, -2, -2, -2, -2, -1, -1, -1, -1, 0, 0, 0,
     0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1, 0},  // viento, elemento 2
    {-4, -4, -3, -3, -3, -3, -3, -3, -3, -2, -2, -2, -1, -1, 0, 0,
     1,  1,  1,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2},  // viento, elemento 3
    {-4, -4, -4, -4, -4, -4, -3, -3, -3, -3, -2, -2, -1, -1, 0, 1,
     1,  2,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3},  // viento, elemento 4
};

const char16_t* const AvisoCalorBarra =
    u"Efectos variables según la edad, el estado de salud y las características corporales de cada persona";
}  // namespace

CategoriaPeligro CategoriaCalor(int H) {
    if (H >= 55) return {clFuchsia, u"Extremo peligro:", u" Golpe de calor e insolación inminentes.", true};
    if (H >= 40)
        return {
            clRed, u"Peligro:",
            u" Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física.",
            true};
    if (H >= 32)
        return {clYellow, u"Precaución extrema:",
                u" Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física.",
                true};
    if (H >= 27)
        return {clLime, u"Precaución:", u" Posible fatiga por exposición prolongada o\n actividad física.", true};
    return {clAqua, u"Bueno:", u" ¡Que tengas un buen día!", false};
}

CategoriaPeligro CategoriaViento(double W) {
    // Las franjas se tocan sin hueco: lo que no pasa de -29 ya es "Muy peligroso", y todo lo que no pasa
    // de -60 es "Extrem. peligroso.".
    if (W > 7.5) return {clAqua, u"¡Buenos días!", u" ¿Está fresco?", false};
    if (W > -29) return {clLime, u"Peligro:", u"Peligro de hipotermia, sin la vestimenta apropiada.", false};
    if (W > -60)
        return {clYellow, u"Muy peligroso",
                u"Las partes del cuerpo expuestas al viento pueden congelarse\nen 1 minuto.", false};
    return {clRed, u"Extrem. peligroso.",
            u"Las partes del cuerpo expuestas al viento pueden congelarse\nen 30 segundos.", false};
}

double SensacionPorViento(int T, int j) {
    const int k = 4 * j;
    const double v = k * 1000.0 / 3600.0;
    if (v == 0) return T;
    if (j == 1) return ((33 - T) * (-23.134897627776375) * 0.04544 + 33 + T) * 0.5;
    return ((std::sqrt(v) * 10 + 10.45) - v) * (33 - T) * (-0.04544) + 33;
}

const ListaPublicada& TForm4::Publicados() {
    using Clase = TForm4;
    static const ListaPublicada t = Publicar<Clase>("TForm4")
                                        .CAMPO(StatusBar1)
                                        .CAMPO(PageControl1)
                                        .CAMPO(TabSheet1)
                                        .CAMPO(TabSheet2)
                                        .CAMPO(ComboBox1)
                                        .CAMPO(ComboBox2)
                                        .CAMPO(ComboBox3)
                                        .CAMPO(Edit1)
                                        .CAMPO(Panel1)
                                        .CAMPO(Panel2)
                                        .CAMPO(ComboBox4)
                                        .CAMPO(ComboBox6)
                                        .CAMPO(Edit2)
                                        .CAMPO(Panel3)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label15)
                                        .CAMPO(Label20)
                                        .MANEJADOR(FormCreate)
                                        .MANEJADOR(FormKeyDown)
                                        .MANEJADOR(ComboBox1Change)
                                        .MANEJADOR(ComboBox2Change)
                                        .MANEJADOR(ComboBox3Change)
                                        .MANEJADOR(ComboBox4Change)
                                        .MANEJADOR(ComboBox6Change);
    return t;
}

TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
    // El separador se lee antes de la carga: FormCreate corre al terminar de leer la definición.
    SeparadorDecimal = LeerSeparadorDecimal();
    CargarDefinicion(this, QStringLiteral("Unidadsensaciont.dfm"), Publicados());
    PageControl1->Pages(0)->SetCaption(QStringLiteral("Verano"));
    PageControl1->Pages(1)->SetCaption(QStringLiteral("Invierno"));
}

void TForm4::FormCreate(TObject*) {
    std::memcpy(TablaCalor, DatosCalor, sizeof(TablaCalor));

    for (int t = 20; t <= 50; ++t) ComboBox1->Items()->Add(Sprintf("%i", t));
    for (int h = 0; h <= 100; h += 5) ComboBox2->Items()->Add(Sprintf("%i", h));
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);

    if (SeparadorDecimal == u',') {
        for (const char16_t* s : {u"0 a 12,0", u"12,5 a 21,0", u"21,5 a 36,0", u"36,5 a 50,0", u"50,5 a ..."})
            ComboBox3->Items()->Add(QString::fromUtf16(s));
    } else {
        for (const char16_t* s : {u"0 a 12.0", u"12.5 a 21.0", u"21.5 a 36.0", u"36.5 a 50.0", u"50.5 a ..."})
            ComboBox3->Items()->Add(QString::fromUtf16(s));
    }
    ComboBox3->SetItemIndex(0);

    for (int k = 0; k <= 64; k += 4) ComboBox6->Items()->Add(Sprintf("%i", k));
    for (int t = 10; t >= -50; --t) ComboBox4->Items()->Add(Sprintf("%i", t));
    ComboBox6->SetItemIndex(0);
    ComboBox4->SetItemIndex(0);
    // Nada se calcula aquí: los resultados de la definición quedan hasta que la persona elige.
}

void TForm4::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_ESCAPE) Close();
}

void TForm4::ComboBox1Change(TObject*) { RecalcularCalor(); }
void TForm4::ComboBox2Change(TObject*) { RecalcularCalor(); }
void TForm4::ComboBox3Change(TObject*) { RecalcularCalor(); }
void TForm4::ComboBox4Change(TObject*) { RecalcularViento(); }
void TForm4::ComboBox6Change(TObject*) { RecalcularViento(); }

void TForm4::RecalcularCalor() {
    if (ComboBox1->ItemIndex() < 0) ComboBox1->SetItemIndex(0);
    const int t = ComboBox1->ItemIndex();
    if (t > 30) return;
    if (ComboBox2->ItemIndex() < 0) ComboBox2->SetItemIndex(0);
    const int h = ComboBox2->ItemIndex();
    if (h > 20) return;
    if (ComboBox3->ItemIndex() < 0) ComboBox3->SetItemIndex(0);
    const int w = ComboBox3->ItemIndex();
    if (w < 0) return;
    const int H = TablaCalor[h][t] + TablaCalor[21 + w][t];
    SensacionCalor = H;
    Edit1->SetText(Sprintf("%i", H));
    MostrarPeligroCalor(H);
}

void TForm4::RecalcularViento() {
    if (ComboBox4->ItemIndex() < 0) ComboBox4->SetItemIndex(0);
    const int i = ComboBox4->ItemIndex();
    if (i > 61) return;
    const int T = 10 - i;
    if (ComboBox6->ItemIndex() < 0) ComboBox6->SetItemIndex(0);
    const int j = ComboBox6->ItemIndex();
    if (j > 16) return;
    const double W = SensacionPorViento(T, j);
    SensacionViento = W;
    Edit2->SetText(FloatToStr(std::floor(W)));
    MostrarPeligroViento(W);
}

void TForm4::MostrarPeligroCalor(int H) {
    const CategoriaPeligro c = CategoriaCalor(H);
    Panel1->SetColor(c.Color);
    Panel1->SetCaption(QString::fromUtf16(c.Titulo));
    Label15->SetCaption(QString::fromUtf16(c.Consejo));
    if (c.AvisoEnBarra) StatusBar1->SetSimpleText(QString::fromUtf16(AvisoCalorBarra));
}

void TForm4::MostrarPeligroViento(double W) {
    const CategoriaPeligro c = CategoriaViento(W);
    Panel3->SetColor(c.Color);
    Panel3->SetCaption(QString::fromUtf16(c.Titulo));
    Label20->SetCaption(QString::fromUtf16(c.Consejo));
}
