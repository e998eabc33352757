// Parte editable de una lista desplegable: se edita como un edit y avisa de cada cambio de una persona.
#include "Combos.h"
#include "Entorno.h"
#include "StdCtrls.h"
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ComboEditable : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = new TForm(nullptr);
        e = new TEdit(f);
        e->SetParent(f);
        c = new TComboBox(f);
        c->SetParent(f);
        c->Items()->Assign(QStringList{QStringLiteral("10"), QStringLiteral("16"), QStringLiteral("2")});
        c->SetText(QStringLiteral("10"));
        c->OnChange = [this](TObject*) { cambios << c->Text(); };
        f->Show();
        e->SetFocus();
        Pulsar(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    }
    void TearDown() override {
        delete f;
        AtenderEventos();
    }
    void Pulsar(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
        TWinControl* destino = f->Foco() ? f->Foco() : f;
        QKeyEvent abajo(QEvent::KeyPress, tecla, mods, texto);
        QCoreApplication::sendEvent(WidgetQt(destino), &abajo);
        QKeyEvent arriba(QEvent::KeyRelease, tecla, mods, texto);
        QCoreApplication::sendEvent(WidgetQt(destino), &arriba);
    }
    void Teclear(const QString& s) {
        for (QChar x : s) Pulsar(x.toUpper().unicode(), Qt::NoModifier, QString(x));
    }
    TForm* f = nullptr;
    TEdit* e = nullptr;
    TComboBox* c = nullptr;
    QStringList cambios;
};

TEST_F(ComboEditable, ElTabuladorSeleccionaTodoYTeclearLoReemplaza) {
    ASSERT_EQ(f->Foco(), c);
    EXPECT_EQ(c->SelStart(), 0);
    EXPECT_EQ(c->SelLength(), 2);
    Teclear(QStringLiteral("1"));
    EXPECT_EQ(c->Text(), QStringLiteral("1"));
    EXPECT_EQ(c->ItemIndex(), -1);
    Teclear(QStringLiteral("6"));
    EXPECT_EQ(c->Text(), QStringLiteral("16"));
    EXPECT_EQ(c->ItemIndex(), 1);
    // Un cambio por tecla, sin completar nada con los elementos de la lista.
    EXPECT_EQ(cambios, (QStringList{QStringLiteral("1"), QStringLiteral("16")}));
}

TEST_F(ComboEditable, CursorSeleccionYBorrado) {
    struct Caso {
        const char* nombre;
        std::function<void()> teclas;
        const char* texto;
    };
    const Caso casos[] = {
        {"Inicio y escribir delante",
         [&] {
             Pulsar(Qt::Key_Home);
             Teclear(QStringLiteral("5"));
         },
         "510"},
        {"Fin y retroceso",
         [&] {
             Pulsar(Qt::Key_End);
             Pulsar(Qt::Key_Backspace, {}, QStringLiteral("\b"));
         },
         "1"},
        {"flecha y Supr",
         [&] {
             Pulsar(Qt::Key_Home);
             Pulsar(Qt::Key_Delete);
         },
         "0"},
        {"Mayús+Inicio desde el final",
         [&] {
             Pulsar(Qt::Key_End);
             Pulsar(Qt::Key_Left, Qt::ShiftModifier);
             Teclear(QStringLiteral("6"));
         },
         "16"},
        {"Ctrl+A y Supr",
         [&] {
             Pulsar(Qt::Key_End);
             Pulsar(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
             Pulsar(Qt::Key_Delete);
         },
         ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        c->SetText(QStringLiteral("10"));
        cambios.clear();
        k.teclas();
        EXPECT_EQ(c->Text(), QString::fromUtf8(k.texto));
        EXPECT_EQ(cambios, QStringList{QString::fromUtf8(k.texto)});
    }
}

TEST_F(ComboEditable, MaxLengthLimitaTecleadoYPegadoNoElCodigo) {
    c->MaxLength = 2;
    Teclear(QStringLiteral("123"));
    EXPECT_EQ(c->Text(), QStringLiteral("12"));
    c->SelectAll();
    // Un pegado entra entero o no entra.
    EntornoPruebas::registro->portapapeles = QStringLiteral("3456");
    Pulsar(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(c->Text(), QStringLiteral("12"));
    EntornoPruebas::registro->portapapeles = QStringLiteral("34");
    Pulsar(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(c->Text(), QStringLiteral("34"));
    c->SetText(QStringLiteral("12345"));
    EXPECT_EQ(c->Text(), QStringLiteral("12345"));
}

TEST_F(ComboEditable, PortapapelesYDeshacer) {
    Pulsar(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(EntornoPruebas::registro->portapapeles, QStringLiteral("10"));
    Pulsar(Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    EXPECT_EQ(c->Text(), QString());
    Pulsar(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(c->Text(), QStringLiteral("10"));
    EXPECT_EQ(cambios, (QStringList{QString(), QStringLiteral("10")}));
}

TEST_F(ComboEditable, ArribaAbajoEligenEnLaListaYLoElegidoQuedaSeleccionado) {
    Pulsar(Qt::Key_Down);
    EXPECT_EQ(c->Text(), QStringLiteral("16"));
    EXPECT_EQ(c->SelLength(), 2);
    Pulsar(Qt::Key_Up);
    EXPECT_EQ(c->Text(), QStringLiteral("10"));
    c->Elegir(2);
    EXPECT_EQ(c->Text(), QStringLiteral("2"));
    EXPECT_EQ(cambios, (QStringList{QStringLiteral("16"), QStringLiteral("10"), QStringLiteral("2")}));
}

TEST_F(ComboEditable, ElCodigoNoAvisaDeCambios) {
    c->SetItemIndex(1);
    c->SetText(QStringLiteral("16"));
    EXPECT_TRUE(cambios.isEmpty());
}

}  // namespace

namespace {

// Las órdenes que cambian el texto van por el camino de su tecla; Seleccionar todo, no.
TEST_F(ComboEditable, ElMenuContextualVaPorElCaminoDeLasTeclas) {
    SistemaRegistro* menu = EntornoPruebas::registro;
    QList<int> vistas;
    c->OnKeyPress = [&](TObject*, WideChar& k) { vistas << int(k); };
    c->MaxLength = 2;
    auto abrir = [&](const char* orden) {
        menu->ordenMenu = QString::fromUtf8(orden);
        QWidget* w = WidgetQt(c);
        QContextMenuEvent e(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
        QCoreApplication::sendEvent(w, &e);
    };
    menu->portapapeles = QStringLiteral("345");
    abrir("&Pegar");
    EXPECT_EQ(c->Text(), QStringLiteral("10"));
    menu->portapapeles = QStringLiteral("34");
    abrir("&Pegar");
    EXPECT_EQ(c->Text(), QStringLiteral("34"));
    abrir("&Seleccionar todo");
    EXPECT_EQ(c->SelLength(), 2);
    abrir("Cor&tar");
    EXPECT_EQ(c->Text(), QString());
    EXPECT_EQ(menu->portapapeles, QStringLiteral("34"));
    abrir("&Deshacer");
    EXPECT_EQ(c->Text(), QStringLiteral("34"));
    EXPECT_EQ(vistas, (QList<int>{22, 22, 24, 26}));
    EXPECT_EQ(cambios, (QStringList{QStringLiteral("34"), QString(), QStringLiteral("34")}));
    EXPECT_EQ(menu->menusAbiertos, 5);
}

}  // namespace
