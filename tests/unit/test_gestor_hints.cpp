// Gestor de hints de la aplicación: qué hint se muestra, con qué color y pausas, y cuándo.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include <QMouseEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

class GestorHints : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        pausa = Application->HintPause;
        ocultar = Application->HintHidePause;
        f = new TForm(nullptr);
        panel = new TPanel(f);
        panel->SetParent(f);
        etiqueta = new TLabel(f);
        etiqueta->SetParent(panel);
        etiqueta->SetCaption(QStringLiteral("Etiqueta"));
        f->Show();
    }
    void TearDown() override {
        Application->PunteroSale(etiqueta);
        delete f;
        Application->HintPause = pausa;
        Application->HintHidePause = ocultar;
        Application->SetHintColor(clInfoBk);
        AtenderEventos();
    }
    TForm* f = nullptr;
    TPanel* panel = nullptr;
    TLabel* etiqueta = nullptr;
    int pausa = 0, ocultar = 0;
};

TEST_F(GestorHints, ShowHintSeResuelveConParentShowHintYElTextoEsLaParteCorta) {
    struct Caso {
        const char* nombre;
        bool showHintPanel;
        bool parentShowHint;
        bool showHint;
        const char* hint;
        bool muestra;
        const char* texto;
    };
    const Caso casos[] = {
        {"heredado del panel", true, true, false, "corto|largo", true, "corto"},
        {"el panel no muestra", false, true, true, "corto", false, ""},
        {"propio encendido", false, false, true, "  dos\nlíneas  ", true, "  dos\nlíneas  "},
        {"propio apagado", true, false, false, "corto", false, ""},
        {"sin texto", true, false, true, "", false, ""},
        {"sólo la parte larga", true, false, true, "|largo", false, ""},
        {"con raya combinada", true, false, true, "V\u0305 = 5000", true, "V\u0305 = 5000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        panel->SetShowHint(c.showHintPanel);
        etiqueta->SetShowHint(c.showHint);
        etiqueta->SetParentShowHint(c.parentShowHint);
        etiqueta->SetHint(QString::fromUtf8(c.hint));
        const HintControl h = Application->HintPara(etiqueta);
        EXPECT_EQ(h.Muestra, c.muestra);
        EXPECT_EQ(h.Texto, c.muestra ? QString::fromUtf8(c.texto) : h.Texto);
    }
}

TEST_F(GestorHints, ColorYPausasDeLaAplicacionValenDesdeElSiguienteHint) {
    etiqueta->SetShowHint(true);
    etiqueta->SetHint(QStringLiteral("ayuda"));
    HintControl h = Application->HintPara(etiqueta);
    EXPECT_EQ(h.Color, clInfoBk);
    EXPECT_EQ(h.Pausa, 500);
    EXPECT_EQ(h.PausaOcultar, 2500);
    Application->HintPause = 0;
    Application->HintHidePause = -1;
    Application->SetHintColor(TColor(16761281));
    h = Application->HintPara(etiqueta);
    EXPECT_EQ(h.Color, TColor(16761281));
    EXPECT_EQ(h.Pausa, 0);
    EXPECT_EQ(h.PausaOcultar, -1);
}

TEST_F(GestorHints, ConPausaCeroSeVeAlEntrarYSeVaAlSalir) {
    etiqueta->SetShowHint(true);
    etiqueta->SetHint(QStringLiteral("ayuda"));
    Application->HintPause = 0;
    Application->PunteroEntra(etiqueta);
    EXPECT_EQ(Application->HintVisible(), etiqueta);
    Application->PunteroSale(etiqueta);
    EXPECT_EQ(Application->HintVisible(), nullptr);
}

TEST_F(GestorHints, ConPausaNoSeVeEnElActoYSinHintNuncaSeVe) {
    etiqueta->SetShowHint(true);
    etiqueta->SetHint(QStringLiteral("ayuda"));
    Application->HintPause = 500;
    Application->PunteroEntra(etiqueta);
    EXPECT_EQ(Application->HintVisible(), nullptr);
    Application->PunteroSale(etiqueta);
    etiqueta->SetHint(QString());
    Application->HintPause = 0;
    Application->PunteroEntra(etiqueta);
    EXPECT_EQ(Application->HintVisible(), nullptr);
}

TEST_F(GestorHints, ElTextoPuestoAlMoverseSeMuestraYUnColorNuevoColoreaElHintALaVista) {
    etiqueta->SetShowHint(true);
    etiqueta->OnMouseMove = [this](TObject*, TShiftState, int, int) {
        etiqueta->SetHint(QStringLiteral("puesto al moverse"));
        Application->HintPause = 0;
    };
    Application->HintPause = 500;
    QWidget* w = WidgetQt(etiqueta);
    QEnterEvent entra(QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(w, &entra);
    EXPECT_EQ(Application->HintVisible(), nullptr);
    QMouseEvent mueve(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &mueve);
    EXPECT_EQ(Application->HintVisible(), etiqueta);
    Application->SetHintColor(TColor(0x00FFC1C1));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xC1, 0xC1, 0xFF));
}

}  // namespace
