#include "Sistema.h"
#include "SistemaRegistro.h"
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <cstdlib>

namespace {
std::unique_ptr<Sistema>& Actual() {
    static std::unique_ptr<Sistema> s;
    return s;
}
int gEmergentes = 0;

QString EscaparLinea(QString s) {
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return s;
}

const char* NombreIcono(IconoCaja i) {
    switch (i) {
    case IconoCaja::Informacion: return "informacion";
    case IconoCaja::Aviso: return "aviso";
    case IconoCaja::Error: return "error";
    case IconoCaja::Pregunta: return "pregunta";
    default: return "ninguno";
    }
}

class SistemaReal : public Sistema {
public:
    int CajaMensaje(QWidget* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                    unsigned botones) override {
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
    void MostrarMensaje(const QString& titulo, const QString& texto) override {
        CajaMensaje(QApplication::activeWindow(), texto, titulo, IconoCaja::Ninguno, 0);
    }
    void MostrarExcepcion(const QString& titulo, const QString& texto) override {
        CajaMensaje(QApplication::activeWindow(), texto, titulo, IconoCaja::Error, 0);
    }
    void Pitido(unsigned) override { QApplication::beep(); }
    void Pausa(unsigned ms) override { QThread::msleep(ms); }
    QChar SeparadorDecimal() override {
        const QString s = QLocale::system().decimalPoint();
        return s.isEmpty() ? QLatin1Char(',') : s.at(0);
    }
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
    QString CarpetaTemporal() override {
        QString t = QDir::tempPath();
        if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
        return t;
    }
    int Aleatorio() override { return std::rand() & 0x7FFF; }
    void Semilla(unsigned s) override { std::srand(s); }
    QString Portapapeles() override { return QApplication::clipboard()->text(); }
    void PonerPortapapeles(const QString& texto) override { QApplication::clipboard()->setText(texto); }
    QString DialogoGuardar(QWidget* dueno, const QString& titulo, const QString& filtro,
                           const QString& nombreInicial) override {
        QString f = filtro;
        f.replace(QLatin1Char('|'), QStringLiteral(";;"));
        return QFileDialog::getSaveFileName(dueno, titulo, nombreInicial, f);
    }
    bool DialogoImprimir(QWidget* dueno) override {
        if (!impresora_) impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialogo(impresora_.get(), dueno);
        dialogo.setWindowModality(Qt::ApplicationModal);
        return dialogo.exec() == QDialog::Accepted;
    }
    QPrinter* Impresora() override { return impresora_.get(); }
    void ArchivoEscrito(const QString&) override {}
    QString BuscarPrograma(const QString& nombre) override { return QStandardPaths::findExecutable(nombre); }
    void MenuEmergente(QMenu* menu, int x, int y) override {
        if (menu) menu->exec(QPoint(x, y));
    }

private:
    std::unique_ptr<QPrinter> impresora_;
};
}  // namespace

Sistema& SO() {
    auto& s = Actual();
    if (!s) s = CrearSistemaReal();
    return *s;
}

std::unique_ptr<Sistema> InstalarSistema(std::unique_ptr<Sistema> nuevo) {
    auto previo = std::move(Actual());
    Actual() = std::move(nuevo);
    return previo;
}

int VentanasEmergentesAbiertas() { return gEmergentes; }
GuardaEmergente::GuardaEmergente() { ++gEmergentes; }
GuardaEmergente::~GuardaEmergente() { --gEmergentes; }

std::unique_ptr<Sistema> CrearSistemaReal() { return std::make_unique<SistemaReal>(); }

// ---- Registro ----

SistemaRegistro* InstalarRegistro() {
    auto r = std::make_unique<SistemaRegistro>();
    SistemaRegistro* p = r.get();
    InstalarSistema(std::move(r));
    return p;
}

QString SistemaRegistro::SiguienteRespuesta() {
    if (respuestas.empty()) return QString();
    const QString r = respuestas.front();
    respuestas.pop_front();
    return r;
}

int SistemaRegistro::CajaMensaje(QWidget*, const QString& texto, const QString& titulo, IconoCaja icono,
                                 unsigned botones) {
    registro << QStringLiteral("caja | %1 | %2 | %3")
                    .arg(EscaparLinea(titulo), EscaparLinea(texto), QLatin1String(NombreIcono(icono)));
    const QString r = SiguienteRespuesta();
    if (r == QLatin1String("Si")) return IDYES;
    if (r == QLatin1String("No")) return IDNO;
    if (r == QLatin1String("Cancelar")) return IDCANCEL;
    if (r == QLatin1String("Aceptar")) return IDOK;
    return (botones == 3 || botones == 4) ? IDYES : IDOK;
}

void SistemaRegistro::MostrarMensaje(const QString&, const QString& texto) {
    registro << QStringLiteral("mensaje | %1").arg(EscaparLinea(texto));
    SiguienteRespuesta();
}

void SistemaRegistro::MostrarExcepcion(const QString&, const QString& texto) {
    registro << QStringLiteral("excepcion | %1").arg(EscaparLinea(texto));
}

void SistemaRegistro::Pitido(unsigned) { registro << QStringLiteral("pitido"); }
void SistemaRegistro::Pausa(unsigned ms) { registro << QStringLiteral("pausa | %1").arg(ms); }

long SistemaRegistro::AbrirDocumento(const QString& destino) {
    registro << QStringLiteral("abrir | %1").arg(EscaparLinea(destino));
    return resultadoAbrir;
}

long SistemaRegistro::ArrancarPrograma(const QString& programa, const QStringList& argumentos) {
    registro
        << QStringLiteral("abrir | %1").arg(EscaparLinea((QStringList{programa} + argumentos).join(QLatin1Char(' '))));
    return resultadoArrancar;
}

QString SistemaRegistro::CarpetaTemporal() {
    if (carpetaTemporal.isEmpty()) {
        QString t = QDir::tempPath();
        if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
        return t;
    }
    return carpetaTemporal;
}

int SistemaRegistro::Aleatorio() {
    if (siguienteAleatorio >= 0) {
        const int r = siguienteAleatorio;
        siguienteAleatorio = -1;
        return r;
    }
    // Generador congruente del runtime C clásico.
    estadoAleatorio = estadoAleatorio * 22695477u + 1u;
    return int((estadoAleatorio >> 16) & 0x7FFF);
}

void SistemaRegistro::Semilla(unsigned s) {
    semilla = s;
    estadoAleatorio = s;
}

QString SistemaRegistro::DialogoGuardar(QWidget*, const QString&, const QString&, const QString&) {
    const QString r = SiguienteRespuesta();
    if (r == QLatin1String("Cancelar")) return QString();
    return r;
}

bool SistemaRegistro::DialogoImprimir(QWidget*) {
    registro << QStringLiteral("imprimir");
    const QString r = SiguienteRespuesta();
    return r != QLatin1String("Cancelar") && r != QLatin1String("No");
}

void SistemaRegistro::ArchivoEscrito(const QString& ruta) { registro << QStringLiteral("archivo | %1").arg(ruta); }

QString SistemaRegistro::BuscarPrograma(const QString& nombre) {
    return programasEnPath.contains(nombre) ? QStringLiteral("/usr/bin/") + nombre : QString();
}

void SistemaRegistro::MenuEmergente(QMenu*, int, int) { ++menusAbiertos; }

QStringList SistemaRegistro::Tomar() {
    QStringList r = registro;
    registro.clear();
    return r;
}
