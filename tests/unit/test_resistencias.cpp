// Código de colores de resistencias: bandas de un valor, código con letra y colores de los paneles de las bandas
// tras pintar la ventana.
#include "Entorno.h"
#include "Formularios.h"
#include "tecnicas/CodigoColores.h"
#include "tecnicas/ColorOhm.h"
#include "qt/Puente.h"
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

std::ostream& operator<<(std::ostream& o, const Bandas& b) {
    return o << "{" << b.Centena << ", " << b.Decena << ", " << b.Unidad << ", 10^" << b.Exponente << "}";
}

namespace {

TEST(CodigoColores, CodigoDeLetras) {
    const struct {
        double valor;
        const char* codigo;
    } casos[] = {
        {4700, "4K7"},    {4050, "4K05"},  {1000, "1K"},    {0.47, "0R47"}, {0.04, "0R04"}, {10, "10R"},
        {4.75, "4R75"},   {47500, "47K5"}, {999e9, "999G"}, {1.5e6, "1M5"}, {0.01, "0R01"}, {1e9, "1G"},
        {999000, "999K"}, {1e6, "1M"},     {4.7, "4R7"},    {220, "220R"},
    };
    for (const auto& c : casos) EXPECT_EQ(CodigoDeLetras(c.valor), QString::fromLatin1(c.codigo)) << c.valor;
}

TEST(CodigoColores, BandasDeUnValorTecleado) {
    const struct {
        double valor;
        bool cuatro;
        Bandas bandas;
    } casos[] = {
        {4712, false, {4, 7, 1, 1}},
        {4712, true, {0, 4, 7, 2}},
        {4700, false, {4, 7, 0, 1}},
        {47, false, {0, 4, 7, 0}},
        {47, true, {0, 4, 7, 0}},
        {4.75, false, {4, 7, 5, -2}},
        {0.47, false, {0, 4, 7, -2}},
        {0.047, false, {0, 0, 4, -2}},
        {0.047, true, {0, 0, 4, -2}},
        {999e9, false, {9, 9, 9, 9}},
        {99e9, true, {0, 9, 9, 9}},
        {1000, false, {1, 0, 0, 1}},
        {99, false, {0, 9, 9, 0}},
        {100, false, {1, 0, 0, 0}},
        {990, false, {9, 9, 0, 0}},
        {0.01, false, {0, 0, 1, -2}},
        {0.01, true, {0, 0, 1, -2}},
        // De 0,1 a 1 con cinco bandas van dos cifras: no hay multiplicador 10^-3.
        {0.475, false, {0, 4, 7, -2}},
        {0.123, false, {0, 1, 2, -2}},
        {0.1, false, {0, 1, 0, -2}},
        // Lo que redondea a 1,0 toma 10^-1.
        {0.9996, false, {0, 1, 0, -1}},
        {0.9996, true, {0, 1, 0, -1}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(BandasDeValor(c.valor, c.cuatro), c.bandas) << c.valor << (c.cuatro ? " con cuatro" : " con cinco");
}

TEST(CodigoColores, ValorDeLasBandas) {
    EXPECT_EQ(ValorDeBandas({4, 7, 0, 1}), 4700);
    EXPECT_EQ(ValorDeBandas({0, 4, 7, -2}), 0.47);
    EXPECT_EQ(ValorDeBandas({0, 0, 4, -2}), 0.04);
    EXPECT_EQ(ValorDeBandas({9, 9, 9, 9}), 999e9);
    EXPECT_EQ(ValorDeBandas({0, 0, 0, 5}), 0);
    EXPECT_EQ(MaximoBandas(false), 999e9);
    EXPECT_EQ(MaximoBandas(true), 99e9);
}

class VentanaResistencias : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f.reset(static_cast<TForm_resistencias*>(CrearVentana(QStringLiteral("TForm_resistencias"), nullptr)));
        lamina = std::make_unique<TBitmap>();
        lamina->SetSize(f->ClientWidth(), f->ClientHeight());
    }
    void TearDown() override {
        f.reset();
        AtenderEventos();
    }
    // Pinta la ventana entera: los paneles toman el color del elemento que dibujó su lista.
    void Pintar() { f->PaintTo(lamina->Canvas(), 0, 0); }
    // Color pintado en un panel: la primera pintura dibuja las listas, que recolorean los paneles; la segunda
    // muestra el repintado que pidieron.
    TColor ColorPintado(TPanel* p) {
        Pintar();
        AtenderEventos();
        Pintar();
        return lamina->Canvas()->Pixels(p->Left() + p->Width() / 2, p->Top() + 8);
    }
    std::unique_ptr<TForm_resistencias> f;
    std::unique_ptr<TBitmap> lamina;
};

TEST_F(VentanaResistencias, AlAbrirLasBandasSonNegrasYLaToleranciaDorada) {
    EXPECT_EQ(f->Panel4->Color(), RGB(0xFF, 0xEF, 0x9C));
    Pintar();
    for (TPanel* p : {f->Panel5, f->Panel1, f->Panel2, f->Panel3}) {
        EXPECT_EQ(p->Color(), RGB(0, 0, 0)) << p->Name.toStdString();
        EXPECT_EQ(ColorPintado(p), RGB(0, 0, 0)) << p->Name.toStdString();
    }
    EXPECT_EQ(f->Panel4->Color(), RGB(0xFF, 0xD7, 0x00));
    EXPECT_EQ(ColorPintado(f->Panel4), RGB(0xFF, 0xD7, 0x00));
}

TEST_F(VentanaResistencias, CadaCifraYMultiplicadorPintaSuColor) {
    // Negro, marrón, rojo, naranja, amarillo, verde, azul, violeta, gris, blanco.
    const TColor cifras[10] = {RGB(0, 0, 0),          RGB(0x80, 0, 0),      RGB(0xFF, 0, 0), RGB(0xFF, 0x80, 0),
                               RGB(0xFF, 0xFF, 0),    RGB(0, 0x80, 0),      RGB(0, 0, 0xFF), RGB(0xFF, 0x80, 0xFF),
                               RGB(0x80, 0x80, 0x80), RGB(0xFF, 0xFF, 0xFF)};
    struct Banda {
        TComboBox* combo;
        TPanel* panel;
    };
    for (const Banda& b :
         {Banda{f->ComboBox5, f->Panel5}, Banda{f->ComboBox2, f->Panel1}, Banda{f->ComboBox3, f->Panel2}}) {
        for (int d = 0; d < 10; ++d) {
            b.combo->SetItemIndex(d);
            EXPECT_EQ(ColorPintado(b.panel), cifras[d]) << b.combo->Name.toStdString() << " " << d;
            EXPECT_EQ(b.panel->Color(), cifras[d]);
        }
    }
    // Multiplicador: plata (10^-2) y oro (10^-1), luego los de las cifras.
    f->ComboBox4->SetItemIndex(0);
    EXPECT_EQ(ColorPintado(f->Panel3), RGB(0xC0, 0xC0, 0xC0));
    f->ComboBox4->SetItemIndex(1);
    EXPECT_EQ(ColorPintado(f->Panel3), RGB(0xFF, 0xD7, 0x00));
    for (int e = 0; e < 10; ++e) {
        f->ComboBox4->SetItemIndex(e + 2);
        EXPECT_EQ(ColorPintado(f->Panel3), cifras[e]) << "10^" << e;
    }
}

TEST_F(VentanaResistencias, LaToleranciaColoreaYRealzaSuPanel) {
    const struct {
        TColor color;
        TBevelCut relieve;
    } casos[10] = {
        {RGB(0x80, 0xFF, 0xFF), bvNone},   {RGB(0, 0, 0), bvRaised},    {RGB(0xC0, 0xC0, 0xC0), bvRaised},
        {RGB(0xFF, 0xD7, 0), bvRaised},    {RGB(0xFF, 0, 0), bvRaised}, {RGB(0x80, 0, 0), bvRaised},
        {RGB(0, 0x80, 0), bvRaised},       {RGB(0, 0, 0xFF), bvRaised}, {RGB(0xFF, 0x80, 0xFF), bvRaised},
        {RGB(0x80, 0x80, 0x80), bvRaised},
    };
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        f->ComboBox1->Elegir(i);
        EXPECT_EQ(f->Panel4->Color(), casos[i].color) << i;
        EXPECT_EQ(f->Panel4->BevelOuter(), casos[i].relieve) << i;
        EXPECT_EQ(ColorPintado(f->Panel4), casos[i].color) << i;
        EXPECT_EQ(f->Panel4->BevelOuter(), casos[i].relieve) << i;
    }
}

TEST_F(VentanaResistencias, AlReiniciarLaToleranciaVuelveAlColorDePartidaHastaQueSeDibuja) {
    f->ComboBox1->Elegir(0);
    Pintar();
    f->Edit1->SetText(QStringLiteral("0"));
    f->Edit1->SetText(QString());
    EXPECT_EQ(f->ComboBox1->ItemIndex(), 3);
    EXPECT_EQ(f->Panel4->Color(), RGB(0xFF, 0xEF, 0x9C));
    // El relieve se queda como estaba.
    EXPECT_EQ(f->Panel4->BevelOuter(), bvNone);
    EXPECT_EQ(ColorPintado(f->Panel4), RGB(0xFF, 0xD7, 0x00));
}

// En pantalla: vaciar el valor devuelve la tolerancia al color de partida y la lista, que se redibuja aunque su
// elemento no cambie, la vuelve a pintar dorada; teclear después no la toca.
TEST_F(VentanaResistencias, EnPantallaLaToleranciaVuelveADorarseTrasVaciarYTeclear) {
    f->Show();
    f->Edit1->SetFocus();
    AtenderEventos();
    EXPECT_EQ(f->Panel4->Color(), RGB(0xFF, 0xD7, 0x00));
    QWidget* w = WidgetQt(f->Edit1);
    auto tecla = [w](int k, const QString& texto) {
        QKeyEvent abajo(QEvent::KeyPress, k, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(w, &abajo);
        QKeyEvent arriba(QEvent::KeyRelease, k, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(w, &arriba);
    };
    f->Edit1->SetSelStart(1);
    tecla(Qt::Key_Backspace, QStringLiteral("\b"));
    ASSERT_EQ(f->Edit1->Text(), QString());
    EXPECT_EQ(f->Panel4->Color(), RGB(0xFF, 0xEF, 0x9C));
    AtenderEventos();
    EXPECT_EQ(f->Panel4->Color(), RGB(0xFF, 0xD7, 0x00));
    for (QChar c : QStringLiteral("4712")) tecla(Qt::Key_0 + (c.unicode() - u'0'), QString(c));
    AtenderEventos();
    EXPECT_EQ(f->Edit2->Text(), QStringLiteral("4K71"));
    EXPECT_EQ(f->Panel4->Color(), RGB(0xFF, 0xD7, 0x00));
}

// Los dos edits leen de derecha a izquierda: se ven alineados a la derecha; el del código, sin marco.
TEST_F(VentanaResistencias, LosEditsSeVenALaDerechaYElCodigoSinMarco) {
    auto* valor = qobject_cast<QLineEdit*>(WidgetQt(f->Edit1));
    auto* codigo = qobject_cast<QLineEdit*>(WidgetQt(f->Edit2));
    ASSERT_TRUE(valor && codigo);
    EXPECT_EQ(f->Edit1->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(f->Edit1->AlineacionVisible(), taRightJustify);
    EXPECT_TRUE(valor->alignment() & Qt::AlignRight);
    EXPECT_TRUE(codigo->alignment() & Qt::AlignRight);
    EXPECT_EQ(valor->layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(valor->hasFrame());
    EXPECT_FALSE(codigo->hasFrame());
    EXPECT_FALSE(f->Edit2->BordeSencillo());
    // Con lectura de izquierda a derecha vuelve la alineación propia.
    f->Edit1->SetBiDiMode(bdLeftToRight);
    EXPECT_TRUE(valor->alignment() & Qt::AlignLeft);
}

TEST_F(VentanaResistencias, ConCuatroBandasLaCentenaSeEsconde) {
    auto* cuatro = dynamic_cast<TRadioButton*>(f->FindComponent(QStringLiteral("RadioButton2")));
    auto* cinco = dynamic_cast<TRadioButton*>(f->FindComponent(QStringLiteral("RadioButton1")));
    ASSERT_TRUE(cuatro && cinco);
    f->Show();
    f->ComboBox5->SetItemIndex(4);
    cuatro->SetChecked(true);
    EXPECT_FALSE(f->Panel5->Visible());
    EXPECT_FALSE(f->Label8->Visible());
    EXPECT_FALSE(WidgetQt(f->ComboBox5)->isVisible());
    EXPECT_EQ(f->ComboBox5->ItemIndex(), 0);
    cinco->SetChecked(true);
    EXPECT_TRUE(f->Panel5->Visible());
    EXPECT_TRUE(f->Label8->Visible());
    EXPECT_TRUE(WidgetQt(f->ComboBox5)->isVisible());
}

// Supr no es una tecla de carácter: tras un cambio de banda el texto sigue siendo de las bandas. El pegado del menú
// contextual va por el camino de Ctrl+V, que sí lo es.
TEST_F(VentanaResistencias, SuprTrasUnaBandaSeIgnoraYElPegadoDelMenuSeLee) {
    SistemaRegistro* menu = EntornoPruebas::registro;
    menu->ordenMenu = QStringLiteral("&Pegar");
    f->Show();
    f->ComboBox2->Elegir(4);
    EXPECT_EQ(f->Edit1->Text(), QStringLiteral("40"));
    EXPECT_EQ(f->Edit2->Text(), QStringLiteral("40R"));
    f->Edit1->SetFocus();
    f->Edit1->SetSelStart(0);
    QWidget* w = WidgetQt(f->Edit1);
    QKeyEvent supr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &supr);
    EXPECT_EQ(f->Edit1->Text(), QStringLiteral("0"));
    EXPECT_EQ(f->Edit2->Text(), QStringLiteral("40R"));
    EXPECT_EQ(f->ComboBox2->ItemIndex(), 4);

    menu->portapapeles = QStringLiteral("4.7E3");
    f->Edit1->SelectAll();
    QContextMenuEvent contextual(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
    QCoreApplication::sendEvent(w, &contextual);
    EXPECT_EQ(f->Edit1->Text(), QStringLiteral("4.7E3"));
    EXPECT_EQ(f->Edit2->Text(), QStringLiteral("4K7"));
    EXPECT_EQ((std::vector<int>{f->ComboBox5->ItemIndex(), f->ComboBox2->ItemIndex(), f->ComboBox3->ItemIndex(),
                                f->ComboBox4->ItemIndex()}),
              (std::vector<int>{4, 7, 0, 3}));
}

}  // namespace
