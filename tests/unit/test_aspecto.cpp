// Lo que se ve de las ventanas según su definición: el borde de la ventana y de los paneles.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

std::string R(const TRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

class AspectoVentanas : public ::testing::Test {
protected:
    void TearDown() override { AtenderEventos(); }
};

// Todas las ventanas: el borde de la ventana aparta el área cliente y a cada hijo; el de un panel aparta a sus
// hijos alineados.
TEST_F(AspectoVentanas, ElBordeApartaElAreaClienteYLosHijosAlineados) {
    std::map<int, int> ventanasPorBorde;
    for (const QString& clase : VentanasRegistradas()) {
        SCOPED_TRACE(clase.toStdString());
        EntornoPruebas::Reiniciar();
        std::unique_ptr<TForm> f(CrearVentana(clase, nullptr));
        if (f->Menu()) continue;
        const int b = f->BorderWidth();
        ++ventanasPorBorde[b];
        QWidget* ventana = WidgetQt(f.get());
        EXPECT_EQ(ventana->size(), QSize(f->ClientWidth() + 2 * b, f->ClientHeight() + 2 * b));
        for (int i = 0; i < f->ControlCount(); ++i) {
            TControl* c = f->Controls(i);
            SCOPED_TRACE(c->Name.toStdString());
            EXPECT_EQ(WidgetQt(c)->mapTo(ventana, QPoint(0, 0)), QPoint(b + c->Left(), b + c->Top()));
            if (c->Align() == alTop) {
                EXPECT_EQ(c->Width(), f->ClientWidth());
            }
        }
        for (int i = 0; i < f->ComponentCount(); ++i) {
            auto* p = dynamic_cast<TPanel*>(f->Components(i));
            if (!p || p->BorderWidth() == 0) continue;
            const int pb = p->BorderWidth();
            for (int j = 0; j < p->ControlCount(); ++j) {
                TControl* c = p->Controls(j);
                SCOPED_TRACE(c->Name.toStdString());
                if (c->Align() == alNone) continue;
                EXPECT_GE(c->Left(), pb);
                EXPECT_GE(c->Top(), pb);
                EXPECT_LE(c->Left() + c->Width(), p->ClientWidth() - pb);
                EXPECT_LE(c->Top() + c->Height(), p->ClientHeight() - pb);
            }
        }
        AtenderEventos();
    }
    // Borde 3 en la mayoría de las ventanas de herramientas, 4 en la de ángulos.
    EXPECT_EQ(ventanasPorBorde[4], 1);
    EXPECT_GE(ventanasPorBorde[3], 20);
}

TEST_F(AspectoVentanas, LeameSinPanelPegadoAlBordeYElMemoDentroDelBordeDelPanel) {
    EntornoPruebas::Reiniciar();
    std::unique_ptr<TForm> f(CrearVentana(QStringLiteral("TFLeame"), nullptr));
    auto* panel = dynamic_cast<TPanel*>(f->FindComponent(QStringLiteral("Panel1")));
    auto* memo = dynamic_cast<TMemo*>(f->FindComponent(QStringLiteral("Memo1")));
    ASSERT_TRUE(panel && memo);
    EXPECT_EQ(R(panel->BoundsRect()), "0,0,643,409");
    EXPECT_EQ(R(memo->BoundsRect()), "2,2,641,407");
    EXPECT_EQ(WidgetQt(panel)->mapTo(WidgetQt(f.get()), QPoint(0, 0)), QPoint(3, 3));
    EXPECT_EQ(WidgetQt(f.get())->size(), QSize(649, 463));
}

}  // namespace
