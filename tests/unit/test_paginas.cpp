// Calculadora, enlaces web, páginas generadas y ventana del navegador.
#include "CarpetaPrivada.h"
#include "Codificacion.h"
#include "Navegador.h"
#include "Windows.h"
#include "ArchivosPrueba.h"
#include "DialogosQt.h"
#include "Entorno.h"
#include "shell/UnidadPersonalizar.h"
#include "shell/UnidadPresentacion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMap>
#include <QPageSize>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cfenv>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Clic de una persona en un botón rápido: pasa por el despacho que presenta las excepciones.
void ClicPersona(TSpeedButton* b) { static_cast<QAbstractButton*>(WidgetQt(b))->click(); }

// Lo que se vio de la ventana del navegador mientras estaba abierta.
struct Vista {
    int veces = 0;
    QString clase, titulo, ruta, tituloPagina, texto;
    int left = 0, top = 0, ancho = 0, alto = 0, anchoCliente = 0, altoCliente = 0;
    bool listaViva = false;
};

class PaginasWeb : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        r = EntornoPruebas::registro;
        ASSERT_TRUE(tmp.isValid());
        carpeta = tmp.path() + QLatin1Char('/');
        r->carpetaTemporal = carpeta;
    }
    void TearDown() override {
        Application->BucleModal = nullptr;
        principal.reset();
    }

    void CrearPrincipal() {
        principal = std::make_unique<TFormPrincipal>(nullptr);
        base = principal->ComponentCount();
        r->Tomar();
    }

    // Anota la ventana modal y, si se da, hace algo dentro antes de cerrarla.
    void Observar(std::function<void(TFormPersonalizar*)> dentro = nullptr) {
        Application->BucleModal = [this, dentro](TForm* f) {
            ++vista.veces;
            auto* p = dynamic_cast<TFormPersonalizar*>(f);
            vista.clase = p ? QStringLiteral("TFormPersonalizar") : QStringLiteral("otra");
            vista.titulo = f->Caption();
            vista.left = f->Left();
            vista.top = f->Top();
            vista.ancho = f->Width();
            vista.alto = f->Height();
            vista.anchoCliente = f->ClientWidth();
            vista.altoCliente = f->ClientHeight();
            vista.listaViva = principal->LineasPagina != nullptr;
            if (p) {
                vista.ruta = p->CppWebBrowser1->LocationURL();
                vista.tituloPagina = p->CppWebBrowser1->LocationName();
                vista.texto = p->CppWebBrowser1->TextoVisible();
                if (dentro) dentro(p);
            }
        };
    }

    // Lo que anota la orden de donar: la imagen y luego la página.
    QStringList ArchivosDeDonar() const {
        return {QStringLiteral("archivo | ") + carpeta + QStringLiteral("donacion_paypal.png"),
                QStringLiteral("archivo | ") + carpeta + QStringLiteral("Donaciones_Tolvan.html")};
    }

    // Tras cada orden no queda ventana ni lista.
    void SinRestos() {
        EXPECT_EQ(principal->ComponentCount(), base);
        for (int i = 0; i < principal->ComponentCount(); ++i)
            EXPECT_EQ(dynamic_cast<TFormPersonalizar*>(principal->Components(i)), nullptr);
        EXPECT_EQ(principal->LineasPagina, nullptr);
    }

    SistemaRegistro* r = nullptr;
    QTemporaryDir tmp;
    QString carpeta;
    std::unique_ptr<TFormPrincipal> principal;
    int base = 0;
    Vista vista;
};

// ---- Páginas, byte a byte ----

// Esqueleto de una página: las etiquetas tal cual, con "~" en lugar del valor de los atributos que la página elige
// libremente (href, title, src, alt), y "~" en lugar de cada texto entre etiquetas que no sea uno de los fijos.
// Sin el CR LF final, que comprueba FormaDeArchivo.
QByteArray Esqueleto(QByteArray pagina, const QList<QByteArray>& fijos) {
    if (pagina.endsWith("\r\n")) pagina.chop(2);
    static const QRegularExpression libres(QStringLiteral("\\b(href|title|src|alt)=\"[^\"]*\""));
    QByteArray r;
    qsizetype i = 0;
    while (i < pagina.size()) {
        if (pagina[i] == '<') {
            qsizetype fin = pagina.indexOf('>', i);
            if (fin < 0) fin = pagina.size() - 1;
            r +=
                QString::fromLatin1(pagina.mid(i, fin + 1 - i)).replace(libres, QStringLiteral("\\1=\"~\"")).toLatin1();
            i = fin + 1;
        } else {
            qsizetype fin = pagina.indexOf('<', i);
            if (fin < 0) fin = pagina.size();
            const QByteArray texto = pagina.mid(i, fin - i);
            r += fijos.contains(texto) ? texto : QByteArray("~");
            i = fin;
        }
    }
    return r;
}

const QList<QByteArray> kFijosPersonalizar = {"C&oacute;mo personalizar Tolvan",
                                              "C&oacute;mo personalizar Tolvan:", "Ejemplos"};
// Cada párrafo en Comic Sans MS azul marino, con su texto libre.
const QByteArray kParrafo = "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">";
const QByteArray kEsqueletoPersonalizar =
    "<html><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=windows-1252\">"
    "<meta http-equiv=\"Content-Language\" content=\"es\">"
    "<title>C&oacute;mo personalizar Tolvan</title></head>"
    "<body bgcolor=\"#F8F6F7\">"
    "<table width=\"650\" align=\"center\" bgcolor=\"#FFFFFF\" cellspacing=\"0\" cellpadding=\"2\" "
    "style=\"border: 1px solid rgb(0, 102, 255); border-collapse: collapse\" "
    "bordercolorlight=\"#000000\" bordercolordark=\"#FFFFFF\">"
    "<tr><td width=\"30\" height=\"10\"></td><td height=\"10\"></td><td height=\"10\"></td></tr>"
    "<tr><td width=\"30\"></td><td>"
    "<h3><font color=\"#FF00FF\">~</font></h3>"
    "<h2><font color=\"#000080\" face=\"Comic Sans MS\">C&oacute;mo personalizar Tolvan:</font></h2>" +
    kParrafo + "~</font></p>" + kParrafo + "~</font></p>" + kParrafo +
    "~<a href=\"~\" target=\"_blank\" title=\"~\">Ejemplos</a>~</font></p>" + kParrafo + "~</font></p>" + kParrafo +
    "~</font></p>" + kParrafo + "~</font></p>" + kParrafo + "~<br><a href=\"~\">~</a></font></p>" +
    "</td><td width=\"30\"></td></tr>"
    "<tr><td width=\"30\" height=\"10\"></td><td height=\"10\"></td><td height=\"10\"></td></tr>"
    "</table></body></html>";

const QList<QByteArray> kFijosDonaciones = {"Donaciones", "Donaciones Tolvan", "&nbsp;"};
// Cada elemento con texto de la lista interior, en Arial gris; el vacío lleva un espacio duro.
const QByteArray kElementoGris = "<dd><p><font face=\"Arial\" size=\"2\" color=\"#333333\">~</font></p>";
const QByteArray kElementoVacio = "<dd>&nbsp;</dd>";
const QByteArray kEsqueletoDonaciones =
    "<html><head>"
    "<meta http-equiv=\"Content-Language\" content=\"es\">"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<meta name=\"GENERATOR\" content=\"Tolvan - conversor de unidades\">"
    "<title>Donaciones</title></head>"
    "<body bgcolor=\"#F8F6F7\">"
    "<table width=\"650\" align=\"center\" bgcolor=\"#FFFFFF\" style=\"border-collapse: collapse\" "
    "cellspacing=\"0\" cellpadding=\"3\">"
    "<tr><td style=\"border: 1px solid rgb(0, 102, 255)\" bgcolor=\"#0099ff\" align=\"center\" height=\"8\" nowrap>"
    "<b><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">Donaciones Tolvan</font></b></td></tr>"
    "<tr><td style=\"border: 1px solid rgb(0, 102, 255)\"><dl><dd><dl>" +
    kElementoVacio + kElementoGris + "</dd>" + kElementoVacio + kElementoGris + "</dd>" + kElementoVacio +
    "<dd><div align=\"center\"><p><b><font face=\"Arial\" color=\"#FF6600\" style=\"font-size: 14px\">~</font></b></p>"
    "<a href=\"~\" target=\"_blank\"><img src=\"~\" border=\"0\" name=\"submit\" alt=\"~\"></a><p></p></div></dd>" +
    kElementoVacio + kElementoGris + "<p><i><font face=\"serif\">~</font></i></p></dd>" +
    "</dl></dd></dl></td></tr></table></body></html>";

// Un grupo de la primera coincidencia de la expresión en la página (vacío si no está).
QByteArray Captura(const QByteArray& pagina, const QString& expresion, int grupo = 1) {
    const QRegularExpressionMatch m = QRegularExpression(expresion).match(QString::fromLatin1(pagina));
    return m.hasMatch() ? m.captured(grupo).toLatin1() : QByteArray();
}

// Forma común de los dos archivos: empieza por "<", sin BOM, una sola línea terminada en CR LF.
void FormaDeArchivo(const QByteArray& b) {
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(b.at(0), '<');
    EXPECT_TRUE(b.endsWith("\r\n"));
    EXPECT_EQ(b.count('\r'), 1);
    EXPECT_EQ(b.count('\n'), 1);
}

TEST_F(PaginasWeb, PersonalizarEscribeSuPaginaByteAByteCadaVez) {
    CrearPrincipal();
    const QString ruta = carpeta + QStringLiteral("temp___3.html");
    EscribirEntero(ruta, QByteArray(5000, 'x'));  // una versión anterior, más larga
    Observar();
    principal->Cmopersonalizar1->Click();
    const QByteArray b = LeerEntero(ruta);
    EXPECT_EQ(Esqueleto(b, kFijosPersonalizar), kEsqueletoPersonalizar);
    FormaDeArchivo(b);
    // La única letra no ASCII, una "ó", es un solo byte.
    EXPECT_EQ(b.count('\xF3'), 1);
    for (char c : b) {
        if (uchar(c) >= 0x80) {
            EXPECT_EQ(uchar(c), 0xF3);
        }
    }
    // El enlace a los ejemplos lleva su dirección como título; el de correo, la dirección como texto.
    const QByteArray ejemplos =
        Captura(b, QStringLiteral("<a href=\"([^\"]*)\" target=\"_blank\" title=\"([^\"]*)\">Ejemplos"));
    EXPECT_TRUE(ejemplos.startsWith("https://")) << ejemplos.toStdString();
    EXPECT_EQ(Captura(b, QStringLiteral("title=\"([^\"]*)\">Ejemplos")), ejemplos);
    const QString correo = QStringLiteral("<br><a href=\"mailto:([^\"]*)\">([^<]*)</a>");
    EXPECT_FALSE(Captura(b, correo).isEmpty());
    EXPECT_EQ(Captura(b, correo, 2), Captura(b, correo));
    EXPECT_EQ(principal->ArchivoPersonalizar, ruta);
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + ruta});

    // Otra vez: se reescribe.
    EscribirEntero(ruta, "vieja");
    principal->Cmopersonalizar1->Click();
    EXPECT_EQ(LeerEntero(ruta), b);
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + ruta});
    EXPECT_EQ(vista.veces, 2);
    SinRestos();
}

TEST_F(PaginasWeb, DonacionesEscribeImagenYPaginaConUrlDeArchivo) {
    // Carpeta temporal con espacio, letras de Windows-1252, una que no está en él y un "&".
    const QString sub = QString::fromUtf8("Año € Ω & x");
    ASSERT_TRUE(QDir(tmp.path()).mkdir(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    carpeta = tmp.path() + QLatin1Char('/') + sub + QLatin1Char('/');
    r->carpetaTemporal = carpeta;
    CrearPrincipal();
    const QString png = carpeta + QStringLiteral("donacion_paypal.png");
    const QString html = carpeta + QStringLiteral("Donaciones_Tolvan.html");
    EscribirEntero(png, "vieja");
    EscribirEntero(html, "vieja");
    Observar();
    principal->Donaciones1->Click();

    const QByteArray url =
        "file://" + QFile::encodeName(tmp.path()) + "/A%C3%B1o%20%E2%82%AC%20%CE%A9%20&amp;%20x/donacion_paypal.png";
    const QByteArray b = LeerEntero(html);
    EXPECT_EQ(Esqueleto(b, kFijosDonaciones), kEsqueletoDonaciones);
    EXPECT_EQ(Captura(b, QStringLiteral("<img src=\"([^\"]*)\"")), url);
    EXPECT_TRUE(Captura(b, QStringLiteral("<a href=\"([^\"]*)\" target=\"_blank\"><img")).startsWith("https://"));
    FormaDeArchivo(b);
    for (char c : b) EXPECT_LT(uchar(c), 0x80);
    // La URL, ya sin las marcas de HTML, lleva al PNG guardado.
    EXPECT_EQ(QUrl(QString::fromLatin1(url).replace(QStringLiteral("&amp;"), QStringLiteral("&"))).toLocalFile(), png);

    const QByteArray datosPng = LeerEntero(png);
    ASSERT_TRUE(datosPng.startsWith("\x89PNG\r\n\x1A\n"));
    const QImage img = LeerPng(datosPng);
    EXPECT_EQ(img.size(), QSize(128, 47));
    EXPECT_TRUE(img.convertToFormat(QImage::Format_RGBA8888) ==
                principal->Image3->Picture()->Imagen.convertToFormat(QImage::Format_RGBA8888));
    EXPECT_EQ(r->Tomar(), (QStringList{QStringLiteral("archivo | ") + png, QStringLiteral("archivo | ") + html}));
    // La ruta de la página no se guarda en ArchivoPersonalizar.
    EXPECT_TRUE(principal->ArchivoPersonalizar.isEmpty());
    SinRestos();
}

TEST_F(PaginasWeb, LaListaSeGuardaEnWindows1252ExactoConReferencias) {
    CrearPrincipal();
    const QString ruta = carpeta + QStringLiteral("lista.html");
    principal->LineasPagina = new TStringList;
    principal->LineasPagina->Add(QString::fromUtf8("<p>ó é ñ € Š “x” Ω 😀</p>"));
    principal->LineasPagina->SaveToFile(ruta);
    delete principal->LineasPagina;
    principal->LineasPagina = nullptr;
    EXPECT_EQ(LeerEntero(ruta), QByteArray("<p>\xF3 \xE9 \xF1 \x80 \x8A \x93x\x94 &#937; &#128512;</p>\r\n"));
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + ruta});
}

TEST_F(PaginasWeb, ConstructoresDePaginaAnadenUnaLinea) {
    CrearPrincipal();
    principal->LineasPagina = new TStringList;
    PaginaPersonalizar(principal.get());
    EXPECT_EQ(principal->LineasPagina->Count(), 1);
    PaginaDonaciones(principal.get());
    EXPECT_EQ(principal->LineasPagina->Count(), 2);
    EXPECT_FALSE(principal->LineasPagina->Get(1).contains(QLatin1Char('\\')));
    delete principal->LineasPagina;
    principal->LineasPagina = nullptr;
}

// ---- Entradas que llevan a las órdenes ----

TEST_F(PaginasWeb, CuatroEntradasYDosBotonesLleganASuOrden) {
    CrearPrincipal();
    struct Caso {
        const char* entrada;
        std::function<void(TFormPrincipal*)> clic;
        const char* titulo;
        const char* archivo;
    };
    const Caso casos[] = {
        {"Ayuda > Cómo personalizar...", [](TFormPrincipal* p) { p->Cmopersonalizar1->Click(); },
         "Cómo personalizar Tolvan", "temp___3.html"},
        {"Archivo > Cómo personalizar...", [](TFormPrincipal* p) { p->Cmopersonalizar2->Click(); },
         "Cómo personalizar Tolvan", "temp___3.html"},
        {"botón ¿Cómo personalizar Tolvan?", [](TFormPrincipal* p) { ClicPersona(p->SpeedButton1); },
         "Cómo personalizar Tolvan", "temp___3.html"},
        {"Archivo > Donaciones", [](TFormPrincipal* p) { p->Donaciones1->Click(); }, "Donaciones",
         "Donaciones_Tolvan.html"},
        {"Ayuda > Donaciones", [](TFormPrincipal* p) { p->Donaciones2->Click(); }, "Donaciones",
         "Donaciones_Tolvan.html"},
        {"botón de donar", [](TFormPrincipal* p) { ClicPersona(p->SpeedButton2); }, "Donaciones",
         "Donaciones_Tolvan.html"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        vista = Vista();
        Observar();
        c.clic(principal.get());
        EXPECT_EQ(vista.veces, 1);
        EXPECT_EQ(S(vista.clase), "TFormPersonalizar");
        EXPECT_EQ(S(vista.titulo), c.titulo);
        EXPECT_EQ(vista.ruta, carpeta + QLatin1String(c.archivo));
        EXPECT_TRUE(r->Tomar().contains(QStringLiteral("archivo | ") + carpeta + QLatin1String(c.archivo)));
        SinRestos();
    }
}

// ---- La ventana del navegador ----

TEST_F(PaginasWeb, VentanaDelNavegadorTituloTamanoYPagina) {
    CrearPrincipal();
    Observar();
    principal->Cmopersonalizar1->Click();
    EXPECT_EQ(S(vista.titulo), "Cómo personalizar Tolvan");
    EXPECT_EQ(vista.anchoCliente, 694);
    EXPECT_EQ(vista.altoCliente, 552);
    EXPECT_EQ(vista.left, 280);
    EXPECT_EQ(vista.top, 121);
    // La lista de la página vive hasta que se cierra la ventana.
    EXPECT_TRUE(vista.listaViva);
    // La página se lee como Windows-1252: referencias y el byte de la "ó".
    EXPECT_EQ(S(vista.tituloPagina), "Cómo personalizar Tolvan");
    EXPECT_TRUE(vista.texto.contains(QStringLiteral("Cómo personalizar Tolvan:")));
    EXPECT_TRUE(vista.texto.contains(QStringLiteral("puede incluir información o algún cálculo")));
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + carpeta + QStringLiteral("temp___3.html")});

    vista = Vista();
    principal->Donaciones1->Click();
    EXPECT_EQ(S(vista.titulo), "Donaciones");
    EXPECT_EQ(vista.ancho, 734);
    EXPECT_EQ(vista.alto, 590);
    EXPECT_FALSE(vista.listaViva);
    EXPECT_EQ(S(vista.tituloPagina), "Donaciones");
    EXPECT_TRUE(vista.texto.contains(QStringLiteral("¿Me invita a un café")));
    EXPECT_EQ(r->Tomar(), ArchivosDeDonar());
    SinRestos();
}

// Como en un navegador: la letra por omisión es la de 16 píxeles, de modo que el tamaño 2 de <font> mide 13, un h3
// 19 y un h2 24; la tabla blanca se pinta blanca y el borde que declara en su estilo es un marco exterior azul
// rgb(0, 102, 255) de un píxel, mientras que las celdas con borde propio lo conservan.
TEST_F(PaginasWeb, LasPaginasSeVenComoEnUnNavegador) {
    struct Celda {
        int fila, columna;
        int arriba, izquierda, abajo, derecha;
        QRgb fondo;
    };
    struct Letra {
        const char* inicio;
        int pixeles;
    };
    struct Caso {
        TMenuItem* TFormPrincipal::*orden;
        std::vector<Celda> celdas;
        std::vector<Letra> letras;
    };
    const QRgb blanco = qRgb(255, 255, 255), azulTitulo = qRgb(0, 0x99, 0xFF);
    const Caso casos[] = {
        {&TFormPrincipal::Cmopersonalizar1,
         {{0, 0, 1, 1, 0, 0, blanco},
          {1, 1, 0, 0, 0, 0, blanco},
          {2, 2, 0, 0, 1, 1, blanco},
          {2, 0, 0, 1, 1, 0, blanco}},
         {{"Gracias por interesarse", 19}, {"Cómo personalizar Tolvan:", 24}, {"Esta es una edición gratuita", 13}}},
        {&TFormPrincipal::Donaciones1,
         {{0, 0, 1, 1, 1, 1, azulTitulo}, {1, 0, 1, 1, 1, 1, blanco}},
         {{"Donaciones Tolvan", 16}, {"Tolvan es un programa gratuito", 13}, {"¿Me invita a un café", 14}}},
    };
    CrearPrincipal();
    for (const Caso& c : casos) {
        Observar([&](TFormPersonalizar* p) {
            QTextDocument* doc = p->CppWebBrowser1->Documento();
            QTextTable* tabla = nullptr;
            for (QTextFrame* m : doc->rootFrame()->childFrames())
                if ((tabla = qobject_cast<QTextTable*>(m))) break;
            ASSERT_NE(tabla, nullptr);
            for (const Celda& e : c.celdas) {
                SCOPED_TRACE(std::to_string(e.fila) + "," + std::to_string(e.columna));
                const QTextTableCellFormat f = tabla->cellAt(e.fila, e.columna).format().toTableCellFormat();
                EXPECT_EQ((std::vector<qreal>{f.topBorder(), f.leftBorder(), f.bottomBorder(), f.rightBorder()}),
                          (std::vector<qreal>{qreal(e.arriba), qreal(e.izquierda), qreal(e.abajo), qreal(e.derecha)}));
                if (e.arriba || e.izquierda || e.abajo || e.derecha) {
                    const QBrush b = e.arriba ? f.topBorderBrush() : f.leftBorderBrush();
                    EXPECT_EQ(b.color().rgb(), qRgb(0, 102, 255));
                }
                EXPECT_EQ(f.background().color().rgb(), e.fondo);
            }
            for (const Letra& l : c.letras) {
                SCOPED_TRACE(l.inicio);
                QTextBlock b = doc->begin();
                while (b.isValid() && !b.text().trimmed().startsWith(QString::fromUtf8(l.inicio))) b = b.next();
                ASSERT_TRUE(b.isValid());
                EXPECT_EQ(b.begin().fragment().charFormat().font().pixelSize(), l.pixeles);
            }
        });
        (principal.get()->*c.orden)->Click();
        r->Tomar();
    }
}

// La página de donar cierra el párrafo de la pregunta antes del enlace con la imagen, dentro de una división centrada:
// un navegador muestra la pregunta centrada y la imagen centrada en la línea de debajo (un bloque anónimo), no
// pegada a la pregunta en su misma línea. El archivo no cambia (PersonalizarEscribeSuPaginaByteAByteCadaVez y
// DonacionesEscribeImagenYPaginaConUrlDeArchivo); sólo cómo se lee.
TEST_F(PaginasWeb, LaImagenDeLaDonacionVaCentradaDebajoDeLaPregunta) {
    CrearPrincipal();
    bool visto = false;
    Observar([&](TFormPersonalizar* p) {
        QTextDocument* doc = p->CppWebBrowser1->Documento();
        doc->setTextWidth(p->CppWebBrowser1->Width());
        QTextBlock pregunta = doc->begin();
        while (pregunta.isValid() && !pregunta.text().startsWith(QStringLiteral("¿Me invita a un café"))) {
            pregunta = pregunta.next();
        }
        ASSERT_TRUE(pregunta.isValid());
        EXPECT_FALSE(pregunta.text().contains(QChar::ObjectReplacementCharacter));
        const QTextBlock imagen = pregunta.next();
        ASSERT_TRUE(imagen.isValid());
        EXPECT_EQ(imagen.text(), QString(QChar::ObjectReplacementCharacter));
        const QTextCharFormat fi = imagen.begin().fragment().charFormat();
        ASSERT_TRUE(fi.isImageFormat());
        EXPECT_EQ(fi.toImageFormat().name(),
                  QUrl::fromLocalFile(carpeta + QStringLiteral("donacion_paypal.png")).toString(QUrl::FullyEncoded));
        EXPECT_TRUE(fi.isAnchor());
        // Las dos centradas en la misma columna, la imagen debajo de la pregunta.
        QAbstractTextDocumentLayout* capa = doc->documentLayout();
        const QRectF rp = capa->blockBoundingRect(pregunta), ri = capa->blockBoundingRect(imagen);
        EXPECT_GE(ri.top(), rp.bottom());
        // El centro de lo escrito en cada línea (con el desplazamiento de su alineación) es el de su columna.
        QList<qreal> centros;
        for (const QTextBlock& b : {pregunta, imagen}) {
            SCOPED_TRACE(S(b.text()));
            EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignHCenter);
            ASSERT_EQ(b.layout()->lineCount(), 1);
            const QTextLine linea = b.layout()->lineAt(0);
            const qreal centro = (linea.cursorToX(0) + linea.cursorToX(linea.textLength())) / 2;
            EXPECT_NEAR(centro, linea.x() + linea.width() / 2, 1.0);
            centros << centro;
        }
        EXPECT_NEAR(centros[0], centros[1], 1.0);
        EXPECT_EQ(rp.left(), ri.left());
        EXPECT_EQ(rp.width(), ri.width());
        visto = true;
    });
    principal->Donaciones1->Click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(r->Tomar(), ArchivosDeDonar());
}

// La regla, sobre otras marcas: lo que va en línea tras un bloque cerrado empieza su propia línea con la alineación
// de su contenedor; lo que va en línea dentro de un párrafo sigue en su línea.
TEST(VistaHtml, LoQueSigueAUnBloqueCerradoEmpiezaUnaLinea) {
    const QString img = QStringLiteral("<img src=\"no-esta.png\" width=\"20\" height=\"20\">");
    struct Caso {
        QString html;
        QStringList bloques;
    };
    const Caso casos[] = {
        {QStringLiteral("<div align=\"center\"><p>Pregunta</p><a href=\"x\">") + img +
             QStringLiteral("</a><p></p></div>"),
         {QStringLiteral("Pregunta"), QStringLiteral("[img]")}},
        {QStringLiteral("<p>Antes ") + img + QStringLiteral(" y después</p>"),
         {QStringLiteral("Antes [img] y después")}},
        {QStringLiteral("<div><p>Uno</p><b>dos</b> ") + img + QStringLiteral("<p>tres</p>") + img +
             QStringLiteral("</div>"),
         {QStringLiteral("Uno"), QStringLiteral("dos [img]"), QStringLiteral("tres"), QStringLiteral("[img]")}},
        {QStringLiteral("<table><tr><td><h3>T</h3>") + img + QStringLiteral("</td></tr></table>"),
         {QStringLiteral("T"), QStringLiteral("[img]")}},
        {QStringLiteral("<div><p>a</p><!-- <p>b</p> -->") + img + QStringLiteral("</div>"),
         {QStringLiteral("a"), QStringLiteral("[img]")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(S(c.html));
        QTextDocument doc;
        CargarPagina(doc, QStringLiteral("<html><head><title>x</title></head><body>") + c.html +
                              QStringLiteral("</body></html>"));
        QStringList bloques;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QString t = b.text().replace(QChar::ObjectReplacementCharacter, QStringLiteral("[img]")).trimmed();
            if (!t.isEmpty()) bloques << t;
            if (t == QLatin1String("[img]") && c.html.startsWith(QLatin1String("<div align"))) {
                EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignHCenter);
            }
        }
        EXPECT_EQ(bloques, c.bloques);
    }
}

// La página de personalizar pide Comic Sans MS. Sin ella se lee en Comic Neue, la libre hecha para sustituirla
// (fonts-comic-neue), y sin ésta en una de palo seco: nunca en la caligráfica que fontconfig da a esa familia.
TEST_F(PaginasWeb, LaPaginaDePersonalizarSeLeeEnUnaLetraInformal) {
    // Qt guarda las sustitutas en minúsculas.
    EXPECT_EQ(
        QFont::substitutes(QStringLiteral("Comic Sans MS")),
        (QStringList{QStringLiteral("comic neue"), QStringLiteral("liberation sans"), QStringLiteral("dejavu sans")}));
    const QStringList familias = QFontDatabase::families();
    const bool hayComicSans = familias.contains(QStringLiteral("Comic Sans MS"), Qt::CaseInsensitive);
    const bool hayComicNeue = familias.contains(QStringLiteral("Comic Neue"), Qt::CaseInsensitive);
    const QStringList paloSeco = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    CrearPrincipal();
    int vistos = 0;
    Observar([&](TFormPersonalizar* p) {
        QTextDocument* doc = p->CppWebBrowser1->Documento();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QFont f = it.fragment().charFormat().font();
                if (!f.families().contains(QStringLiteral("Comic Sans MS"))) continue;
                ++vistos;
                SCOPED_TRACE(S(it.fragment().text()));
                const QString real = QFontInfo(f).family();
                if (hayComicSans) {
                    EXPECT_EQ(S(real), "Comic Sans MS");
                } else if (hayComicNeue) {
                    EXPECT_EQ(S(real), "Comic Neue");
                } else {
                    EXPECT_TRUE(paloSeco.contains(real)) << S(real);
                }
            }
    });
    principal->Cmopersonalizar1->Click();
    r->Tomar();
    // El título y los siete párrafos, con el enlace de los ejemplos y el de correo.
    EXPECT_GE(vistos, 8);
}

TEST_F(PaginasWeb, DefinicionDeLaVentanaDelNavegador) {
    std::unique_ptr<TFormPersonalizar> f(new TFormPersonalizar(nullptr));
    EXPECT_EQ(S(f->Caption()), "Cómo personalizar...");
    EXPECT_EQ(f->ClientWidth(), 694);
    EXPECT_EQ(f->ClientHeight(), 552);
    EXPECT_EQ(f->BorderStyle(), bsSizeable);
    EXPECT_EQ(f->BorderIcons(), unsigned(biSystemMenu | biMaximize));
    EXPECT_FALSE(f->Icon()->Vacia());
    EXPECT_EQ(f->ToolBar1->Align(), alTop);
    EXPECT_EQ(f->ToolBar1->Height(), 28);
    EXPECT_EQ(f->ToolBar1->ButtonWidth, 41);
    EXPECT_EQ(f->CppWebBrowser1->Align(), alClient);
    EXPECT_EQ(f->CppWebBrowser1->Top(), 28);
    EXPECT_EQ(f->CppWebBrowser1->Width(), 694);
    EXPECT_EQ(f->CppWebBrowser1->Height(), 552 - 28);
    EXPECT_EQ(f->ToolButton1->Style(), tbsSeparator);
    EXPECT_EQ(f->ToolButton3->Style(), tbsSeparator);
    struct Pieza {
        TControl* c;
        int left, width;
    };
    const Pieza piezas[] = {
        {f->ToolButton1, 0, 8}, {f->SpeedButton1, 8, 23}, {f->ToolButton3, 31, 1}, {f->SpeedButton2, 32, 23}};
    for (const Pieza& p : piezas) {
        SCOPED_TRACE(S(p.c->Name));
        EXPECT_EQ(p.c->Parent(), f->ToolBar1);
        EXPECT_EQ(p.c->Left(), p.left);
        EXPECT_EQ(p.c->Width(), p.width);
    }
    for (TSpeedButton* b : {f->SpeedButton1, f->SpeedButton2}) {
        EXPECT_TRUE(b->Flat());
        EXPECT_EQ(b->Height(), 22);
        EXPECT_EQ(b->Glyph()->Width(), 16);
        EXPECT_EQ(b->Glyph()->Height(), 16);
    }
    // El navegador sigue el tamaño de la ventana.
    f->SetBounds(f->Left(), f->Top(), 734, 590);
    EXPECT_EQ(f->CppWebBrowser1->Width(), f->ClientWidth());
    EXPECT_EQ(f->CppWebBrowser1->Height(), f->ClientHeight() - 28);
}

TEST_F(PaginasWeb, LaImagenDeLaDonacionSeCargaEnElNavegador) {
    CrearPrincipal();
    bool cargada = false;
    Observar([&](TFormPersonalizar* p) {
        const QUrl url = QUrl::fromLocalFile(carpeta + QStringLiteral("donacion_paypal.png"));
        const QVariant v = p->CppWebBrowser1->Documento()->resource(QTextDocument::ImageResource, url);
        QImage img;
        if (v.typeId() == QMetaType::QImage)
            img = v.value<QImage>();
        else if (v.typeId() == QMetaType::QPixmap)
            img = v.value<QPixmap>().toImage();
        else
            img = QImage::fromData(v.toByteArray());
        cargada = img.size() == QSize(128, 47);
    });
    principal->Donaciones1->Click();
    EXPECT_TRUE(cargada);
    EXPECT_EQ(r->Tomar(), ArchivosDeDonar());
}

TEST_F(PaginasWeb, LosEnlacesDeLaPaginaSeAbrenConElEscritorio) {
    CrearPrincipal();
    QStringList abiertos;
    Observar([&](TFormPersonalizar* p) {
        r->Tomar();
        auto* vistaQt = qobject_cast<QTextBrowser*>(WidgetQt(p->CppWebBrowser1));
        ASSERT_NE(vistaQt, nullptr);
        emit vistaQt->anchorClicked(QUrl(QStringLiteral("https://www.tolvan.example.com/ejemplos/")));
        emit vistaQt->anchorClicked(QUrl(QStringLiteral("mailto:ramiro@tolvan.example.com")));
        emit vistaQt->anchorClicked(QUrl(QStringLiteral("otra.html")));
        abiertos = r->Tomar();
        // La ventana sigue mostrando su página.
        EXPECT_EQ(p->CppWebBrowser1->LocationURL(), carpeta + QStringLiteral("temp___3.html"));
    });
    principal->Cmopersonalizar1->Click();
    EXPECT_EQ(abiertos, (QStringList{QStringLiteral("abrir | https://www.tolvan.example.com/ejemplos/"),
                                     QStringLiteral("abrir | mailto:ramiro@tolvan.example.com"),
                                     QStringLiteral("abrir | ") + carpeta + QStringLiteral("otra.html")}));
}

TEST_F(PaginasWeb, GuardarPideNombreYEscribeLaPagina) {
    CrearPrincipal();
    const QString destino = carpeta + QStringLiteral("copia.html");
    QStringList dentro;
    Observar([&](TFormPersonalizar* p) {
        r->Tomar();
        // Cancelado: nada.
        r->respuestas = {QStringLiteral("Cancelar")};
        ClicPersona(p->SpeedButton1);
        dentro << r->Tomar();
        // Aceptado: la página, tal cual, en la ruta elegida.
        r->respuestas = {destino};
        ClicPersona(p->SpeedButton1);
        dentro << r->Tomar();
    });
    principal->Cmopersonalizar1->Click();
    EXPECT_EQ(dentro, QStringList{QStringLiteral("archivo | ") + destino});
    EXPECT_EQ(LeerEntero(destino), LeerEntero(carpeta + QStringLiteral("temp___3.html")));
    EXPECT_TRUE(r->respuestas.empty());
    SinRestos();
}

TEST_F(PaginasWeb, GuardarEnUnaRutaImposibleLoDiceConElNombre) {
    CrearPrincipal();
    const QString destino = QStringLiteral("/no-existe-tolvan/copia.html");
    QStringList dentro;
    Observar([&](TFormPersonalizar* p) {
        r->Tomar();
        r->respuestas = {destino};
        ClicPersona(p->SpeedButton1);
        dentro << r->Tomar();
    });
    principal->Donaciones1->Click();
    ASSERT_EQ(dentro.size(), 1);
    EXPECT_TRUE(dentro[0].startsWith(QStringLiteral("excepcion | Cannot create file \"") + destino + QLatin1Char('"')))
        << S(dentro[0]);
    EXPECT_EQ(vista.veces, 1);
    SinRestos();
}

TEST_F(PaginasWeb, ImprimirAbreElDialogoEImprimeLaPagina) {
    CrearPrincipal();
    QStringList cancelado, aceptado;
    qsizetype impresasTrasCancelar = -1;
    Observar([&](TFormPersonalizar* p) {
        r->Tomar();
        r->respuestas = {QStringLiteral("Cancelar")};
        ClicPersona(p->SpeedButton2);
        cancelado = r->Tomar();
        impresasTrasCancelar = r->paginasImpresas.size();
        r->respuestas = {QStringLiteral("Aceptar")};
        ClicPersona(p->SpeedButton2);
        aceptado = r->Tomar();
    });
    principal->Cmopersonalizar1->Click();
    EXPECT_EQ(cancelado, QStringList{QStringLiteral("imprimir")});
    EXPECT_EQ(impresasTrasCancelar, 0);
    EXPECT_EQ(aceptado, QStringList{QStringLiteral("imprimir")});
    ASSERT_EQ(r->paginasImpresas.size(), 1);
    const PaginaImprimible& impresa = r->paginasImpresas.front();
    EXPECT_EQ(S(impresa.titulo), "Cómo personalizar Tolvan");
    EXPECT_EQ(impresa.ruta, carpeta + QStringLiteral("temp___3.html"));
    EXPECT_EQ(CodificarWindows1252(impresa.html), LeerEntero(impresa.ruta));
    SinRestos();
}

// ---- Guardar e imprimir por los diálogos reales ----

// Una palabra de un PDF impreso, con su caja en puntos (pdftotext -bbox).
struct PalabraImpresa {
    int hoja = 0;  // desde 1
    QString texto;
    QRectF caja;
};

// Lo leído de un PDF con las herramientas de poppler: sus palabras, el tamaño de sus hojas en puntos y cada hoja
// dibujada a 72 puntos por pulgada, sin suavizado (un píxel por punto, con sus colores exactos).
struct PdfLeido {
    QList<PalabraImpresa> palabras;
    QList<QSizeF> hojas;
    QList<QImage> imagenes;

    QList<PalabraImpresa> Buscar(const QString& texto) const {
        QList<PalabraImpresa> r;
        for (const PalabraImpresa& p : palabras)
            if (p.texto == texto) r << p;
        return r;
    }
};

PdfLeido LeerPdf(const QString& pdf) {
    PdfLeido leido;
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    texto.waitForFinished();
    const QString html = QString::fromUtf8(texto.readAllStandardOutput());
    static const QRegularExpression marca(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = marca.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1)) {
            leido.hojas << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF b(m.captured(5).toDouble(), m.captured(6).toDouble());
        leido.palabras.append({int(leido.hojas.size()), m.captured(7), QRectF(a, b)});
    }
    const QString base = pdf + QStringLiteral("-hoja");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-aa"), QStringLiteral("no"),
                       QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"), pdf, base});
    for (int i = 1; i <= leido.hojas.size(); ++i) {
        QImage hoja(QStringLiteral("%1-%2.png").arg(base).arg(i));
        if (hoja.isNull()) hoja = QImage(QStringLiteral("%1-%2.png").arg(base).arg(i, 2, 10, QLatin1Char('0')));
        leido.imagenes << hoja;
    }
    return leido;
}

// Las imágenes de un PDF (pdfimages -list, sin sus máscaras): "ANCHOxALTO a PPIxPPI".
QStringList ImagenesDelPdf(const QString& pdf) {
    QProcess lista;
    lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    lista.waitForFinished();
    QStringList imagenes;
    for (const QString& linea : QString::fromUtf8(lista.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList c = linea.simplified().split(QLatin1Char(' '));
        if (c.size() < 14 || c[2] != QLatin1String("image")) continue;
        imagenes << QStringLiteral("%1x%2 a %3x%4").arg(c[3], c[4], c[12], c[13]);
    }
    return imagenes;
}

// Las líneas de cada hoja, de arriba abajo: una palabra va en la línea en curso si su centro vertical cae dentro de
// la altura de la primera de ella; cada línea, sus palabras de izquierda a derecha separadas por un blanco.
QStringList LineasImpresas(const QList<PalabraImpresa>& palabras) {
    QList<PalabraImpresa> orden = palabras;
    std::stable_sort(orden.begin(), orden.end(), [](const PalabraImpresa& a, const PalabraImpresa& b) {
        return a.hoja != b.hoja ? a.hoja < b.hoja : a.caja.center().y() < b.caja.center().y();
    });
    QList<QList<PalabraImpresa>> lineas;
    for (const PalabraImpresa& p : orden) {
        const bool misma = !lineas.isEmpty() && lineas.back().front().hoja == p.hoja &&
                           p.caja.center().y() <= lineas.back().front().caja.bottom();
        if (!misma) lineas.append(QList<PalabraImpresa>());
        lineas.back().append(p);
    }
    QStringList r;
    for (QList<PalabraImpresa>& linea : lineas) {
        std::stable_sort(linea.begin(), linea.end(), [](const PalabraImpresa& a, const PalabraImpresa& b) {
            return a.caja.left() < b.caja.left();
        });
        QStringList textos;
        for (const PalabraImpresa& p : linea) textos << p.texto;
        r << textos.join(QLatin1Char(' '));
    }
    return r;
}

bool HayPoppler() {
    for (const char* programa : {"pdftotext", "pdftoppm", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty()) return false;
    return true;
}

// La hoja que una persona elige en "Propiedades" del diálogo de imprimir: su tamaño y, si se dan, los márgenes de
// los lados en milímetros (los de arriba y abajo quedan como estaban).
struct HojaElegida {
    QPageSize::PageSizeId tamano = QPageSize::A4;
    double ladosMm = -1;
};

// En "Propiedades" del diálogo de imprimir (con la impresora ya elegida), con el teclado: el tamaño de la hoja, los
// milímetros como unidad y los márgenes de los lados; luego Aceptar. Devuelve si encontró lo que una persona ve.
bool ElegirHojaEnPropiedades(QPrintDialog* dialogo, const HojaElegida& hoja) {
    auto* propiedades = dialogo->findChild<QPushButton*>(QStringLiteral("properties"));
    if (!propiedades || !propiedades->isEnabled()) return false;
    bool elegida = false;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* ventana = QApplication::activeModalWidget();
        if (!ventana || ventana == dialogo) return;
        auto* tamano = ventana->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* unidad = ventana->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        auto* izquierdo = ventana->findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
        auto* derecho = ventana->findChild<QDoubleSpinBox*>(QStringLiteral("rightMargin"));
        auto* botones = ventana->findChild<QDialogButtonBox*>();
        if (tamano && unidad && izquierdo && derecho && botones && botones->button(QDialogButtonBox::Ok)) {
            // Si no es ya la elegida, el nombre de la hoja tecleado sobre la lista de tamaños, que salta al siguiente
            // que empieza así.
            if (tamano->currentData().value<QPageSize>().id() != hoja.tamano) {
                tamano->setFocus();
                QTest::keyClicks(tamano, QPageSize::name(hoja.tamano));
            }
            elegida = tamano->currentData().value<QPageSize>().id() == hoja.tamano;
            if (hoja.ladosMm >= 0) {
                // Los milímetros van los primeros en la lista de unidades.
                unidad->setFocus();
                QTest::keyClick(unidad, Qt::Key_Home);
                for (QDoubleSpinBox* margen : {izquierdo, derecho}) {
                    margen->setFocus();
                    margen->selectAll();
                    QTest::keyClicks(margen, QString::number(hoja.ladosMm));
                    QTest::keyClick(margen, Qt::Key_Tab);
                    elegida = elegida && margen->value() == hoja.ladosMm;
                }
            }
            botones->button(QDialogButtonBox::Ok)->click();
        }
        if (QApplication::activeModalWidget() == ventana) ventana->close();
    });
    propiedades->click();
    return elegida;
}

// Desde la ventana abierta, con la costura real: pulsa imprimir y, en el diálogo de Qt, imprime en un archivo PDF;
// si se da una hoja, la elige antes en "Propiedades".
void ImprimirEnPdf(TFormPersonalizar* p, const QString& pdf, std::optional<HojaElegida> hoja = std::nullopt) {
    SO().Instalar(CrearArchivosQt());
    bool visto = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        if (hoja) {
            // La impresora de archivo PDF (la última) antes que sus propiedades: cambiar de impresora las repone.
            auto* impresoras = dialogo->findChild<QComboBox*>(QStringLiteral("printers"));
            if (!impresoras) return;
            impresoras->setFocus();
            while (impresoras->currentIndex() + 1 < impresoras->count()) QTest::keyClick(impresoras, Qt::Key_Down);
            if (!ElegirHojaEnPropiedades(dialogo, *hoja)) {
                dialogo->reject();
                return;
            }
        }
        visto = ImprimirEnArchivoPdf(dialogo, pdf);
    });
    ClicPersona(p->SpeedButton2);
    EXPECT_TRUE(visto);
}

QString Rgb(QRgb c) { return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

// Impresas como las imprime un navegador: el texto en las proporciones de la pantalla (el de 13 píxeles, a unos 10
// puntos), sobre papel blanco (sin el gris de la página) y la tabla con su blanco y su borde azul. En una hoja cuyo
// ancho imprimible no llega a los 658 píxeles que pide la página (su tabla de 650 y el margen de 4 a cada lado), la
// página entera se reduce hasta caber: el texto y la tabla por igual, las mismas palabras en las mismas líneas y
// ninguna fuera de la hoja.
TEST_F(PaginasWeb, ImprimirEnPdfComoEnPantallaSobrePapelBlanco) {
    if (!HayPoppler())
        GTEST_SKIP() << "faltan pdftotext, pdftoppm y pdfimages (poppler-utils, tools/instalar-dependencias.sh)";
    struct Caso {
        const char* pagina;
        const char* hoja;
        std::optional<HojaElegida> elegida;  // sin ella, la hoja que trae el diálogo: A4 con márgenes de 10 puntos
        double escala;                       // de la página a 96 píxeles por pulgada a la impresa
        double anchoHoja;                    // puntos enteros, como el PDF da la hoja
        double margenLado;                   // puntos
        const char* palabra;                 // una palabra del texto normal, de 13 píxeles
        QStringList imagenes;                // los píxeles de cada imagen, que se imprime a 96 / escala por pulgada
    };
    // A5 con márgenes de 10 puntos: (148 mm = 419,53 pt - 20 pt) = 399,53 pt = 532,70 px; 532,70 / 658 = 0,8096.
    // A4 con 35 mm a los lados: 140 mm = 529,13 px; 529,13 / 658 = 0,8042.
    const HojaElegida a5{QPageSize::A5};
    const HojaElegida a4Lados35{QPageSize::A4, 35};
    const Caso casos[] = {
        {"personalizar", "A4", std::nullopt, 1.0, 595, 10.0, "Esta", {}},
        {"personalizar", "A5", a5, 0.8096, 420, 10.0, "Esta", {}},
        {"personalizar", "A4, 35 mm a los lados", a4Lados35, 0.8042, 595, 99.21, "Esta", {}},
        {"donaciones", "A4", std::nullopt, 1.0, 595, 10.0, "gratuito.", {QStringLiteral("128x47")}},
        {"donaciones", "A5", a5, 0.8096, 420, 10.0, "gratuito.", {QStringLiteral("128x47")}},
        {"donaciones", "A4, 35 mm a los lados", a4Lados35, 0.8042, 595, 99.21, "gratuito.", {QStringLiteral("128x47")}},
    };
    // De cada página impresa a 96 píxeles por pulgada: la altura de su palabra, sus palabras en orden y sus líneas.
    QMap<QByteArray, qreal> alturaA96;
    QMap<QByteArray, QStringList> palabrasA96, lineasA96;
    CrearPrincipal();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pagina) + ", " + c.hoja);
        const QString pdf =
            carpeta + QString::fromUtf8(c.pagina) + QString::number(&c - casos) + QStringLiteral(".pdf");
        Observar([&](TFormPersonalizar* p) { ImprimirEnPdf(p, pdf, c.elegida); });
        if (QByteArray(c.pagina) == "personalizar")
            principal->Cmopersonalizar1->Click();
        else
            principal->Donaciones1->Click();
        // De vuelta a la costura de pruebas.
        r->Tomar();
        EntornoPruebas::Reiniciar();
        r = EntornoPruebas::registro;
        r->carpetaTemporal = carpeta;
        const PdfLeido leido = LeerPdf(pdf);
        ASSERT_EQ(leido.hojas.size(), 1);
        ASSERT_FALSE(leido.imagenes[0].isNull());
        EXPECT_NEAR(leido.hojas[0].width(), c.anchoHoja, 0.5);
        const QList<PalabraImpresa> palabra = leido.Buscar(QString::fromUtf8(c.palabra));
        ASSERT_EQ(palabra.size(), 1);
        const QRectF caja = palabra[0].caja;
        QStringList palabras;
        for (const PalabraImpresa& p : leido.palabras) palabras << p.texto;
        const QStringList lineas = LineasImpresas(leido.palabras);
        if (c.escala == 1.0) {
            EXPECT_GE(caja.height(), 8.0);
            EXPECT_LE(caja.height(), 12.0);
            alturaA96[c.pagina] = caja.height();
            palabrasA96[c.pagina] = palabras;
            lineasA96[c.pagina] = lineas;
        } else {
            // El texto, reducido como la tabla; y partido en las mismas líneas que a 96 píxeles por pulgada: las
            // mismas palabras en cada una.
            ASSERT_TRUE(alturaA96.contains(c.pagina));
            EXPECT_NEAR(caja.height() / alturaA96[c.pagina], c.escala, 0.01);
            EXPECT_EQ(palabras, palabrasA96[c.pagina]);
            EXPECT_EQ(lineas, lineasA96[c.pagina]);
        }
        // Ninguna palabra queda en motas ni fuera de la hoja dentro de sus márgenes.
        for (const PalabraImpresa& p : leido.palabras) {
            EXPECT_GE(p.caja.height(), 8.0 * c.escala) << S(p.texto);
            EXPECT_GE(p.caja.left(), c.margenLado - 0.5) << S(p.texto);
            EXPECT_LE(p.caja.right(), c.anchoHoja - c.margenLado + 0.5) << S(p.texto);
        }
        const QImage& hoja = leido.imagenes[0];
        EXPECT_EQ(Rgb(hoja.pixel(2, 2)), "rgb(255, 255, 255)");
        EXPECT_EQ(Rgb(hoja.pixel(hoja.width() - 3, hoja.height() - 3)), "rgb(255, 255, 255)");
        // En la línea de la palabra, de izquierda a derecha: papel blanco, el borde azul de la tabla, su blanco
        // hasta el texto. La tabla mide sus 650 píxeles: 487,5 puntos a 96 por pulgada.
        const int y = int(caja.center().y());
        int x = 0;
        while (x < hoja.width() && hoja.pixel(x, y) == qRgb(255, 255, 255)) ++x;
        ASSERT_LT(x, int(caja.left()));
        EXPECT_EQ(Rgb(hoja.pixel(x, y)), "rgb(0, 102, 255)");
        int derecha = hoja.width() - 1;
        while (derecha > 0 && hoja.pixel(derecha, y) == qRgb(255, 255, 255)) --derecha;
        EXPECT_EQ(Rgb(hoja.pixel(derecha, y)), "rgb(0, 102, 255)");
        EXPECT_NEAR(derecha + 1 - x, 487.5 * c.escala, 3.0);
        EXPECT_GE(x, int(c.margenLado));
        EXPECT_LE(derecha + 1, c.anchoHoja - c.margenLado + 1.0);
        // Desde dentro del borde hasta la primera palabra de la línea, sólo blanco.
        qreal texto = caja.left();
        for (const PalabraImpresa& p : leido.palabras)
            if (qAbs(p.caja.top() - caja.top()) < 0.5) texto = qMin(texto, p.caja.left());
        int blanco = x;
        while (blanco < hoja.width() && hoja.pixel(blanco, y) == qRgb(0, 102, 255)) ++blanco;
        QStringList otros;
        for (int i = blanco; i < int(texto) - 1; ++i)
            if (hoja.pixel(i, y) != qRgb(255, 255, 255)) otros << Rgb(hoja.pixel(i, y));
        EXPECT_EQ(otros, QStringList());
        EXPECT_GT(int(texto) - 1 - blanco, 20 * c.escala);
        // pdfimages da los píxeles por pulgada en números enteros: a 96, justos; reducida, los más cercanos.
        QStringList imagenes;
        for (const QString& imagen : ImagenesDelPdf(pdf)) {
            const QStringList partes = imagen.split(QStringLiteral(" a "));
            ASSERT_EQ(partes.size(), 2) << S(imagen);
            imagenes << partes[0];
            for (const QString& ppp : partes[1].split(QLatin1Char('x')))
                EXPECT_NEAR(ppp.toDouble(), 96.0 / c.escala, 0.6) << S(imagen);
        }
        EXPECT_EQ(imagenes, c.imagenes);
    }
    SinRestos();
}

// Una página más larga que una hoja sigue en otras, cada línea una sola vez, del mismo tamaño y dentro de los
// márgenes de la hoja.
TEST_F(PaginasWeb, ImprimirEnPdfUnaPaginaLargaOcupaLasHojasQueNecesita) {
    if (!HayPoppler())
        GTEST_SKIP() << "faltan pdftotext, pdftoppm y pdfimages (poppler-utils, tools/instalar-dependencias.sh)";
    QByteArray html = "<html><head><title>Larga</title></head><body bgcolor=\"#F8F6F7\">";
    for (int i = 1; i <= 150; ++i)
        html += "<p><font face=\"Arial\" size=\"2\">L\xEDnea" + QByteArray::number(i) + "</font></p>";
    html += "</body></html>\r\n";
    const QString ruta = carpeta + QStringLiteral("larga.html");
    EscribirEntero(ruta, html);
    const QString pdf = carpeta + QStringLiteral("larga.pdf");
    {
        TFormPersonalizar ventana(nullptr);
        ventana.CppWebBrowser1->Navigate(ruta);
        ImprimirEnPdf(&ventana, pdf);
    }
    const PdfLeido leido = LeerPdf(pdf);
    ASSERT_GE(leido.hojas.size(), 2);
    for (int i = 1; i <= 150; ++i) {
        const QString linea = QStringLiteral("Línea%1").arg(i);
        const QList<PalabraImpresa> vistas = leido.Buscar(linea);
        ASSERT_EQ(vistas.size(), 1) << S(linea);
        const PalabraImpresa& p = vistas[0];
        EXPECT_GE(p.caja.height(), 8.0) << S(linea);
        EXPECT_LE(p.caja.height(), 12.0) << S(linea);
        // Márgenes de 10 puntos, los del PDF de Qt.
        const QSizeF hoja = leido.hojas[p.hoja - 1];
        EXPECT_GE(p.caja.top(), 10.0) << S(linea);
        EXPECT_LE(p.caja.bottom(), hoja.height() - 10.0) << S(linea);
        EXPECT_GE(p.caja.left(), 10.0) << S(linea);
    }
    EXPECT_EQ(leido.Buscar(QStringLiteral("Línea1"))[0].hoja, 1);
    EXPECT_EQ(leido.Buscar(QStringLiteral("Línea150"))[0].hoja, int(leido.hojas.size()));
    for (const QImage& hoja : leido.imagenes) EXPECT_EQ(Rgb(hoja.pixel(2, 2)), "rgb(255, 255, 255)");
}

// "Guardar como" por el diálogo real, que se abre en la carpeta personal: un nombre tecleado sin extensión se guarda
// con la de página web.
TEST_F(PaginasWeb, GuardarComoPruebaEscribePruebaHtml) {
    CrearPrincipal();
    const QByteArray casa = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(tmp.path()));
    QString abierto;
    Observar([&](TFormPersonalizar* p) {
        SO().Instalar(CrearArchivosQt());
        QTimer::singleShot(0, qApp, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            abierto = dialogo->directory().path();
            TeclearEnDialogoGuardar(dialogo, QStringLiteral("prueba"));
            if (QApplication::activeModalWidget() == dialogo) dialogo->reject();
        });
        ClicPersona(p->SpeedButton1);
    });
    principal->Cmopersonalizar1->Click();
    qputenv("HOME", casa);
    EXPECT_EQ(abierto, tmp.path());
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + carpeta + QStringLiteral("temp___3.html")});
    EXPECT_EQ(LeerEntero(carpeta + QStringLiteral("prueba.html")),
              LeerEntero(carpeta + QStringLiteral("temp___3.html")));
    EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("prueba")));
    SinRestos();
}

TEST_F(PaginasWeb, MostrarUnaPaginaNoTocaLaComaFlotante) {
    CrearPrincipal();
    const int redondeo = std::fegetround();
    int redondeoDentro = -1;
    Observar([&](TFormPersonalizar*) { redondeoDentro = std::fegetround(); });
    principal->Donaciones1->Click();
    principal->Cmopersonalizar1->Click();
    EXPECT_EQ(r->Tomar(), ArchivosDeDonar() +
                              QStringList{QStringLiteral("archivo | ") + carpeta + QStringLiteral("temp___3.html")});
    EXPECT_EQ(redondeoDentro, redondeo);
    EXPECT_EQ(std::fegetround(), redondeo);
    volatile double grande = 1e308;
    EXPECT_THROW(ComprobarDouble(grande * 10.0), EOverflow);
}

// ---- Fallos: el mensaje nombra el archivo y no queda ventana ----

TEST_F(PaginasWeb, EscrituraFallidaSeInformaSinDejarVentana) {
    struct Caso {
        const char* orden;
        bool donar;
        const char* archivo;
    };
    const Caso casos[] = {
        {"personalizar", false, "temp___3.html"},
        {"donar", true, "donacion_paypal.png"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        r->carpetaTemporal = QStringLiteral("/no-existe-tolvan/tmp/");
        CrearPrincipal();
        Observar();
        ClicPersona(c.donar ? principal->SpeedButton2 : principal->SpeedButton1);
        const QStringList l = r->Tomar();
        ASSERT_EQ(l.size(), 1);
        EXPECT_TRUE(l[0].startsWith(QStringLiteral("excepcion | Cannot create file \"/no-existe-tolvan/tmp/") +
                                    QLatin1String(c.archivo) + QLatin1Char('"')))
            << S(l[0]);
        EXPECT_EQ(vista.veces, 0);
        SinRestos();
    }

    // La imagen se escribe pero la página no: una carpeta ocupa su nombre.
    r->carpetaTemporal = carpeta;
    CrearPrincipal();
    ASSERT_TRUE(QDir(carpeta).mkdir(QStringLiteral("Donaciones_Tolvan.html")));
    Observar();
    EXPECT_THROW(principal->Donaciones2->Click(), EFCreateError);  // sin despacho, la excepción llega aquí
    EXPECT_EQ(vista.veces, 0);
    SinRestos();
    r->Tomar();
    ClicPersona(principal->SpeedButton2);
    const QStringList l = r->Tomar();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], QStringLiteral("archivo | ") + carpeta + QStringLiteral("donacion_paypal.png"));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("excepcion | Cannot create file \"") + carpeta +
                                QStringLiteral("Donaciones_Tolvan.html\"")))
        << S(l[1]);
    SinRestos();
}

TEST_F(PaginasWeb, UnaMuestraQueFallaNoDejaVentana) {
    CrearPrincipal();
    Application->BucleModal = [](TForm*) { throw Exception(QStringLiteral("falla al mostrar")); };
    ClicPersona(principal->SpeedButton1);
    ClicPersona(principal->SpeedButton2);
    EXPECT_EQ(r->Tomar(),
              (QStringList{QStringLiteral("archivo | ") + carpeta + QStringLiteral("temp___3.html"),
                           QStringLiteral("excepcion | falla al mostrar."),
                           QStringLiteral("archivo | ") + carpeta + QStringLiteral("donacion_paypal.png"),
                           QStringLiteral("archivo | ") + carpeta + QStringLiteral("Donaciones_Tolvan.html"),
                           QStringLiteral("excepcion | falla al mostrar.")}));
    SinRestos();
}

// ---- Calculadora ----

TEST_F(PaginasWeb, CalculadoraVisibleSoloSiHayUnaEnElPath) {
    struct Caso {
        QStringList enPath;
        const char* elegida;
    };
    const Caso casos[] = {
        {{}, ""},
        {{QStringLiteral("xcalc")}, "xcalc"},
        {{QStringLiteral("xcalc"), QStringLiteral("kcalc"), QStringLiteral("qalculate-gtk")}, "kcalc"},
        {{QStringLiteral("qalculate-gtk"), QStringLiteral("gnome-calculator")}, "gnome-calculator"},
        {{QStringLiteral("calc"), QStringLiteral("calc.exe")}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(S(c.enPath.join(QLatin1Char(','))));
        r->programasEnPath = c.enPath;
        CrearPrincipal();
        EXPECT_EQ(principal->Calculadora1->Visible(), *c.elegida != 0);
        EXPECT_EQ(S(principal->ProgramaCalculadora), c.elegida);
    }
    // Se decide una vez: una calculadora instalada después no muestra el ítem.
    r->programasEnPath.clear();
    CrearPrincipal();
    r->programasEnPath = {QStringLiteral("kcalc")};
    EXPECT_FALSE(principal->Calculadora1->Visible());
}

TEST_F(PaginasWeb, CalculadoraArrancaLaHalladaOElNombrePelado) {
    r->programasEnPath = {QStringLiteral("mate-calc")};
    CrearPrincipal();
    principal->Calculadora1->Click();
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("abrir | /usr/bin/mate-calc")});

    // Desaparecida desde el arranque: el nombre pelado, que el sistema no encuentra.
    r->programasEnPath.clear();
    r->resultadoArrancar = 2;
    principal->Calculadora1->Click();
    EXPECT_EQ(r->Tomar(),
              (QStringList{QStringLiteral("abrir | gnome-calculator"),
                           QStringLiteral("caja | Calculadora | Lo siento, no encuentro la calculadora. | ninguno")}));
    // El ítem sigue visible tras el fallo.
    EXPECT_TRUE(principal->Calculadora1->Visible());
}

TEST_F(PaginasWeb, CodigosDeResultadoDeLaCalculadora) {
    struct Caso {
        long codigo;
        const char* mensaje;
    };
    const Caso casos[] = {
        {0, "El sistema operativo está escaso de recursos o de memoria."},
        {2, "Lo siento, no encuentro la calculadora."},
        {3, "Lo siento, no encuentro el directorio donde debería estar la calculadora."},
        {5, "Windows niega el acceso a la calculadora."},
        {8, "No hay suficiente memoria para completar la operación."},
        {11, "Calc.exe no es un archivo válido."},
        {26, "Ocurrió una infracción de recurso compartido."},
        {27, "La asociación con el nombre Calc.exe es inválida o está incompleta."},
        {28, "Transacción DDE fallida por timeout."},
        {29, "Transacción DDE fallida."},
        {30, "La transacción DDE no puede completarse porque existe otra en curso."},
        {31, "No hay una aplicación asociada a la extensión exe."},
        {32, "DLL no encontrada."},
        // Silenciosos: los demás de 0 a 32, los negativos y los de éxito.
        {1, nullptr},
        {4, nullptr},
        {6, nullptr},
        {7, nullptr},
        {9, nullptr},
        {10, nullptr},
        {12, nullptr},
        {13, nullptr},
        {17, nullptr},
        {20, nullptr},
        {25, nullptr},
        {33, nullptr},
        {42, nullptr},
        {-1, nullptr},
        {-32, nullptr},
    };
    r->programasEnPath = {QStringLiteral("galculator")};
    CrearPrincipal();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        r->resultadoArrancar = c.codigo;
        principal->Calculadora1->Click();
        QStringList esperado{QStringLiteral("abrir | /usr/bin/galculator")};
        if (c.mensaje)
            esperado << QStringLiteral("caja | Calculadora | %1 | ninguno").arg(QString::fromUtf8(c.mensaje));
        EXPECT_EQ(r->Tomar(), esperado);
    }
}

TEST_F(PaginasWeb, CalculadoraAbiertaSeRestauraSinArrancarOtra) {
    r->programasEnPath = {QStringLiteral("kcalc")};
    CrearPrincipal();
    std::unique_ptr<TForm> calc(new TForm(nullptr));
    calc->SetCaption(QStringLiteral("Calculadora"));
    calc->Show();
    WidgetQt(calc.get())->showMinimized();
    AtenderEventos();
    r->Tomar();
    principal->Calculadora1->Click();
    EXPECT_TRUE(r->Tomar().isEmpty());
    EXPECT_FALSE(WidgetQt(calc.get())->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(WidgetQt(calc.get())->isVisible());

    // Con otro título (otro idioma) no se reconoce y se arranca una nueva.
    calc->SetCaption(QStringLiteral("Calculator"));
    principal->Calculadora1->Click();
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("abrir | /usr/bin/kcalc")});
    calc->Hide();
}

// ---- Enlaces web ----

TEST_F(PaginasWeb, EnlacesWebLleganAlEscritorio) {
    CrearPrincipal();
    struct Caso {
        const char* entrada;
        std::function<void(TFormPrincipal*)> clic;
        const char* url;
    };
    const Caso casos[] = {
        {"Divisas > Conversor \"on-line\"", [](TFormPrincipal* p) { p->Conversoronline1->Click(); },
         "https://www.tolvan.example.com/divisas/"},
        {"etiqueta Divisas", [](TFormPrincipal* p) { p->Label4->Click(); }, "https://www.tolvan.example.com/divisas/"},
        {"etiqueta de la dirección", [](TFormPrincipal* p) { p->Label2->Click(); }, "https://www.tolvan.example.com/"},
    };
    for (long resultado : {42L, 2L, 31L}) {
        r->resultadoAbrir = resultado;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.entrada);
            c.clic(principal.get());
            // Un fallo no muestra nada.
            EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("abrir | ") + QLatin1String(c.url)});
        }
    }
}

}  // namespace

// ---- Carpeta temporal privada ----

namespace {

struct Lstat {
    bool existe = false, enlace = false, regular = false, carpeta = false;
    unsigned modo = 0;
};

Lstat Consultar(const QString& ruta) {
    struct stat st {};
    Lstat r;
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0) return r;
    r.existe = true;
    r.enlace = S_ISLNK(st.st_mode);
    r.regular = S_ISREG(st.st_mode);
    r.carpeta = S_ISDIR(st.st_mode);
    r.modo = st.st_mode & 07777;
    return r;
}

// Las tres órdenes que escriben páginas y lo que escribe cada una.
struct OrdenPagina {
    const char* nombre;
    bool donar;
    QStringList archivos;
};
const OrdenPagina kOrdenesPagina[] = {
    {"personalizar", false, {QStringLiteral("temp___3.html")}},
    {"donar (imagen)", true, {QStringLiteral("donacion_paypal.png"), QStringLiteral("Donaciones_Tolvan.html")}},
};

// Cambia una variable de entorno durante la prueba y la restaura al acabar.
class VariableTemporal {
public:
    VariableTemporal(const char* nombre, const QByteArray& valor)
        : nombre_(nombre), habia_(qEnvironmentVariableIsSet(nombre)), antes_(qgetenv(nombre)) {
        qputenv(nombre, valor);
    }
    ~VariableTemporal() {
        if (habia_)
            qputenv(nombre_, antes_);
        else
            qunsetenv(nombre_);
    }

private:
    const char* nombre_;
    bool habia_;
    QByteArray antes_;
};
}  // namespace

TEST(CarpetaPrivada, SoloEsPrivadaUnaCarpetaRealDelUsuarioSinAccesoDeOtros) {
    struct Caso {
        const char* como;
        EstadoCarpeta estado;
        const char* motivo;
    };
    const unsigned yo = 1000;
    const Caso casos[] = {
        {"carpeta 0700 propia", {false, true, yo, 0700}, ""},
        {"enlace a una carpeta", {true, false, yo, 0777}, "es un enlace"},
        {"archivo", {false, false, yo, 0600}, "no es una carpeta"},
        {"de otro usuario", {false, true, 1001, 0700}, "pertenece a otro usuario"},
        {"de root", {false, true, 0, 0700}, "pertenece a otro usuario"},
        {"lectura del grupo", {false, true, yo, 0740}, "otros usuarios tienen acceso a ella"},
        {"paso para otros", {false, true, yo, 0701}, "otros usuarios tienen acceso a ella"},
        {"abierta a todos", {false, true, yo, 01777}, "otros usuarios tienen acceso a ella"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        EXPECT_EQ(S(MotivoCarpetaNoPrivada(c.estado, yo)), c.motivo);
    }
}

TEST(CarpetaPrivada, LaCarpetaEsLaDeXdgRuntimeDirSoloSiEsPrivada) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString privada = base.path() + QStringLiteral("/privada");
    const QString abierta = base.path() + QStringLiteral("/abierta");
    const QString enlace = base.path() + QStringLiteral("/enlace");
    ASSERT_EQ(::mkdir(QFile::encodeName(privada).constData(), 0700), 0);
    ASSERT_EQ(::mkdir(QFile::encodeName(abierta).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(abierta).constData(), 0755), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(privada).constData(), QFile::encodeName(enlace).constData()), 0);
    VariableTemporal tmpdir("TMPDIR", QFile::encodeName(base.path()));
    const QString comun = base.path() + QStringLiteral("/tolvan-%1/").arg(::getuid());
    struct Caso {
        const char* como;
        QString xdg;
        QString esperada;
    };
    const Caso casos[] = {
        {"privada", privada, privada + QStringLiteral("/tolvan/")},
        {"privada con separador final", privada + QLatin1Char('/'), privada + QStringLiteral("/tolvan/")},
        {"abierta a otros", abierta, comun},
        {"enlace", enlace, comun},
        {"no existe", base.path() + QStringLiteral("/nada"), comun},
        {"relativa", QStringLiteral("privada"), comun},
        {"vacía", QString(), comun},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        VariableTemporal xdg("XDG_RUNTIME_DIR", QFile::encodeName(c.xdg));
        EXPECT_EQ(CarpetaTemporalPrivada(), c.esperada);
    }
}

TEST_F(PaginasWeb, UnEnlacePlantadoSeReemplazaSinTocarSuDestino) {
    const QString victima = tmp.path() + QStringLiteral("/victima.txt");
    for (const OrdenPagina& o : kOrdenesPagina) {
        for (const QString& archivo : o.archivos) {
            SCOPED_TRACE(std::string(o.nombre) + ": " + S(archivo));
            EscribirEntero(victima, "intacto");
            const QString final = carpeta + archivo;
            QFile::remove(final);
            ASSERT_TRUE(QFile::link(victima, final));
            CrearPrincipal();
            Observar();
            ClicPersona(o.donar ? principal->SpeedButton2 : principal->SpeedButton1);
            EXPECT_EQ(LeerEntero(victima), QByteArray("intacto"));
            const Lstat l = Consultar(final);
            EXPECT_TRUE(l.regular);
            EXPECT_FALSE(l.enlace);
            EXPECT_EQ(vista.veces, 1);
            EXPECT_FALSE(r->Tomar().join(QLatin1Char('\n')).contains(QStringLiteral("excepcion")));
            vista = Vista();
        }
    }
    // Ningún archivo a medias queda en la carpeta.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

TEST_F(PaginasWeb, UnaCarpetaQueNoEsPrivadaDaElErrorYNoSeEscribeNada) {
    const QString real = tmp.path() + QStringLiteral("/real");
    ASSERT_EQ(::mkdir(QFile::encodeName(real).constData(), 0700), 0);
    const QString enlace = tmp.path() + QStringLiteral("/enlace");
    ASSERT_EQ(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(enlace).constData()), 0);
    const QString abierta = tmp.path() + QStringLiteral("/abierta");
    ASSERT_EQ(::mkdir(QFile::encodeName(abierta).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(abierta).constData(), 0750), 0);
    struct Caso {
        const char* como;
        QString carpeta;
        QString mirar;  // dónde no debe aparecer nada
        const char* motivo;
    };
    const Caso casos[] = {
        {"enlace", enlace + QLatin1Char('/'), real, "es un enlace"},
        {"abierta al grupo", abierta + QLatin1Char('/'), abierta, "otros usuarios tienen acceso a ella"},
    };
    for (const Caso& c : casos) {
        for (const OrdenPagina& o : kOrdenesPagina) {
            SCOPED_TRACE(std::string(c.como) + ", " + o.nombre);
            r->carpetaTemporal = c.carpeta;
            CrearPrincipal();
            Observar();
            ClicPersona(o.donar ? principal->SpeedButton2 : principal->SpeedButton1);
            EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("excepcion | No se escribe nada en la carpeta temporal "
                                                             "\"%1\": %2.")
                                                  .arg(c.carpeta, QLatin1String(c.motivo))});
            EXPECT_TRUE(QDir(c.mirar).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
            EXPECT_EQ(vista.veces, 0);
            SinRestos();
        }
    }
}

TEST_F(PaginasWeb, LaCarpetaPrivadaSeCreaAlEscribirYLaImagenSeBuscaEnElla) {
    // Sin carpeta fijada, el registro usa la misma carpeta privada que el programa: la de XDG_RUNTIME_DIR.
    VariableTemporal xdg("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
    r->carpetaTemporal.clear();
    const QString privada = tmp.path() + QStringLiteral("/tolvan/");
    CrearPrincipal();
    EXPECT_EQ(TextoDeBufer(principal->RutaTemporal), privada);
    EXPECT_FALSE(Consultar(privada).existe);
    Observar();
    ClicPersona(principal->SpeedButton1);
    ClicPersona(principal->SpeedButton2);
    EXPECT_EQ(r->Tomar(),
              (QStringList{QStringLiteral("archivo | ") + privada + QStringLiteral("temp___3.html"),
                           QStringLiteral("archivo | ") + privada + QStringLiteral("donacion_paypal.png"),
                           QStringLiteral("archivo | ") + privada + QStringLiteral("Donaciones_Tolvan.html")}));
    const Lstat c = Consultar(privada);
    EXPECT_TRUE(c.carpeta);
    EXPECT_EQ(c.modo, 0700u);
    for (const char* archivo : {"temp___3.html", "donacion_paypal.png", "Donaciones_Tolvan.html"}) {
        SCOPED_TRACE(archivo);
        EXPECT_TRUE(Consultar(privada + QLatin1String(archivo)).regular);
    }
    const QByteArray url =
        "src=\"" +
        QUrl::fromLocalFile(privada + QStringLiteral("donacion_paypal.png")).toString(QUrl::FullyEncoded).toUtf8() +
        "\"";
    EXPECT_TRUE(LeerEntero(privada + QStringLiteral("Donaciones_Tolvan.html")).contains(url));
    EXPECT_EQ(vista.veces, 2);
}
