/*
 * Renders local HTML pages into a Qt text document and wraps that in a browser-style control. Page
 * bytes are decoded by byte order mark or declared charset. BloquesAnonimos then rewrites the
 * markup so that inline content following a closed block gets its own line. After Qt imports the
 * result, CargarPagina applies each table's background and CSS border to its cells. TWebBrowser
 * keeps the raw bytes and path of the shown file, which it reuses for saving and printing. It
 * hands link clicks to the desktop unless they are in-page anchors. The toolbar classes only set
 * up their views and sizes.
 */
#include "Navegador.h"
#include "Guardado.h"
#include "Codificacion.h"
#include "Sistema.h"
#include "VistasNavegador.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QFont>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <cctype>
#include <optional>

namespace {

// Texto de una página según su marca de orden de bytes o el charset que declara; sin ninguno, Windows-1252.
QString DecodificarPagina(const QByteArray& datos) {
    // After a UTF-8 byte order mark, its three bytes are dropped and the rest is decoded as UTF-8.
    if (datos.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(datos.mid(3));
    if (datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF")) {
        // A mark of FF FE selects little-endian and FE FF big-endian; mid(2) drops the two mark
        // bytes.
        QStringDecoder d(datos.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d(datos.mid(2));
    }
    // Only the first 1024 bytes are searched, and they are lowercased so "Charset=UTF-8" also
    // matches. A declaration further in falls through to Windows-1252.
    const QByteArray cabeza = datos.left(1024).toLower();
    const int i = cabeza.indexOf("charset=");
    if (i >= 0) {
        // The offset 8 skips "charset=" itself, then spaces and quotes are skipped. For example,
        // in `charset="utf-8"` j lands on 'u', k stops at the closing quote, and nombre is
        // "utf-8".
        int j = i + 8;
        while (j < cabeza.size() && (cabeza[j] == ' ' || cabeza[j] == '"' || cabeza[j] == '\'')) ++j;
        int k = j;
        while (k < cabeza.size() && (std::isalnum(uchar(cabeza[k])) || cabeza[k] == '-' || cabeza[k] == '_')) ++k;
        const QByteArray nombre = cabeza.mid(j, k - j);
        // Any other declared name, such as "iso-8859-1", ends up in the Windows-1252 fallback
        // below.
        if (nombre == "utf-8" || nombre == "utf8") return QString::fromUtf8(datos);
    }
    return DecodificarWindows1252(datos);
}

// Borde sólido de CSS ("border: 1px solid rgb(0, 102, 255)", o con un color con nombre o #RRGGBB).
struct BordeCss {
    int ancho = 0;
    QColor color;
};

// Looks only at the first double-quoted style attribute of the tag. Returns nullopt when there is
// no style, no "border: Npx solid color" declaration, or the color does not parse. Example:
// style="border: 2px solid rgb(0, 102, 255)" gives ancho 2 and color (0,102,255).
std::optional<BordeCss> BordeDeEstilo(const QString& etiqueta) {
    static const QRegularExpression estilo(QStringLiteral("\\bstyle\\s*=\\s*\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    // The declaration must start the style or follow a ';', so "border-top" or "myborder" do not
    // match. The color runs up to the next ';'.
    static const QRegularExpression borde(QStringLiteral("(?:^|;)\\s*border\\s*:\\s*(\\d+)px\\s+solid\\s+([^;]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rgb(QStringLiteral("^rgb\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch e = estilo.match(etiqueta);
    if (!e.hasMatch()) return std::nullopt;
    const QRegularExpressionMatch b = borde.match(e.captured(1));
    if (!b.hasMatch()) return std::nullopt;
    const QString nombre = b.captured(2).trimmed();
    const QRegularExpressionMatch c = rgb.match(nombre);
    // A color that is not an exact rgb(...) is handed to QColor::fromString, which covers names
    // and #RRGGBB.
    const QColor color = c.hasMatch() ? QColor(c.captured(1).toInt(), c.captured(2).toInt(), c.captured(3).toInt())
                                      : QColor::fromString(nombre);
    if (!color.isValid()) return std::nullopt;
    return BordeCss{b.captured(1).toInt(), color};
}

// ---- Bloques anónimos ----
//
// En un navegador, el contenido en línea (texto, imágenes, enlaces...) que sigue a un bloque ya cerrado dentro de
// otro bloque va en un bloque anónimo propio, en una línea nueva y con la alineación del bloque que lo contiene. El
// importador de HTML de Qt sólo abre ese bloque si el contenido empieza por texto: una imagen (o un enlace alrededor
// de una imagen) se pega al final del bloque cerrado, en su misma línea. Este paso pone ese contenido en un <div>
// (sin márgenes, hereda la alineación), que el importador respeta.

bool EsBloque(const QString& n) {
    // Names are compared in lowercase because the caller lowercases every tag name before asking.
    static const QSet<QString> bloques = {
        QStringLiteral("address"), QStringLiteral("blockquote"), QStringLiteral("body"),     QStringLiteral("caption"),
        QStringLiteral("center"),  QStringLiteral("dd"),         QStringLiteral("dir"),      QStringLiteral("div"),
        QStringLiteral("dl"),      QStringLiteral("dt"),         QStringLiteral("fieldset"), QStringLiteral("form"),
        QStringLiteral("h1"),      QStringLiteral("h2"),         QStringLiteral("h3"),       QStringLiteral("h4"),
        QStringLiteral("h5"),      QStringLiteral("h6"),         QStringLiteral("hr"),       QStringLiteral("html"),
        QStringLiteral("li"),      QStringLiteral("menu"),       QStringLiteral("ol"),       QStringLiteral("p"),
        QStringLiteral("pre"),     QStringLiteral("table"),      QStringLiteral("tbody"),    QStringLiteral("td"),
        QStringLiteral("tfoot"),   QStringLiteral("th"),         QStringLiteral("thead"),    QStringLiteral("tr"),
        QStringLiteral("ul")};
    return bloques.contains(n);
}

// Elementos sin etiqueta de cierre.
bool EsVacio(const QString& n) {
    static const QSet<QString> vacios = {QStringLiteral("area"),  QStringLiteral("base"),  QStringLiteral("br"),
                                         QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("hr"),
                                         QStringLiteral("img"),   QStringLiteral("input"), QStringLiteral("link"),
                                         QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
                                         QStringLiteral("track"), QStringLiteral("wbr")};
    return vacios.contains(n);
}

// Elementos que no se ven en la página (cabecera) o cuyo contenido es texto sin marcas.
bool EsDeCabecera(const QString& n) {
    return n == QLatin1String("head") || n == QLatin1String("title") || n == QLatin1String("meta") ||
           n == QLatin1String("link") || n == QLatin1String("base") || n == QLatin1String("style") ||
           n == QLatin1String("script");
}

// A single pass copies the markup into salida while keeping a stack of open elements. It inserts
// "<div>" before inline content whose enclosing block already had a child block closed. That div
// is closed when the next block starts or when the enclosing element closes. Malformed markup is
// copied through unchanged rather than rejected.
QString BloquesAnonimos(const QString& html) {
    struct Abierto {
        QString nombre;
        bool bloque;
        bool bloqueCerrado = false;  // un bloque hijo se cerró y aún no lo sigue ningún otro
        bool anonimo = false;        // hay un <div> nuestro abierto dentro de este elemento
    };
    // The bottom entry stands for the document; closing tags never pop it because the search below
    // stops at index 1.
    QList<Abierto> pila{{QString(), true}};  // el documento
    // Depth of open head-like elements; while it is above zero no div is ever inserted.
    int enCabeza = 0;
    QString salida;
    salida.reserve(html.size() + 64);
    const auto enLinea = [&] {
        Abierto& a = pila.last();
        if (enCabeza || !a.bloque || !a.bloqueCerrado || a.anonimo) return;
        salida += QLatin1String("<div>");
        a.anonimo = true;
    };
    // Resetting bloqueCerrado means content right after the next block's start is not wrapped
    // until that block closes again.
    const auto cerrarAnonimo = [&](Abierto& a) {
        if (a.anonimo) salida += QLatin1String("</div>");
        a.anonimo = false;
        a.bloqueCerrado = false;
    };
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        if (html[i] != QLatin1Char('<')) {
            qsizetype fin = html.indexOf(QLatin1Char('<'), i);
            if (fin < 0) fin = n;
            const QStringView texto = QStringView(html).mid(i, fin - i);
            // Whitespace-only text, such as newlines between blocks, does not open a div, so no
            // empty anonymous blocks appear.
            if (!texto.trimmed().isEmpty()) enLinea();
            salida += texto;
            i = fin;
            continue;
        }
        // Comentarios, declaraciones e instrucciones pasan sin más.
        if (QStringView(html).mid(i).startsWith(QLatin1String("<!--"))) {
            // An unterminated comment copies the rest of the input as is.
            qsizetype fin = html.indexOf(QLatin1String("-->"), i + 4);
            fin = fin < 0 ? n : fin + 3;
            salida += QStringView(html).mid(i, fin - i);
            i = fin;
            continue;
        }
        // Fin de la etiqueta, sin contar los '>' entre comillas.
        qsizetype fin = i + 1;
        QChar comilla;
        // Quote tracking keeps a '>' inside an attribute value, as in title="a>b", from ending the
        // tag early.
        while (fin < n && (!comilla.isNull() || html[fin] != QLatin1Char('>'))) {
            if (comilla.isNull() && (html[fin] == QLatin1Char('"') || html[fin] == QLatin1Char('\'')))
                comilla = html[fin];
            else if (html[fin] == comilla)
                comilla = QChar();
            ++fin;
        }
        // An unterminated tag runs to the end of the input.
        fin = qMin(fin + 1, n);
        const QStringView etiqueta = QStringView(html).mid(i, fin - i);
        i = fin;
        const bool cierre = etiqueta.size() > 1 && etiqueta[1] == QLatin1Char('/');
        qsizetype j = cierre ? 2 : 1;
        while (j < etiqueta.size() && etiqueta[j].isLetterOrNumber()) ++j;
        // The name is the run of letters and digits after "<" or "</", lowercased. For example,
        // "<BR/>" gives "br".
        const QString nombre = etiqueta.mid(cierre ? 2 : 1, j - (cierre ? 2 : 1)).toString().toLower();
        if (nombre.isEmpty()) {  // <!DOCTYPE ...>, <?...>, o un '<' suelto
            salida += etiqueta;
            continue;
        }
        if (!cierre) {
            if (EsDeCabecera(nombre)) {
                salida += etiqueta;
                // meta, link and base are void, so they are not pushed and do not raise enCabeza.
                if (EsVacio(nombre)) continue;
                pila.append({nombre, false});
                ++enCabeza;
                // El contenido de estos es texto sin marcas hasta su cierre.
                if (nombre == QLatin1String("title") || nombre == QLatin1String("style") ||
                    nombre == QLatin1String("script")) {
                    // The raw content is copied up to the first case-insensitive "</title",
                    // "</style" or "</script". Markup inside it is therefore never parsed, and the
                    // closing tag is then handled by the normal closing path, which pops the
                    // entry.
                    qsizetype c = html.indexOf(QLatin1String("</") + nombre, i, Qt::CaseInsensitive);
                    if (c < 0) c = n;
                    salida += QStringView(html).mid(i, c - i);
                    i = c;
                }
                continue;
            }
            if (EsBloque(nombre)) {
                // Opening a block ends any pending anonymous div in its parent; opening an inline
                // element may start one.
                cerrarAnonimo(pila.last());
            } else {
                enLinea();
            }
            salida += etiqueta;
            // Void and self-closing elements are not pushed. A void block such as <hr> counts as a
            // closed block, so an image right after it gets its own line.
            if (EsVacio(nombre) || etiqueta.endsWith(QLatin1String("/>"))) {
                if (EsBloque(nombre)) pila.last().bloqueCerrado = true;  // <hr>
            } else {
                pila.append({nombre, EsBloque(nombre)});
            }
            continue;
        }
        // Cierre: hasta el elemento que cierra (uno que no está abierto se deja como está).
        qsizetype k = pila.size() - 1;
        while (k > 0 && pila[k].nombre != nombre) --k;
        if (k == 0) {
            salida += etiqueta;
            continue;
        }
        // Every element above the matched one is closed implicitly. Each of our divs among them,
        // including one inside the matched element, is closed before the real closing tag is
        // written.
        for (qsizetype m = pila.size() - 1; m >= k; --m) {
            if (pila[m].anonimo) salida += QLatin1String("</div>");
            if (EsDeCabecera(pila[m].nombre)) --enCabeza;
        }
        const bool eraBloque = pila[k].bloque;
        pila.resize(k);
        salida += etiqueta;
        // Closing a block marks its parent. Example: "<div><p>a</p><img src=x></div>" becomes
        // "<div><p>a</p><div><img src=x></div></div>".
        if (eraBloque) pila.last().bloqueCerrado = true;
    }
    return salida;
}

// Las tablas del documento en el orden de sus etiquetas en la página.
void RecogerTablas(QTextFrame* marco, QList<QTextTable*>& tablas) {
    // A table is added before the tables nested in it, depth first. CargarPagina pairs this order
    // with the order of the "<table" tags in the source.
    for (QTextFrame* hijo : marco->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(hijo)) tablas << t;
        RecogerTablas(hijo, tablas);
    }
}

}  // namespace

QFont FuentePaginaPorOmision() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(16);
    return f;
}

// The default font is set before setHtml so the importer lays the page out with it. Borders are
// read from the original html: the rewrite only adds div tags, so the count of table tags is
// unchanged.
void CargarPagina(QTextDocument& documento, const QString& html) {
    documento.setDefaultFont(FuentePaginaPorOmision());
    documento.setHtml(BloquesAnonimos(html));
    QList<std::optional<BordeCss>> bordes;
    static const QRegularExpression tabla(QStringLiteral("<table\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    // Tables without a usable border still add a nullopt, which keeps indexes aligned with the
    // tables collected from the document.
    for (auto it = tabla.globalMatch(html); it.hasNext();) bordes << BordeDeEstilo(it.next().captured(0));
    QList<QTextTable*> tablas;
    RecogerTablas(documento.rootFrame(), tablas);
    for (qsizetype i = 0; i < tablas.size(); ++i) {
        QTextTable* t = tablas[i];
        // The table frame's background is copied into each cell that has no background of its own.
        const QBrush fondo = t->format().background();
        // Tables beyond the number of tags found get no border.
        const std::optional<BordeCss> borde = i < bordes.size() ? bordes[i] : std::nullopt;
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                QTextTableCell celda = t->cellAt(r, c);
                // A spanned cell is returned for every position it covers, so it is handled only
                // at its top-left position.
                if (celda.row() != r || celda.column() != c) continue;
                QTextTableCellFormat f = celda.format().toTableCellFormat();
                if (fondo.style() != Qt::NoBrush && !f.hasProperty(QTextFormat::BackgroundBrush))
                    f.setBackground(fondo);
                // Only the outer edge is drawn, and a cell with its own top border is left alone.
                // In a 2×2 table with a 1px border, cell (0,0) gets top and left borders of 1 and
                // cell (1,1) gets bottom and right. A cell spanning both columns of row 0 gets
                // left, top and right.
                if (borde && !f.hasProperty(QTextFormat::TableCellTopBorder)) {
                    f.setTopBorder(r == 0 ? borde->ancho : 0);
                    f.setLeftBorder(c == 0 ? borde->ancho : 0);
                    f.setBottomBorder(r + celda.rowSpan() == t->rows() ? borde->ancho : 0);
                    f.setRightBorder(c + celda.columnSpan() == t->columns() ? borde->ancho : 0);
                    f.setBorderBrush(borde->color);
                    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                }
                celda.setFormat(f);
            }
    }
}

// ---- TWebBrowser ----

TWebBrowser::TWebBrowser(TComponent* AOwner) : TWinControl(AOwner) {
    // html_ is the HTML facet of the created view, and its native widget becomes this control's
    // widget.
    html_ = CrearVistaHtml();
    FijarVista(html_->Nativa());
    SetTabStop(true);
    SetBounds(0, 0, 300, 150);
}

void TWebBrowser::AplicarEstilo() {
    // La página trae sus propios colores y letras.
}

// Text starting with "file:" is parsed as a URL; anything else is treated as a local path.
void TWebBrowser::Navigate(const UnicodeString& destino) {
    const QUrl url =
        destino.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(destino) : QUrl::fromLocalFile(destino);
    ruta_ = url.toLocalFile();
    // Clearing first means a failed read leaves nothing from the previous page for GuardarComo or
    // Imprimir.
    bytes_.clear();
    QFile f(ruta_);
    QString texto;
    if (f.open(QIODevice::ReadOnly)) {
        bytes_ = f.readAll();
        texto = DecodificarPagina(bytes_);
    }
    html_->MostrarHtml(texto, QUrl::fromLocalFile(ruta_));
}

void TWebBrowser::Enlace(const QUrl& enlace) {
    // A bare fragment such as "#seccion" scrolls within the shown page instead of leaving it.
    if (enlace.scheme().isEmpty() && enlace.path().isEmpty() && enlace.hasFragment()) {
        html_->IrAAncla(enlace.fragment());
        return;
    }
    // Los enlaces (también los que piden ventana nueva) se abren con el manejador del escritorio.
    const QUrl destino = Documento()->baseUrl().resolved(enlace);
    SO().Escritorio().AbrirDocumento(destino.isLocalFile() ? destino.toLocalFile()
                                                           : destino.toString(QUrl::FullyEncoded));
}

// The title comes from the document's metadata, filled from the page's <title> element.
UnicodeString TWebBrowser::LocationName() const { return Documento()->metaInformation(QTextDocument::DocumentTitle); }

UnicodeString TWebBrowser::TextoVisible() const { return Documento()->toPlainText(); }

QTextDocument* TWebBrowser::Documento() const { return html_->Documento(); }

void TWebBrowser::ExecWB(int orden, int opcion) {
    (void)opcion;
    switch (orden) {
    case OLECMDID_SAVEAS: GuardarComo(); break;
    case OLECMDID_PRINT: Imprimir(); break;
    default: break;
    }
}

void TWebBrowser::GuardarComo() {
    // Nothing is offered for saving when no bytes were read, whether after a failed read or for an
    // empty file.
    if (bytes_.isEmpty()) return;
    QString destino;
    {
        // The guard lives only while the dialog call runs, and it has ended before the file is
        // written.
        GuardaEmergente g;
        destino = SO().Archivos().DialogoGuardar(
            FormaPadre(), QStringLiteral("Guardar como"), QStringLiteral("Página web (*.html;*.htm)|*.html;*.htm"),
            QDir::home().filePath(QFileInfo(ruta_).fileName()), QStringLiteral("html"));
    }
    if (destino.isEmpty()) return;
    // The raw bytes are written, not the decoded text, so the page keeps its original encoding.
    EscribirArchivo(destino, bytes_);
}

void TWebBrowser::Imprimir() {
    bool acepta = false;
    {
        GuardaEmergente g;
        acepta = SO().Archivos().DialogoImprimir(FormaPadre());
    }
    if (!acepta) return;
    // The printed page is decoded again from bytes_ and does not use the displayed document.
    SO().Archivos().ImprimirPagina(PaginaImprimible{LocationName(), DecodificarPagina(bytes_), ruta_});
}

// ---- TToolBar y TToolButton ----

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
    FijarVista(CrearVistaBarraHerramientas());
    SetBounds(0, 0, 150, 29);
    // Default size and top alignment apply until the form definition sets its own.
    SetAlign(alTop);
}

void TToolBar::AplicarEstilo() {
    TControl::AplicarEstilo();
    Repaint();
}

TToolButton::TToolButton(TComponent* AOwner) : TControl(AOwner) {
    boton_ = CrearVistaBotonBarra();
    FijarVista(boton_->Nativa());
    SetBounds(0, 0, 23, 22);
}

void TToolButton::SetStyle(TToolButtonStyle s) {
    style_ = s;
    // style_ is always stored, but the divider look is only sent to the view while Widget()
    // exists, which is when boton_ is valid.
    if (Widget()) boton_->PonerDivisor(s == tbsDivider);
}
