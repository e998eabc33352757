// Barras de acero y mallas: los 166 textos de la tabla de barras, los pesos que usan las mallas, y el resalte
// de las celdas que los escenarios no ven.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Menus.h"
#include "tecnicas/UnidadMallas.h"
#include <QContextMenuEvent>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

// La tabla de barras, de arriba abajo: diámetro (mm), peso (kg/m) y sección (cm²) de 1 a 10 barras.
struct FilaBarras {
    int diametro;
    const char* peso;
    std::array<const char*, 10> secciones;
};
constexpr FilaBarras kTabla[] = {
    {3, "0,05", {"0,071", "0,141", "0,212", "0,283", "0,353", "0,424", "0,495", "0,565", "0,636", "0,707"}},
    {4, "0,10", {"0,126", "0,251", "0,377", "0,503", "0,628", "0,754", "0,880", "1,005", "1,131", "1,257"}},
    {5, "0,15", {"0,196", "0,393", "0,589", "0,785", "0,982", "1,178", "1,374", "1,571", "1,767", "1,963"}},
    {6, "0,22", {"0,283", "0,565", "0,848", "1,131", "1,414", "1,696", "1,979", "2,262", "2,545", "2,827"}},
    {8, "0,40", {"0,503", "1,005", "1,508", "2,011", "2,513", "3,016", "3,519", "4,021", "4,524", "5,027"}},
    {10, "0,62", {"0,785", "1,571", "2,356", "3,142", "3,927", "4,712", "5,498", "6,283", "7,069", "7,854"}},
    {12, "0,89", {"1,131", "2,262", "3,393", "4,524", "5,655", "6,786", "7,917", "9,048", "10,179", "11,310"}},
    {14, "1,21", {"1,539", "3,079", "4,618", "6,158", "7,697", "9,236", "10,776", "12,315", "13,854", "15,394"}},
    {16, "1,58", {"2,011", "4,021", "6,032", "8,042", "10,053", "12,064", "14,074", "16,085", "18,096", "20,106"}},
    {20, "2,47", {"3,142", "6,283", "9,425", "12,566", "15,708", "18,850", "21,991", "25,133", "28,274", "31,416"}},
    {25, "3,85", {"4,909", "9,817", "14,726", "19,635", "24,544", "29,452", "34,361", "39,270", "44,179", "49,087"}},
    {32, "6,32", {"8,042", "16,085", "24,127", "32,170", "40,212", "48,255", "56,297", "64,340", "72,382", "80,425"}},
    {40,
     "9,86",
     {"12,566", "25,133", "37,699", "50,265", "62,832", "75,398", "87,965", "100,531", "113,097", "125,664"}},
};

// Paneles de la fila r (0: 3 mm): diámetro, peso y las secciones de 1 a 10 barras.
QString PanelDiametro(int r) { return QStringLiteral("Panel%1").arg(19 + r); }
QString PanelPeso(int r) { return QStringLiteral("Panel%1").arg(32 + r); }
QString PanelSeccion(int r, int n) { return QStringLiteral("Panel%1").arg(n == 1 ? 6 + r : 57 + 13 * (n - 2) + r); }
QString PanelBarras(int n) { return QStringLiteral("Panel%1").arg(n == 1 ? 4 : 45 + n); }

double ValorConComa(QString s) { return s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

class Barras : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f.reset(CrearVentana(QStringLiteral("TFormHierros"), nullptr));
    }
    void TearDown() override {
        f.reset();
        AtenderEventos();
    }
    TPanel* P(const QString& nombre) const { return dynamic_cast<TPanel*>(f->FindComponent(nombre)); }
    QString Texto(const QString& nombre) const { return P(nombre)->Caption(); }
    // Las celdas resaltadas, por nombre.
    QStringList Resaltadas() const {
        QStringList r;
        for (int i = 0; i < f->ComponentCount(); ++i)
            if (auto* p = dynamic_cast<TPanel*>(f->Components(i));
                p && p->OnContextPopup && p->BevelOuter() == bvRaised)
                r << p->Name;
        return r;
    }
    std::unique_ptr<TForm> f;
};

TEST_F(Barras, LosTextosDeLaTablaSonLosDeLasBarras) {
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(Texto(PanelBarras(n)), QString::number(n));
    for (int r = 0; r < 13; ++r) {
        const FilaBarras& e = kTabla[size_t(r)];
        SCOPED_TRACE(e.diametro);
        EXPECT_EQ(Texto(PanelDiametro(r)), QString::number(e.diametro));
        EXPECT_EQ(S(Texto(PanelPeso(r))), e.peso);
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(S(Texto(PanelSeccion(r, n))), e.secciones[size_t(n - 1)]) << n;
    }
}

TEST_F(Barras, LasMallasPesanComoLasBarrasDeSuDiametro) {
    // Índice de la lista de diámetros, diámetro y peso por metro.
    const struct {
        int indice, diametro;
        double peso;
    } casos[] = {{0, 4, 0.1},   {1, 5, 0.15},  {2, 6, 0.22}, {3, 8, 0.4}, {4, 10, 0.62},
                 {5, 12, 0.89}, {6, 16, 1.58}, {-1, 4, 0.1}, {7, 4, 0.1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        EXPECT_DOUBLE_EQ(PesoPorMetro(c.indice), c.peso);
        const int r = int(std::find_if(std::begin(kTabla), std::end(kTabla),
                                       [&c](const FilaBarras& e) { return e.diametro == c.diametro; }) -
                          std::begin(kTabla));
        EXPECT_DOUBLE_EQ(PesoPorMetro(c.indice), ValorConComa(Texto(PanelPeso(r))));
    }
}

TEST_F(Barras, LasCeldasSonBlancasHundidasConMenuYTabulables) {
    auto* menu = dynamic_cast<TPopupMenu*>(f->FindComponent(QStringLiteral("PopupMenu1")));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items()->Count(), 1);
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), QStringLiteral("Copiar"));
    EXPECT_TRUE(menu->Items()->Items(0)->Default());
    int celdas = 0;
    for (int i = 0; i < f->ComponentCount(); ++i) {
        auto* p = dynamic_cast<TPanel*>(f->Components(i));
        if (!p || !p->OnContextPopup) continue;
        ++celdas;
        SCOPED_TRACE(S(p->Name));
        EXPECT_EQ(p->BevelOuter(), bvLowered);
        EXPECT_EQ(p->Color(), clWhite);
        EXPECT_EQ(p->Font()->Name(), QStringLiteral("Arial"));
        EXPECT_EQ(p->Font()->Height(), -13);
        EXPECT_EQ(p->Font()->Style(), 0u);
        EXPECT_TRUE(p->TabStop());
        EXPECT_EQ(p->PopupMenu(), menu);
    }
    EXPECT_EQ(celdas, 166);
    EXPECT_EQ(Texto(QStringLiteral("Panel2")), QStringLiteral("ϕ"));
}

TEST_F(Barras, UnClicResaltaLaCeldaYQuitaElResalteDeLaAnterior) {
    f->Show();
    AtenderEventos();
    TBitmap lamina;
    lamina.SetSize(f->ClientWidth(), f->ClientHeight());
    auto pintar = [&] { f->PaintTo(lamina.Canvas(), 0, 0); };
    // Color del interior de una celda y de su esquina de arriba a la izquierda (el bisel).
    auto interior = [&](TPanel* p) { return lamina.Canvas()->Pixels(p->Left() + 3, p->Top() + p->Height() / 2); };
    auto esquina = [&](TPanel* p) { return lamina.Canvas()->Pixels(p->Left(), p->Top()); };
    TPanel* a = P(QStringLiteral("Panel6"));
    TPanel* b = P(QStringLiteral("Panel100"));
    pintar();
    EXPECT_EQ(interior(a), ColorToRGB(clWhite));
    const TColor hundida = esquina(a);

    ClicEnCentro(a);
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel6")});
    EXPECT_EQ(f->Foco(), a);
    EXPECT_EQ(a->Color(), clHighlight);
    EXPECT_EQ(a->Font()->Color(), clWhite);
    EXPECT_EQ(a->Font()->Style(), unsigned(fsBold));
    pintar();
    EXPECT_EQ(interior(a), ColorToRGB(clHighlight));
    EXPECT_EQ(esquina(a), ColorToRGB(clWhite));
    EXPECT_NE(esquina(a), hundida);

    ClicEnCentro(b);
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel100")});
    EXPECT_EQ(a->Color(), clWhite);
    EXPECT_EQ(a->Font()->Color(), clWindowText);
    EXPECT_EQ(a->Font()->Style(), 0u);
    pintar();
    EXPECT_EQ(interior(a), ColorToRGB(clWhite));
    EXPECT_EQ(esquina(a), hundida);
    EXPECT_EQ(interior(b), ColorToRGB(clHighlight));

    // Un segundo clic en la resaltada la deja como las demás; un tercero la vuelve a resaltar.
    ClicEnCentro(b);
    EXPECT_EQ(Resaltadas(), QStringList());
    EXPECT_EQ(b->Color(), clWhite);
    ClicEnCentro(b);
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel100")});
}

TEST_F(Barras, ElTabuladorLlevaElResalteALaCeldaSiguiente) {
    f->Show();
    AtenderEventos();
    // Panel5 toma el foco al abrir y no reacciona; el Tab pasa al "1" y luego al "2".
    EXPECT_EQ(f->Foco(), P(QStringLiteral("Panel5")));
    auto tab = [&] {
        QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(WidgetQt(f->Foco()), &abajo);
    };
    tab();
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel4")});
    tab();
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel47")});
    // De la última celda de una fila (10 barras, 3 mm) a la primera de la siguiente (4 mm).
    ClicEnCentro(P(QStringLiteral("Panel161")));
    tab();
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel20")});
    // Un clic no da el foco a una celda: lo da el resalte (SetFocus) y una vez.
    EXPECT_EQ(f->Foco(), P(QStringLiteral("Panel20")));
}

TEST_F(Barras, ElClicDerechoResaltaSinQuitarElResalteYAbreElMenu) {
    f->Show();
    AtenderEventos();
    TPanel* a = P(QStringLiteral("Panel6"));
    ClicEnCentro(a, Qt::RightButton);
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel6")});
    EXPECT_EQ(EntornoPruebas::registro->menusAbiertos, 1);
    ClicEnCentro(a, Qt::RightButton);
    EXPECT_EQ(Resaltadas(), QStringList{QStringLiteral("Panel6")});
    EXPECT_EQ(EntornoPruebas::registro->menusAbiertos, 2);
}

}  // namespace
