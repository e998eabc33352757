// Registro de versión, ventana Léame y ventana «Acerca de».
#include "Entorno.h"
#include "shell/ULeame.h"
#include "shell/UnidadAbout.h"
#include "Windows.h"

#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(InfoVersion, NumerosDeLaCompilacion) {
    const InfoVersion v;
    EXPECT_EQ(S(v.Texto), "Versión: 5.5  Build: 0.1");
    EXPECT_EQ(v.VersionCorta(), "5.5");
    EXPECT_EQ(v.Mayor, 5);
    EXPECT_EQ(v.Menor, 5);
    EXPECT_EQ(v.Revision, 0);
    EXPECT_EQ(v.Compilacion, 1);
    EXPECT_GT(v.Tamano, 0u);
    EXPECT_EQ(v.Handle, 0u);
    EXPECT_EQ(S(TextoDeBufer(v.RutaPrograma)), S(Application->ExeName()));
}

TEST(InfoVersion, NumerosDadosSinCerosALaIzquierda) {
    struct Caso {
        NumerosVersion n;
        const char* texto;
        const char* corta;
    };
    const Caso casos[] = {
        {{1, 2, 3, 4}, "Versión: 1.2  Build: 3.4", "1.2"},
        {{5, 5, 0, 7}, "Versión: 5.5  Build: 0.7", "5.5"},
        {{10, 0, 65535, 120}, "Versión: 10.0  Build: 65535.120", "10.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const InfoVersion v(&c.n);
        EXPECT_EQ(S(v.Texto), c.texto);
        EXPECT_EQ(v.VersionCorta(), c.corta);
    }
}

TEST(InfoVersion, ProgramaSinNumerosDeVersion) {
    const InfoVersion v(nullptr);
    EXPECT_TRUE(v.Texto.isEmpty());
    EXPECT_EQ(v.Tamano, 0u);
    EXPECT_EQ(v.Mayor, 0);
    EXPECT_EQ(v.Menor, 0);
    EXPECT_EQ(v.Revision, 0);
    EXPECT_EQ(v.Compilacion, 0);
    EXPECT_EQ(v.VersionCorta(), "0.0");
}

class LeameYAcercaDe : public ::testing::Test {
protected:
    void SetUp() override { EntornoPruebas::Reiniciar(); }
    QStringList Registro() { return EntornoPruebas::registro->Tomar(); }
};

TEST_F(LeameYAcercaDe, LeameConLaVersionDeLaCompilacion) {
    std::unique_ptr<TFLeame> f(new TFLeame(nullptr));
    EXPECT_EQ(S(f->Caption()), "Léame");
    EXPECT_EQ(f->ClientWidth(), 643);
    EXPECT_EQ(f->ClientHeight(), 457);
    const QString texto = f->Memo1->Text();
    EXPECT_FALSE(texto.endsWith(QStringLiteral("\r\n")));
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 15);
    EXPECT_EQ(S(lineas[0]), "Tolvan - conversor de unidades (versión 5.5) © 2006-2024 Ramiro Tolosa Vidal");
    EXPECT_EQ(S(lineas[1]), std::string(40, '-'));
    for (int i : {2, 4, 6, 8, 11, 12}) EXPECT_TRUE(lineas[i].isEmpty()) << i;
    EXPECT_EQ(S(lineas[9]), "Autor:\t\tRamiro Tolosa Vidal");
    EXPECT_EQ(S(lineas[10]), "E-mail:\t\tramiro@tolvan.example.com");
    EXPECT_EQ(S(lineas[13]), "Aclaración:");
    EXPECT_TRUE(f->Memo1->ReadOnly());
    EXPECT_EQ(f->Memo1->ScrollBars(), ssVertical);
    EXPECT_EQ(f->BitBtn1->ModalResult, mrOk);
    EXPECT_TRUE(f->BitBtn1->Default);
    EXPECT_EQ(S(f->LinkLabel1->TextoVisible()), "www.tolvan.example.com");
}

TEST_F(LeameYAcercaDe, LeameSinNumerosDeVersion) {
    const InfoVersion sinVersion(nullptr);
    std::unique_ptr<TFLeame> f(new TFLeame(nullptr, sinVersion));
    EXPECT_TRUE(f->Memo1->Text().startsWith(QStringLiteral("Tolvan - conversor de unidades (versión 0.0) ©")));
}

// Un clic de la persona sobre la dirección abre la página del autor.
TEST_F(LeameYAcercaDe, EnlaceDelLeameAbreLaWeb) {
    std::unique_ptr<TFLeame> f(new TFLeame(nullptr));
    f->Show();
    AtenderEventos();
    Registro();
    QWidget* w = WidgetQt(f->LinkLabel1);
    ASSERT_NE(w, nullptr);
    const QPointF punto(10, w->height() / 2);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, punto, w->mapToGlobal(punto), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    AtenderEventos();
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("abrir | https://www.tolvan.example.com/")});
}

TEST_F(LeameYAcercaDe, AcercaDeMuestraLaVersion) {
    std::unique_ptr<TFormAbout> f(new TFormAbout(nullptr));
    EXPECT_EQ(S(f->Caption()), "Acerca de Tolvan - conversor de unidades");
    EXPECT_EQ(S(f->Label8->Caption()), "Versión: 5.5  Build: 0.1");
    EXPECT_EQ(S(f->Label7->Caption()), "Tolvan - conversor de unidades");
    EXPECT_EQ(f->Button1->ModalResult, mrOk);

    const NumerosVersion otra{5, 5, 2, 9};
    std::unique_ptr<TFormAbout> g(new TFormAbout(nullptr, InfoVersion(&otra)));
    EXPECT_EQ(S(g->Label8->Caption()), "Versión: 5.5  Build: 2.9");

    // Sin números de versión la línea queda en blanco.
    std::unique_ptr<TFormAbout> h(new TFormAbout(nullptr, InfoVersion(nullptr)));
    EXPECT_TRUE(h->Label8->Caption().isEmpty());
}

TEST_F(LeameYAcercaDe, AcercaDeSoloLasDireccionesAbrenElCorreo) {
    std::unique_ptr<TFormAbout> f(new TFormAbout(nullptr));
    f->Show();
    AtenderEventos();
    Registro();
    f->Label5->Click();
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("abrir | mailto:ramiro@tolvan.example.com")});
    f->Label11->Click();
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("abrir | mailto:m.etxeberri@example.com")});
    for (TLabel* l : {f->Label1, f->Label2, f->Label4, f->Label7, f->Label8, f->Label9, f->Label10}) l->Click();
    EXPECT_TRUE(Registro().isEmpty());
}

// Las órdenes del menú las crean por el nombre de su clase.
TEST_F(LeameYAcercaDe, SeAbrenPorSuNombre) {
    struct Caso {
        const char* clase;
        const char* titulo;
    };
    const Caso casos[] = {{"TFLeame", "Léame"}, {"TFormAbout", "Acerca de Tolvan - conversor de unidades"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        ASSERT_TRUE(VentanasRegistradas().contains(QLatin1String(c.clase)));
        std::unique_ptr<TForm> f(CrearVentana(QLatin1String(c.clase), nullptr));
        EXPECT_EQ(S(f->Caption()), c.titulo);
    }
}

}  // namespace
