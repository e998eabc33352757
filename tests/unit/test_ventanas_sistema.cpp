// Lo que el sistema hace con las ventanas mientras una modal está abierta sobre la principal: minimizar la modal se
// lleva a la principal, restaurar cualquiera de las dos trae las dos con la modal delante, y activar la principal
// bloqueada pone delante la modal. Los cambios entran por la ventana de Qt, como los del gestor de ventanas. Sólo la
// principal tiene entrada en la barra de tareas.
#include "Entorno.h"
#include "Formularios.h"
#include "Menus.h"
#include "PruebaPrincipal.h"
#include "qt/BarraDeTareas.h"
#include "qt/Puente.h"
#include "shell/UnidadPresentacion.h"
#include <QApplication>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class VentanasSistema : public PruebaPrincipal {
protected:
    void SetUp() override {
        PruebaPrincipal::SetUp();
        WidgetQt(principal.get())->activateWindow();
        AtenderEventos();
    }
    // Abre el índice de masa corporal desde su ítem del menú y, con ella abierta encima, corre 'dentro'.
    void ConLaModalAbierta(const std::function<void(TForm*)>& dentro) {
        bool abierta = false;
        Application->BucleModal = [&](TForm* m) {
            abierta = true;
            AtenderEventos();
            dentro(m);
            m->SetModalResult(mrCancel);
        };
        auto* item = dynamic_cast<TMenuItem*>(principal->FindComponent(QStringLiteral("ndicedeMasaCorporal1")));
        ASSERT_NE(item, nullptr);
        Despachar([item] { item->Click(); });
        EXPECT_TRUE(abierta);
        EXPECT_EQ(EntornoPruebas::registro->Tomar(), QStringList());
    }
    QWidget* Principal() const { return WidgetQt(principal.get()); }
    // El estado que pide el gestor de ventanas, por la ventana de la plataforma.
    static void Estado(QWidget* w, Qt::WindowState estado) {
        w->windowHandle()->setWindowStates(estado);
        AtenderEventos();
    }
};

TEST_F(VentanasSistema, MinimizarLaModalSeLlevaALaPrincipalYRestaurarCualquieraTraeLasDos) {
    for (bool desdeLaPrincipal : {true, false}) {
        SCOPED_TRACE(desdeLaPrincipal ? "restaurada la principal" : "restaurada la modal");
        ConLaModalAbierta([&](TForm* modal) {
            QWidget* ventana = WidgetQt(modal);
            ASSERT_EQ(modal->Name, QStringLiteral("Form_BMI"));
            EXPECT_EQ(QApplication::activeWindow(), ventana);

            Estado(ventana, Qt::WindowMinimized);
            EXPECT_TRUE(ventana->isMinimized());
            EXPECT_TRUE(Principal()->isMinimized());
            EXPECT_TRUE(modal->Minimizada());
            EXPECT_TRUE(principal->Minimizada());

            Estado(desdeLaPrincipal ? Principal() : ventana, Qt::WindowNoState);
            EXPECT_FALSE(ventana->isMinimized());
            EXPECT_FALSE(Principal()->isMinimized());
            EXPECT_FALSE(modal->Minimizada());
            EXPECT_FALSE(principal->Minimizada());
            EXPECT_TRUE(ventana->isVisible());
            EXPECT_TRUE(Principal()->isVisible());
            EXPECT_EQ(QApplication::activeWindow(), ventana);
        });
    }
    // Sin modal, minimizar la principal no mueve nada más.
    Estado(Principal(), Qt::WindowMinimized);
    EXPECT_TRUE(principal->Minimizada());
    Estado(Principal(), Qt::WindowNoState);
    EXPECT_FALSE(principal->Minimizada());
}

TEST_F(VentanasSistema, ActivarLaPrincipalBloqueadaPoneDelanteLaModal) {
    ConLaModalAbierta([&](TForm* modal) {
        Principal()->activateWindow();
        AtenderEventos();
        EXPECT_EQ(QApplication::activeWindow(), WidgetQt(modal));
    });
    // Cerrada la modal, la principal se activa como cualquier ventana.
    Principal()->activateWindow();
    AtenderEventos();
    EXPECT_EQ(QApplication::activeWindow(), Principal());
}

TEST_F(VentanasSistema, SoloLaPrincipalTieneEntradaEnLaBarraDeTareas) {
    EXPECT_FALSE(SinEntradaEnLaBarra(Principal()));
    ConLaModalAbierta([&](TForm* modal) { EXPECT_TRUE(SinEntradaEnLaBarra(WidgetQt(modal))); });
}

}  // namespace
