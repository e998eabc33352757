// Guardados que fallan de verdad: sobre un enlace a /dev/full, sobre una tubería y con el disco lleno, en cada
// camino que escribe un archivo (guardar la página, guardar el dibujo trigonométrico y las páginas generadas). Ni se
// anota como escrito lo que no se escribió, ni se pierde el archivo anterior, ni se bloquea el programa. Y los que
// conservan el archivo de la persona: el que nombra la ruta según el núcleo, con su dueño, grupo, permisos y nombres,
// también con los permisos de una persona sin privilegios.
#include "ArchivosPrueba.h"
#include "Entorno.h"
#include "Formularios.h"
#include "CarpetaPrivada.h"
#include "shell/UnidadPersonalizar.h"
#include "shell/UnidadPresentacion.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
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

// Todo lo que hay en una carpeta, ocultos incluidos (un temporal que quedara).
QStringList Contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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
        EXPECT_EQ(Contenido(QFileInfo(ruta).absolutePath()), QStringList{QFileInfo(ruta).fileName()});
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
    EXPECT_EQ(Contenido(destino.path()),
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

// Lo que se mira de un archivo tras un guardado.
struct Estado {
    QByteArray contenido;
    uid_t dueno = 0;
    gid_t grupo = 0;
    mode_t modo = 0;  // tipo y permisos
    bool operator==(const Estado&) const = default;
};

Estado EstadoDe(const QString& ruta) {
    struct stat st {};
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0) return {};
    return {LeerEntero(ruta), st.st_uid, st.st_gid, st.st_mode};
}

void PrintTo(const Estado& e, std::ostream* os) {
    *os << '"' << e.contenido.left(40).toStdString() << "\" " << e.dueno << ':' << e.grupo << " 0" << std::oct << e.modo
        << std::dec;
}

void Propietario(const QString& ruta, uid_t dueno, gid_t grupo, mode_t modo) {
    ASSERT_EQ(::lchown(QFile::encodeName(ruta).constData(), dueno, grupo), 0) << ruta.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), modo), 0) << ruta.toStdString();
}

const QByteArray kNuevo = "<html><body>nuevo</body></html>\r\n";

// Carpeta enlazada con un enlace relativo dentro: D/A -> real/sub, D/A/L.bmp -> ../t.bmp, D/real/t.bmp -> z.bmp.
// El núcleo resuelve D/A/L.bmp en D/real/z.bmp; D/z.bmp, el mismo nombre donde acabaría un ".." tomado como texto,
// no tiene nada que ver. 'real' es la carpeta del archivo (puede estar en otro sistema de archivos).
struct CarpetaEnlazada {
    QString d, real;
    void Preparar() {
        ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/sub")));
        EscribirEntero(real + QStringLiteral("/z.bmp"), "DESTINO");
        ASSERT_TRUE(QFile::link(QStringLiteral("z.bmp"), real + QStringLiteral("/t.bmp")));
        ASSERT_TRUE(QFile::link(QStringLiteral("../t.bmp"), real + QStringLiteral("/sub/L.bmp")));
        ASSERT_TRUE(QFile::link(real + QStringLiteral("/sub"), d + QStringLiteral("/A")));
        EscribirEntero(d + QStringLiteral("/z.bmp"), "OTRO");
        ASSERT_EQ(LeerEntero(Ruta()), QByteArray("DESTINO"));
    }
    QString Ruta() const { return d + QStringLiteral("/A/L.bmp"); }
    void Comprobar(const QByteArray& nuevo) const {
        EXPECT_EQ(LeerEntero(real + QStringLiteral("/z.bmp")), nuevo);
        EXPECT_EQ(LeerEntero(d + QStringLiteral("/z.bmp")), QByteArray("OTRO"));
        EXPECT_EQ(Enlace(real + QStringLiteral("/t.bmp")), QStringLiteral("z.bmp"));
        EXPECT_EQ(Enlace(real + QStringLiteral("/sub/L.bmp")), QStringLiteral("../t.bmp"));
        EXPECT_EQ(Contenido(real),
                  (QStringList{QStringLiteral("sub"), QStringLiteral("t.bmp"), QStringLiteral("z.bmp")}));
        EXPECT_EQ(Contenido(d).size(), real.startsWith(d) ? 3 : 2);
    }
};

// "uno.html" (contenido "anterior") con un segundo nombre, "dos.html"; se guarda "uno.html".
QString DosNombres(const QString& c) {
    EscribirEntero(c + QStringLiteral("/uno.html"), "anterior");
    EXPECT_EQ(::link(QFile::encodeName(c + QStringLiteral("/uno.html")).constData(),
                     QFile::encodeName(c + QStringLiteral("/dos.html")).constData()),
              0);
    return c + QStringLiteral("/uno.html");
}

// La función de guardar, con quien corre las pruebas. Cada caso prepara la carpeta y da la ruta que se guarda;
// 'error' es el mensaje esperado (%1, la ruta) o vacío si se guarda; 'comprobar' mira la carpeta después.
struct CasoGuardado {
    const char* nombre;
    std::function<QString(const QString& carpeta)> preparar;
    rlim_t limite;  // límite de tamaño de archivo durante el guardado; 0, ninguno
    const char* error;
    std::function<void(const QString& carpeta)> comprobar;
};

const CasoGuardado kCasosGuardado[] = {
    {"enlace relativo por una carpeta enlazada",
     [](const QString& c) {
         CarpetaEnlazada e{c, c + QStringLiteral("/real")};
         e.Preparar();
         return e.Ruta();
     },
     0, "",
     [](const QString& c) {
         CarpetaEnlazada{c, c + QStringLiteral("/real")}.Comprobar(kNuevo);
     }},
    {"enlace relativo por una carpeta enlazada a otro sistema de archivos",
     [](const QString& c) {
         CarpetaEnlazada e{c, QStringLiteral("/dev/shm/") + QFileInfo(c).fileName()};
         e.Preparar();
         return e.Ruta();
     },
     0, "",
     [](const QString& c) {
         const QString real = QStringLiteral("/dev/shm/") + QFileInfo(c).fileName();
         CarpetaEnlazada{c, real}.Comprobar(kNuevo);
         QDir(real).removeRecursively();
     }},
    {"los dos nombres de un archivo con dos enlaces", DosNombres, 0, "",
     [](const QString& c) {
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/uno.html")), kNuevo);
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/dos.html")), kNuevo);
         EXPECT_EQ(Contenido(c), (QStringList{QStringLiteral("dos.html"), QStringLiteral("uno.html")}));
     }},
    {"limite de tamano al reemplazar",
     [](const QString& c) {
         EscribirEntero(c + QStringLiteral("/f.html"), "anterior");
         return c + QStringLiteral("/f.html");
     },
     20, "Error writing file \"%1\". File too large",
     [](const QString& c) {
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/f.html")), QByteArray("anterior"));
         EXPECT_EQ(Contenido(c), QStringList{QStringLiteral("f.html")});
     }},
    {"limite de tamano al escribir en su sitio", DosNombres, 20, "Error writing file \"%1\". File too large",
     [](const QString& c) {
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/uno.html")), QByteArray("anterior"));
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/dos.html")), QByteArray("anterior"));
         EXPECT_EQ(Contenido(c), (QStringList{QStringLiteral("dos.html"), QStringLiteral("uno.html")}));
     }},
};

TEST_F(Guardados, LaFuncionDeGuardarEscribeElArchivoQueNombraLaRutaYLoConserva) {
    for (const CasoGuardado& caso : kCasosGuardado) {
        SCOPED_TRACE(caso.nombre);
        QTemporaryDir destino;
        const QString ruta = caso.preparar(destino.path());
        QString error;
        {
            std::unique_ptr<DiscoLleno> lleno;
            if (caso.limite) lleno = std::make_unique<DiscoLleno>(caso.limite);
            try {
                EscribirArchivo(ruta, kNuevo);
            } catch (const EStreamError& e) {
                error = e.Message;
            }
        }
        EXPECT_EQ(error, QString::fromUtf8(caso.error).arg(ruta));
        EXPECT_EQ(r->Tomar(), *caso.error ? QStringList() : QStringList{QStringLiteral("archivo | ") + ruta});
        caso.comprobar(destino.path());
    }
}

TEST_F(Guardados, GuardarLaPaginaYElDibujoPorUnaCarpetaEnlazadaEscribeElArchivoQueResuelveElNucleo) {
    const QString pagina = carpeta + QStringLiteral("pagina.html");
    EscribirEntero(pagina, kNuevo);
    for (const Camino& c : kCaminos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir destino;
        CarpetaEnlazada e{destino.path(), destino.path() + QStringLiteral("/real")};
        e.Preparar();
        c.guardar(pagina, e.Ruta());
        EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + e.Ruta()});
        const QByteArray escrito = LeerEntero(e.real + QStringLiteral("/z.bmp"));
        EXPECT_TRUE(escrito == kNuevo || escrito.startsWith("BM")) << escrito.left(20).toStdString();
        e.Comprobar(escrito);
    }
}

// Los permisos sólo valen para quien no es root: el guardado se hace en un proceso hijo que deja de serlo (nobody,
// con un grupo suplementario común a los archivos del caso), sobre carpetas que root prepara para él.
constexpr gid_t kGrupoComun = 4242;

struct Ids {
    uid_t nadie = 65534;
    gid_t grupoNadie = 65534;
};

Ids IdsDeNadie() {
    Ids ids;
    if (const passwd* p = ::getpwnam("nobody")) {
        ids.nadie = p->pw_uid;
        ids.grupoNadie = p->pw_gid;
    }
    return ids;
}

// Guarda 'datos' en 'ruta' desde un hijo con los ids de nobody; el mensaje del error, o vacío si guardó.
QString GuardarComoNadie(const QString& ruta, const QByteArray& datos) {
    const Ids ids = IdsDeNadie();
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return QStringLiteral("<sin tubo>");
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        QByteArray respuesta;
        if (::setgroups(1, &kGrupoComun) != 0 || ::setgid(ids.grupoNadie) != 0 || ::setuid(ids.nadie) != 0 ||
            ::geteuid() == 0) {
            respuesta = "<sigue siendo root>";
        } else {
            try {
                EscribirArchivo(ruta, datos);
            } catch (const Exception& e) {
                respuesta = e.Message.toUtf8();
            }
        }
        [[maybe_unused]] const ssize_t n = ::write(tubo[1], respuesta.constData(), size_t(respuesta.size()));
        ::_exit(0);
    }
    ::close(tubo[1]);
    QByteArray respuesta;
    char b[512];
    for (ssize_t n; (n = ::read(tubo[0], b, sizeof b)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        respuesta.append(b, n);
    }
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return QStringLiteral("<el hijo acabó mal: %1>").arg(estado);
    return QString::fromUtf8(respuesta);
}

// Cada caso: la carpeta 'c' con su dueño, grupo y permisos, y en ella "f.html" (contenido "anterior"); se guarda
// "f.html" como nobody. 'error': el mensaje esperado (%1, la ruta) o vacío; 'despues': dueño, grupo y permisos que
// ha de tener "f.html" (su contenido, el nuevo si se guardó y el anterior si no). Nada más queda en la carpeta.
struct CasoPermiso {
    const char* nombre;
    bool carpetaDeNadie;  // si no, de root
    gid_t grupoCarpeta;   // 0: el de su dueño
    mode_t modoCarpeta;
    bool archivoDeNadie;
    gid_t grupoArchivo;
    mode_t modoArchivo;
    const char* error;
};

const CasoPermiso kCasosPermiso[] = {
    {"archivo propio de solo lectura", true, 0, 0755, true, 0, 0444, "Cannot create file \"%1\". Permission denied"},
    {"archivo ajeno que no se puede escribir", false, 0, 01777, false, 0, 0644,
     "Cannot create file \"%1\". Permission denied"},
    {"archivo propio en una carpeta sin derecho a crear", false, 0, 0755, true, 0, 0644, ""},
    {"archivo ajeno 0666 en una carpeta pegajosa", false, 0, 01777, false, 0, 0666, ""},
    {"archivo propio de un grupo comun", true, 0, 0755, true, kGrupoComun, 0660, ""},
    {"archivo ajeno de un grupo comun en su carpeta", false, kGrupoComun, 0775, false, kGrupoComun, 0664, ""},
};

TEST_F(Guardados, ComoPersonaSinPrivilegiosSeRechazaLoQueNoPuedeEscribirYSeConservaDuenoYGrupo) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Preparar archivos de otros usuarios pide root; estos casos corren como root (en CI).";
    const Ids ids = IdsDeNadie();
    // En /tmp, que nobody puede atravesar, sea cual sea la carpeta temporal de quien corre las pruebas.
    QTemporaryDir base(QStringLiteral("/tmp/tolvan-permisos-XXXXXX"));
    ASSERT_TRUE(base.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    int n = 0;
    for (const CasoPermiso& caso : kCasosPermiso) {
        SCOPED_TRACE(caso.nombre);
        const QString c = base.path() + QStringLiteral("/c%1").arg(++n);
        ASSERT_TRUE(QDir().mkdir(c));
        const QString ruta = c + QStringLiteral("/f.html");
        EscribirEntero(ruta, "anterior");
        const uid_t duenoCarpeta = caso.carpetaDeNadie ? ids.nadie : 0;
        const gid_t grupoCarpeta = caso.grupoCarpeta ? caso.grupoCarpeta : caso.carpetaDeNadie ? ids.grupoNadie : 0;
        Propietario(c, duenoCarpeta, grupoCarpeta, caso.modoCarpeta);
        const uid_t dueno = caso.archivoDeNadie ? ids.nadie : 0;
        const gid_t grupo = caso.grupoArchivo ? caso.grupoArchivo : caso.archivoDeNadie ? ids.grupoNadie : 0;
        Propietario(ruta, dueno, grupo, caso.modoArchivo);

        EXPECT_EQ(GuardarComoNadie(ruta, kNuevo), QString::fromUtf8(caso.error).arg(ruta));
        const Estado esperado{*caso.error ? QByteArray("anterior") : kNuevo, dueno, grupo,
                              mode_t(S_IFREG | caso.modoArchivo)};
        EXPECT_EQ(EstadoDe(ruta), esperado);
        EXPECT_EQ(Contenido(c), QStringList{QStringLiteral("f.html")});
    }
}

}  // namespace
