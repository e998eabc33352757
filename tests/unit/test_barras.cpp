// Barras de acero y mallas: los textos de la tabla de barras frente a la geometría y a la masa nominal de
// EN 10080, los pesos que usan las mallas, y el resalte de las celdas que los escenarios no ven.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Menus.h"
#include "tecnicas/UnidadMallas.h"
#include <QContextMenuEvent>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Diámetros de la serie de EN 10080 que lista la tabla, de arriba abajo.
constexpr std::array<int, 13> kDiametros = {3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 25, 32, 40};

// Masa nominal de EN 10080: sección nominal por la densidad del acero, 7850 kg/m³ (kg por metro).
double MasaNominal(int d) { return M_PI / 4 * d * d * 1e-6 * 7850; }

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

TEST_F(Barras, CadaSeccionEsLaDeNBarrasYCadaPesoElNominalConSusExcepciones) {
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(Texto(PanelBarras(n)), QString::number(n));
    for (int r = 0; r < 13; ++r) {
        const int d = kDiametros[size_t(r)];
        SCOPED_TRACE(d);
        EXPECT_EQ(Texto(PanelDiametro(r)), QString::number(d));
        // n·π·d²/400 cm², con tres decimales y coma.
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(Texto(PanelSeccion(r, n)),
                      QString::number(n * M_PI * d * d / 400, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')))
                << n;
        const QString peso = Texto(PanelPeso(r));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$")).match(peso).hasMatch()) << S(peso);
        EXPECT_NEAR(ValorConComa(peso), MasaNominal(d), 0.01);
    }
    // Los pesos comerciales que no son el nominal redondeado.
    EXPECT_EQ(Texto(PanelPeso(0)), QStringLiteral("0,05"));
    EXPECT_EQ(Texto(PanelPeso(4)), QStringLiteral("0,40"));
    EXPECT_EQ(Texto(PanelPeso(11)), QStringLiteral("6,32"));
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
        const int r = int(std::find(kDiametros.begin(), kDiametros.end(), c.diametro) - kDiametros.begin());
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
