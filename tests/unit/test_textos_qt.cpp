// Los diálogos estándar de Qt que abre el programa (guardar, imprimir y las propiedades de la impresora) hablan
// español: lo que el catálogo español de Qt no traduce lo da nuestra traducción propia, instalada después de él; lo
// demás sigue viniendo del catálogo.
#include "Arranque.h"
#include "Entorno.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QMutex>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Anota lo que ninguna traducción instalada después de él ha dado: Qt consulta los traductores del último instalado
// al primero, así que, instalado antes que los dos, sólo le llega lo que se vería en inglés.
class SinTraducir : public QTranslator {
public:
    QString translate(const char* contexto, const char* original, const char*, int) const override {
        // El sentido de la escritura, que Qt pide al instalar un traductor, no es un texto que se lea.
        if (qstrcmp(original, "QT_LAYOUT_DIRECTION") == 0) return QString();
        // Los modelos de archivos piden el tipo desde su hilo.
        QMutexLocker cerrojo(&cerrojo_);
        textos_.insert(QString::fromUtf8(contexto) + QStringLiteral(" | ") + QString::fromUtf8(original));
        return QString();
    }
    bool isEmpty() const override { return false; }
    QStringList Textos() const {
        QMutexLocker cerrojo(&cerrojo_);
        QStringList l(textos_.begin(), textos_.end());
        l.sort();
        return l;
    }
    void Vaciar() {
        QMutexLocker cerrojo(&cerrojo_);
        textos_.clear();
    }

private:
    mutable QMutex cerrojo_;
    mutable QSet<QString> textos_;
};

QString Tr(const char* contexto, const char* original, const char* aclaracion = nullptr) {
    return QCoreApplication::translate(contexto, original, aclaracion);
}

bool HayCatalogoQt() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm"));
}

// Instala las traducciones como el arranque (la de Qt y luego la propia) y las quita al terminar.
class TextosQt : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HayCatalogoQt()) GTEST_SKIP() << "falta qtbase_es.qm (tools/instalar-dependencias.sh)";
        QCoreApplication::installTranslator(&sinTraducir);
        qt = InstalarTraduccionQt();
        ASSERT_NE(qt, nullptr);
        propia = InstalarTextosQtQueFaltan();
        ASSERT_NE(propia, nullptr);
        sinTraducir.Vaciar();
    }
    void TearDown() override {
        for (QTranslator* t : {propia, qt}) {
            if (!t) continue;
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QCoreApplication::removeTranslator(&sinTraducir);
    }
    // Lo que se habría visto en inglés, en orden.
    QStringList EnIngles() const { return sinTraducir.Textos(); }

    SinTraducir sinTraducir;
    QTranslator* qt = nullptr;
    QTranslator* propia = nullptr;
};

TEST_F(TextosQt, CarpetaYPaginasEnSusContextosDeQt) {
    EXPECT_EQ(S(Tr("QAbstractFileIconProvider", "Folder", "All other platforms")), "Carpeta");
    EXPECT_EQ(S(Tr("QPrintSettingsOutput", "Pages")), "Páginas");
    // Sus vecinos siguen viniendo del catálogo de Qt.
    EXPECT_EQ(S(Tr("QPrintSettingsOutput", "Pages from")), "Páginas desde");
    EXPECT_EQ(S(Tr("QPrintSettingsOutput", "Page Set:")), "Set de páginas:");
    EXPECT_EQ(S(Tr("QFileSystemModel", "Type")), "Tipo");
    // Lo que no está en ninguna de las dos queda como lo escribe Qt.
    EXPECT_EQ(S(Tr("QPrintSettingsOutput", "Texto que no existe")), "Texto que no existe");
}

TEST_F(TextosQt, SinLaPropiaElCatalogoDeQtLosDejaEnIngles) {
    // Lo que la traducción propia viene a cubrir: el catálogo instalado no tiene estos textos.
    QCoreApplication::removeTranslator(propia);
    EXPECT_EQ(S(Tr("QAbstractFileIconProvider", "Folder", "All other platforms")), "Folder");
    EXPECT_EQ(S(Tr("QPrintSettingsOutput", "Pages")), "Pages");
    QCoreApplication::installTranslator(propia);
    EXPECT_EQ(S(Tr("QPrintSettingsOutput", "Pages")), "Páginas");
}

// La columna «Tipo» del diálogo de guardar, en la fila de una carpeta.
TEST_F(TextosQt, ElDialogoDeGuardarDiceCarpetaEnLaColumnaTipo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Documentos")));
    QFileDialog dialogo(nullptr, QStringLiteral("Guardar como"), dir.path(),
                        QStringLiteral("Página web (*.html *.htm)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    auto* modelo = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(modelo, nullptr);
    QSignalSpy cargada(modelo, &QFileSystemModel::directoryLoaded);
    QModelIndex carpeta = modelo->index(dir.filePath(QStringLiteral("Documentos")));
    for (int i = 0; i < 50 && !carpeta.isValid(); ++i) {
        cargada.wait(100);
        carpeta = modelo->index(dir.filePath(QStringLiteral("Documentos")));
    }
    ASSERT_TRUE(carpeta.isValid());
    EXPECT_EQ(S(modelo->headerData(2, Qt::Horizontal).toString()), "Tipo");
    EXPECT_EQ(S(modelo->index(carpeta.row(), 2, carpeta.parent()).data().toString()), "Carpeta");
    EXPECT_EQ(EnIngles(), QStringList());
}

// El diálogo de imprimir, con sus opciones a la vista, y las propiedades de la impresora: ningún texto en inglés.
TEST_F(TextosQt, ElDialogoDeImprimirYSusPropiedadesHablanEspanol) {
    QPrinter impresora(QPrinter::HighResolution);
    auto dialogo = std::make_unique<QPrintDialog>(&impresora);
    auto* paginas = dialogo->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(S(paginas->text()), "Páginas");
    auto* desde = dialogo->findChild<QRadioButton*>(QStringLiteral("printRange"));
    ASSERT_NE(desde, nullptr);
    EXPECT_EQ(S(desde->text()), "Páginas desde");
    // Las propiedades se abren con su botón, como las abre la persona, y se cierran en cuanto se ven.
    QPushButton* propiedades = nullptr;
    for (QPushButton* b : dialogo->findChildren<QPushButton*>())
        if (b->objectName() == QLatin1String("properties")) propiedades = b;
    ASSERT_NE(propiedades, nullptr);
    EXPECT_EQ(S(propiedades->text()), "P&ropiedades");
    bool vistas = false;
    QTimer::singleShot(0, qApp, [&vistas] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            vistas = true;
            static_cast<QDialog*>(w)->reject();
        }
    });
    dialogo->show();
    propiedades->click();
    dialogo->reject();
    dialogo.reset();
    EXPECT_TRUE(vistas);
    EXPECT_EQ(EnIngles(), QStringList());
}

}  // namespace
