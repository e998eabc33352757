// El foco como lo ve el teclado: las teclas y los clics entran por la ventana de Qt, como los de una persona,
// y llegan al widget que Qt tiene enfocado; ése ha de ser siempre el control enfocado de la ventana.
#include "PruebaVentana.h"
#include "Combos.h"
#include "Grids.h"
#include "numeracion/UnidadBase.h"
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <map>
#include <set>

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

// La rueda sólo elige en la lista que ya tiene el foco: girada encima de una lista sin foco, ni le da el foco ni
// cambia su elemento, sea cual sea el estilo de la lista. El giro entra por la ventana, espontáneo como el del
// sistema, y Qt lo lleva al widget que está bajo el puntero.
TEST_F(FocoReal, LaRuedaSobreUnaListaSinFocoNoLeDaElFocoNiCambiaSuElemento) {
    for (TComboBoxStyle estilo : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(int(estilo));
        delete f;
        f = new TForm(nullptr);
        f->SetBounds(100, 100, 300, 200);
        auto* e = new TEdit(f);
        e->SetParent(f);
        e->SetBounds(8, 8, 120, 21);
        auto* c = new TComboBox(f);
        c->SetParent(f);
        c->SetStyle(estilo);
        c->SetBounds(8, 48, 120, 21);
        for (const char* t : {"uno", "dos", "tres"}) c->Items()->Add(QString::fromUtf8(t));
        c->SetItemIndex(1);
        f->Show();
        WidgetQt(f)->activateWindow();
        AtenderEventos();
        FocoEn(e);

        // Cuenta los giros que llegan a la lista o a un widget suyo (el texto de la editable).
        struct Contador : QObject {
            int giros = 0;
            bool eventFilter(QObject*, QEvent* ev) override {
                if (ev->type() == QEvent::Wheel) ++giros;
                return false;
            }
        } contador;
        auto* lista = qobject_cast<QComboBox*>(WidgetQt(c));
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->isEditable(), estilo == csDropDown);
        lista->installEventFilter(&contador);
        for (QWidget* hijo : lista->findChildren<QWidget*>()) hijo->installEventFilter(&contador);

        for (int delta : {-120, 120, -120}) {
            const QPoint enVentana = lista->mapTo(WidgetQt(f), lista->rect().center());
            QWheelEvent giro(QPointF(enVentana), QPointF(WidgetQt(f)->mapToGlobal(enVentana)), QPoint(),
                             QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Espontáneo, como los del sistema: así entrega QTest sus teclas (sendEvent lo haría sintético).
            QSpontaneKeyEvent::setSpontaneous(&giro);
            qApp->notify(Ventana(), &giro);
            AtenderEventos();
            FocoEn(e);
            EXPECT_EQ(c->ItemIndex(), 1);
            EXPECT_EQ(c->Text(), QStringLiteral("dos"));
            EXPECT_EQ(lista->currentIndex(), 1);
        }
        EXPECT_GE(contador.giros, 3) << "los giros no llegaron a la lista";
        lista->removeEventFilter(&contador);
        for (QWidget* hijo : lista->findChildren<QWidget*>()) hijo->removeEventFilter(&contador);
        EXPECT_EQ(Registro(), QStringList());
    }
}

// Los controles que se quedan con el tabulador (las rejillas con goTabs en su definición): en ellos Tab pasa a
// otra celda y el foco no sale.
QStringList SeQuedanElTabulador(const QString& clase) {
    static const std::map<QString, QStringList> t = {
        {QStringLiteral("TFormAndalucia"),
         {QStringLiteral("StringGrid1"), QStringLiteral("StringGrid2"), QStringLiteral("StringGrid3"),
          QStringLiteral("StringGrid4"), QStringLiteral("StringGrid5"), QStringLiteral("StringGrid6"),
          QStringLiteral("StringGrid7"), QStringLiteral("StringGrid8"), QStringLiteral("StringGrid9"),
          QStringLiteral("StringGrid10"), QStringLiteral("StringGrid11")}},
        {QStringLiteral("TFormClinic"), {QStringLiteral("StringGrid1")}},
    };
    const auto it = t.find(clase);
    return it == t.end() ? QStringList() : it->second;
}

// En cada ventana, cada Tab lleva el foco al control siguiente de su orden de tabulación (al primero desde el
// último), y el teclado de Qt va siempre con el foco de la ventana. Un control que se queda con el tabulador lo
// conserva; el recorrido sigue desde el siguiente como tras un clic en él. Tab no anota nada.
TEST_F(FocoReal, CadaTabLlevaElFocoAlSiguienteDelOrdenEnTodasLasVentanas) {
    QStringList sinFocoAlAbrir;
    for (const QString& clase : VentanasRegistradas()) {
        SCOPED_TRACE(S(clase));
        AbrirActiva(clase);
        const QStringList quedan = SeQuedanElTabulador(clase);
        const auto seQueda = [&](TWinControl* c) { return quedan.contains(c->Name); };
        const auto siguiente = [&](TWinControl* c) {
            const auto orden = f->ControlesEnOrdenTab();
            const auto it = std::find(orden.begin(), orden.end(), c);
            if (it == orden.end() || it + 1 == orden.end()) return orden.front();
            return *(it + 1);
        };
        const auto inicial = f->ControlesEnOrdenTab();
        std::set<TWinControl*> visitados;
        if (!f->Foco()) {
            // Sin control enfocado, el primer Tab va al primero del orden; sin orden, a ninguno.
            sinFocoAlAbrir << clase;
            EXPECT_EQ(ControlConFocoQt(f), nullptr);
            TeclaReal(Qt::Key_Tab);
            if (inicial.empty()) {
                EXPECT_EQ(f->Foco(), nullptr);
                EXPECT_EQ(ControlConFocoQt(f), nullptr);
                EXPECT_EQ(Registro(), QStringList());
                continue;
            }
            ASSERT_EQ(f->Foco(), inicial.front());
        }
        TWinControl* const primero = f->Foco();
        for (size_t paso = 0; paso < 2 * inicial.size() + 2; ++paso) {
            TWinControl* foco = f->Foco();
            ASSERT_NE(foco, nullptr);
            SCOPED_TRACE(S(foco->Name));
            visitados.insert(foco);
            EXPECT_EQ(ControlConFocoQt(f), foco);
            EXPECT_EQ(QGuiApplication::focusWindow(), Ventana());
            TWinControl* const esperado = seQueda(foco) ? foco : siguiente(foco);
            auto* rejilla = seQueda(foco) ? dynamic_cast<TStringGrid*>(foco) : nullptr;
            const std::pair<int, int> celda = rejilla ? std::pair(rejilla->Col(), rejilla->Row()) : std::pair(0, 0);
            TeclaReal(Qt::Key_Tab);
            if (f->Foco() != esperado) {
                ADD_FAILURE() << "Tab fue a " << (f->Foco() ? S(f->Foco()->Name) : "ninguno") << " y no a "
                              << S(esperado->Name);
                break;
            }
            EXPECT_EQ(ControlConFocoQt(f), esperado);
            // La rejilla se quedó el Tab: pasó a otra celda.
            if (rejilla) {
                EXPECT_NE(std::pair(rejilla->Col(), rejilla->Row()), celda);
            }
            if (seQueda(foco)) siguiente(foco)->SetFocus();
            if (f->Foco() == primero) break;
        }
        EXPECT_EQ(f->Foco(), primero) << "el recorrido no volvió al primero";
        for (TWinControl* c : inicial) EXPECT_TRUE(visitados.count(c)) << S(c->Name) << " no se visitó";
        EXPECT_EQ(Registro(), QStringList());
    }
    // La principal no enfoca nada al abrirse; la de cables no tiene nada que tome el foco (sólo paneles y
    // etiquetas).
    EXPECT_EQ(sinFocoAlAbrir, (QStringList{QStringLiteral("TFormCables"), QStringLiteral("TFormPrincipal")}));
}

// La barra de menú de la principal, con el teclado desde la primera tecla tras abrirla: Alt y la letra subrayada
// abren su desplegable con el primer ítem elegido; Alt solo y F10 pasan la barra al teclado, con su primer ítem
// resaltado y ningún desplegable abierto. Las teclas entran por la ventana, como las del sistema.
TEST_F(FocoReal, LaBarraDeLaPrincipalRespondeAlTecladoDesdeLaPrimeraTecla) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> teclas;  // pulsar y soltar, una tras otra
        const char* desplegable;                                        // título del desplegable abierto ("" ninguno)
        const char* elegido;  // su ítem elegido, o el resaltado de la barra si no hay desplegable
    };
    const Caso casos[] = {
        {"Alt+A", {{Qt::Key_A, Qt::AltModifier}}, "&Archivo", "Donaciones"},
        {"Alt+a con Mayús", {{Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier}}, "&Archivo", "Donaciones"},
        {"F10", {{Qt::Key_F10, Qt::NoModifier}}, "", "&Archivo"},
        {"Alt solo", {{Qt::Key_Alt, Qt::AltModifier}}, "", "&Archivo"},
        {"Alt solo y flecha derecha",
         {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Right, Qt::NoModifier}},
         "",
         "Unidades de medida"},
        {"F10 y flecha abajo",
         {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}},
         "&Archivo",
         "Donaciones"},
        {"Alt+U: sin letra subrayada", {{Qt::Key_U, Qt::AltModifier}}, "", ""},
        {"Mayús+F10", {{Qt::Key_F10, Qt::ShiftModifier}}, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AbrirActiva(QStringLiteral("TFormPrincipal"));
        auto* barra = WidgetQt(f)->findChild<QMenuBar*>();
        ASSERT_NE(barra, nullptr);
        for (const auto& [k, m] : c.teclas) {
            // Lo que el sistema manda al soltar Alt: la tecla suelta ya sin el modificador.
            QTest::keyPress(Ventana(), k, m);
            QTest::keyRelease(Ventana(), k, k == Qt::Key_Alt ? Qt::NoModifier : m);
            AtenderEventos();
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(menu ? menu->title() : QString(), QString::fromUtf8(c.desplegable));
        if (menu) {
            EXPECT_EQ(menu->activeAction() ? menu->activeAction()->text() : QString(), QString::fromUtf8(c.elegido));
        } else {
            EXPECT_EQ(barra->activeAction() ? barra->activeAction()->text() : QString(), QString::fromUtf8(c.elegido));
            EXPECT_EQ(barra->hasFocus(), *c.elegido != 0);
        }
        for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
        EXPECT_EQ(Registro(), QStringList());
    }
}

}  // namespace
