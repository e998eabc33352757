#include "Navegador.h"
#include "CarpetaPrivada.h"
#include "Codificacion.h"
#include "Sistema.h"
#include "VistasNavegador.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>
#include <cctype>

namespace {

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

}  // namespace

// ---- TWebBrowser ----

TWebBrowser::TWebBrowser(TComponent* AOwner) : TWinControl(AOwner) {
    html_ = CrearVistaHtml();
    FijarVista(html_->Nativa());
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
    html_->MostrarHtml(texto, QUrl::fromLocalFile(ruta_));
}

void TWebBrowser::Enlace(const QUrl& enlace) {
    if (enlace.scheme().isEmpty() && enlace.path().isEmpty() && enlace.hasFragment()) {
        html_->IrAAncla(enlace.fragment());
        return;
    }
    // Los enlaces (también los que piden ventana nueva) se abren con el manejador del escritorio.
    const QUrl destino = Documento()->baseUrl().resolved(enlace);
    SO().Escritorio().AbrirDocumento(destino.isLocalFile() ? destino.toLocalFile()
                                                           : destino.toString(QUrl::FullyEncoded));
}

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
    FijarVista(CrearVistaBarraHerramientas());
    SetBounds(0, 0, 150, 29);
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
    if (Widget()) boton_->PonerDivisor(s == tbsDivider);
}
