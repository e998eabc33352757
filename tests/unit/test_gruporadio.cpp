// Grupo de botones de radio: elementos, ItemIndex, OnClick y lectura desde una definición.
#include "Entorno.h"
#include "Formularios.h"
#include "GrupoRadio.h"
#include "LectorDfm.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

class GrupoRadio : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        forma.reset(new TForm(nullptr));
        g = new TRadioGroup(forma.get());
        g->SetParent(forma.get());
        g->SetBounds(8, 8, 200, 100);
        g->OnClick = [this](TObject*) { ++clics; };
    }
    std::unique_ptr<TForm> forma;
    TRadioGroup* g = nullptr;
    int clics = 0;
};

TEST_F(GrupoRadio, ElementosEIndice) {
    EXPECT_EQ(g->ItemIndex(), -1);
    g->Items()->Add(QStringLiteral("uno"));
    g->Items()->Add(QStringLiteral("dos"));
    g->Items()->Add(QStringLiteral("tres"));
    ASSERT_NE(g->Boton(2), nullptr);
    EXPECT_EQ(g->Boton(3), nullptr);
    EXPECT_EQ(g->Boton(1)->Caption().toStdString(), "dos");

    g->SetItemIndex(1);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_TRUE(g->Boton(1)->Checked());
    EXPECT_FALSE(g->Boton(0)->Checked());
    EXPECT_EQ(clics, 1);
    g->SetItemIndex(1);  // sin cambio, sin clic
    EXPECT_EQ(clics, 1);
    g->SetItemIndex(7);  // fuera de rango: ninguno
    EXPECT_EQ(g->ItemIndex(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(g->Boton(i)->Checked());
    EXPECT_EQ(clics, 2);
}

TEST_F(GrupoRadio, ClicDeUnaPersona) {
    g->Items()->Assign(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    forma->Show();
    AtenderEventos();
    qobject_cast<QRadioButton*>(WidgetQt(g->Boton(1)))->click();
    AtenderEventos();
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(clics, 1);
    qobject_cast<QRadioButton*>(WidgetQt(g->Boton(0)))->click();
    AtenderEventos();
    EXPECT_EQ(g->ItemIndex(), 0);
    EXPECT_FALSE(g->Boton(1)->Checked());
    EXPECT_EQ(clics, 2);
}

// Como lo hace el lector: ItemIndex puede llegar antes que los elementos, y sin clic.
TEST_F(GrupoRadio, LecturaDesdeLaDefinicion) {
    const ObjetoDfm o = LeerDfm(QStringLiteral("object RadioGroup9: TRadioGroup\n"
                                               "  Caption = 'Unidad'\n"
                                               "  Columns = 2\n"
                                               "  ItemIndex = 2\n"
                                               "  Items.Strings = (\n"
                                               "    'm'\n"
                                               "    'cm'\n"
                                               "    'mm')\n"
                                               "end\n"),
                                QStringLiteral("prueba.dfm"));
    const ClaseVcl* clase = BuscarClaseVcl(QStringLiteral("TRadioGroup"));
    ASSERT_NE(clase, nullptr);
    std::unique_ptr<TComponent> c(clase->crear(forma.get()));
    auto* leido = dynamic_cast<TRadioGroup*>(c.get());
    ASSERT_NE(leido, nullptr);
    leido->OnClick = [this](TObject*) { ++clics; };
    leido->FijarCargando(true);
    ContextoLectura k;
    k.forma = forma.get();
    k.archivo = QStringLiteral("prueba.dfm");
    for (const PropiedadDfm& p : o.propiedades) {
        const AsignadorPropiedad* a = BuscarPropiedad(clase, p.nombre);
        ASSERT_NE(a, nullptr) << p.nombre.toStdString();
        (*a)(leido, p.valor, k);
    }
    leido->FijarCargando(false);
    leido->Loaded();
    EXPECT_EQ(leido->Caption().toStdString(), "Unidad");
    EXPECT_EQ(leido->Columns(), 2);
    EXPECT_EQ(leido->Items()->Count(), 3);
    EXPECT_EQ(leido->ItemIndex(), 2);
    EXPECT_TRUE(leido->Boton(2)->Checked());
    EXPECT_EQ(clics, 0);
}

// Sin elementos es sólo un marco con título.
TEST_F(GrupoRadio, SinElementosEsUnMarco) {
    EXPECT_EQ(g->Items()->Count(), 0);
    EXPECT_EQ(g->Boton(0), nullptr);
    EXPECT_FALSE(g->TabStop());
    g->SetCaption(QStringLiteral("Ajustar a:"));
    EXPECT_EQ(g->Caption().toStdString(), "Ajustar a:");
}

}  // namespace
