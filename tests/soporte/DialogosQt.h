// Los diálogos de archivo e impresión reales de Qt manejados como una persona, con el teclado.
#pragma once
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

// Acepta el diálogo de guardar abierto como una persona: Intro en el nombre o un clic en el botón de guardar.
inline void AceptarDialogoGuardar(QFileDialog* dialogo, bool conBoton = false) {
    if (conBoton) {
        auto* botones = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (QPushButton* guardar = botones ? botones->button(QDialogButtonBox::Save) : nullptr)
            QTest::mouseClick(guardar, Qt::LeftButton);
    } else if (auto* edit = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        QTest::keyClick(edit, Qt::Key_Return);
    }
}

// Teclea un nombre en el diálogo de guardar abierto y lo acepta (con Intro, o con el botón).
inline void TeclearEnDialogoGuardar(QFileDialog* dialogo, const QString& nombre, bool conBoton = false) {
    auto* edit = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) return;
    // El diálogo activo y el foco en el nombre, como cuando se abre ante una persona.
    dialogo->activateWindow();
    if (!QTest::qWaitForWindowActive(dialogo)) return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, nombre);
    AceptarDialogoGuardar(dialogo, conBoton);
}

// En el diálogo de imprimir abierto: elige la impresora que escribe un archivo PDF, teclea su nombre y pulsa el
// botón de imprimir. Devuelve si encontró lo que una persona ve.
inline bool ImprimirEnArchivoPdf(QPrintDialog* dialogo, const QString& pdf) {
    auto* impresoras = dialogo->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* nombre = dialogo->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* botones = dialogo->findChild<QDialogButtonBox*>();
    if (!impresoras || !nombre || !botones || !botones->button(QDialogButtonBox::Ok)) return false;
    // La de archivo PDF va la última de la lista.
    impresoras->setFocus();
    while (impresoras->currentIndex() + 1 < impresoras->count()) QTest::keyClick(impresoras, Qt::Key_Down);
    nombre->setFocus();
    nombre->selectAll();
    QTest::keyClick(nombre, Qt::Key_Delete);
    QTest::keyClicks(nombre, pdf);
    botones->button(QDialogButtonBox::Ok)->click();
    return true;
}
