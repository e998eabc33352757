// El arranque del programa, sin aplicación creada de antemano: la lectura adelantada de la ventana principal corre en
// otro hilo antes que la aplicación y no se queda con el hilo principal de Qt; la ventana usa lo leído. Sin bus de
// sesión, el arranque no lanza uno. Pasar el límite de tamaño de archivo no mata el programa: el guardado lo dice.
#include "Arranque.h"
#include "Guardado.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Formularios.h"
#include "shell/UnidadPresentacion.h"
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>
#include <clocale>
#include <csignal>
#include <string>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

namespace {
QStringList avisos;
void Anotar(QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; }
}  // namespace

TEST(Arranque, LaLecturaAdelantadaNoSeQuedaConElHiloPrincipal) {
    qInstallMessageHandler(Anotar);
    // El hilo de la lectura sigue vivo mientras se crea la aplicación: si hubiera creado un QObject, Qt lo tomaría
    // por su hilo principal y avisaría al crearla.
    std::promise<void> aplicacionCreada;
    std::promise<DefinicionLeida> leida;
    std::thread lector([&] {
        leida.set_value(LeerDefinicionEmbebida(QLatin1String(TFormPrincipal::kDefinicion)));
        aplicacionCreada.get_future().wait();
    });
    const DefinicionLeida d = leida.get_future().get();
    // Sin bus de sesión: ni dirección ni el del usuario en su carpeta de ejecución.
    QTemporaryDir ejecucion;
    ASSERT_TRUE(ejecucion.isValid());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ejecucion.path()));
    // El registro de los temporales de los guardados, tampoco en la carpeta de estado de quien pasa la prueba.
    qputenv("XDG_STATE_HOME", QFile::encodeName(ejecucion.path()));
    int argc = 1;
    char nombre[] = "prueba_arranque";
    char* argv[] = {nombre, nullptr};
    // Quien lanza la prueba puede haberla dejado ignorando SIGXFSZ: se parte de lo de siempre, que mata el proceso.
    std::signal(SIGXFSZ, SIG_DFL);
    {
        ArranqueQt qt(argc, argv);
        aplicacionCreada.set_value();
        lector.join();
        EXPECT_EQ(d.imagenes.at(QStringLiteral("UnidadPresentacion_Image1.jpg")).size(), QSize(454, 330));
        // Sin bus no se lanzó ninguno (lanzarlo es un fork desde el hilo de D-Bus): la conexión recordada falló por
        // su dirección, y el entorno que heredan los programas que se arranquen sigue sin ella.
        const QDBusConnection bus = QDBusConnection::sessionBus();
        EXPECT_FALSE(bus.isConnected());
        EXPECT_EQ(bus.lastError().name().toStdString(), "org.freedesktop.DBus.Error.BadAddress");
        EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));

        // Con el límite por debajo de lo que se guarda, write falla con EFBIG en vez de mandar SIGXFSZ.
        struct sigaction xfsz {};
        ::sigaction(SIGXFSZ, nullptr, &xfsz);
        ASSERT_EQ(xfsz.sa_handler, SIG_IGN) << "el arranque no ignora SIGXFSZ";
        QTemporaryDir destino;
        ASSERT_TRUE(destino.isValid());
        const QString ruta = destino.path() + QStringLiteral("/dibujo.bmp");
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        rlimit antes{};
        ::getrlimit(RLIMIT_FSIZE, &antes);
        rlimit limite = antes;
        limite.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        QString error;
        const std::string mensajes = std::setlocale(LC_MESSAGES, nullptr);
        std::setlocale(LC_MESSAGES, "C");  // el texto del sistema, en el idioma de C
        try {
            EscribirArchivo(ruta, QByteArray(5000, 'x'));
        } catch (const EWriteError& e) {
            error = e.Message;
        }
        ::setrlimit(RLIMIT_FSIZE, &antes);
        std::setlocale(LC_MESSAGES, mensajes.c_str());
        EXPECT_EQ(error, QStringLiteral("Error writing file \"%1\". File too large").arg(ruta));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("anterior"));
        EXPECT_EQ(QDir(destino.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("dibujo.bmp")});

        // El programa: lectura adelantada y luego la ventana principal, que la usa.
        PrecargarDefinicion(QLatin1String(TFormPrincipal::kDefinicion));
        Application = new TApplication;
        TFormPrincipal* principal = nullptr;
        Application->CreateForm(principal);
        auto* imagen = dynamic_cast<TImage*>(principal->FindComponent(QStringLiteral("Image1")));
        ASSERT_NE(imagen, nullptr);
        EXPECT_EQ(imagen->Picture()->Imagen.size(), QSize(454, 330));  // el JPEG de la portada
        EXPECT_EQ(principal->Icon()->Imagen.size(), QSize(32, 32));
        // El icono del programa, que llevan todas sus ventanas y cajas, es el de la ventana principal.
        EXPECT_EQ(QGuiApplication::windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                  principal->Icon()->Imagen.convertToFormat(QImage::Format_ARGB32));
        delete Application;
        Application = nullptr;
    }
    qInstallMessageHandler(nullptr);
    for (const QString& a : avisos)
        EXPECT_FALSE(a.contains(QLatin1String("was not created in the main() thread"))) << a.toStdString();
}
