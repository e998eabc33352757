// Pruebas del control de páginas: OnShow de la hoja que vuelve a verse, también la interior, y OnChange.
#include "Entorno.h"
#include "Forms.h"
#include "Paginas.h"
#include <gtest/gtest.h>

namespace {

// Páginas exteriores A y B; dentro de A, páginas interiores A1 y A2.
class Hojas : public ::testing::Test {
public:
    TForm* f = nullptr;
    TPageControl *exterior = nullptr, *interior = nullptr;
    TTabSheet *a = nullptr, *b = nullptr, *a1 = nullptr, *a2 = nullptr;
    QStringList eventos;

    TTabSheet* Hoja(const char* nombre, TPageControl* pc) {
        auto* h = new TTabSheet(f);
        h->Name = QLatin1String(nombre);
        h->SetCaption(QLatin1String(nombre));
        h->SetPageControl(pc);
        h->OnShow = [this, nombre](TObject*) { eventos << QStringLiteral("%1.OnShow").arg(QLatin1String(nombre)); };
        return h;
    }
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = new TForm(nullptr);
        f->SetClientWidth(400);
        f->SetClientHeight(300);
        exterior = new TPageControl(f);
        exterior->SetParent(f);
        exterior->SetBounds(0, 0, 400, 300);
        exterior->OnChange = [this](TObject*) { eventos << QStringLiteral("exterior.OnChange"); };
        a = Hoja("A", exterior);
        b = Hoja("B", exterior);
        interior = new TPageControl(f);
        interior->SetParent(a);
        interior->SetBounds(0, 0, 300, 200);
        interior->OnChange = [this](TObject*) { eventos << QStringLiteral("interior.OnChange"); };
        a1 = Hoja("A1", interior);
        a2 = Hoja("A2", interior);
        exterior->SetActivePage(a);
        interior->SetActivePage(a2);
        f->Show();
        AtenderEventos();
        eventos.clear();
    }
    void TearDown() override { delete f; }
};

TEST_F(Hojas, LaHojaInteriorActivaSeMuestraCuandoVuelveSuPagina) {
    exterior->Elegir(1);
    EXPECT_EQ(eventos, QStringList({QStringLiteral("B.OnShow"), QStringLiteral("exterior.OnChange")}));
    eventos.clear();
    exterior->Elegir(0);
    EXPECT_EQ(eventos, QStringList({QStringLiteral("A.OnShow"), QStringLiteral("A2.OnShow"),
                                    QStringLiteral("exterior.OnChange")}));
    eventos.clear();
    // Desde código: OnShow de las hojas que se ven, sin OnChange.
    exterior->SetActivePage(b);
    exterior->SetActivePage(a);
    EXPECT_EQ(eventos,
              QStringList({QStringLiteral("B.OnShow"), QStringLiteral("A.OnShow"), QStringLiteral("A2.OnShow")}));
    eventos.clear();
    // Cada vez que una persona trae la hoja interior al frente.
    interior->Elegir(0);
    interior->Elegir(1);
    EXPECT_EQ(eventos, QStringList({QStringLiteral("A1.OnShow"), QStringLiteral("interior.OnChange"),
                                    QStringLiteral("A2.OnShow"), QStringLiteral("interior.OnChange")}));
}

}  // namespace
