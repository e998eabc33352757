// Textos largos: la vista de Qt de un edit (y de la parte editable de una lista) muestra todo lo que guarda el
// control, también más allá de los 32767 caracteres en los que Qt corta por omisión.
#include "Combos.h"
#include "Entorno.h"
#include "LineaEditable.h"
#include "StdCtrls.h"
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList avisos;
void Anotar(QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; }

QLineEdit* LineaQt(TWinControl* c) {
    QWidget* w = WidgetQt(c);
    auto* l = qobject_cast<QLineEdit*>(w);
    return l ? l : w->findChild<QLineEdit*>();
}

TEST(TextosLargos, UnPegadoDe50000CaracteresSeVeEnteroConSuCursorYSuSeleccion) {
    EntornoPruebas::Reiniciar();
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* e = new TEdit(f.get());
    e->SetParent(f.get());
    auto* c = new TComboBox(f.get());
    c->SetParent(f.get());
    f->Show();
    QString largo;
    for (int i = 0; i < 5000; ++i) largo += QStringLiteral("0123456789");
    ASSERT_EQ(largo.size(), 50000);
    avisos.clear();
    qInstallMessageHandler(Anotar);
    for (TWinControl* control : {static_cast<TWinControl*>(e), static_cast<TWinControl*>(c)}) {
        SCOPED_TRACE(control == e ? "edit" : "lista");
        control->SetFocus();
        EntornoPruebas::registro->portapapeles = largo;
        QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(WidgetQt(control), &pegar);
        AtenderEventos();
        QLineEdit* l = LineaQt(control);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(control->Text().size(), 50000);
        EXPECT_EQ(l->text().size(), 50000);
        EXPECT_TRUE(l->text() == largo);
        EXPECT_EQ(l->cursorPosition(), 50000);
        // Todo seleccionado desde el control: la vista selecciona los 50000.
        dynamic_cast<LineaEditable*>(control)->SelectAll();
        AtenderEventos();
        EXPECT_EQ(l->selectedText().size(), 50000);
    }
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(avisos, QStringList{});
}

}  // namespace
