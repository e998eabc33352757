// El foco como lo ve el teclado: las teclas y los clics entran por la ventana de Qt, como los de una persona,
// y llegan al widget que Qt tiene enfocado; ése ha de ser siempre el control enfocado de la ventana.
#include "PruebaVentana.h"
#include "Combos.h"
#include "numeracion/UnidadBase.h"
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace {

// El control dueño del widget que Qt tiene enfocado en la ventana (al que irán las teclas).
TWinControl* ControlConFocoQt(TForm* f) {
    for (QWidget* w = WidgetQt(f)->focusWidget(); w; w = w->parentWidget())
        if (VistaQt* v = VistaDe(w); v && v->control)
            if (auto* wc = dynamic_cast<TWinControl*>(v->control)) return wc->Anfitrion();
    return nullptr;
}

class FocoReal : public PruebaVentana {
protected:
    // Abre la ventana y la activa, como el sistema al mostrarla.
    void AbrirActiva(const QString& clase) {
        delete f;
        f = CrearVentana(clase, nullptr);
        f->Show();
        WidgetQt(f)->activateWindow();
        AtenderEventos();
    }
    QWindow* Ventana() const { return WidgetQt(f)->windowHandle(); }
    // Una tecla como las del teclado: entra por la ventana enfocada y Qt la da a su widget enfocado.
    void TeclaReal(Qt::Key k) {
        QTest::keyClick(Ventana(), k);
        AtenderEventos();
    }
    void TeclearReal(const char* s) {
        for (; *s; ++s) QTest::keyClick(Ventana(), *s);
        AtenderEventos();
    }
    // Clic izquierdo en un punto del widget, entrando por la ventana.
    void ClicReal(QWidget* w, QPoint p) {
        const QPoint enVentana = w->mapTo(WidgetQt(f), p);
        QTest::mousePress(Ventana(), Qt::LeftButton, Qt::NoModifier, enVentana);
        QTest::mouseRelease(Ventana(), Qt::LeftButton, Qt::NoModifier, enVentana);
        AtenderEventos();
    }
    // La ventana activa y su widget enfocado son los del control enfocado de la ventana.
    void FocoEn(TWinControl* c) {
        ASSERT_EQ(f->Foco(), c);
        EXPECT_EQ(ControlConFocoQt(f), c);
        EXPECT_EQ(QGuiApplication::focusWindow(), Ventana());
        EXPECT_EQ(QApplication::focusWidget(), WidgetQt(c));
    }
};

TEST_F(FocoReal, TrasTabularDesdeElNumeroLasTeclasVanALaBaseYElOtroNumeroSigue) {
    AbrirActiva(QStringLiteral("TFormBase"));
    auto* b = static_cast<TFormBase*>(f);
    FocoEn(b->Edit1);
    TeclearReal("28");
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("28"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("28"));

    TeclaReal(Qt::Key_Tab);
    FocoEn(b->ComboBox1);
    EXPECT_EQ(b->ComboBox1->SelStart(), 0);
    EXPECT_EQ(b->ComboBox1->SelLength(), 2);
    TeclearReal("16");
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("16"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("1C"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("28"));

    TeclaReal(Qt::Key_Tab);
    FocoEn(b->Edit2);
    TeclearReal("85");
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("85"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("55"));

    TeclaReal(Qt::Key_Tab);
    FocoEn(b->ComboBox2);
    TeclearReal("2");
    EXPECT_EQ(b->ComboBox2->Text(), QStringLiteral("2"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("1010101"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("55"));
}

TEST_F(FocoReal, UnClicEnElTextoDeLaBasePoneAhiElCursorYLasTeclasLaEditan) {
    AbrirActiva(QStringLiteral("TFormBase"));
    auto* b = static_cast<TFormBase*>(f);
    TeclearReal("255");
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("255"));

    // Entre el "1" y el "0" de "10".
    auto* texto = WidgetQt(b->ComboBox1)->findChild<QLineEdit*>();
    ASSERT_NE(texto, nullptr);
    int x = 0;
    while (x < texto->width() && texto->cursorPositionAt(QPoint(x, texto->height() / 2)) < 1) ++x;
    ClicReal(texto, QPoint(x, texto->height() / 2));
    FocoEn(b->ComboBox1);
    EXPECT_EQ(b->ComboBox1->SelStart(), 1);
    EXPECT_EQ(b->ComboBox1->SelLength(), 0);
    EXPECT_EQ(texto->cursorPosition(), 1);
    EXPECT_FALSE(texto->isReadOnly()) << "un texto de sólo lectura no muestra el cursor";

    TeclaReal(Qt::Key_Delete);
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("1"));
    TeclearReal("6");
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("16"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("FF"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("255"));
}

TEST_F(FocoReal, LoQueConfirmaUnMetodoDeEntradaEnLaBaseLlegaComoTeclas) {
    AbrirActiva(QStringLiteral("TFormBase"));
    auto* b = static_cast<TFormBase*>(f);
    TeclearReal("28");
    TeclaReal(Qt::Key_Tab);
    FocoEn(b->ComboBox1);
    // Como teclas: sustituye la selección y se corta en el largo máximo de la lista (2).
    QInputMethodEvent confirmado;
    confirmado.setCommitString(QStringLiteral("167"));
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &confirmado);
    AtenderEventos();
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("16"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("1C"));
    EXPECT_EQ(WidgetQt(b->ComboBox1)->findChild<QLineEdit*>()->text(), QStringLiteral("16"));
}

// La rueda sólo elige en la lista que ya tiene el foco: Qt no se lo da al girarla encima (sí el tabulador y
// un clic), sea cual sea el estilo de la lista.
TEST_F(FocoReal, LaRuedaNoDaElFocoAUnaLista) {
    f = new TForm(nullptr);
    for (TComboBoxStyle estilo : {csDropDown, csDropDownList}) {
        auto* c = new TComboBox(f);
        c->SetParent(f);
        c->SetStyle(estilo);
        ASSERT_EQ(qobject_cast<QComboBox*>(WidgetQt(c))->isEditable(), estilo == csDropDown);
        EXPECT_EQ(WidgetQt(c)->focusPolicy(), Qt::StrongFocus) << estilo;
    }
}

// En cada ventana, el tabulador recorre sus controles y el teclado de Qt va siempre con el foco de la ventana.
TEST_F(FocoReal, ElTabuladorLlevaElTecladoDeQtConElFocoEnTodasLasVentanas) {
    for (const QString& clase : VentanasRegistradas()) {
        SCOPED_TRACE(S(clase));
        AbrirActiva(clase);
        const auto orden = f->ControlesEnOrdenTab();
        for (size_t i = 0; i <= orden.size() && f->Foco(); ++i) {
            TWinControl* foco = f->Foco();
            SCOPED_TRACE(S(foco->Name));
            EXPECT_EQ(ControlConFocoQt(f), foco);
            TeclaReal(Qt::Key_Tab);
        }
        Registro();
    }
}

}  // namespace
