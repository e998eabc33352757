#include "../Sistema.h"
#include "../CarpetaPrivada.h"
#include "../Forms.h"
#include "../Menus.h"
#include "../Navegador.h"
#include "AjustesDialogo.h"
#include "Puente.h"
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
        if (NoCabeEnLaPantalla(dueno, texto)) return CajaDesplazable(dueno, texto, titulo, icono, botones);
        QMessageBox caja(dueno);
        caja.setWindowTitle(titulo);
        caja.setText(texto);
        caja.setWindowModality(Qt::ApplicationModal);
        caja.setIcon(IconoQt(icono));
        caja.setStandardButtons(BotonesQt(botones));
        return Respuesta(caja.exec());
    }

    static QMessageBox::Icon IconoQt(IconoCaja icono) {
        switch (icono) {
        case IconoCaja::Informacion: return QMessageBox::Information;
        case IconoCaja::Aviso: return QMessageBox::Warning;
        case IconoCaja::Error: return QMessageBox::Critical;
        case IconoCaja::Pregunta: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
        }
    }
    static QMessageBox::StandardButtons BotonesQt(unsigned botones) {
        switch (botones) {
        case 1: return QMessageBox::Ok | QMessageBox::Cancel;
        case 3: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case 4: return QMessageBox::Yes | QMessageBox::No;
        default: return QMessageBox::Ok;
        }
    }
    static int Respuesta(int boton) {
        switch (boton) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        default: return IDOK;
        }
    }

    // Ancho de la caja de Qt con un texto largo, y alto que no se deja pasar: la mitad de la pantalla.
    static QRect Pantalla(QWidget* dueno) {
        QScreen* s = dueno ? dueno->screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    static int AnchoTexto(const QRect& pantalla) {
        return pantalla.width() <= 1024 ? pantalla.width() - 100 : qMin(pantalla.width() - 480, 1000);
    }

    // Caracteres que caben en una línea de la caja, medidos en el principio del texto (con un margen).
    static qsizetype PorLinea(const QRect& pantalla, const QString& texto) {
        const QFontMetrics fm(QApplication::font("QMessageBoxLabel"));
        const QString muestra = texto.left(256);
        const qreal ancho = qMax<qreal>(fm.averageCharWidth(), fm.horizontalAdvance(muestra) / qreal(muestra.size()));
        return qMax<qsizetype>(1, qsizetype(AnchoTexto(pantalla) / (ancho * 1.1)));
    }

    // Estimación sin maquetar (maquetar un texto enorme es justo lo que cuesta): líneas de ancho medio ajustadas.
    static bool NoCabeEnLaPantalla(QWidget* dueno, const QString& texto) {
        const QRect pantalla = Pantalla(dueno);
        const QFontMetrics fm(QApplication::font("QMessageBoxLabel"));
        const qsizetype porLinea = PorLinea(pantalla, texto);
        qint64 lineas = 0;
        for (const QStringView l : QStringView(texto).split(QLatin1Char('\n'))) lineas += 1 + l.size() / porLinea;
        return lineas * fm.lineSpacing() > pantalla.height() / 2;
    }

    // La caja de un texto que no cabría: el mismo icono, título y botones; el texto entero, ajustado en cualquier
    // punto, en un área de solo lectura que se desplaza, y la caja dentro de la pantalla.
    static int CajaDesplazable(QWidget* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                               unsigned botones) {
        QDialog caja(dueno);
        caja.setWindowTitle(titulo);
        caja.setWindowModality(Qt::ApplicationModal);
        auto* rejilla = new QGridLayout(&caja);
        if (icono != IconoCaja::Ninguno) {
            auto* imagen = new QLabel(&caja);
            QStyle* estilo = caja.style();
            const QStyle::StandardPixmap p = icono == IconoCaja::Informacion ? QStyle::SP_MessageBoxInformation
                                             : icono == IconoCaja::Aviso     ? QStyle::SP_MessageBoxWarning
                                             : icono == IconoCaja::Error     ? QStyle::SP_MessageBoxCritical
                                                                             : QStyle::SP_MessageBoxQuestion;
            const int lado = estilo->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &caja);
            imagen->setPixmap(estilo->standardIcon(p, nullptr, &caja).pixmap(lado, lado));
            rejilla->addWidget(imagen, 0, 0, Qt::AlignTop);
        }
        auto* area = new QPlainTextEdit(&caja);
        area->setReadOnly(true);
        area->setFont(QApplication::font("QMessageBoxLabel"));
        area->setFrameStyle(QFrame::NoFrame);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        area->viewport()->setAutoFillBackground(false);
        // Maquetar un párrafo enorme de una vez cuesta segundos: se muestra partido en párrafos de una línea.
        const QRect pantalla = Pantalla(dueno);
        const qsizetype porLinea = PorLinea(pantalla, texto);
        QString partido;
        partido.reserve(texto.size() + texto.size() / porLinea + 1);
        for (const QStringView l : QStringView(texto).split(QLatin1Char('\n'))) {
            if (!partido.isEmpty()) partido += QLatin1Char('\n');
            for (qsizetype i = 0; i < l.size(); i += porLinea) {
                if (i > 0) partido += QLatin1Char('\n');
                partido += l.mid(i, porLinea);
            }
        }
        area->setPlainText(partido);
        area->setFixedSize(AnchoTexto(pantalla), pantalla.height() / 2);
        rejilla->addWidget(area, 0, 1);
        auto* caja_botones = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(BotonesQt(botones))), &caja);
        rejilla->addWidget(caja_botones, 1, 0, 1, 2);
        int respuesta = botones == 3 || botones == 1 ? IDCANCEL : botones == 4 ? IDNO : IDOK;
        QObject::connect(caja_botones, &QDialogButtonBox::clicked, &caja, [&](QAbstractButton* b) {
            respuesta = Respuesta(int(caja_botones->standardButton(b)));
            caja.accept();
        });
        caja.exec();
        return respuesta;
    }
};

// La ruta de un archivo como la recorre el sistema al abrirlo, sin "." ni "..": cada ".." sube desde la carpeta a la
// que se llegó (la de destino si se llegó por un enlace). Si una de sus carpetas no existe, `falta` la da así resuelta.
// Desde una carpeta que no se deja recorrer, el resto queda como venía: el guardado dirá por qué no puede.
struct RutaRecorrida {
    QString ruta;
    QString falta;
};

QString Unir(const QString& carpeta, const QString& nombre) {
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta + nombre : carpeta + QLatin1Char('/') + nombre;
}

RutaRecorrida Recorrer(const QString& absoluta) {
    const QStringList partes = absoluta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool soloCarpetas = absoluta.endsWith(QLatin1Char('/')) || partes.isEmpty() ||
                              partes.last() == QLatin1String(".") || partes.last() == QLatin1String("..");
    const qsizetype carpetas = soloCarpetas ? partes.size() : partes.size() - 1;
    const auto resto = [&](const QString& desde, qsizetype i) {
        QString r = desde;
        for (; i < partes.size(); ++i) r = Unir(r, partes[i]);
        return absoluta.endsWith(QLatin1Char('/')) && !r.endsWith(QLatin1Char('/')) ? r + QLatin1Char('/') : r;
    };
    QString actual = QStringLiteral("/");
    for (qsizetype i = 0; i < carpetas; ++i) {
        const QString& p = partes[i];
        if (p == QLatin1String(".")) continue;
        if (p == QLatin1String("..")) {
            const QString arriba = QFileInfo(actual).path();
            const QString real = QFileInfo(Unir(actual, p)).canonicalFilePath();
            if (real.isEmpty()) return {resto(actual, i), QString()};
            actual = QFileInfo(arriba).canonicalFilePath() == real ? arriba : real;
            continue;
        }
        const QString siguiente = Unir(actual, p);
        struct stat datos {};
        if (::stat(QFile::encodeName(siguiente).constData(), &datos) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return {QString(), siguiente};
            return {resto(actual, i), QString()};
        }
        if (!S_ISDIR(datos.st_mode)) return {QString(), siguiente};
        actual = siguiente;
    }
    return {soloCarpetas ? actual : Unir(actual, partes.last()), QString()};
}

// La carpeta personal de "~" o de "~nombre", vacía si no hay tal persona.
QString CarpetaPersonal(const QString& tilde) {
    if (tilde == QLatin1String("~")) return QDir::homePath();
    const QByteArray nombre = QFile::encodeName(tilde.mid(1));
    long tam = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray bufer(tam > 0 ? tam : 16384, Qt::Uninitialized);
    passwd entrada{};
    passwd* hallada = nullptr;
    while (::getpwnam_r(nombre.constData(), &entrada, bufer.data(), size_t(bufer.size()), &hallada) == ERANGE)
        bufer.resize(bufer.size() * 2);
    return hallada ? QFile::decodeName(hallada->pw_dir) : QString();
}

// El de Qt sólo pone su extensión a un nombre sin punto: al aceptar, el nombre tecleado pasa antes por la regla de la
// capa, y Qt pregunta si se sobrescribe con el nombre ya completo. Un nombre que lleva a una carpeta la abre, como en
// Qt. Qt acepta un nombre en una carpeta que no existe, y el guardado fallaría: el diálogo no se cierra y lo dice con
// la caja y el texto que Qt usa cuando no encuentra una carpeta, con el nombre tecleado intacto.
class DialogoGuardarQt : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    FiltroArchivos elegido;
    QString extensionPorOmision;

    // Con los controles propios de Qt ya creados (tras DontUseNativeDialog).
    void Preparar() {
        if (QLineEdit* edit = Nombre()) connect(edit, &QLineEdit::textChanged, this, [this] { SoloLoTecleado(); });
    }

    void accept() override {
        QLineEdit* edit = Nombre();
        const QString tecleado = edit ? edit->text() : QString();
        if (!tecleado.isEmpty() && !tecleado.contains(QLatin1Char('"'))) {
            const QString falta = Recorrer(RutaTecleada(tecleado, false)).falta;
            if (!falta.isEmpty()) {
                // El texto del propio diálogo de Qt, con su traducción.
                QMessageBox::warning(
                    this, windowTitle(),
                    QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                        .arg(falta));
                TomarElTeclado();
                return;
            }
        }
        if (!tecleado.isEmpty() && !QFileInfo(RutaTecleada(tecleado)).isDir()) {
            const QString nombre = NombreAlGuardar(tecleado, elegido, extensionPorOmision);
            if (nombre != tecleado) edit->setText(nombre);
        }
        SoloLoTecleado();
        QFileDialog::accept();
        // La pregunta de sobrescribir contestada que no, o un nombre de carpeta que se abre, lo dejan abierto.
        if (isVisible()) TomarElTeclado();
    }

private:
    // Sin gestor de ventanas, al cerrarse una caja el teclado pasa a la ventana que está bajo el puntero: el diálogo
    // lo toma otra vez.
    void TomarElTeclado() { activateWindow(); }

    QLineEdit* Nombre() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // El archivo que nombra el texto, como lo lee Qt: relativo a la carpeta a la vista, con "~" o "~nombre" por la
    // carpeta personal si no hay en ella nada que se llame así; `limpia`, sin "." ni ".." leídos sobre el texto.
    QString RutaTecleada(const QString& texto, bool limpia = true) const {
        const QDir carpeta = directory();
        QString nombre = texto;
        if (texto.startsWith(QLatin1Char('~')) && !QFileInfo::exists(carpeta.absoluteFilePath(texto))) {
            const qsizetype barra = texto.indexOf(QLatin1Char('/'));
            const QString casa = CarpetaPersonal(texto.left(barra));
            if (!casa.isEmpty()) nombre = casa + (barra < 0 ? QString() : texto.mid(barra));
        }
        const QString ruta = carpeta.absoluteFilePath(nombre);
        return limpia ? QDir::cleanPath(ruta) : ruta;
    }

    // Qt elige en la lista lo que va nombrando el texto mientras se teclea y, según lo que se tecleó antes, deja
    // elegida una carpeta de un nombre a medias ("casa" de "../casa/existe.html", la carpeta a la vista de su ruta
    // absoluta). Lo elegido manda sobre lo tecleado: "Guardar" se apaga o pasa a abrir esa carpeta y el nombre no se
    // guarda ni se pregunta por él. En la lista sólo queda elegido lo que nombra el texto entero; sin nada elegido,
    // Qt toma lo tecleado.
    void SoloLoTecleado() {
        QLineEdit* edit = Nombre();
        auto* lista = findChild<QListView*>(QStringLiteral("listView"));
        if (!edit || !lista || !lista->selectionModel() || edit->text().contains(QLatin1Char('"'))) return;
        const QString camino = RutaTecleada(edit->text());
        QItemSelection sobra;
        for (const QModelIndex& i : lista->selectionModel()->selectedIndexes())
            if (QDir::cleanPath(i.data(QFileSystemModel::FilePathRole).toString()) != camino) sobra.select(i, i);
        if (!sobra.isEmpty())
            lista->selectionModel()->select(sobra, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
};

class ArchivosQt : public SistemaArchivos {
public:
    QString CarpetaTemporal() override { return CarpetaTemporalPrivada(); }
    QString DialogoGuardar(TForm* dueno, const QString& titulo, const QString& filtro, const QString& nombreInicial,
                           const QString& extensionPorOmision) override {
        // Qt filtra por los patrones que van entre paréntesis al final, separados por espacios: se ponen ahí los del
        // par, también si la descripción ya los mostraba con ';' ("Página web (*.html;*.htm)" sería un solo patrón
        // que no casa con nada).
        const QList<FiltroArchivos> pares = LeerFiltro(filtro);
        QStringList filtros;
        for (const FiltroArchivos& par : pares) {
            const qsizetype parentesis = par.descripcion.lastIndexOf(QLatin1Char('('));
            const QString descripcion = parentesis < 0 ? par.descripcion : par.descripcion.left(parentesis).trimmed();
            filtros << descripcion + QStringLiteral(" (%1)").arg(par.patrones.join(QLatin1Char(' ')));
        }
        // Lo que recuerda, en una carpeta de quien ejecuta el programa.
        FijarCarpetaDeAjustesDelDialogo();
        // El diálogo de Qt (el propio, no el del escritorio) pregunta antes de sobrescribir, con la extensión ya
        // puesta. Un nombre en una carpeta que no existe Qt lo acepta; DialogoGuardarQt no.
        DialogoGuardarQt dialogo(VentanaQt(dueno), titulo, nombreInicial, filtros.join(QStringLiteral(";;")));
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setWindowModality(Qt::ApplicationModal);
        dialogo.Preparar();
        dialogo.extensionPorOmision = extensionPorOmision;
        const auto elegir = [&](const QString& elegido) {
            const qsizetype i = filtros.indexOf(elegido);
            dialogo.elegido = i < 0 ? FiltroArchivos{} : pares[i];
        };
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, elegir);
        elegir(dialogo.selectedNameFilter());
        if (dialogo.exec() != QDialog::Accepted) return QString();
        // Resuelta, como la abrirá el guardado: un rechazo la nombra sin "..".
        const QString ruta = dialogo.selectedFiles().value(0);
        const RutaRecorrida recorrida = Recorrer(ruta);
        return recorrida.falta.isEmpty() ? recorrida.ruta : ruta;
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
        CargarPagina(documento, pagina.html);
        // Sobre papel blanco, como un navegador: sin el fondo de la página; el de las tablas y celdas se queda.
        QTextFrameFormat raiz = documento.rootFrame()->frameFormat();
        raiz.clearBackground();
        documento.rootFrame()->setFrameFormat(raiz);
        // Maquetada en píxeles de pantalla (96 por pulgada) sobre la hoja dentro de sus márgenes: al imprimir, Qt
        // escala esa página a la resolución de la impresora y la reparte en tantas hojas como haga falta.
        const QSizeF area = impresora_->pageLayout().paintRect(QPageLayout::Inch).size() * 96;
        documento.setPageSize(area);
        // Una página más ancha que la hoja se maqueta a su ancho y se reduce entera, como hace un navegador, hasta
        // caber en el de la hoja: la página de cada hoja guarda sus proporciones y Qt la escala por igual.
        const qreal ancho = documento.idealWidth();
        if (ancho > area.width()) documento.setPageSize(QSizeF(ancho, area.height() * ancho / area.width()));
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
    // Sólo el texto plano: vacío si no hay nada o sólo una imagen (aunque traiga su html).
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
