// Guardados que fallan de verdad: sobre un enlace a /dev/full, sobre una tubería y con el disco lleno, en cada
// camino que escribe un archivo (guardar la página, guardar el dibujo trigonométrico y las páginas generadas). Ni se
// anota como escrito lo que no se escribió, ni se pierde el archivo anterior, ni se bloquea el programa.
#include "ArchivosPrueba.h"
#include "Entorno.h"
#include "Formularios.h"
#include "shell/UnidadPersonalizar.h"
#include "shell/UnidadPresentacion.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t Tipo(const QString& ruta) {
    struct stat st {};
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
}

QString Enlace(const QString& ruta) {
    char b[4096];
    const ssize_t n = ::readlink(QFile::encodeName(ruta).constData(), b, sizeof b);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(b, int(n)));
}

void Clic(TControl* c) {
    auto* b = qobject_cast<QAbstractButton*>(WidgetQt(c));
    ASSERT_NE(b, nullptr);
    b->click();  // pasa por el despacho que presenta las excepciones
}

// Disco lleno: mientras vive, el proceso no puede escribir en un archivo más allá de 'bytes' (EFBIG, "File too
// large"), como write(2) en un disco sin sitio.
class DiscoLleno {
public:
    explicit DiscoLleno(rlim_t bytes) {
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit l = antes_;
        l.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~DiscoLleno() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

enum class Falla { EnlaceADevFull, Tuberia, DiscoLleno };

const char* Nombre(Falla f) {
    switch (f) {
    case Falla::EnlaceADevFull: return "enlace a /dev/full";
    case Falla::Tuberia: return "tuberia";
    default: return "disco lleno";
    }
}

class Guardados : public ::testing::Test {
protected:
    // La presentación de excepciones anotada con su título (el de la aplicación).
    struct RegistroConTitulo : SistemaRegistro {
        void MostrarExcepcion(const QString& titulo, const QString& texto) override {
            registro << QStringLiteral("excepcion | %1 | %2").arg(titulo, texto);
        }
    };

    void SetUp() override {
        EntornoPruebas::Reiniciar();
        r = EntornoPruebas::registro = InstalarRegistro(std::make_unique<RegistroConTitulo>());
        ASSERT_TRUE(tmp.isValid());
        carpeta = tmp.path() + QLatin1Char('/');
        // Los textos del sistema, en el idioma de C, sea cual sea el de la máquina.
        const char* antes = std::setlocale(LC_MESSAGES, nullptr);
        mensajes = antes ? antes : "C";
        std::setlocale(LC_MESSAGES, "C");
    }
    void TearDown() override {
        std::setlocale(LC_MESSAGES, mensajes.c_str());
        Application->BucleModal = nullptr;
    }

    // Prepara la falla en 'ruta' (con el archivo anterior "anterior" en el caso del disco lleno).
    void Preparar(Falla f, const QString& ruta) {
        switch (f) {
        case Falla::EnlaceADevFull: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), ruta)); break;
        case Falla::Tuberia: ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0); break;
        case Falla::DiscoLleno: EscribirEntero(ruta, "anterior"); break;
        }
    }

    // Lo que quedó en 'ruta' y en la carpeta tras un guardado rechazado o fallido: todo como estaba, sin temporales.
    void ComoEstaba(Falla f, const QString& ruta) {
        switch (f) {
        case Falla::EnlaceADevFull:
            EXPECT_EQ(Tipo(ruta), mode_t(S_IFLNK));
            EXPECT_EQ(Enlace(ruta), QStringLiteral("/dev/full"));
            EXPECT_EQ(Tipo(QStringLiteral("/dev/full")), mode_t(S_IFCHR));
            break;
        case Falla::Tuberia: EXPECT_EQ(Tipo(ruta), mode_t(S_IFIFO)); break;
        case Falla::DiscoLleno:
            EXPECT_EQ(Tipo(ruta), mode_t(S_IFREG));
            EXPECT_EQ(LeerEntero(ruta), QByteArray("anterior"));
            break;
        }
        EXPECT_EQ(QDir(QFileInfo(ruta).absolutePath())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(ruta).fileName()});
    }

    // Lo anotado por la presentación de excepciones para un guardado que falla en 'ruta'.
    static QString Excepcion(Falla f, const QString& ruta) {
        return f == Falla::DiscoLleno ? QStringLiteral(
                                            "excepcion | Tolvan - conversor de unidades | Error writing file "
                                            "\"%1\". File too large.")
                                            .arg(ruta)
                                      : QStringLiteral(
                                            "excepcion | Tolvan - conversor de unidades | Cannot create file "
                                            "\"%1\". No es un archivo normal.")
                                            .arg(ruta);
    }

    SistemaRegistro* r = nullptr;
    QTemporaryDir tmp;
    QString carpeta;
    std::string mensajes;
};

// Un guardado que elige la persona, hecho como ella: la orden, el diálogo contestado con 'ruta'.
struct Camino {
    const char* nombre;
    std::function<void(const QString& pagina, const QString& ruta)> guardar;
};

const Camino kCaminos[] = {
    {"guardar la pagina",
     [](const QString& pagina, const QString& ruta) {
         TFormPersonalizar ventana(nullptr);
         ventana.CppWebBrowser1->Navigate(pagina);
         EntornoPruebas::registro->respuestas = {ruta};
         Clic(ventana.SpeedButton1);
     }},
    {"guardar el dibujo trigonometrico",
     [](const QString&, const QString& ruta) {
         std::unique_ptr<TForm> ventana(CrearVentana(QStringLiteral("TForm_Trigonometricas"), nullptr));
         ventana->Show();
         AtenderEventos();
         EntornoPruebas::registro->respuestas = {ruta};
         Clic(static_cast<TControl*>(ventana->FindComponent(QStringLiteral("Button1"))));
     }},
};

TEST_F(Guardados, LoQueEligeLaPersonaSinArchivoNormalOSinSitioSeRechazaYQuedaComoEstaba) {
    const QString pagina = carpeta + QStringLiteral("pagina.html");
    EscribirEntero(pagina, QByteArray("<html><body>") + QByteArray(4000, 'x') + "</body></html>\r\n");
    for (const Camino& c : kCaminos) {
        for (Falla f : {Falla::EnlaceADevFull, Falla::Tuberia, Falla::DiscoLleno}) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + Nombre(f));
            QTemporaryDir destino;
            const QString ruta = destino.path() + QStringLiteral("/copia.bmp");
            Preparar(f, ruta);
            {
                std::unique_ptr<DiscoLleno> lleno;
                if (f == Falla::DiscoLleno) lleno = std::make_unique<DiscoLleno>(1000);
                c.guardar(pagina, ruta);
            }
            EXPECT_EQ(r->Tomar(), QStringList{Excepcion(f, ruta)});
            ComoEstaba(f, ruta);
        }
    }
}

TEST_F(Guardados, UnEnlaceSeSigueHastaSuArchivoYUnoNuevoTomaLosPermisosDeLaMascara) {
    const QString pagina = carpeta + QStringLiteral("pagina.html");
    const QByteArray contenido = "<html><body>Hola</body></html>\r\n";
    EscribirEntero(pagina, contenido);
    QTemporaryDir destino;
    const QString real = destino.path() + QStringLiteral("/real.html");
    const QString enlace = destino.path() + QStringLiteral("/enlace.html");
    EscribirEntero(real, "anterior");
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("real.html"), enlace));  // relativo a su carpeta
    const QString nuevo = destino.path() + QStringLiteral("/nuevo.html");
    const mode_t mascara = ::umask(027);
    for (const QString& ruta : {enlace, nuevo}) kCaminos[0].guardar(pagina, ruta);
    ::umask(mascara);
    EXPECT_EQ(r->Tomar(), (QStringList{QStringLiteral("archivo | ") + enlace, QStringLiteral("archivo | ") + nuevo}));
    // El enlace sigue ahí y su archivo tiene la página con sus permisos de antes.
    EXPECT_EQ(Enlace(enlace), QStringLiteral("real.html"));
    EXPECT_EQ(LeerEntero(real), contenido);
    EXPECT_EQ(QFileInfo(real).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(LeerEntero(nuevo), contenido);
    EXPECT_EQ(QFileInfo(nuevo).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("enlace.html"), QStringLiteral("nuevo.html"), QStringLiteral("real.html")}));
}

// Las páginas generadas van a la carpeta privada: lo que ocupe su nombre (un enlace, una tubería) se reemplaza sin
// tocarlo ni bloquearse; sin sitio, el mensaje nombra el archivo, la página anterior queda y no se abre ventana.
TEST_F(Guardados, LaPaginaGeneradaReemplazaLoQueOcupeSuNombreYSinSitioDejaLaAnterior) {
    r->carpetaTemporal = carpeta;
    TFormPrincipal principal(nullptr);
    int abiertas = 0;
    Application->BucleModal = [&abiertas](TForm*) { ++abiertas; };
    const QString ruta = carpeta + QStringLiteral("temp___3.html");
    for (Falla f : {Falla::EnlaceADevFull, Falla::Tuberia, Falla::DiscoLleno}) {
        SCOPED_TRACE(Nombre(f));
        QFile::remove(ruta);
        r->Tomar();
        abiertas = 0;
        Preparar(f, ruta);
        {
            std::unique_ptr<DiscoLleno> lleno;
            if (f == Falla::DiscoLleno) lleno = std::make_unique<DiscoLleno>(100);
            Clic(principal.SpeedButton1);
        }
        if (f == Falla::DiscoLleno) {
            EXPECT_EQ(r->Tomar(), QStringList{Excepcion(f, ruta)});
            EXPECT_EQ(abiertas, 0);
            ComoEstaba(f, ruta);
        } else {
            EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + ruta});
            EXPECT_EQ(abiertas, 1);
            EXPECT_EQ(Tipo(ruta), mode_t(S_IFREG));
            EXPECT_TRUE(LeerEntero(ruta).startsWith("<")) << LeerEntero(ruta).left(40).toStdString();
            EXPECT_EQ(Tipo(QStringLiteral("/dev/full")), mode_t(S_IFCHR));
        }
    }
}

}  // namespace
