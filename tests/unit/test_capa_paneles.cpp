// Capa: el menú contextual de un control (OnContextPopup antes del PopupMenu), el hijo por nombre, las filas
// alineadas arriba según su Top y el panel que toma el foco con Tab pero no con un clic.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Menus.h"
#include "StdCtrls.h"
#include <QContextMenuEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

void ClicDerecho(TControl* c, QPoint donde) {
    QWidget* w = WidgetQt(c);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, donde, w->mapToGlobal(donde));
    QCoreApplication::sendEvent(w, &menu);
}

class CapaPaneles : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = std::make_unique<TForm>(nullptr);
        f->SetClientWidth(300);
        f->SetClientHeight(200);
    }
    void TearDown() override {
        f.reset();
        AtenderEventos();
    }
    TPanel* Panel(const char* nombre, TWinControl* padre) {
        auto* p = new TPanel(f.get());
        p->Name = QLatin1String(nombre);
        p->SetParent(padre);
        return p;
    }
    std::unique_ptr<TForm> f;
};

TEST_F(CapaPaneles, ElManejadorDelMenuContextualCorreAntesYPuedeImpedirlo) {
    TPanel* p = Panel("Panel1", f.get());
    auto* menu = new TPopupMenu(f.get());
    p->SetPopupMenu(menu);
    f->Show();
    QStringList eventos;
    menu->OnPopup = [&](TObject*) { eventos << QStringLiteral("menú"); };
    // (Handled que pone el manejador, eventos esperados)
    const struct {
        bool impedir;
        QStringList esperados;
    } casos[] = {
        {false, {QStringLiteral("manejador 7,9"), QStringLiteral("menú")}},
        {true, {QStringLiteral("manejador 7,9")}},
    };
    p->SetBounds(0, 0, 300, 200);
    for (const auto& c : casos) {
        eventos.clear();
        p->OnContextPopup = [&](TObject* s, TPoint pos, bool& handled) {
            EXPECT_EQ(s, p);
            eventos << QStringLiteral("manejador %1,%2").arg(pos.X).arg(pos.Y);
            handled = c.impedir;
        };
        ClicDerecho(p, QPoint(7, 9));
        EXPECT_EQ(eventos, c.esperados) << c.impedir;
    }
    EXPECT_EQ(EntornoPruebas::registro->menusAbiertos, 1);
    // La tecla de menú lo pide en el control enfocado, sin posición del ratón.
    p->SetTabStop(true);
    p->SetFocus();
    eventos.clear();
    p->OnContextPopup = [&](TObject*, TPoint pos, bool&) {
        eventos << QStringLiteral("manejador %1,%2").arg(pos.X).arg(pos.Y);
    };
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QCoreApplication::sendEvent(WidgetQt(p), &tecla);
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("manejador -1,-1"), QStringLiteral("menú")}));
}

TEST_F(CapaPaneles, FindChildControlBuscaSoloHijosDirectosConVentanaSinMayusculas) {
    TPanel* columna = Panel("Panel1", f.get());
    TPanel* fila = Panel("Panel7", columna);
    Panel("Panel8", fila);
    auto* etiqueta = new TLabel(f.get());
    etiqueta->Name = QStringLiteral("Label1");
    etiqueta->SetParent(columna);
    EXPECT_EQ(columna->FindChildControl(QStringLiteral("PANEL7")), fila);
    EXPECT_EQ(columna->FindChildControl(QStringLiteral("panel7")), fila);
    EXPECT_EQ(columna->FindChildControl(QStringLiteral("Panel8")), nullptr);  // nieto
    EXPECT_EQ(columna->FindChildControl(QStringLiteral("Label1")), nullptr);  // sin ventana
    EXPECT_EQ(f->FindChildControl(QStringLiteral("Panel7")), nullptr);
}

TEST_F(CapaPaneles, LasFilasAlineadasArribaSeApilanPorSuTopGuardado) {
    // Escritas en otro orden que el de su Top.
    const QString definicion = QStringLiteral(R"(object FormFilas: TFormFilas
  ClientHeight = 200
  ClientWidth = 300
  object Panel3: TPanel
    Top = 80
    Height = 30
    Align = alTop
  end
  object Panel1: TPanel
    Top = 0
    Height = 20
    Align = alTop
  end
  object Panel2: TPanel
    Top = 40
    Height = 25
    Align = alTop
  end
end
)");
    static const ListaPublicada publicados = Publicar<TForm>("TFormFilas");
    CargarDefinicionDeTexto(f.get(), definicion, QStringLiteral("filas"), publicados);
    auto top = [&](const char* n) { return dynamic_cast<TControl*>(f->FindComponent(QLatin1String(n)))->Top(); };
    EXPECT_EQ(top("Panel1"), 0);
    EXPECT_EQ(top("Panel2"), 20);
    EXPECT_EQ(top("Panel3"), 45);
    // Un cambio de alto vuelve a apilar en el mismo orden.
    dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("Panel1")))->SetHeight(10);
    f->AlinearHijos();
    EXPECT_EQ(top("Panel2"), 10);
    EXPECT_EQ(top("Panel3"), 35);
}

TEST_F(CapaPaneles, UnPanelConTabStopTomaElFocoConTabYSetFocusNuncaConUnClic) {
    auto* edit = new TEdit(f.get());
    edit->SetParent(f.get());
    TPanel* p = Panel("Panel1", f.get());
    p->SetBounds(0, 50, 100, 30);
    p->SetTabStop(true);
    int clics = 0, entradas = 0;
    p->OnClick = [&](TObject*) { ++clics; };
    p->OnEnter = [&](TObject*) { ++entradas; };
    f->Show();
    EXPECT_EQ(f->Foco(), edit);
    EXPECT_FALSE(p->TomaFocoAlClic());
    ClicEnCentro(p);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(f->Foco(), edit);
    EXPECT_EQ(entradas, 0);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(WidgetQt(edit), &tab);
    EXPECT_EQ(f->Foco(), p);
    EXPECT_EQ(entradas, 1);
    // Tab desde el panel vuelve al edit.
    QCoreApplication::sendEvent(WidgetQt(p), &tab);
    EXPECT_EQ(f->Foco(), edit);
    p->SetFocus();
    EXPECT_EQ(f->Foco(), p);
    EXPECT_EQ(entradas, 2);
}

}  // namespace
