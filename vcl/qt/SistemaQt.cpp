#include "../Sistema.h"
#include "../CarpetaPrivada.h"
#include "../Forms.h"
#include "../Menus.h"
#include "Puente.h"
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThread>
#include <QUrl>
#include <cstdlib>

namespace {

QWidget* VentanaQt(TForm* f) { return WidgetQt(f); }

class CajasQt : public SistemaCajas {
public:
    int CajaMensaje(TForm* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                    unsigned botones) override {
        return Caja(VentanaQt(dueno), texto, titulo, icono, botones);
    }
    void MostrarMensaje(const QString& titulo, const QString& texto) override {
        Caja(QApplication::activeWindow(), texto, titulo, IconoCaja::Ninguno, 0);
    }
    void MostrarExcepcion(const QString& titulo, const QString& texto) override {
        Caja(QApplication::activeWindow(), texto, titulo, IconoCaja::Error, 0);
    }
    void Pitido(unsigned) override { QApplication::beep(); }
    void MenuEmergente(TPopupMenu* menu, int x, int y) override {
        if (menu && menu->Vista()) menu->Vista()->Abrir(x, y);
    }

private:
    static int Caja(QWidget* dueno, const QString& texto, const QString& titulo, IconoCaja icono, unsigned botones) {
        QMessageBox caja(dueno);
        caja.setWindowTitle(titulo);
        caja.setText(texto);
        caja.setWindowModality(Qt::ApplicationModal);
        switch (icono) {
        case IconoCaja::Informacion: caja.setIcon(QMessageBox::Information); break;
        case IconoCaja::Aviso: caja.setIcon(QMessageBox::Warning); break;
        case IconoCaja::Error: caja.setIcon(QMessageBox::Critical); break;
        case IconoCaja::Pregunta: caja.setIcon(QMessageBox::Question); break;
        default: break;
        }
        switch (botones) {
        case 1: caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case 3: caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case 4: caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: caja.setStandardButtons(QMessageBox::Ok); break;
        }
        switch (caja.exec()) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        default: return IDOK;
        }
    }
};

class ArchivosQt : public SistemaArchivos {
public:
    QString CarpetaTemporal() override { return CarpetaTemporalPrivada(); }
    QString DialogoGuardar(TForm* dueno, const QString& titulo, const QString& filtro,
                           const QString& nombreInicial) override {
        // Filtro de la biblioteca: pares "descripción|patrones"; Qt toma los patrones entre paréntesis.
        const QStringList partes = filtro.split(QLatin1Char('|'));
        QStringList filtros;
        for (int i = 0; i + 1 < partes.size(); i += 2) {
            const QString patrones = QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
            filtros << (partes[i].contains(QLatin1Char('(')) ? partes[i]
                                                             : partes[i] + QStringLiteral(" (%1)").arg(patrones));
        }
        // El diálogo pregunta antes de sobrescribir y no admite una carpeta que no existe.
        return QFileDialog::getSaveFileName(VentanaQt(dueno), titulo, nombreInicial,
                                            filtros.join(QStringLiteral(";;")));
    }
    bool DialogoImprimir(TForm* dueno) override {
        if (!impresora_) impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialogo(impresora_.get(), VentanaQt(dueno));
        dialogo.setWindowModality(Qt::ApplicationModal);
        return dialogo.exec() == QDialog::Accepted;
    }
    void ImprimirPagina(const PaginaImprimible& pagina) override {
        if (!impresora_) return;
        QTextDocument documento;
        documento.setBaseUrl(QUrl::fromLocalFile(pagina.ruta));
        documento.setHtml(pagina.html);
        impresora_->setDocName(pagina.titulo);
        documento.print(impresora_.get());
    }
    void ArchivoEscrito(const QString&) override {}

private:
    std::unique_ptr<QPrinter> impresora_;
};

class TiempoQt : public SistemaTiempo {
public:
    void Pausa(unsigned ms) override { QThread::msleep(ms); }
    int Aleatorio() override { return std::rand() & 0x7FFF; }
    void Semilla(unsigned s) override { std::srand(s); }
};

class EscritorioQt : public SistemaEscritorio {
public:
    long AbrirDocumento(const QString& destino) override {
        const QUrl url = destino.contains(QStringLiteral("://")) || destino.startsWith(QLatin1String("mailto:"))
                             ? QUrl(destino, QUrl::StrictMode)
                             : QUrl::fromLocalFile(destino);
        if (!url.isValid()) return 2;
        return QDesktopServices::openUrl(url) ? 42 : 31;
    }
    long ArrancarPrograma(const QString& programa, const QStringList& argumentos) override {
        const QFileInfo fi(programa);
        if (!programa.contains(QLatin1Char('/'))) {
            if (QStandardPaths::findExecutable(programa).isEmpty()) return 2;
        } else {
            if (!fi.dir().exists()) return 3;
            if (!fi.exists()) return 2;
            if (!fi.isExecutable()) return 5;
        }
        return QProcess::startDetached(programa, argumentos) ? 42 : 11;
    }
    QString BuscarPrograma(const QString& nombre) override { return QStandardPaths::findExecutable(nombre); }
};

class PortapapelesQt : public SistemaPortapapeles {
public:
    QString Portapapeles() override { return QApplication::clipboard()->text(); }
    void PonerPortapapeles(const QString& texto) override { QApplication::clipboard()->setText(texto); }
};

class RegionalQt : public SistemaRegional {
public:
    QChar SeparadorDecimal() override {
        const QString s = QLocale::system().decimalPoint();
        return s.isEmpty() ? QLatin1Char(',') : s.at(0);
    }
    // El idioma de intercalación del sistema (LC_COLLATE).
    QLocale IdiomaOrden() override { return QLocale::system().collation(); }
};
}  // namespace

std::shared_ptr<SistemaCajas> CrearCajasQt() { return std::make_shared<CajasQt>(); }
std::shared_ptr<SistemaArchivos> CrearArchivosQt() { return std::make_shared<ArchivosQt>(); }
std::shared_ptr<SistemaTiempo> CrearTiempoQt() { return std::make_shared<TiempoQt>(); }
std::shared_ptr<SistemaEscritorio> CrearEscritorioQt() { return std::make_shared<EscritorioQt>(); }
std::shared_ptr<SistemaPortapapeles> CrearPortapapelesQt() { return std::make_shared<PortapapelesQt>(); }
std::shared_ptr<SistemaRegional> CrearRegionalQt() { return std::make_shared<RegionalQt>(); }
