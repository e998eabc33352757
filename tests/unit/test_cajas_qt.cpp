// Las cajas de mensaje reales de la costura (Qt, sin pantalla): un texto enorme se muestra entero, ajustado y
// desplazable, en una caja que no pasa de la pantalla; uno corto, en la caja estándar. Con la traducción de Qt
// instalada, sus botones hablan español. El diálogo de guardar real filtra por cada patrón del filtro de la
// biblioteca y pone la extensión del filtro elegido a un nombre tecleado sin ella. Ninguna caja ni diálogo tiene
// entrada propia en la barra de tareas.
#include "Arranque.h"
#include "DialogosQt.h"
#include "Entorno.h"
#include "Sistema.h"
#include "qt/BarraDeTareas.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Lo que se vio de la caja abierta, antes de pulsar su botón.
struct CajaVista {
    QString texto;  // el texto mostrado, sin los saltos de línea
    QRect marco;
    QStringList botones;
};

CajaVista Mostrar(const QString& texto) {
    CajaVista v;
    QTimer::singleShot(0, qApp, [&v] {
        QWidget* caja = QApplication::activeModalWidget();
        if (!caja) return;
        if (auto* m = qobject_cast<QMessageBox*>(caja)) {
            v.texto = m->text();
        } else if (auto* area = caja->findChild<QPlainTextEdit*>()) {
            v.texto = area->toPlainText();
        }
        v.texto.remove(QLatin1Char('\n'));
        v.marco = caja->frameGeometry();
        QAbstractButton* pulsar = nullptr;
        for (QAbstractButton* b : caja->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->text().isEmpty()) continue;
            v.botones << b->text();
            pulsar = b;
        }
        if (pulsar) pulsar->click();
    });
    const int r =
        CrearCajasQt()->CajaMensaje(nullptr, texto, QStringLiteral("Error de conversión"), IconoCaja::Informacion, 0);
    EXPECT_EQ(r, IDOK);
    return v;
}

TEST(CajasQt, UnTextoEnormeSeVeEnteroEnUnaCajaQueCabeEnLaPantalla) {
    const QString enorme =
        QLatin1Char('"') + QString(1 << 20, QLatin1Char('7')) + QStringLiteral("\"\nNo es un número válido.\n");
    const QString corto = QStringLiteral("\"abc\"\nNo es un número válido.\n");
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& texto : {corto, enorme}) {
        SCOPED_TRACE(texto.size());
        const CajaVista v = Mostrar(texto);
        EXPECT_TRUE(v.texto == QString(texto).remove(QLatin1Char('\n')));
        EXPECT_TRUE(pantalla.contains(v.marco)) << v.marco.width() << "x" << v.marco.height();
        EXPECT_EQ(v.botones.size(), 1);
    }
}

TEST(CajasQt, ConLaTraduccionInstaladaElBotonDiceAceptar) {
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
    if (!QFileInfo::exists(qm)) GTEST_SKIP() << "falta " << qm.toStdString() << " (tools/instalar-dependencias.sh)";
    QTranslator* traductor = InstalarTraduccionQt();
    ASSERT_NE(traductor, nullptr);
    const QString enorme = QString(100000, QLatin1Char('7'));
    for (const QString& texto : {QStringLiteral("Lo siento, sólo sé contar hasta 3999999999"), enorme}) {
        SCOPED_TRACE(texto.size());
        EXPECT_EQ(Mostrar(texto).botones, QStringList{QStringLiteral("Aceptar")});
    }
    QCoreApplication::removeTranslator(traductor);
    delete traductor;
    // Sin ella, los de Qt.
    EXPECT_EQ(Mostrar(QStringLiteral("abc")).botones, QStringList{QStringLiteral("OK")});
}

// El filtro de la biblioteca en el diálogo de guardar de Qt: la descripción a la vista y, entre paréntesis, cada
// patrón por separado, que es lo que el diálogo usa para mostrar los archivos.
TEST(CajasQt, ElDialogoDeGuardarFiltraPorCadaPatronDelFiltro) {
    struct Caso {
        const char* filtro;
        QStringList vistos;    // los filtros que ofrece el diálogo
        QStringList patrones;  // los que aplica su lista de archivos
    };
    const Caso casos[] = {
        {"Página web (*.html;*.htm)|*.html;*.htm",
         {QStringLiteral("Página web (*.html *.htm)")},
         {QStringLiteral("*.html"), QStringLiteral("*.htm")}},
        {"Bitmaps (*.bmp)|*.bmp", {QStringLiteral("Bitmaps (*.bmp)")}, {QStringLiteral("*.bmp")}},
        {"Imágenes|*.bmp;*.png",
         {QStringLiteral("Imágenes (*.bmp *.png)")},
         {QStringLiteral("*.bmp"), QStringLiteral("*.png")}},
    };
    const auto archivos = CrearArchivosQt();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        QStringList vistos, patrones;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            vistos = dialogo->nameFilters();
            if (auto* modelo = dialogo->findChild<QFileSystemModel*>()) patrones = modelo->nameFilters();
            dialogo->reject();
        });
        EXPECT_EQ(archivos->DialogoGuardar(nullptr, QStringLiteral("Guardar como"), QString::fromUtf8(c.filtro),
                                           QStringLiteral("/tmp/pagina.html"), QString()),
                  QString());
        EXPECT_EQ(vistos, c.vistos);
        EXPECT_EQ(patrones, c.patrones);
    }
}

// La extensión al guardar: un nombre tecleado sin extensión, o con una que no casa con ningún patrón del filtro
// elegido ni es de un tipo de archivo conocido ("v1.2", "dibujo.v2"), se guarda con la del filtro (o la de omisión si
// el filtro no nombra una); uno que casa, sin distinguir mayúsculas, o de un tipo conocido, tal cual; sin extensión de
// omisión, no se añade nada. Con los filtros de los dos diálogos de guardar del programa: el de la página y el de
// "Guardar imagen".
struct CasoExtension {
    const char* filtro;
    const char* porOmision;
    const char* elegido;  // filtro que elige la persona (nulo: el primero)
    const char* tecleado;
    const char* guardado;
};
const char* const kPagina = "Página web (*.html;*.htm)|*.html;*.htm";
const char* const kImagen = "Bitmaps (*.bmp)|*.bmp";
const char* const kPaginaYTexto = "Página web (*.html;*.htm)|*.html;*.htm|Texto (*.txt)|*.txt";
const CasoExtension kCasosExtension[] = {
    {kImagen, "", nullptr, "dibujo", "dibujo"},
    {kImagen, "", nullptr, "dibujo.v2", "dibujo.v2"},
    {kPagina, "html", nullptr, "prueba", "prueba.html"},
    {kPagina, "html", nullptr, "prueba.htm", "prueba.htm"},
    {kPagina, "html", nullptr, "prueba.html", "prueba.html"},
    {kPagina, "html", nullptr, "PRUEBA.HTM", "PRUEBA.HTM"},
    {kPagina, "html", nullptr, "Prueba.Html", "Prueba.Html"},
    {kPagina, "html", nullptr, "v1.2", "v1.2.html"},
    {kPagina, "html", nullptr, "v1.2.htm", "v1.2.htm"},
    {kPagina, "html", nullptr, "prueba.html.v2", "prueba.html.v2.html"},
    {kPagina, "html", nullptr, "notas.txt", "notas.txt"},
    {kPagina, "html", nullptr, "README.v2", "README.v2.html"},
    {kPaginaYTexto, "html", "Texto (*.txt)", "prueba", "prueba.txt"},
    {kPaginaYTexto, "html", "Texto (*.txt)", "notas.txt", "notas.txt"},
    {kPaginaYTexto, "html", "Texto (*.txt)", "v1.2", "v1.2.txt"},
    {kImagen, "bmp", nullptr, "dibujo", "dibujo.bmp"},
    {kImagen, "bmp", nullptr, "dibujo.v2", "dibujo.v2.bmp"},
    {kImagen, "bmp", nullptr, "dibujo.bmp", "dibujo.bmp"},
    {kImagen, "bmp", nullptr, "DIBUJO.BMP", "DIBUJO.BMP"},
    {kImagen, "bmp", nullptr, "circulo.png", "circulo.png"},
    {kImagen, "bmp", nullptr, "dibujo.1.5", "dibujo.1.5.bmp"},
    {kPagina, "html", nullptr, "x.", "x.html"},
    {kPagina, "html", nullptr, "v1.2.", "v1.2.html"},
    {kImagen, "bmp", nullptr, "x.", "x.bmp"},
    {kImagen, "bmp", nullptr, "x..", "x.bmp"},
    {"Datos (*.tlv)|*.tlv", "tlv", nullptr, "datos.TLV", "datos.TLV"},
    {"Datos (*.tlv)|*.tlv", "tlv", nullptr, "datos.v2", "datos.v2.tlv"},
    {"Todos (*.*)|*.*", "txt", nullptr, "dibujo", "dibujo.txt"},
    {"Todos (*.*)|*.*", "txt", nullptr, "v1.2", "v1.2"},
    {"Todos (*)|*", "txt", nullptr, "v1.2", "v1.2"},
};

// La regla de la capa, la que usa el doble de las pruebas, con los mismos casos que el diálogo de Qt y los nombres
// que sólo un guion puede dar: sin nombre base no se añade nada (ni "carpeta/.html" ni ".bmp", ocultos); el punto que
// cuenta es el del último componente.
TEST(CajasQt, LaReglaDeLaExtensionNoHaceArchivosOcultos) {
    std::vector<CasoExtension> casos(std::begin(kCasosExtension), std::end(kCasosExtension));
    casos.push_back({kPagina, "html", nullptr, "carpeta/", "carpeta/"});
    casos.push_back({kImagen, "bmp", nullptr, "", ""});
    casos.push_back({kImagen, "bmp", nullptr, "/tmp/", "/tmp/"});
    casos.push_back({kImagen, "bmp", nullptr, "/tmp/v1.2/dibujo", "/tmp/v1.2/dibujo.bmp"});
    casos.push_back({kImagen, "bmp", nullptr, "/tmp/dibujo.bmp/v1.2", "/tmp/dibujo.bmp/v1.2.bmp"});
    casos.push_back({kImagen, "bmp", nullptr, ".oculto", ".oculto"});
    casos.push_back({kPagina, "html", nullptr, "carpeta/.htm", "carpeta/.htm"});
    casos.push_back({kPagina, "html", nullptr, "carpeta/x.", "carpeta/x.html"});
    casos.push_back({kPagina, "html", nullptr, "carpeta/..", "carpeta/.."});
    casos.push_back({kImagen, "bmp", nullptr, ".", "."});
    casos.push_back({kImagen, "", nullptr, "x.", "x."});
    for (const CasoExtension& c : casos) {
        SCOPED_TRACE(c.tecleado);
        FiltroArchivos elegido = LeerFiltro(QString::fromUtf8(c.filtro)).value(0);
        for (const FiltroArchivos& par : LeerFiltro(QString::fromUtf8(c.filtro)))
            if (c.elegido && par.descripcion == QString::fromUtf8(c.elegido)) elegido = par;
        EXPECT_EQ(NombreAlGuardar(QString::fromUtf8(c.tecleado), elegido, QString::fromUtf8(c.porOmision)),
                  QString::fromUtf8(c.guardado));
    }
}

// El diálogo de guardar de Qt, tecleando cada nombre de la tabla.
TEST(CajasQt, ElDialogoDeGuardarPoneLaExtensionDelFiltroElegido) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const auto archivos = CrearArchivosQt();
    for (const CasoExtension& c : kCasosExtension) {
        SCOPED_TRACE(c.tecleado);
        QTimer::singleShot(0, qApp, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            if (c.elegido) {
                // La persona elige el filtro en su lista, con la flecha abajo.
                auto* tipos = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                if (!tipos) return;
                tipos->setFocus();
                while (tipos->currentText() != QString::fromUtf8(c.elegido) &&
                       tipos->currentIndex() + 1 < tipos->count())
                    QTest::keyClick(tipos, Qt::Key_Down);
            }
            TeclearEnDialogoGuardar(dialogo, QString::fromUtf8(c.tecleado));
            if (QApplication::activeModalWidget() == dialogo) dialogo->reject();
        });
        EXPECT_EQ(
            archivos->DialogoGuardar(nullptr, QStringLiteral("Guardar como"), QString::fromUtf8(c.filtro),
                                     carpeta.filePath(QStringLiteral("pagina.html")), QString::fromUtf8(c.porOmision)),
            carpeta.filePath(QString::fromUtf8(c.guardado)));
    }
}

// La pregunta de sobrescribir llega con la extensión ya puesta: "prueba" nombra prueba.html, que ya existe.
TEST(CajasQt, ElDialogoDeGuardarPreguntaPorElArchivoConSuExtension) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile existente(carpeta.filePath(QStringLiteral("prueba.html")));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    QString pregunta;
    // La caja de la pregunta se abre dentro del Intro: en cuanto está, se lee y se contesta que no.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, qApp, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        vigia.stop();
        pregunta = caja->text();
        caja->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(0, qApp, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        vigia.start();
        TeclearEnDialogoGuardar(dialogo, QStringLiteral("prueba"));
        vigia.stop();
        dialogo->reject();
    });
    EXPECT_EQ(CrearArchivosQt()->DialogoGuardar(
                  nullptr, QStringLiteral("Guardar como"), QStringLiteral("Página web (*.html;*.htm)|*.html;*.htm"),
                  carpeta.filePath(QStringLiteral("pagina.html")), QStringLiteral("html")),
              QString());
    EXPECT_EQ(pregunta, QStringLiteral("prueba.html already exists.\nDo you want to replace it?"));
}

// Cada manera de nombrar un archivo, con su carpeta o sin ella, tecleada en los dos diálogos de guardar reales del
// programa: el de la página ("Guardar como", abierto en la carpeta personal) y "Guardar imagen" (sin título ni nombre,
// abierto en la carpeta de trabajo); aquí las dos son "casa", junto a "trabajo" y "lejos/dentro", al que lleva el
// enlace "casa/atajo". Cada caja que el diálogo abre se lee y se contesta que no (o se acepta si sólo avisa).
class GuardarTecleando : public ::testing::Test {
protected:
    void SetUp() override {
        const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
        if (!QFileInfo::exists(qm)) GTEST_SKIP() << "falta " << qm.toStdString() << " (tools/instalar-dependencias.sh)";
        ASSERT_TRUE(base.isValid());
        b.setPath(QFileInfo(base.path()).canonicalFilePath());
        for (const char* c : {"casa/cartas", "trabajo", "lejos/dentro"}) ASSERT_TRUE(b.mkpath(QString::fromUtf8(c)));
        for (const char* nombre : {"casa/existe.html", "casa/existe.bmp", "trabajo/existe.html", "trabajo/existe.bmp",
                                   "casa/cartas/existe.html", "casa/cartas/existe.bmp"}) {
            QFile f(b.filePath(QString::fromUtf8(nombre)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::link(b.filePath(QStringLiteral("lejos/dentro")), b.filePath(QStringLiteral("casa/atajo"))));
        casa = qgetenv("HOME");
        trabajo = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(b.filePath(QStringLiteral("casa"))));
        ASSERT_TRUE(QDir::setCurrent(b.filePath(QStringLiteral("casa"))));
        traductor = InstalarTraduccionQt();
        ASSERT_NE(traductor, nullptr);
    }
    void TearDown() override {
        if (traductor) {
            QCoreApplication::removeTranslator(traductor);
            delete traductor;
        }
        if (!trabajo.isEmpty()) {
            EXPECT_TRUE(QDir::setCurrent(trabajo));
            qputenv("HOME", casa);
        }
    }

    QString ConBase(const char* t) const { return QString::fromUtf8(t).replace(QStringLiteral("{B}"), b.path()); }

    // Lo que se vio de cada caja que abrió el diálogo.
    struct Cajas {
        QStringList textos, titulos;
        QList<QMessageBox::Icon> iconos;
    };

    // Abre el diálogo de la página o el de la imagen, hace en él `accion` y lo cierra si sigue abierto; devuelve lo
    // que devuelve el diálogo.
    QString Guardar(bool pagina, const QString& filtro, const QString& porOmision, Cajas& vistas,
                    const std::function<void(QFileDialog*)>& accion) {
        // Cada caja, en cuanto se abre (dentro del Intro): se lee y se contesta.
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, qApp, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) return;
            vistas.textos << caja->text();
            vistas.titulos << caja->windowTitle();
            vistas.iconos << caja->icon();
            QAbstractButton* no = caja->button(QMessageBox::No);
            (no ? no : caja->button(QMessageBox::Ok))->click();
        });
        // Qt abre el que no trae nombre en la última carpeta que mostró uno de sus diálogos: aquí, siempre "casa".
        {
            QFileDialog anterior;
            anterior.setOption(QFileDialog::DontUseNativeDialog);
            anterior.setDirectory(b.filePath(QStringLiteral("casa")));
        }
        QTimer::singleShot(0, qApp, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            vigia.start();
            accion(dialogo);
            vigia.stop();
            if (QApplication::activeModalWidget() == dialogo) dialogo->reject();
        });
        return CrearArchivosQt()->DialogoGuardar(
            nullptr, pagina ? QStringLiteral("Guardar como") : QString(), filtro,
            pagina ? QDir::home().filePath(QStringLiteral("temp___3.html")) : QString(), porOmision);
    }

    QTemporaryDir base;
    QDir b;
    QByteArray casa;
    QString trabajo;
    QTranslator* traductor = nullptr;
};

// La ruta entera o por ".." se teclea en un diálogo recién abierto; las demás, como hace una persona, tras teclear en
// el mismo diálogo la ruta entera de un archivo que existe y contestar que no: lo que Qt dejó elegido en su lista con
// ese intento no cuenta. Un archivo que existe trae la pregunta de Qt, en español; uno nuevo se guarda con la
// extensión del filtro en la carpeta que nombra, resuelta como la recorre el sistema ("atajo/.." es "lejos"; "~root",
// la carpeta personal de root en el sistema, /root).
struct CasoTecleado {
    const char* filtro;
    const char* porOmision;
    const char* antes;     // el intento previo, al que se contesta que no ("{B}" es la carpeta de la prueba), o nulo
    const char* tecleado;  // el nombre que se prueba
    const char* guardado;  // lo que devuelve el diálogo, desde la carpeta de la prueba (o absoluto); nulo si pregunta
    const char* pregunta;  // el texto de la pregunta; nulo si se guarda
};
const char* const kExisteHtml = "El fichero existe.html ya existe.\n¿Desea reemplazarlo?";
const char* const kExisteBmp = "El fichero existe.bmp ya existe.\n¿Desea reemplazarlo?";
const char* const kAntesHtml = "{B}/casa/existe.html";
const char* const kAntesBmp = "{B}/casa/existe.bmp";
const CasoTecleado kCasosTecleados[] = {
    {kPagina, "html", nullptr, "{B}/casa/existe.html", nullptr, kExisteHtml},
    {kPagina, "html", nullptr, "../casa/existe.html", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "~/existe.html", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "existe.html", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "existe", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "{B}/casa/existe", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "../casa/existe", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "~/existe", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "~/cartas/existe.html", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "../trabajo/existe.html", nullptr, kExisteHtml},
    {kPagina, "html", kAntesHtml, "{B}/trabajo/nuevo", "trabajo/nuevo.html", nullptr},
    {kPagina, "html", kAntesHtml, "../trabajo/nuevo", "trabajo/nuevo.html", nullptr},
    {kPagina, "html", kAntesHtml, "~/nuevo", "casa/nuevo.html", nullptr},
    {kPagina, "html", kAntesHtml, "~/cartas/nuevo", "casa/cartas/nuevo.html", nullptr},
    {kPagina, "html", kAntesHtml, "~root/nuevo", "/root/nuevo.html", nullptr},
    {kPagina, "html", kAntesHtml, "atajo/../nuevo", "lejos/nuevo.html", nullptr},
    {kPagina, "html", kAntesHtml, "x.", "casa/x.html", nullptr},
    {kPagina, "html", kAntesHtml, "../trabajo/x.", "trabajo/x.html", nullptr},
    {kImagen, "bmp", kAntesBmp, "../trabajo/existe.bmp", nullptr, kExisteBmp},
    {kImagen, "bmp", kAntesBmp, "~/existe.bmp", nullptr, kExisteBmp},
    {kImagen, "bmp", kAntesBmp, "~/cartas/existe", nullptr, kExisteBmp},
    {kImagen, "bmp", kAntesBmp, "existe", nullptr, kExisteBmp},
    {kImagen, "bmp", kAntesBmp, "x.", "casa/x.bmp", nullptr},
};

TEST_F(GuardarTecleando, CadaManeraDeNombrarUnArchivoPreguntaOGuardaConSuExtension) {
    for (const CasoTecleado& c : kCasosTecleados) {
        SCOPED_TRACE(c.tecleado);
        const bool pagina = QString::fromUtf8(c.filtro) == QString::fromUtf8(kPagina);
        Cajas vistas;
        const QString guardado =
            Guardar(pagina, QString::fromUtf8(c.filtro), QString::fromUtf8(c.porOmision), vistas, [&](QFileDialog* d) {
                if (c.antes) TeclearEnDialogoGuardar(d, ConBase(c.antes));
                TeclearEnDialogoGuardar(d, ConBase(c.tecleado));
            });
        const QString primera = QString::fromUtf8(pagina ? kExisteHtml : kExisteBmp);
        QStringList esperadas;
        if (c.antes) esperadas << primera;
        if (c.pregunta) esperadas << QString::fromUtf8(c.pregunta);
        EXPECT_EQ(vistas.textos, esperadas);
        EXPECT_EQ(vistas.titulos, QStringList(esperadas.size(), QStringLiteral("Guardar como")));
        EXPECT_EQ(vistas.iconos, QList<QMessageBox::Icon>(esperadas.size(), QMessageBox::Warning));
        EXPECT_EQ(guardado, c.guardado ? b.filePath(QString::fromUtf8(c.guardado)) : QString());
    }
}

// Un nombre en una carpeta que no existe, con Intro o con el botón de guardar: el diálogo sigue abierto con el nombre
// tecleado y lo dice con la caja de Qt para una carpeta que no encuentra, que nombra la carpeta resuelta. "cartas/"
// abre la carpeta y, aceptado otra vez, nombra "cartas/cartas/". No se crea nada.
TEST_F(GuardarTecleando, UnNombreEnUnaCarpetaQueNoExisteDejaElDialogoAbiertoYLoDice) {
    struct Caso {
        const char* filtro;
        const char* tecleado;
        const char* aviso;    // "{B}" es la carpeta de la prueba
        int veces;            // las veces que se acepta
        const char* carpeta;  // la que muestra el diálogo al final
    };
    const Caso casos[] = {
        {kPagina, "noexiste/nuevo",
         "{B}/casa/noexiste\nDirectorio no encontrado.\nVerifique que el nombre del directorio es correcto.", 1,
         "casa"},
        {kPagina, "cartas/",
         "{B}/casa/cartas/cartas\nDirectorio no encontrado.\nVerifique que el nombre del directorio es correcto.", 2,
         "casa/cartas"},
        {kImagen, "../ajena/nuevo.bmp",
         "{B}/ajena\nDirectorio no encontrado.\nVerifique que el nombre del directorio es correcto.", 1, "casa"},
        {kImagen, "~/noexiste/dibujo",
         "{B}/casa/noexiste\nDirectorio no encontrado.\nVerifique que el nombre del directorio es correcto.", 1,
         "casa"},
    };
    // Lo que hay a la vista (Qt guarda sus ajustes en ~/.config al cerrar su diálogo).
    const auto contenido = [&] {
        QStringList todo;
        for (QDirIterator i(b.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             i.hasNext();)
            todo << i.next();
        todo.sort();
        return todo;
    };
    const QStringList antes = contenido();
    for (const Caso& c : casos)
        for (const bool boton : {false, true}) {
            SCOPED_TRACE(std::string(c.tecleado) + (boton ? " con el botón" : " con Intro"));
            const bool pagina = QString::fromUtf8(c.filtro) == QString::fromUtf8(kPagina);
            Cajas vistas;
            bool abierto = false;
            QString nombre, carpeta;
            const QString guardado =
                Guardar(pagina, QString::fromUtf8(c.filtro), QString::fromUtf8(pagina ? "html" : "bmp"), vistas,
                        [&](QFileDialog* d) {
                            TeclearEnDialogoGuardar(d, QString::fromUtf8(c.tecleado), boton);
                            for (int i = 1; i < c.veces; ++i) AceptarDialogoGuardar(d, boton);
                            abierto = QApplication::activeModalWidget() == d;
                            if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                                nombre = edit->text();
                            carpeta = d->directory().path();
                        });
            EXPECT_TRUE(abierto);
            EXPECT_EQ(nombre, QString::fromUtf8(c.tecleado));
            EXPECT_EQ(carpeta, b.filePath(QString::fromUtf8(c.carpeta)));
            EXPECT_EQ(vistas.textos, QStringList{ConBase(c.aviso)});
            EXPECT_EQ(vistas.titulos, QStringList{QStringLiteral("Guardar como")});
            EXPECT_EQ(vistas.iconos, QList<QMessageBox::Icon>{QMessageBox::Warning});
            EXPECT_EQ(guardado, QString());
            EXPECT_EQ(contenido(), antes);
        }
}

// Ninguna caja ni diálogo de la costura tiene entrada propia en la barra de tareas: ni la caja estándar ni la del
// texto que no cabe, venga de una ventana o de ninguna, ni los diálogos de guardar e imprimir.
TEST(CajasQt, NingunaCajaNiDialogoTieneEntradaEnLaBarraDeTareas) {
    const auto cajas = CrearCajasQt();
    const auto archivos = CrearArchivosQt();
    const QString enorme = QString(100000, QLatin1Char('7'));
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"corta",
         [&] { cajas->CajaMensaje(nullptr, QStringLiteral("abc"), QStringLiteral("Error"), IconoCaja::Error, 0); }},
        {"enorme", [&] { cajas->CajaMensaje(nullptr, enorme, QStringLiteral("Error"), IconoCaja::Error, 0); }},
        {"mensaje", [&] { cajas->MostrarMensaje(QStringLiteral("Tolvan"), QStringLiteral("Hola")); }},
        {"excepción", [&] { cajas->MostrarExcepcion(QStringLiteral("Tolvan"), QStringLiteral("Error.")); }},
        {"guardar",
         [&] {
             archivos->DialogoGuardar(nullptr, QStringLiteral("Guardar como"),
                                      QStringLiteral("Página web (*.html;*.htm)|*.html;*.htm"), QString(),
                                      QStringLiteral("html"));
         }},
        {"imprimir", [&] { archivos->DialogoImprimir(nullptr); }},
    };
    for (const auto& [nombre, abrir] : casos) {
        SCOPED_TRACE(nombre);
        bool vista = false, sinEntrada = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* caja = QApplication::activeModalWidget();
            if (!caja) return;
            vista = true;
            sinEntrada = SinEntradaEnLaBarra(caja);
            if (qobject_cast<QFileDialog*>(caja) || qobject_cast<QPrintDialog*>(caja)) {
                static_cast<QDialog*>(caja)->reject();
                return;
            }
            for (QAbstractButton* b : caja->findChildren<QAbstractButton*>())
                if (b->isVisible() && !b->text().isEmpty()) {
                    b->click();
                    break;
                }
        });
        abrir();
        EXPECT_TRUE(vista);
        EXPECT_TRUE(sinEntrada);
    }
}

}  // namespace
