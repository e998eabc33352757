#include "Navegador.h"
#include "CarpetaPrivada.h"
#include "Codificacion.h"
#include "Formularios.h"
#include "qt/Puente.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <cctype>

// Vista de Qt del navegador. No pasa por el camino de teclas de la capa: las teclas de desplazamiento,
// copiar y seguir enlaces son las de la propia vista.
class VistaHtmlQt : public QTextBrowser, public VistaQt {
public:
    QWidget* WidgetQt() const override { return const_cast<VistaHtmlQt*>(this); }
    VistaHtmlQt() {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::StyledPanel);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& enlace) { Enlace(enlace); });
    }

private:
    void Enlace(const QUrl& enlace) {
        if (enlace.scheme().isEmpty() && enlace.path().isEmpty() && enlace.hasFragment()) {
            scrollToAnchor(enlace.fragment());
            return;
        }
        // Los enlaces (también los que piden ventana nueva) se abren con el manejador del escritorio.
        const QUrl destino = document()->baseUrl().resolved(enlace);
        Despachar([&] {
            SO().Escritorio().AbrirDocumento(destino.isLocalFile() ? destino.toLocalFile()
                                                                   : destino.toString(QUrl::FullyEncoded));
        });
    }
};

namespace {

VistaHtmlQt* Vista(const TWebBrowser* n) { return static_cast<VistaHtmlQt*>(n->Widget()); }

// Texto de una página según su marca de orden de bytes o el charset que declara; sin ninguno, Windows-1252.
QString DecodificarPagina(const QByteArray& datos) {
    if (datos.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(datos.mid(3));
    if (datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF")) {
        QStringDecoder d(datos.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d(datos.mid(2));
    }
    const QByteArray cabeza = datos.left(1024).toLower();
    const int i = cabeza.indexOf("charset=");
    if (i >= 0) {
        int j = i + 8;
        while (j < cabeza.size() && (cabeza[j] == ' ' || cabeza[j] == '"' || cabeza[j] == '\'')) ++j;
        int k = j;
        while (k < cabeza.size() && (std::isalnum(uchar(cabeza[k])) || cabeza[k] == '-' || cabeza[k] == '_')) ++k;
        const QByteArray nombre = cabeza.mid(j, k - j);
        if (nombre == "utf-8" || nombre == "utf8") return QString::fromUtf8(datos);
    }
    return DecodificarWindows1252(datos);
}

class BarraQt : public WidgetVcl<QWidget> {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        // Borde grabado arriba.
        p.setPen(QColor(160, 160, 160));
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, 1, width() - 1, 1);
    }
};

class BotonBarraQt : public WidgetVcl<QWidget> {
protected:
    void paintEvent(QPaintEvent*) override {
        auto* b = static_cast<TToolButton*>(control);
        if (!b || b->Style() != tbsDivider) return;
        QPainter p(this);
        const int x = width() / 2;
        p.setPen(QColor(160, 160, 160));
        p.drawLine(x - 1, 0, x - 1, height() - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(x, 0, x, height() - 1);
    }
};

}  // namespace

// ---- TWebBrowser ----

TWebBrowser::TWebBrowser(TComponent* AOwner) : TWinControl(AOwner) {
    FijarVista(new VistaHtmlQt);
    SetTabStop(true);
    SetBounds(0, 0, 300, 150);
}

void TWebBrowser::AplicarEstilo() {
    // La página trae sus propios colores y letras.
}

void TWebBrowser::Navigate(const UnicodeString& destino) {
    const QUrl url =
        destino.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(destino) : QUrl::fromLocalFile(destino);
    ruta_ = url.toLocalFile();
    bytes_.clear();
    QFile f(ruta_);
    QString texto;
    if (f.open(QIODevice::ReadOnly)) {
        bytes_ = f.readAll();
        texto = DecodificarPagina(bytes_);
    }
    VistaHtmlQt* v = Vista(this);
    v->document()->setBaseUrl(QUrl::fromLocalFile(ruta_));
    v->setHtml(texto);
}

UnicodeString TWebBrowser::LocationName() const {
    return Vista(this)->document()->metaInformation(QTextDocument::DocumentTitle);
}

UnicodeString TWebBrowser::TextoVisible() const { return Vista(this)->document()->toPlainText(); }

QTextDocument* TWebBrowser::Documento() const { return Vista(this)->document(); }

void TWebBrowser::ExecWB(int orden, int opcion) {
    (void)opcion;
    switch (orden) {
    case OLECMDID_SAVEAS: GuardarComo(); break;
    case OLECMDID_PRINT: Imprimir(); break;
    default: break;
    }
}

void TWebBrowser::GuardarComo() {
    if (bytes_.isEmpty()) return;
    QString destino;
    {
        GuardaEmergente g;
        destino = SO().Archivos().DialogoGuardar(FormaPadre(), QStringLiteral("Guardar como"),
                                                 QStringLiteral("Página web (*.html;*.htm)|*.html;*.htm"),
                                                 QDir::home().filePath(QFileInfo(ruta_).fileName()));
    }
    if (destino.isEmpty()) return;
    EscribirArchivo(destino, bytes_);
}

void TWebBrowser::Imprimir() {
    bool acepta = false;
    {
        GuardaEmergente g;
        acepta = SO().Archivos().DialogoImprimir(FormaPadre());
    }
    if (!acepta) return;
    SO().Archivos().ImprimirPagina(PaginaImprimible{LocationName(), DecodificarPagina(bytes_), ruta_});
}

// ---- TToolBar y TToolButton ----

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
    FijarVista(new BarraQt);
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

void TToolBar::AplicarEstilo() {
    TControl::AplicarEstilo();
    Repaint();
}

TToolButton::TToolButton(TComponent* AOwner) : TControl(AOwner) {
    FijarVista(new BotonBarraQt);
    SetBounds(0, 0, 23, 22);
}

namespace {

REGISTRAR_CLASE_VCL(TWebBrowser, TWinControl, [](TablaPropiedades& t) { t.Ignorar("ControlData"); });

REGISTRAR_CLASE_VCL(TCppWebBrowser, TWebBrowser, nullptr);

REGISTRAR_CLASE_VCL(TToolBar, TWinControl, [](TablaPropiedades& t) {
    t.Entero<TToolBar>("ButtonWidth", [](TToolBar* b, int v) { b->ButtonWidth = v; });
    t.Entero<TToolBar>("ButtonHeight", [](TToolBar* b, int v) { b->ButtonHeight = v; });
    t.Logico<TToolBar>("Flat", [](TToolBar* b, bool v) { b->Flat = v; });
    for (const char* n : {"EdgeBorders", "EdgeInner", "EdgeOuter", "Images", "Indent", "ShowCaptions", "Wrapable",
                          "List", "Transparent", "AutoSize"})
        t.Ignorar(n);
});

REGISTRAR_CLASE_VCL(TToolButton, TControl, [](TablaPropiedades& t) {
    t.Enumerado<TToolButton>("Style",
                             {{"tbsButton", tbsButton},
                              {"tbsCheck", tbsCheck},
                              {"tbsDropDown", tbsDropDown},
                              {"tbsSeparator", tbsSeparator},
                              {"tbsDivider", tbsDivider}},
                             [](TToolButton* b, int v) { b->SetStyle(TToolButtonStyle(v)); });
    t.Ignorar("ImageIndex");
});

}  // namespace
