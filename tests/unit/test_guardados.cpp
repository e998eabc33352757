// Guardados que fallan de verdad: sobre un enlace a /dev/full, sobre una tubería y con el disco lleno, en cada
// camino que escribe un archivo (guardar la página, guardar el dibujo trigonométrico y las páginas generadas). Ni se
// anota como escrito lo que no se escribió, ni se pierde el archivo anterior, ni se bloquea el programa. Y los que
// conservan el archivo de la persona: el que nombra la ruta según el núcleo, con su dueño, grupo, permisos, ACL,
// atributos y nombres, también con los permisos de una persona sin privilegios y sin sitio o sin cuota en un sistema
// de archivos que copia al escribir, y con su fecha de modificación si el guardado se rechaza; y un nombre nuevo, con
// lo que su carpeta da a cualquier archivo. De los temporales que deja un guardado matado, el siguiente borra sólo el
// que puede probar que creó, y la carpeta de estado donde los anota no deja nada de root en la casa de otra persona.
#include "ArchivosPrueba.h"
#include "CarpetaPrivada.h"
#include "DialogosQt.h"
#include "Entorno.h"
#include "Formularios.h"
#include "Guardado.h"
#include "qt/AjustesDialogo.h"
#include "shell/UnidadPersonalizar.h"
#include "shell/UnidadPresentacion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <clocale>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <random>
#include <optional>
#include <thread>
#include <vector>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <string>
#include <sys/resource.h>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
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
    {"guardar la página",
     [](const QString& pagina, const QString& ruta) {
         TFormPersonalizar ventana(nullptr);
         ventana.CppWebBrowser1->Navigate(pagina);
         EntornoPruebas::registro->respuestas = {ruta};
         Clic(ventana.SpeedButton1);
     }},
    {"guardar el dibujo trigonométrico",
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

// El mensaje esperado de una fila: 'error' con la ruta en %1, o vacío si la fila guarda.
QString Esperado(const char* error, const QString& ruta) {
    return *error ? QString::fromUtf8(error).arg(ruta) : QString();
}

// Archivos por los bytes de su nombre, que pueden no ser UTF-8 (un QString no los guarda exactos).
QByteArray LeerBytes(const QByteArray& ruta) {
    QFile f;
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return "<no se pudo leer>";
    return f.readAll();
}

void EscribirBytes(const QByteArray& ruta, const QByteArray& datos) {
    QFile f;
    const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << ruta.toStdString();
    ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    ASSERT_EQ(f.write(datos), datos.size());
}

// Los nombres de una carpeta tal como están en el disco, en orden.
QList<QByteArray> NombresEnBytes(const QString& carpeta) {
    QList<QByteArray> nombres;
    if (DIR* d = ::opendir(QFile::encodeName(carpeta).constData())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) nombres << e->d_name;
        ::closedir(d);
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

ino_t Inodo(const QString& ruta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_ino : 0;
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

// Lo que ve del sistema el hijo que guarda: todo, o como en un entorno aislado que monta sólo parte de /sys (un tmpfs
// vacío sobre /sys/fs/btrfs, en un espacio de montajes propio) y, además, sin /proc.
enum class Vista { Completa, SinSysBtrfs, SinSysBtrfsNiProc };

// Un error del sistema en el idioma de quien corre las pruebas, para decir por qué se salta algo (el fixture deja
// LC_MESSAGES en C para los errores que compara).
const locale_t kIdiomaDelEntorno = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
QString ErrorDelSistema(int e) {
    return QString::fromLocal8Bit(kIdiomaDelEntorno ? ::strerror_l(e, kIdiomaDelEntorno) : std::strerror(e));
}

// El mensaje con el que el hijo dice que no pudo preparar su vista: la fila se salta con él.
const QString kSinVista = QStringLiteral("<sin vista> ");

// En el hijo, aún root: esconde lo que la vista no ve. Vacío si pudo; si no, por qué.
QByteArray PrepararVista(Vista vista) {
    if (vista == Vista::Completa) return {};
    const auto fallo = [](const char* que) {
        return kSinVista.toUtf8() + que + ": " + ErrorDelSistema(errno).toUtf8();
    };
    if (::unshare(CLONE_NEWNS) != 0) return fallo("unshare(CLONE_NEWNS)");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return fallo("mount --make-rprivate /");
    if (::mount("tmpfs", "/sys/fs/btrfs", "tmpfs", 0, "size=16k") != 0) return fallo("tmpfs sobre /sys/fs/btrfs");
    if (vista == Vista::SinSysBtrfsNiProc && ::mount("tmpfs", "/proc", "tmpfs", 0, "size=16k") != 0)
        return fallo("tmpfs sobre /proc");
    return {};
}

// El filtro de llamadas del hijo que se retiene al renombrar: rename, renameat y renameat2 esperan
// (SECCOMP_RET_USER_NOTIF) a que los deje seguir un hilo del hijo, que no tiene el filtro.
#if defined(__x86_64__)
constexpr __u32 kArquitectura = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr __u32 kArquitectura = AUDIT_ARCH_AARCH64;
#else
constexpr __u32 kArquitectura = 0;
#endif

// Instala en el hilo que llama un filtro que retiene las llamadas 'numeros' (con 'segundo', sólo las que lo llevan
// por segundo argumento) y devuelve su escucha, o -1 con errno.
int FiltrarLlamadas(std::initializer_list<__u32> numeros, std::optional<__u32> segundo = std::nullopt) {
    const __u8 n = __u8(numeros.size());
    std::vector<sock_filter> filtro = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArquitectura, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // Cada número salta, si es el de la llamada, tras el "permitir" que cierra la lista.
    __u8 falta = n;
    for (const __u32 numero : numeros) filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, numero, falta--, 0));
    filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    if (segundo) {
        filtro.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])));
        filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, *segundo, 1, 0));
        filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    sock_fprog programa{static_cast<unsigned short>(filtro.size()), filtro.data()};
    if (kArquitectura == 0) {
        errno = ENOSYS;
        return -1;
    }
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &programa));
}

int FiltrarRenombrar() {
#ifdef SYS_rename
    return FiltrarLlamadas({SYS_rename, SYS_renameat, SYS_renameat2});
#else
    return FiltrarLlamadas({SYS_renameat, SYS_renameat2});
#endif
}

// La llamada que atiende ahora el hilo de AtenderLlamadas (sus argumentos), para 'antes' y 'despues'.
seccomp_notif llamadaAtendida{};

// En el hijo: instala el filtro que devuelve 'filtrar'; un hilo suyo atiende cada llamada retenida: llama a
// 'antes' (con si es la primera), la deja hacerse y llama a 'despues'. false si no se puede.
bool AtenderLlamadas(const std::function<int()>& filtrar, std::function<void(bool primera)> antes,
                     std::function<void(bool primera)> despues) {
    auto escucha = std::make_shared<std::promise<int>>();
    std::thread([escucha, antes = std::move(antes), despues = std::move(despues)] {
        const int fd = escucha->get_future().get();
        for (bool primera = true; fd >= 0; primera = false) {
            seccomp_notif pedido{};
            if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &pedido) != 0) {
                if (errno == EINTR) continue;
                return;
            }
            llamadaAtendida = pedido;
            antes(primera);
            seccomp_notif_resp respuesta{};
            respuesta.id = pedido.id;
            respuesta.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &respuesta);
            despues(primera);
        }
    }).detach();
    const int fd = filtrar();
    const int codigo = errno;
    escucha->set_value(fd);
    errno = codigo;
    return fd >= 0;
}

// En el hijo: su primer rename espera sin hacerse; un hilo suyo lo dice por 'parado' y, cuando lee algo de 'sigue',
// lo deja hacerse (los siguientes, sin esperar). Matar al hijo mientras espera lo deja como un guardado matado en su
// rename. false si no se puede.
bool RetenerAlRenombrar(int parado, int sigue) {
    return AtenderLlamadas(
        FiltrarRenombrar,
        [parado, sigue](bool primera) {
            if (!primera) return;
            char c = 'p';
            [[maybe_unused]] ssize_t n = ::write(parado, &c, 1);
            while ((n = ::read(sigue, &c, 1)) < 0 && errno == EINTR) {}
        },
        [](bool) {});
}

// Por qué un hijo no se puede retener al renombrar; vacío si se puede.
QString SinRetenerAlRenombrar() {
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(FiltrarRenombrar() >= 0 ? 0 : errno);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0) return QString();
    return QStringLiteral("no se puede retener rename en un hijo (seccomp): %1")
        .arg(ErrorDelSistema(WIFEXITED(estado) ? WEXITSTATUS(estado) : 0));
}

// Cómo guarda el hijo de GuardarComoNadie.
struct ComoGuardaNadie {
    Vista vista = Vista::Completa;  // lo que ve del sistema; si no puede prepararlo, el mensaje empieza por kSinVista
    bool hiloQueBloquea =
        false;  // guarda un hilo que bloquea todas las señales mientras el principal, que no, lo espera
    // Con ella, el hijo se retiene en su primer rename, sin hacerlo; entonces se la llama y, con 'matarAlRenombrar',
    // se mata el hijo con SIGKILL; si no, el rename sigue.
    std::function<void()> alRenombrar;
    bool matarAlRenombrar = true;
    // Con 'alRenombrar', dónde se retiene el hijo en lugar de su primer rename (como RetenerAlRenombrar).
    bool (*retener)(int parado, int sigue) = nullptr;
    // En el hijo, ya nobody, antes de guardar (un filtro de llamadas); si da false, el mensaje empieza por kSinVista.
    std::function<bool()> enElHijo;
};

// Lee 'fd' hasta el final.
QByteArray LeerHastaElFinal(int fd) {
    QByteArray leido;
    char b[512];
    for (ssize_t n; (n = ::read(fd, b, sizeof b)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        leido.append(b, n);
    }
    return leido;
}

// Guarda 'datos' en 'ruta' desde un hijo con los ids de nobody; el mensaje del error, o vacío si guardó. Con
// 'senal', el hijo puede acabar por una señal, que deja ahí (y 0 si acabó bien).
QString GuardarComoNadie(const QString& ruta, const QByteArray& datos, int* senal = nullptr,
                         const ComoGuardaNadie& como = {}) {
    const Vista vista = como.vista;
    const bool hiloQueBloquea = como.hiloQueBloquea;
    const std::function<void()>& alRenombrar = como.alRenombrar;
    const Ids ids = IdsDeNadie();
    int tubo[2], parado[2], sigue[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0 || ::pipe2(parado, O_CLOEXEC) != 0 || ::pipe2(sigue, O_CLOEXEC) != 0)
        return QStringLiteral("<sin tubo>");
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        ::close(parado[0]);
        ::close(sigue[1]);
        QByteArray respuesta = PrepararVista(vista);
        if (!respuesta.isEmpty()) {
        } else if (::setgroups(1, &kGrupoComun) != 0 || ::setgid(ids.grupoNadie) != 0 || ::setuid(ids.nadie) != 0 ||
                   ::geteuid() == 0) {
            respuesta = "<sigue siendo root>";
        } else if (como.enElHijo && !como.enElHijo()) {
            respuesta = kSinVista.toUtf8() +
                        "no se puede retener una llamada en el hijo (seccomp): " + ErrorDelSistema(errno).toUtf8();
        } else {
            const auto guardar = [&] {
                try {
                    if (alRenombrar && !(como.retener ? como.retener : RetenerAlRenombrar)(parado[1], sigue[0]))
                        throw Exception(QStringLiteral("<sin filtro de rename>"));
                    EscribirArchivo(ruta, datos);
                } catch (const Exception& e) {
                    respuesta = e.Message.toUtf8();
                }
            };
            if (hiloQueBloquea) {
                std::thread([&] {
                    sigset_t todas;
                    sigfillset(&todas);
                    ::pthread_sigmask(SIG_BLOCK, &todas, nullptr);
                    guardar();
                }).join();
            } else {
                guardar();
            }
        }
        [[maybe_unused]] const ssize_t n = ::write(tubo[1], respuesta.constData(), size_t(respuesta.size()));
        ::_exit(0);
    }
    ::close(tubo[1]);
    ::close(parado[1]);
    ::close(sigue[0]);
    // Si el hijo se retiene en su rename, lo dice; si acaba sin llegar a él, no dice nada.
    char c = 0;
    ssize_t retenido = 0;
    while (alRenombrar && (retenido = ::read(parado[0], &c, 1)) < 0 && errno == EINTR) {}
    if (retenido == 1) {
        alRenombrar();
        if (como.matarAlRenombrar) {
            ::kill(hijo, SIGKILL);
        } else {
            [[maybe_unused]] const ssize_t n = ::write(sigue[1], "s", 1);
        }
    }
    ::close(parado[0]);
    ::close(sigue[1]);
    const QByteArray respuesta = LeerHastaElFinal(tubo[0]);
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (senal) *senal = WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
    if (senal && WIFSIGNALED(estado)) return QString::fromUtf8(respuesta);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return QStringLiteral("<el hijo acabó mal: %1>").arg(estado);
    return QString::fromUtf8(respuesta);
}

// Una herramienta del sistema (setfacl, getfacl, mke2fs, mount); su salida, o su error con su nombre delante.
struct Salida {
    bool ok = false;
    QString texto;
};

Salida Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000)) return {false, programa + QStringLiteral(": ") + p.errorString()};
    const bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return {ok, ok ? QString::fromUtf8(p.readAllStandardOutput())
                   : programa + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

// La ACL de un archivo como la escribe getfacl, con números en lugar de nombres.
QString Acl(const QString& ruta) {
    const Salida s = Ejecutar(QStringLiteral("getfacl"), {QStringLiteral("-n"), QStringLiteral("--omit-header"), ruta});
    return s.texto;
}

// Un archivo con la ACL y el atributo de la persona del caso: "user.origen" = "x" y una entrada de lectura y
// escritura para el usuario 4243; el grupo sólo lee, y la máscara (los bits de grupo del modo) deja leer y escribir.
void PonerAclYAtributo(const QString& ruta) {
    const Salida s =
        Ejecutar(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:4243:rw,g::r,m::rw"), ruta});
    ASSERT_TRUE(s.ok) << s.texto.toStdString();
    ASSERT_EQ(::lsetxattr(QFile::encodeName(ruta).constData(), "user.origen", "x", 1, 0), 0) << std::strerror(errno);
}

const char kAclDelCaso[] = "user::rw-\nuser:4243:rw-\ngroup::r--\nmask::rw-\nother::---\n\n";

// El valor de un atributo extendido, o "<sin atributo>".
QByteArray Atributo(const QString& ruta, const char* nombre) {
    char b[256];
    const ssize_t n = ::lgetxattr(QFile::encodeName(ruta).constData(), nombre, b, sizeof b);
    return n < 0 ? QByteArray("<sin atributo>") : QByteArray(b, int(n));
}

// Por qué no se puede probar en 'carpeta' la ACL y el atributo de la persona; vacío si se puede.
QString SinAclNiAtributos(const QString& carpeta) {
    const QString sonda = carpeta + QStringLiteral("/.sonda");
    EscribirEntero(sonda, "sonda");
    QString motivo;
    if (::lsetxattr(QFile::encodeName(sonda).constData(), "user.sonda", "x", 1, 0) != 0)
        motivo = QStringLiteral("el sistema de archivos de %1 no admite atributos user.* (%2)")
                     .arg(carpeta, ErrorDelSistema(errno));
    else if (const Salida s =
                 Ejecutar(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:4243:r"), sonda});
             !s.ok)
        motivo = QStringLiteral("no se puede poner una ACL en %1 (%2)").arg(carpeta, s.texto);
    QFile::remove(sonda);
    return motivo;
}

// Lo que una fila necesita de la máquina además de una carpeta.
enum class Requisito {
    Ninguno,
    AclYAtributos,           // ACL y atributos user.* en la carpeta
    AtributoDeConfianza,     // un atributo trusted.*, que sólo root pone
    Ext3,                    // un sistema de archivos sin fallocate: una imagen ext3 montada por loop
    Ext3Lleno,               // el mismo, lleno después de preparar la fila
    TmpfsLleno,              // un tmpfs pequeño, lleno después de preparar la fila
    BtrfsSinSitio,           // una imagen btrfs montada por loop, con unos 300 KB libres después de preparar la fila
    BtrfsConSitio,           // la misma, con 1 MB libre
    BtrfsMezcladoSinSitio,   // btrfs con datos y metadatos en los mismos bloques (mixed), con 2,4 MB libres según
                             // statfs, que cuenta también la reserva de los metadatos
    BtrfsMezcladoConSitio,   // el mismo, con 4 MB libres según statfs
    BtrfsCuota,              // un subvolumen btrfs de nobody con una cuota de lo que usa después de preparar la fila
                             // más los bytes de la fila, y mucho sitio libre en el volumen
    BtrfsInstantaneaYCuota,  // el mismo, con una instantánea de solo lectura tomada después de preparar la fila
    BtrfsCuotaDelPadre,      // el mismo subvolumen, miembro de un grupo de cuota de nivel 1 (1/100) con el límite de
                             // la fila, y su propio grupo sin límite
    BtrfsDeNadie,            // una imagen btrfs montada por loop, con la carpeta de la fila de nobody y mucho sitio
    Ext4CasiLleno,           // una imagen ext4 montada por loop, con 100.000 bytes libres después de preparar la fila
    Ext4TroceadoEnLaLinea,   // una imagen ext4 (bloques de 1 KB) llena de archivos de 1 KB, con uno de cada dos
                             // borrados hasta dejar 579.584 bytes libres, en trozos de 1 KB
    Ext4TroceadoConMargen,   // la misma, con 1.800.000 bytes libres
    XfsEnLaLinea,            // una imagen XFS por defecto montada por loop, con 800.000 bytes libres después de
                             // preparar la fila
    XfsReflinkLleno,         // una imagen XFS con reflink montada por loop, llena después de preparar la fila
    Montado,                 // "fuera.bmp" montado sobre "b.bmp"
    SinFechaNiGeneracion,    // un overlay sobre una imagen ext4 con inodos de 128 bytes: no da fecha de creación ni
                             // generación, y el inodo de un archivo borrado le toca al siguiente que se crea
};

class CarpetaDeFila;

// Lo que comparten las filas de una tabla: una imagen btrfs de nobody con mucho sitio, montada la primera vez que una
// fila la pide y desmontada al acabar la tabla; cada fila tiene en ella una carpeta suya, que se borra al acabar.
struct Compartidos {
    QTemporaryDir base{QStringLiteral("/tmp/tolvan-compartido-XXXXXX")};
    std::unique_ptr<CarpetaDeFila> btrfsDeNadie;
    int filas = 0;
};

// La carpeta de una fila con su requisito. Montar pide root (y dispositivos loop para la imagen); si no se puede,
// 'motivo' dice por qué y la fila se salta. Lo montado se desmonta siempre, también si la fila falla.
class CarpetaDeFila {
public:
    // 'cuota': con un requisito de cuota, los bytes que deja sobre lo que usa el subvolumen. Con 'compartidos', la fila
    // toma su carpeta en lo montado que comparte con otras, si su requisito lo deja.
    CarpetaDeFila(Requisito q, const QString& base, long long cuota = -1, Compartidos* compartidos = nullptr)
        : carpeta(base) {
        switch (q) {
        case Requisito::Ninguno: break;
        case Requisito::AclYAtributos: motivo = SinAclNiAtributos(base); break;
        case Requisito::AtributoDeConfianza: {
            const QString sonda = base + QStringLiteral("/.sonda");
            EscribirEntero(sonda, "sonda");
            if (::lsetxattr(QFile::encodeName(sonda).constData(), "trusted.sonda", "x", 1, 0) != 0)
                motivo = QStringLiteral("no se puede poner un atributo trusted.* en %1 (%2; pide root)")
                             .arg(base, ErrorDelSistema(errno));
            QFile::remove(sonda);
            break;
        }
        case Requisito::Ext3: MontarExt3(base); break;
        case Requisito::Ext3Lleno:
            MontarExt3(base);
            libre_ = 0;
            break;
        case Requisito::TmpfsLleno:
            MontarTmpfs(base);
            libre_ = 0;
            break;
        case Requisito::BtrfsSinSitio:
        case Requisito::BtrfsConSitio:
            MontarImagen(base, 128 << 20, QStringLiteral("mkfs.btrfs"), {"-q", "-f"});
            libre_ = q == Requisito::BtrfsSinSitio ? 300000 : 1000000;
            break;
        case Requisito::BtrfsMezcladoSinSitio:
        case Requisito::BtrfsMezcladoConSitio:
            MontarImagen(base, 128 << 20, QStringLiteral("mkfs.btrfs"), {"-q", "-f", "--mixed"});
            libre_ = q == Requisito::BtrfsMezcladoSinSitio ? 2400000 : 4 << 20;
            break;
        case Requisito::BtrfsCuota:
        case Requisito::BtrfsInstantaneaYCuota:
        case Requisito::BtrfsCuotaDelPadre:
            padre_ = q == Requisito::BtrfsCuotaDelPadre;
            MontarImagen(base, 256 << 20, QStringLiteral("mkfs.btrfs"), {"-q", "-f"}, true);
            instantanea_ = q == Requisito::BtrfsInstantaneaYCuota;
            cuota_ = cuota;
            break;
        case Requisito::BtrfsDeNadie:
            if (compartidos) {
                EnCompartido(*compartidos);
                break;
            }
            MontarImagen(base, 128 << 20, QStringLiteral("mkfs.btrfs"), {"-q", "-f"});
            if (motivo.isEmpty()) DarANadie();
            break;
        case Requisito::Ext4CasiLleno:
            MontarImagen(base, 16 << 20, QStringLiteral("mke2fs"), {"-t", "ext4", "-m", "0", "-q", "-F"});
            libre_ = 100000;
            break;
        case Requisito::Ext4TroceadoEnLaLinea:
        case Requisito::Ext4TroceadoConMargen:
            MontarImagen(base, 16 << 20, QStringLiteral("mke2fs"),
                         {"-t", "ext4", "-b", "1024", "-m", "0", "-N", "20000", "-q", "-F"});
            libre_ = q == Requisito::Ext4TroceadoEnLaLinea ? 579584 : 1800000;
            troceado_ = true;
            break;
        case Requisito::XfsEnLaLinea:
            MontarImagen(base, 300 << 20, QStringLiteral("mkfs.xfs"), {"-q", "-f"});
            libre_ = 800000;
            break;
        case Requisito::XfsReflinkLleno:
            MontarImagen(base, 300 << 20, QStringLiteral("mkfs.xfs"), {"-q", "-f", "-m", "reflink=1"});
            libre_ = 0;
            break;
        case Requisito::Montado: MontarArchivo(base); break;
        case Requisito::SinFechaNiGeneracion: MontarOverlay(base); break;
        }
    }
    ~CarpetaDeFila() {
        if (enCompartido_) {
            QDir(carpeta).removeRecursively();
            // Lo borrado vuelve a estar libre para la fila siguiente.
            const int fd = ::open(QFile::encodeName(QFileInfo(carpeta).path()).constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                ::syncfs(fd);
                ::close(fd);
            }
        }
        if (!montado_.isEmpty()) ::umount2(montado_.constData(), MNT_DETACH);
        if (!debajo_.isEmpty()) ::umount2(debajo_.constData(), MNT_DETACH);
    }
    CarpetaDeFila(const CarpetaDeFila&) = delete;
    CarpetaDeFila& operator=(const CarpetaDeFila&) = delete;

    // En las filas que lo piden, ocupa el sitio que queda en el sistema de archivos montado: todo o hasta dejar los
    // bytes libres de la fila; o limita el subvolumen a lo que usa más los bytes de la fila.
    void Llenar() const {
        if (instantanea_) {
            const Salida s = Ejecutar(QStringLiteral("btrfs"), {"subvolume", "snapshot", "-r", carpeta,
                                                                QFile::decodeName(montado_) + "/instantanea"});
            ASSERT_TRUE(s.ok) << s.texto.toStdString();
        }
        if (cuota_ >= 0) {
            Limitar();
            return;
        }
        if (libre_ < 0) return;
        if (troceado_) {
            Trocear();
            return;
        }
        const int fd = ::open((montado_ + "/relleno").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        if (libre_ > 0) {
            DejarLibre(fd);
            ::close(fd);
            return;
        }
        // Sin escribir la imagen donde hay fallocate; el resto, escribiendo.
        off_t largo = 0;
        for (off_t paso = 1 << 20; paso >= 4096; paso /= 4)
            while (::fallocate(fd, 0, largo, paso) == 0) largo += paso;
        ASSERT_EQ(::lseek(fd, largo, SEEK_SET), largo);
        const QByteArray bloque(4096, 'R');
        while (::write(fd, bloque.constData(), size_t(bloque.size())) > 0) {}
        const int codigo = errno;
        ::close(fd);
        ASSERT_EQ(codigo, ENOSPC) << std::strerror(codigo);
    }

    QString carpeta;  // donde prepara sus archivos la fila
    QString motivo;   // por qué se salta; vacío si no

private:
    // Lo que dice statfs que puede escribir quien no es root.
    static long long Libre(int fd) {
        struct statfs sf {};
        return ::fstatfs(fd, &sf) == 0 ? static_cast<long long>(sf.f_bavail) * sf.f_bsize : -1;
    }
    // Reserva con fallocate (sin escribir la imagen) lo que sobra, hasta que quedan libres los bytes de la fila.
    void DejarLibre(int fd) const {
        ::syncfs(fd);  // lo escrito al preparar la fila, que statfs aún no cuenta
        off_t largo = 0;
        for (int paso = 0; paso < 8 && std::llabs(Libre(fd) - libre_) > 8192; ++paso) {
            const long long sobra = Libre(fd) - libre_;
            const int r = sobra > 0 ? ::fallocate(fd, 0, largo, off_t(sobra)) : ::ftruncate(fd, largo + off_t(sobra));
            ASSERT_EQ(r, 0) << std::strerror(errno);
            largo += off_t(sobra);
            ::syncfs(fd);
        }
        ASSERT_LE(std::llabs(Libre(fd) - libre_), 8192) << "libres: " << Libre(fd);
    }
    // Llena el volumen de archivos de un bloque y borra uno de cada dos hasta dejar libres los bytes de la fila: el
    // sitio libre queda en trozos de un bloque.
    void Trocear() const {
        const QByteArray relleno = montado_ + "/relleno";
        ASSERT_EQ(::mkdir(relleno.constData(), 0700), 0);
        struct statfs sf {};
        ASSERT_EQ(::statfs(relleno.constData(), &sf), 0);
        const QByteArray bloque(sf.f_bsize, 'R');
        int cuantos = 0;
        for (;; ++cuantos) {
            const int fd =
                ::open((relleno + '/' + QByteArray::number(cuantos)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0) break;
            const bool escrito = ::write(fd, bloque.constData(), size_t(bloque.size())) == bloque.size();
            ::close(fd);
            if (!escrito) break;
        }
        ::sync();
        int i = 0;
        for (; i < cuantos && Libre(relleno) < libre_; i += 2) {
            ASSERT_EQ(::unlink((relleno + '/' + QByteArray::number(i)).constData()), 0);
            if (Libre(relleno) < libre_ - 32 * bloque.size()) continue;
            ::sync();
        }
        ::sync();
        ASSERT_LE(std::llabs(Libre(relleno) - libre_), 2048) << "libres: " << Libre(relleno);
    }
    static long long Libre(const QByteArray& ruta) {
        struct statfs sf {};
        return ::statfs(ruta.constData(), &sf) == 0 ? static_cast<long long>(sf.f_bavail) * sf.f_bsize : -1;
    }
    bool PuedeMontar() {
        if (::geteuid() == 0) return true;
        motivo = QStringLiteral("montar un sistema de archivos pide root");
        return false;
    }
    // Lo de la fila, en una carpeta propia dentro de lo montado (que puede traer lost+found).
    void Dentro(const QString& punto) {
        montado_ = QFile::encodeName(punto);
        carpeta = punto + QStringLiteral("/d");
        if (!QDir().mkdir(carpeta)) motivo = QStringLiteral("no se pudo crear ") + carpeta;
    }
    // La carpeta de la fila es un subvolumen de nobody, el primero del volumen (su grupo de cuota es 0/256), con las
    // cuotas activadas.
    void DentroDeSubvolumen(const QString& punto) {
        montado_ = QFile::encodeName(punto);
        carpeta = punto + QStringLiteral("/d");
        QList<QStringList> ordenes{{"quota", "enable", punto}, {"subvolume", "create", carpeta}};
        if (padre_) ordenes += {{"qgroup", "create", "1/100", punto}, {"qgroup", "assign", "0/256", "1/100", punto}};
        for (const QStringList& orden : ordenes)
            if (const Salida s = Ejecutar(QStringLiteral("btrfs"), orden); !s.ok) {
                motivo = s.texto;
                return;
            }
        DarANadie();
    }
    void DarANadie() {
        const Ids ids = IdsDeNadie();
        if (::chown(QFile::encodeName(carpeta).constData(), ids.nadie, ids.grupoNadie) != 0)
            motivo = QStringLiteral("no se pudo dar a nobody ") + carpeta;
    }
    // Limita el subvolumen (o su grupo padre) a lo que usa, contado de nuevo con lo escrito al preparar la fila, más
    // 'cuota_'.
    void Limitar() const {
        ::sync();
        const QString punto = QFile::decodeName(montado_);
        const Salida cuenta = Ejecutar(QStringLiteral("btrfs"), {"quota", "rescan", "-w", punto});
        ASSERT_TRUE(cuenta.ok) << cuenta.texto.toStdString();
        const Salida grupos = Ejecutar(QStringLiteral("btrfs"), {"qgroup", "show", "--raw", punto});
        ASSERT_TRUE(grupos.ok) << grupos.texto.toStdString();
        const QString grupo = padre_ ? QStringLiteral("1/100") : QStringLiteral("0/256");
        qint64 usa = -1;
        for (const QString& linea : grupos.texto.split(QLatin1Char('\n'))) {
            const QStringList campos = linea.simplified().split(QLatin1Char(' '));
            if (campos.size() > 1 && campos[0] == grupo) usa = campos[1].toLongLong();
        }
        ASSERT_GT(usa, 0) << grupos.texto.toStdString();
        const QStringList donde = padre_ ? QStringList{grupo, punto} : QStringList{carpeta};
        const Salida limite =
            Ejecutar(QStringLiteral("btrfs"), QStringList{"qgroup", "limit", QString::number(usa + cuota_)} + donde);
        ASSERT_TRUE(limite.ok) << limite.texto.toStdString();
    }
    // Una imagen de 'tamano' bytes con el sistema de archivos de 'mkfs', montada por loop.
    void MontarImagen(const QString& base, qint64 tamano, const QString& mkfs, const QStringList& opciones,
                      bool subvolumen = false) {
        if (!PuedeMontar()) return;
        if (!QFileInfo::exists(QStringLiteral("/dev/loop-control"))) {
            motivo = QStringLiteral("no hay dispositivos loop (/dev/loop-control)");
            return;
        }
        // La imagen fuera de la carpeta que se monta, para que se borre con ella.
        const QString imagen = base + QStringLiteral("/.imagen");
        const QString punto = base + QStringLiteral("/m");
        QFile f(imagen);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(tamano) || !QDir().mkdir(punto)) {
            motivo = QStringLiteral("no se pudo preparar la imagen en ") + base;
            return;
        }
        f.close();
        for (const auto& [programa, argumentos] :
             {std::pair{mkfs, opciones + QStringList{imagen}},
              std::pair{QStringLiteral("mount"), QStringList{"-o", "loop", imagen, punto}}}) {
            if (const Salida s = Ejecutar(programa, argumentos); !s.ok) {
                motivo = s.texto;
                return;
            }
        }
        if (subvolumen)
            DentroDeSubvolumen(punto);
        else
            Dentro(punto);
    }
    void MontarExt3(const QString& base) {
        MontarImagen(base, 4 << 20, QStringLiteral("mke2fs"), {"-t", "ext3", "-m", "0", "-q", "-F"});
        if (!motivo.isEmpty()) return;
        // La fila sólo prueba algo si aquí no hay fallocate.
        const int fd = ::open(QFile::encodeName(carpeta + QStringLiteral("/.sonda")).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const bool hayFallocate = fd >= 0 && ::fallocate(fd, 0, 0, 4096) == 0;
        if (fd >= 0) ::close(fd);
        QFile::remove(carpeta + QStringLiteral("/.sonda"));
        if (hayFallocate) motivo = QStringLiteral("la imagen ext3 montada admite fallocate");
    }
    // Una carpeta de nobody, nueva, en lo montado que comparte la fila.
    void EnCompartido(Compartidos& compartidos) {
        if (!compartidos.btrfsDeNadie) {
            if (!compartidos.base.isValid() ||
                ::chmod(QFile::encodeName(compartidos.base.path()).constData(), 0755) != 0) {
                motivo = QStringLiteral("no se pudo preparar la carpeta compartida");
                return;
            }
            compartidos.btrfsDeNadie =
                std::make_unique<CarpetaDeFila>(Requisito::BtrfsDeNadie, compartidos.base.path());
        }
        motivo = compartidos.btrfsDeNadie->motivo;
        if (!motivo.isEmpty()) return;
        carpeta = compartidos.btrfsDeNadie->carpeta + QStringLiteral("/f%1").arg(++compartidos.filas);
        if (!QDir().mkdir(carpeta)) {
            motivo = QStringLiteral("no se pudo crear ") + carpeta;
            return;
        }
        enCompartido_ = true;
        DarANadie();
    }
    // Un overlay con todo (abajo, arriba y su trabajo) en una imagen ext4 con inodos de 128 bytes, donde no cabe la
    // fecha de creación. La fila sólo prueba algo si el overlay no da ni ella ni generación.
    void MontarOverlay(const QString& base) {
        MontarImagen(base, 32 << 20, QStringLiteral("mke2fs"), {"-t", "ext4", "-I", "128", "-m", "0", "-q", "-F"});
        if (!motivo.isEmpty()) return;
        const QString ext4 = QFile::decodeName(montado_);
        const QString punto = base + QStringLiteral("/o");
        for (const char* d : {"/abajo", "/arriba", "/trabajo"}) QDir().mkdir(ext4 + QLatin1String(d));
        const QByteArray opciones =
            "lowerdir=" + montado_ + "/abajo,upperdir=" + montado_ + "/arriba,workdir=" + montado_ + "/trabajo";
        if (!QDir().mkdir(punto) ||
            ::mount("overlay", QFile::encodeName(punto).constData(), "overlay", 0, opciones.constData()) != 0) {
            motivo = QStringLiteral("no se pudo montar un overlay sobre ext4: ") + ErrorDelSistema(errno);
            return;
        }
        debajo_ = montado_;
        Dentro(punto);
        if (!motivo.isEmpty()) return;
        const QByteArray sonda = QFile::encodeName(carpeta + QStringLiteral("/.sonda"));
        const int fd = ::open(sonda.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        struct statx sx {};
        int generacion = 0;
        if (fd < 0 || ::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) != 0)
            motivo = QStringLiteral("no se pudo consultar un archivo del overlay");
        else if (sx.stx_mask & STATX_BTIME)
            motivo = QStringLiteral("el overlay sobre ext4 con inodos de 128 bytes da fecha de creación");
        else if (::ioctl(fd, FS_IOC_GETVERSION, &generacion) == 0)
            motivo = QStringLiteral("el overlay sobre ext4 con inodos de 128 bytes da generación");
        if (fd >= 0) ::close(fd);
        ::unlink(sonda.constData());
    }
    void MontarTmpfs(const QString& base) {
        if (!PuedeMontar()) return;
        const QString punto = base + QStringLiteral("/m");
        if (!QDir().mkdir(punto) ||
            ::mount("tmpfs", QFile::encodeName(punto).constData(), "tmpfs", 0, "size=1m") != 0) {
            motivo = QStringLiteral("no se pudo montar un tmpfs: ") + ErrorDelSistema(errno);
            return;
        }
        Dentro(punto);
    }
    void MontarArchivo(const QString& base) {
        if (!PuedeMontar()) return;
        const QString fuera = base + QStringLiteral("/fuera.bmp");
        const QString debajo = base + QStringLiteral("/b.bmp");
        EscribirEntero(fuera, "MONTADO");
        EscribirEntero(debajo, "DEBAJO");
        if (::mount(QFile::encodeName(fuera).constData(), QFile::encodeName(debajo).constData(), nullptr, MS_BIND,
                    nullptr) != 0) {
            motivo = QStringLiteral("no se pudo montar un archivo sobre otro: ") + ErrorDelSistema(errno);
            return;
        }
        montado_ = QFile::encodeName(debajo);
    }

    QByteArray montado_;
    QByteArray debajo_;          // lo montado bajo 'montado_' (el ext4 del overlay), que se desmonta después
    bool enCompartido_ = false;  // la carpeta es de la fila en lo montado que comparte con otras
    long long libre_ = -1;       // lo que Llenar deja libre: 0, nada; -1, la fila no se llena
    long long cuota_ = -1;       // lo que Llenar deja al subvolumen por encima de lo que usa; -1, sin cuota
    bool instantanea_ = false;   // Llenar toma antes una instantánea de solo lectura del subvolumen
    bool padre_ = false;         // el límite, en el grupo de cuota padre del subvolumen
    bool troceado_ = false;      // Llenar deja el sitio libre en trozos de un bloque
};

// Las filas saltadas de una tabla: cada una lo dice al saltarse, y la prueba entera, al final.
struct Saltadas {
    QStringList filas;
    void Anotar(const char* fila, const QString& motivo) {
        filas << QStringLiteral("%1: %2").arg(QString::fromUtf8(fila), motivo);
        std::printf("[ SALTADA  ] %s\n", filas.last().toUtf8().constData());
    }
    std::string Texto() const { return filas.join(QStringLiteral("; ")).toStdString(); }
};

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
const QByteArray kSegundo = "<html><body>segundo</body></html>\r\n";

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

// "uno.html" con 'contenido' y un segundo nombre, "dos.html"; se guarda "uno.html". 'largo': si no es 0, el archivo
// se alarga hasta ahí con un hueco.
QString DosNombresCon(const QString& c, const QByteArray& contenido, off_t largo = 0) {
    EscribirEntero(c + QStringLiteral("/uno.html"), contenido);
    if (largo) {
        EXPECT_EQ(::truncate(QFile::encodeName(c + QStringLiteral("/uno.html")).constData(), largo), 0);
    }
    EXPECT_EQ(::link(QFile::encodeName(c + QStringLiteral("/uno.html")).constData(),
                     QFile::encodeName(c + QStringLiteral("/dos.html")).constData()),
              0);
    return c + QStringLiteral("/uno.html");
}

QString DosNombres(const QString& c) { return DosNombresCon(c, "anterior"); }

// Los dos nombres con 'contenido', byte a byte, y nada más en la carpeta.
void LosDosNombresCon(const QString& c, const QByteArray& contenido) {
    const QByteArray uno = LeerEntero(c + QStringLiteral("/uno.html"));
    EXPECT_EQ(uno.size(), contenido.size());
    EXPECT_TRUE(uno == contenido) << "primera diferencia en el byte "
                                  << std::mismatch(uno.begin(), uno.end(), contenido.begin(), contenido.end()).first -
                                         uno.begin();
    EXPECT_EQ(Inodo(c + QStringLiteral("/dos.html")), Inodo(c + QStringLiteral("/uno.html")));
    EXPECT_EQ(Contenido(c), (QStringList{QStringLiteral("dos.html"), QStringLiteral("uno.html")}));
}

// 300.000 bytes que no se confunden con ceros ni con lo que se guarda.
QByteArray Patron() {
    QByteArray b(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < b.size(); ++i) b[i] = char('a' + i % 23);
    return b;
}

// Un millón de bytes al azar, siempre los mismos.
const QByteArray& Azar() {
    static const QByteArray b = [] {
        std::mt19937 g(39);
        QByteArray a(1000000, Qt::Uninitialized);
        for (char& c : a) c = char(g());
        return a;
    }();
    return b;
}

// Un archivo disperso: "VIEJO" y un hueco hasta el millón de bytes.
const QByteArray kDisperso = QByteArray("VIEJO") + QByteArray(1000000 - 5, '\0');

// Los dos nombres al azar, de nobody, que es quien guarda en las filas de cuota.
QString DosNombresDeNadie(const QString& c) {
    const QString ruta = DosNombresCon(c, Azar());
    const Ids ids = IdsDeNadie();
    EXPECT_EQ(::chown(QFile::encodeName(ruta).constData(), ids.nadie, ids.grupoNadie), 0);
    return ruta;
}

// Una carpeta "r" de root (0755) en 'c', donde nobody no puede crear nada.
QString CarpetaDeRoot(const QString& c) {
    const QString r = c + QStringLiteral("/r");
    EXPECT_TRUE(QDir().mkdir(r));
    EXPECT_EQ(::chmod(QFile::encodeName(r).constData(), 0755), 0);
    return r;
}

// Los dos nombres al azar, de nobody, en una carpeta de root: ningún temporal es posible junto a ellos.
QString DosNombresDeNadieSinTemporal(const QString& c) { return DosNombresDeNadie(CarpetaDeRoot(c)); }

// Tres millones de bytes al azar en los dos nombres, de nobody.
QString TresMillonesDeNadie(const QString& c) {
    const QString ruta = DosNombresCon(c, Azar().repeated(3));
    const Ids ids = IdsDeNadie();
    EXPECT_EQ(::chown(QFile::encodeName(ruta).constData(), ids.nadie, ids.grupoNadie), 0);
    return ruta;
}

// Los dos nombres al azar, de nobody, en un archivo sin copia al escribir (`chattr +C`, puesto cuando aún está
// vacío, que es cuando btrfs lo admite).
QString DosNombresSinCopiaDeNadie(const QString& c) {
    const QString ruta = c + QStringLiteral("/uno.html");
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    int atributos = 0;
    EXPECT_EQ(::ioctl(fd, FS_IOC_GETFLAGS, &atributos), 0);
    atributos |= FS_NOCOW_FL;
    EXPECT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &atributos), 0) << std::strerror(errno);
    ::close(fd);
    EXPECT_EQ(DosNombresDeNadie(c), ruta);
    return ruta;
}

// Los dos nombres con el patrón, de root y del grupo común, 0664: nobody los escribe por su grupo, pero no es el
// dueño y no puede devolverles la fecha.
QString DosNombresAjenosDelGrupo(const QString& c) {
    const QString ruta = DosNombresCon(c, Patron());
    Propietario(ruta, 0, kGrupoComun, 0664);
    return ruta;
}

// Los temporales de la fila de guardados matados, que ningún guardado anotó: el de un proceso que ya no existe, el de
// un proceso vivo, el de uno que no existe pero que alguien tiene bloqueado (otro espacio de pids) y uno con otra forma
// de nombre. Ninguno se toca.
struct TemporalesAjenos {
    QString muerto, vivo, bloqueado;
    int fdBloqueo = -1;
};
TemporalesAjenos temporalesAjenos;

pid_t PidAcabado() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

QString TemporalesDeGuardadosMatados(const QString& c) {
    const QString n = c + QStringLiteral("/n");
    EXPECT_TRUE(QDir().mkdir(n));
    const Ids ids = IdsDeNadie();
    TemporalesAjenos& t = temporalesAjenos;
    t.muerto = QStringLiteral(".tolvan-%1-AbCdEf").arg(PidAcabado());
    t.vivo = QStringLiteral(".tolvan-%1-GhIjKl").arg(::getpid());
    t.bloqueado = QStringLiteral(".tolvan-%1-MnOpQr").arg(PidAcabado());
    for (const QString& nombre :
         {t.muerto, t.vivo, t.bloqueado, QStringLiteral(".tolvan-StUvWx"), QStringLiteral("f.html")}) {
        EscribirEntero(n + QLatin1Char('/') + nombre, "temporal");
        Propietario(n + QLatin1Char('/') + nombre, ids.nadie, ids.grupoNadie, 0600);
    }
    t.fdBloqueo = ::open(QFile::encodeName(n + QLatin1Char('/') + t.bloqueado).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(::flock(t.fdBloqueo, LOCK_EX), 0);
    Propietario(n, ids.nadie, ids.grupoNadie, 0755);
    return n + QStringLiteral("/f.html");
}

// Temporales anotados y archivos que sólo lo parecen. Los de la persona y de otro usuario se leen como temporales
// (".tolvan-<número>-<6 letras>", algunos de un proceso que ya no existe), y ningún guardado los creó: siguen ahí byte
// a byte. Los anotados de un guardado matado en su rename: bloqueados hasta que se le mata; después, el guardado
// siguiente borra el que aún es el suyo y deja el que la persona reemplazó.
struct Parecido {
    QString nombre;
    QByteArray contenido;
};
std::vector<Parecido> parecidos;  // los de la fila en curso, en la carpeta "n"

// En 'c', la carpeta "n" con "f.html" (de nobody, "anterior") y los parecidos de la fila, todos de 'dueno'; uno de
// ellos, 'enlace', es un segundo nombre de "keep.txt".
QString ConParecidos(const QString& c, uid_t dueno, gid_t grupoCarpeta, mode_t modoCarpeta, QStringList nombres,
                     const QString& enlace = QString()) {
    const QString n = c + QStringLiteral("/n");
    EXPECT_TRUE(QDir().mkdir(n));
    const Ids ids = IdsDeNadie();
    parecidos.clear();
    nombres << QStringLiteral(".tolvan-%1-AbCdEf").arg(PidAcabado());
    for (const QString& nombre : nombres) {
        parecidos.push_back({nombre, "de la persona: " + nombre.toUtf8()});
        EscribirEntero(n + QLatin1Char('/') + nombre, parecidos.back().contenido);
        Propietario(n + QLatin1Char('/') + nombre, dueno, dueno, 0644);
    }
    if (!enlace.isEmpty()) {
        parecidos.push_back({QStringLiteral("keep.txt"), "de la persona: " + enlace.toUtf8()});
        EXPECT_EQ(::link(QFile::encodeName(n + QLatin1Char('/') + enlace).constData(),
                         QFile::encodeName(n + QStringLiteral("/keep.txt")).constData()),
                  0);
    }
    EscribirEntero(n + QStringLiteral("/f.html"), "anterior");
    Propietario(n + QStringLiteral("/f.html"), ids.nadie, ids.grupoNadie, 0644);
    Propietario(n, dueno == ids.nadie ? ids.nadie : 0, grupoCarpeta, modoCarpeta);
    return n + QStringLiteral("/f.html");
}

// "f.html" tiene lo nuevo, cada parecido su contenido y no hay nada más en "n".
void ParecidosIntactos(const QString& c) {
    const QString n = c + QStringLiteral("/n");
    EXPECT_EQ(LeerEntero(n + QStringLiteral("/f.html")), kNuevo);
    QStringList quedan{QStringLiteral("f.html")};
    for (const Parecido& p : parecidos) {
        EXPECT_EQ(LeerEntero(n + QLatin1Char('/') + p.nombre), p.contenido) << p.nombre.toStdString();
        quedan << p.nombre;
    }
    quedan.sort();
    EXPECT_EQ(Contenido(n), quedan);
}

// Si alguien tiene bloqueado (flock) el archivo.
bool Bloqueado(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool bloqueado = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return bloqueado;
}

// El temporal del guardado retenido en su rename.
QString temporalMatado;

// La carpeta de estado de nobody en la fila en curso ($XDG_STATE_HOME de quien guarda).
QString estadoDeFila;

// Lo que una fila pone en la carpeta de estado de nobody antes de guardar: su "tolvan" es un enlace a "otra", una
// carpeta de nobody junto a "n"; o su registro es basura.
QString EstadoEnlazado(const QString& c) {
    const QString ruta = ConParecidos(c, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0755, {});
    EXPECT_TRUE(QDir().mkdir(c + QStringLiteral("/otra")));
    Propietario(c + QStringLiteral("/otra"), IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0700);
    EXPECT_TRUE(QFile::link(c + QStringLiteral("/otra"), estadoDeFila + QStringLiteral("/tolvan")));
    return ruta;
}

QString RegistroEstropeado(const QString& c) {
    const QString ruta = ConParecidos(c, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0755, {});
    const QString tolvan = estadoDeFila + QStringLiteral("/tolvan");
    EXPECT_TRUE(QDir().mkdir(tolvan));
    const QString registro = tolvan + QStringLiteral("/temporales");
    EscribirEntero(registro, QByteArray("basura\n1 2 3\n\xff\xfe 1 2 3 4 /x\n1 2 3 4 5 6 7\n") + Azar().left(10000));
    Propietario(registro, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0600);
    Propietario(tolvan, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0700);
    return ruta;
}

// En "n", el único nombre de temporal que no es de un parecido; vacío si no hay uno solo.
QString UnTemporal(const QString& n) {
    QStringList temporales =
        Contenido(n).filter(QRegularExpression(QStringLiteral("^\\.tolvan-[0-9]+-[A-Za-z0-9]{6}$")));
    for (const Parecido& p : parecidos) temporales.removeAll(p.nombre);
    return temporales.size() == 1 ? temporales[0] : QString();
}

// En el rename: el temporal tiene lo nuevo con su nombre de temporal y sigue bloqueado; "f.html", como estaba.
void TemporalBloqueadoAlRenombrar(const QString& c) {
    const QString n = c + QStringLiteral("/n");
    temporalMatado = UnTemporal(n);
    ASSERT_FALSE(temporalMatado.isEmpty()) << Contenido(n).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Bloqueado(n + QLatin1Char('/') + temporalMatado));
    EXPECT_EQ(LeerEntero(n + QLatin1Char('/') + temporalMatado), kNuevo);
    EXPECT_EQ(LeerEntero(n + QStringLiteral("/f.html")), QByteArray("anterior"));
}

// Justo después de matarlo, antes del guardado siguiente: el temporal sigue ahí.
void TemporalTrasMatar(const QString& c) {
    const QString n = c + QStringLiteral("/n");
    QStringList hay{QStringLiteral("f.html"), temporalMatado};
    for (const Parecido& p : parecidos) hay << p.nombre;
    hay.sort();
    EXPECT_EQ(Contenido(n), hay);
}

// Los dos nombres al azar y, fuera de su carpeta, una copia por reflink que comparte sus bloques.
QString DosNombresCompartidos(const QString& c) {
    const QString ruta = DosNombresCon(c, Azar());
    const Salida s = Ejecutar(QStringLiteral("cp"),
                              {QStringLiteral("--reflink=always"), ruta, c + QStringLiteral("/../compartida")});
    EXPECT_TRUE(s.ok) << s.texto.toStdString();
    return ruta;
}

// La fecha de modificación de un archivo (siguiendo enlaces): segundos y nanosegundos.
std::pair<time_t, long> Fecha(const QString& ruta) {
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0) return {-1, -1};
    return {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// La que se pone al archivo antes de guardar, para ver si un guardado rechazado la cambia.
constexpr timespec kFechaAnterior{1000000000, 0};

// El inodo del archivo de las filas de atributos antes de guardar.
ino_t inodoAnterior = 0;

// Las filas de atributos guardan sobre "eq.bmp" con "VIEJO", al que 'marcar' pone lo que ha de conservarse.
QString EqConAtributos(const QString& c, void (*marcar)(const QString& ruta)) {
    const QString ruta = c + QStringLiteral("/eq.bmp");
    EscribirEntero(ruta, "VIEJO");
    marcar(ruta);
    inodoAnterior = Inodo(ruta);
    return ruta;
}

// Después: "eq.bmp" tiene lo nuevo y está sola en la carpeta; devuelve su ruta para lo que mira cada fila.
QString EqGuardada(const QString& c) {
    const QString ruta = c + QStringLiteral("/eq.bmp");
    EXPECT_EQ(LeerEntero(ruta), kNuevo);
    EXPECT_EQ(Contenido(c), QStringList{QStringLiteral("eq.bmp")});
    return ruta;
}

// Lo que hace el clon de los bloques durante un guardado (ClonarTramo).
enum class Clon {
    DelNucleo,
    SenalAntes,      // manda la señal del caso justo antes de clonar
    SenalDespues,    // clona y manda la señal desde otro hilo
    SenalAlProceso,  // clona y manda la señal al proceso (kill), que la da a un hilo que no la bloquea
    SenalEnMedio,    // clona la primera mitad, manda la señal desde otro hilo y clona el resto
    Falla,           // no clona nada: EIO
};

const FuncionClonarTramo kClonDelNucleo = ClonarTramo;
int senalDelClon = 0;

// Lo que ve el manejador que el programa pone a la señal del caso, en memoria compartida con el hijo que guarda:
// cuántas veces lo llamó y cuántas iban cuando volvió la señal mandada en el clon.
struct Manejo {
    std::atomic<int> llamadas{0};
    std::atomic<int> enElClon{0};
};
Manejo* manejo = nullptr;

extern "C" void ManejadorDelPrograma(int) { manejo->llamadas.fetch_add(1); }

// Manda 'senal' al proceso desde otro hilo (como el hilo de Qt que la tomaría) y espera a que ese hilo acabe: si la
// señal acaba el proceso, acaba ahí.
void SenalDesdeOtroHilo() {
    std::thread([] { ::raise(senalDelClon); }).join();
    if (manejo) manejo->enElClon.store(manejo->llamadas.load());
}

int ClonConSenalAntes(int destino, int origen, long long desde, long long largo, long long hacia) {
    ::raise(senalDelClon);
    return kClonDelNucleo(destino, origen, desde, largo, hacia);
}

int ClonConSenalDespues(int destino, int origen, long long desde, long long largo, long long hacia) {
    const int r = kClonDelNucleo(destino, origen, desde, largo, hacia);
    SenalDesdeOtroHilo();
    return r;
}

int ClonConSenalAlProceso(int destino, int origen, long long desde, long long largo, long long hacia) {
    const int r = kClonDelNucleo(destino, origen, desde, largo, hacia);
    ::kill(::getpid(), senalDelClon);
    return r;
}

// Como un clon que va extensión a extensión en un volumen con el sitio libre troceado.
int ClonConSenalEnMedio(int destino, int origen, long long desde, long long largo, long long hacia) {
    const long long mitad = largo / 2 / 4096 * 4096;
    if (kClonDelNucleo(destino, origen, desde, mitad, hacia) != 0) return -1;
    SenalDesdeOtroHilo();
    return kClonDelNucleo(destino, origen, desde + mitad, largo - mitad, hacia + mitad);
}

int ClonQueFalla(int, int, long long, long long, long long) {
    errno = EIO;
    return -1;
}

// Mientras vive, los guardados clonan con el clon de 'clon'; con 'manejada', el programa (y el hijo que guarda, que
// lo hereda) maneja 'senal' con ManejadorDelPrograma.
class ClonDelCaso {
public:
    ClonDelCaso(Clon clon, int senal, bool manejada) {
        senalDelClon = senal;
        switch (clon) {
        case Clon::DelNucleo: break;
        case Clon::SenalAntes: ClonarTramo = ClonConSenalAntes; break;
        case Clon::SenalDespues: ClonarTramo = ClonConSenalDespues; break;
        case Clon::SenalAlProceso: ClonarTramo = ClonConSenalAlProceso; break;
        case Clon::SenalEnMedio: ClonarTramo = ClonConSenalEnMedio; break;
        case Clon::Falla: ClonarTramo = ClonQueFalla; break;
        }
        if (manejada) Manejar(senal);
    }
    ~ClonDelCaso() {
        ClonarTramo = kClonDelNucleo;
        if (senal_) ::sigaction(senal_, &anterior_, nullptr);
    }
    ClonDelCaso(const ClonDelCaso&) = delete;
    ClonDelCaso& operator=(const ClonDelCaso&) = delete;

private:
    void Manejar(int senal) {
        if (!manejo) {
            void* m = ::mmap(nullptr, sizeof(Manejo), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
            ASSERT_NE(m, MAP_FAILED) << std::strerror(errno);
            manejo = new (m) Manejo;
        }
        manejo->llamadas = 0;
        manejo->enElClon = 0;
        struct sigaction a {};
        a.sa_handler = ManejadorDelPrograma;
        sigemptyset(&a.sa_mask);
        ASSERT_EQ(::sigaction(senal, &a, &anterior_), 0) << std::strerror(errno);
        senal_ = senal;
    }

    int senal_ = 0;  // la que maneja el programa mientras vive, o 0
    struct sigaction anterior_ {};
};

// La función de guardar, con quien corre las pruebas. Cada caso prepara la carpeta y da la ruta que se guarda;
// 'error' es el mensaje esperado (%1, la ruta) o vacío si se guarda; 'comprobar' mira la carpeta después.
struct CasoGuardado {
    const char* nombre;
    std::function<QString(const QString& carpeta)> preparar;
    rlim_t limite;  // límite de tamaño de archivo durante el guardado; 0, ninguno
    const char* error;
    std::function<void(const QString& carpeta)> comprobar;
    Requisito requisito = Requisito::Ninguno;
    qsizetype largo = 0;          // lo guardado: 'largo' letras D, o kNuevo si es 0
    bool comoNadie = false;       // guarda nobody, en un proceso hijo (la costura del hijo no se ve)
    Clon clon = Clon::DelNucleo;  // lo que hace el clon de los bloques (el del núcleo, o uno que falla o se interrumpe)
    int senal = 0;                // la que manda ese clon y la que acaba después el proceso que guarda
    bool manejada = false;        // el programa maneja esa señal: no acaba el proceso
    bool hiloQueBloquea = false;    // guarda un hilo que bloquea las señales (GuardarComoNadie)
    bool otraVez = false;           // después, nobody guarda otra vez lo mismo, sin error
    long long cuota = -1;           // con un requisito de cuota, los bytes sobre lo que usa el subvolumen
    Vista vista = Vista::Completa;  // lo que ve del sistema nobody al guardar
    // Con ella, el hijo que guarda se retiene en su rename y se llama a ella; después, con 'senal' SIGKILL, se le mata
    // con ella, y si no, su rename sigue.
    std::function<void(const QString& carpeta)> alRenombrar = nullptr;
    std::function<void(const QString& carpeta)> trasMatar = nullptr;  // justo después de matarlo, antes de otraVez
    std::function<bool()> enElHijo = nullptr;  // en el hijo que guarda, antes de guardar (ComoGuardaNadie)
    // Con ella, el guardado de 'otraVez' se retiene al leer el temporal matado para probarlo, y se la llama.
    std::function<void(const QString& carpeta)> alProbar = nullptr;
};

// Una señal que acabaría el programa (ni la ignora ni la maneja), mandada justo después del clon, sobre tres millones
// de bytes con dos nombres en btrfs; 'porLaCola': en una carpeta de root, donde la cola del archivo hace de temporal.
// Espera a que el archivo tenga lo nuevo con su largo, y acaba el proceso después.
CasoGuardado SenalTrasElClon(const char* nombre, int senal, bool porLaCola) {
    const char* sub = porLaCola ? "/r" : "";
    return {.nombre = nombre,
            .preparar = [porLaCola](const QString& c) { return TresMillonesDeNadie(porLaCola ? CarpetaDeRoot(c) : c); },
            .limite = 0,
            .error = "",
            .comprobar = [sub](const QString& c) { LosDosNombresCon(c + QLatin1String(sub), QByteArray(876602, 'D')); },
            .requisito = Requisito::BtrfsDeNadie,
            .largo = 876602,
            .comoNadie = true,
            .clon = Clon::SenalDespues,
            .senal = senal};
}

const char kCuotaExcedida[] = "Error writing file \"%1\". Disk quota exceeded";

// Sin temporal posible, los dos nombres al azar con 'cuota' bytes de cuota sobre lo que usan (el requisito dice de
// qué grupo), y nobody guarda 876.602 bytes viéndolo con 'vista': rechazado, los dos nombres intactos; guardado, lo
// nuevo.
CasoGuardado ColaConCuota(const char* nombre, long long cuota, const char* error,
                          Requisito requisito = Requisito::BtrfsCuota, Vista vista = Vista::Completa) {
    return {.nombre = nombre,
            .preparar = DosNombresDeNadieSinTemporal,
            .limite = 0,
            .error = error,
            .comprobar =
                [rechazado = *error != 0](const QString& c) {
                    LosDosNombresCon(c + QStringLiteral("/r"), rechazado ? Azar() : QByteArray(876602, 'D'));
                },
            .requisito = requisito,
            .largo = 876602,
            .comoNadie = true,
            .cuota = cuota,
            .vista = vista};
}

// "n" con sus parecidos, todo de nobody.
QString ParecidosDeNadie(const QString& c) {
    return ConParecidos(c, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0755, {});
}

// Lo que la persona hace con el temporal de un guardado matado antes del guardado siguiente.
enum class Reemplazo {
    Ninguno,
    OtroArchivo,  // lo borra y pone con su nombre un archivo suyo; donde el requisito lo hace, con el mismo inodo
    MismoLargo,   // lo mismo, con tantos bytes como el temporal, otros
    AlProbarlo,   // pone un archivo suyo con su nombre mientras el guardado siguiente lee el temporal para probarlo
};

// Lo que pone la persona con el nombre del temporal matado: tantos bytes como kNuevo, otros.
const QByteArray kDelMismoLargo = "<html><body>otro!</body></html>\r\n";
const QByteArray kPuestoAlProbar = "de la persona: puesto mientras se prueba el temporal";

// En el hijo: su primera lectura (pread) del temporal matado espera sin hacerse, como RetenerAlRenombrar; las demás
// lecturas, sin esperar.
bool RetenerAlLeerElTemporal(int parado, int sigue) {
    return AtenderLlamadas(
        [] { return FiltrarLlamadas({SYS_pread64}); },
        [parado, sigue, retenido = false](bool) mutable {
            const QByteArray fd = "/proc/self/fd/" + QByteArray::number(llamadaAtendida.data.args[0]);
            char enlace[4096];
            const ssize_t largo = ::readlink(fd.constData(), enlace, sizeof enlace);
            if (retenido || largo <= 0 || !QByteArray(enlace, largo).endsWith('/' + temporalMatado.toUtf8())) return;
            retenido = true;
            char c = 'p';
            [[maybe_unused]] ssize_t n = ::write(parado, &c, 1);
            while ((n = ::read(sigue, &c, 1)) < 0 && errno == EINTR) {}
        },
        [](bool) {});
}

// Un guardado de nobody matado en su rename en "n" y otro guardado después, que borra el temporal que quedó y sólo
// él. Con 'reemplazo', lo que la persona pone con su nombre se queda.
CasoGuardado MatadoEnSuRename(const char* nombre, Requisito requisito, Reemplazo reemplazo) {
    CasoGuardado caso{.nombre = nombre,
                      .preparar = ParecidosDeNadie,
                      .limite = 0,
                      .error = "",
                      .comprobar =
                          [](const QString& c) {
                              ParecidosIntactos(c);
                              EXPECT_FALSE(QFileInfo::exists(c + QStringLiteral("/n/") + temporalMatado));
                          },
                      .requisito = requisito,
                      .largo = 0,
                      .comoNadie = true,
                      .senal = SIGKILL,
                      .otraVez = true,
                      .alRenombrar = TemporalBloqueadoAlRenombrar,
                      .trasMatar = TemporalTrasMatar};
    if (reemplazo == Reemplazo::OtroArchivo || reemplazo == Reemplazo::MismoLargo) {
        caso.comprobar = ParecidosIntactos;
        caso.trasMatar = [mismoInodo = requisito == Requisito::SinFechaNiGeneracion,
                          contenido = reemplazo == Reemplazo::MismoLargo
                                          ? kDelMismoLargo
                                          : QByteArray("de la persona: otro archivo")](const QString& c) {
            TemporalTrasMatar(c);
            const QString ruta = c + QStringLiteral("/n/") + temporalMatado;
            const ino_t inodo = Inodo(ruta);
            ASSERT_TRUE(QFile::remove(ruta));
            parecidos.push_back({temporalMatado, contenido});
            EscribirEntero(ruta, parecidos.back().contenido);
            Propietario(ruta, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0644);
            if (mismoInodo) {
                ASSERT_EQ(Inodo(ruta), inodo) << "el archivo de la persona no tomó el inodo del temporal";
            }
        };
    }
    if (reemplazo == Reemplazo::AlProbarlo) {
        // Mientras el guardado siguiente lee el temporal (que tiene abierto), la persona pone su archivo con ese
        // nombre: el temporal sale del nombre, y lo de la persona se queda.
        caso.alProbar = [](const QString& c) {
            const QString suyo = c + QStringLiteral("/suyo"), ruta = c + QStringLiteral("/n/") + temporalMatado;
            EscribirEntero(suyo, kPuestoAlProbar);
            Propietario(suyo, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0644);
            ASSERT_EQ(::rename(QFile::encodeName(suyo).constData(), QFile::encodeName(ruta).constData()), 0)
                << std::strerror(errno);
            parecidos.push_back({temporalMatado, kPuestoAlProbar});
        };
        caso.comprobar = [](const QString& c) {
            EXPECT_EQ(LeerEntero(c + QStringLiteral("/n/") + temporalMatado), kPuestoAlProbar)
                << "el guardado siguiente no se retuvo al leer el temporal";
            ParecidosIntactos(c);
        };
    }
    return caso;
}

// Sin temporal posible, nobody guarda 876.602 bytes sobre los dos nombres al azar y recibe SIGTERM justo después de
// reservar la cola (su primer fallocate que no cambia el largo): la señal espera al final del guardado, que acaba
// el proceso después. Con 'cuota' (y el requisito de cuota), lo reservado se rechaza: los dos nombres quedan como
// estaban, con su largo, sin bloques tras él y con su fecha; si no, tienen lo nuevo, con su largo y sin bloques tras
// él.
CasoGuardado SenalTrasReservarLaCola(const char* nombre, Requisito requisito, long long cuota = -1) {
    const bool rechazado = cuota >= 0;
    return {.nombre = nombre,
            .preparar = DosNombresDeNadieSinTemporal,
            .limite = 0,
            .error = "",
            .comprobar =
                [rechazado](const QString& c) {
                    const QString r = c + QStringLiteral("/r");
                    const QByteArray esperado = rechazado ? Azar() : QByteArray(876602, 'D');
                    LosDosNombresCon(r, esperado);
                    struct stat st {};
                    ASSERT_EQ(::stat(QFile::encodeName(r + QStringLiteral("/uno.html")).constData(), &st), 0);
                    EXPECT_LE(st.st_blocks * 512, (esperado.size() + 4095) / 4096 * 4096) << "bloques tras el final";
                    if (rechazado) {
                        EXPECT_EQ(Fecha(r + QStringLiteral("/uno.html")), (std::pair<time_t, long>{1000000000, 0}));
                    }
                },
            .requisito = requisito,
            .largo = 876602,
            .comoNadie = true,
            .senal = SIGTERM,
            .cuota = cuota,
            .enElHijo =
                [] {
                    return AtenderLlamadas([] { return FiltrarLlamadas({SYS_fallocate}, FALLOC_FL_KEEP_SIZE); },
                                           [](bool) {},
                                           [](bool primera) {
                                               if (primera) ::kill(::getpid(), SIGTERM);
                                           });
                }};
}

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
    {"límite de tamaño al reemplazar",
     [](const QString& c) {
         EscribirEntero(c + QStringLiteral("/f.html"), "anterior");
         return c + QStringLiteral("/f.html");
     },
     20, "Error writing file \"%1\". File too large",
     [](const QString& c) {
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/f.html")), QByteArray("anterior"));
         EXPECT_EQ(Contenido(c), QStringList{QStringLiteral("f.html")});
     }},
    {"límite de tamaño al escribir en su sitio", DosNombres, 20, "Error writing file \"%1\". File too large",
     [](const QString& c) {
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/uno.html")), QByteArray("anterior"));
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/dos.html")), QByteArray("anterior"));
         EXPECT_EQ(Contenido(c), (QStringList{QStringLiteral("dos.html"), QStringLiteral("uno.html")}));
     }},
    {"límite de tamaño sobre un archivo más largo, en su sitio",
     [](const QString& c) { return DosNombresCon(c, QByteArray(100, 'a')); }, 20,
     "Error writing file \"%1\". File too large", [](const QString& c) { LosDosNombresCon(c, QByteArray(100, 'a')); }},
    {"ACL y atributo de la persona al reemplazar",
     [](const QString& c) {
         return EqConAtributos(c, [](const QString& ruta) {
             EXPECT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0640), 0);
             PonerAclYAtributo(ruta);
         });
     },
     0, "",
     [](const QString& c) {
         const QString ruta = EqGuardada(c);
         EXPECT_NE(Inodo(ruta), inodoAnterior);  // lo reemplazó el temporal
         EXPECT_EQ(Acl(ruta), QString::fromUtf8(kAclDelCaso));
         EXPECT_EQ(Atributo(ruta, "user.origen"), QByteArray("x"));
         EXPECT_EQ(EstadoDe(ruta).modo, mode_t(S_IFREG | 0660));
     },
     Requisito::AclYAtributos},
    {"atributo que no se puede copiar: en su sitio",
     [](const QString& c) {
         return EqConAtributos(c, [](const QString& ruta) {
             EXPECT_EQ(::lsetxattr(QFile::encodeName(ruta).constData(), "trusted.origen", "x", 1, 0), 0);
         });
     },
     0, "",
     [](const QString& c) {
         const QString ruta = EqGuardada(c);
         EXPECT_EQ(Inodo(ruta), inodoAnterior);  // escrito en su sitio
         EXPECT_EQ(Atributo(ruta, "trusted.origen"), QByteArray("x"));
     },
     Requisito::AtributoDeConfianza},
    {"disperso con dos nombres en un sistema de archivos sin fallocate",
     [](const QString& c) { return DosNombresCon(c, "VIEJO", 1000000); }, 0, "",
     [](const QString& c) { LosDosNombresCon(c, QByteArray(10000, 'D')); }, Requisito::Ext3, 10000},
    {"dos nombres más cortos que lo guardado, sin fallocate y sin sitio",
     [](const QString& c) { return DosNombresCon(c, Patron()); }, 0,
     "Error writing file \"%1\". No space left on device", [](const QString& c) { LosDosNombresCon(c, Patron()); },
     Requisito::Ext3Lleno, 400000},
    {"disperso con dos nombres, sin fallocate y sin sitio",
     [](const QString& c) { return DosNombresCon(c, "VIEJO", 1000000); }, 0,
     "Error writing file \"%1\". No space left on device", [](const QString& c) { LosDosNombresCon(c, kDisperso); },
     Requisito::Ext3Lleno, 10000},
    {"disperso con dos nombres en un tmpfs sin sitio",
     [](const QString& c) { return DosNombresCon(c, "VIEJO", 1000000); }, 0,
     "Error writing file \"%1\". No space left on device", [](const QString& c) { LosDosNombresCon(c, kDisperso); },
     Requisito::TmpfsLleno, 10000},
    {"dos nombres en btrfs sin sitio para reescribirlos", [](const QString& c) { return DosNombresCon(c, Azar()); }, 0,
     "Error writing file \"%1\". No space left on device", [](const QString& c) { LosDosNombresCon(c, Azar()); },
     Requisito::BtrfsSinSitio, 876602},
    {"dos nombres en btrfs con sitio para reescribirlos", [](const QString& c) { return DosNombresCon(c, Azar()); }, 0,
     "", [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); }, Requisito::BtrfsConSitio, 876602},
    {"dos nombres en btrfs mixed sin sitio, que statfs cuenta con sitio",
     [](const QString& c) { return DosNombresCon(c, Azar()); }, 0, "Error writing file \"%1\". No space left on device",
     [](const QString& c) { LosDosNombresCon(c, Azar()); }, Requisito::BtrfsMezcladoSinSitio, 876602},
    {"dos nombres en btrfs mixed con sitio", [](const QString& c) { return DosNombresCon(c, Azar()); }, 0, "",
     [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); }, Requisito::BtrfsMezcladoConSitio, 876602},
    {"dos nombres compartidos por reflink en XFS sin sitio para dejar de compartirlos", DosNombresCompartidos, 0,
     "Error writing file \"%1\". No space left on device", [](const QString& c) { LosDosNombresCon(c, Azar()); },
     Requisito::XfsReflinkLleno, 876602},
    {.nombre = "dos nombres en un subvolumen btrfs con la cuota justa",
     .preparar = DosNombresDeNadie,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Azar()); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 100000},
    {.nombre = "dos nombres en un subvolumen btrfs con cuota para la mitad de lo nuevo, más largo",
     .preparar = DosNombresDeNadie,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Azar()); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 1200000,
     .comoNadie = true,
     .cuota = 500000},
    {.nombre = "dos nombres en un subvolumen btrfs con cuota holgada",
     .preparar = DosNombresDeNadie,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 3 << 20},
    {.nombre = "dos nombres en un subvolumen btrfs con cuota holgada, más largo",
     .preparar = DosNombresDeNadie,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, QByteArray(1200000, 'D')); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 1200000,
     .comoNadie = true,
     .cuota = 3 << 20},
    // Sin temporal posible en la carpeta, la cola del archivo hace de temporal.
    {.nombre = "sin temporal posible, dos nombres en un subvolumen btrfs con la cuota justa",
     .preparar = DosNombresDeNadieSinTemporal,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), Azar()); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 100000},
    {.nombre = "sin temporal posible, dos nombres en un subvolumen btrfs con 300.000 bytes de cuota",
     .preparar = DosNombresDeNadieSinTemporal,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), Azar()); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 300000},
    {.nombre = "sin temporal posible, dos nombres en un subvolumen btrfs con 600.000 bytes de cuota",
     .preparar = DosNombresDeNadieSinTemporal,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), Azar()); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 600000},
    {.nombre = "sin temporal posible, dos nombres en un subvolumen btrfs con cuota para la mitad, más largo",
     .preparar = DosNombresDeNadieSinTemporal,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), Azar()); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 1200000,
     .comoNadie = true,
     .cuota = 500000},
    {.nombre = "sin temporal posible, dos nombres en un subvolumen btrfs con cuota holgada",
     .preparar = DosNombresDeNadieSinTemporal,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), QByteArray(876602, 'D')); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 3 << 20},
    {.nombre = "sin temporal posible, dos nombres en un subvolumen btrfs con cuota holgada, más largo",
     .preparar = DosNombresDeNadieSinTemporal,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), QByteArray(1200000, 'D')); },
     .requisito = Requisito::BtrfsCuota,
     .largo = 1200000,
     .comoNadie = true,
     .cuota = 3 << 20},
    // Un límite que no se puede leer: el de un grupo padre (/sys no dice de qué grupos es miembro un subvolumen), o
    // el del subvolumen donde /sys/fs/btrfs no se ve, y además sin /proc.
    ColaConCuota("sin temporal posible, límite del grupo padre a 100.000 bytes", 100000, kCuotaExcedida,
                 Requisito::BtrfsCuotaDelPadre),
    ColaConCuota("sin temporal posible, límite del grupo padre a 300.000 bytes", 300000, kCuotaExcedida,
                 Requisito::BtrfsCuotaDelPadre),
    ColaConCuota("sin temporal posible, límite del grupo padre a 600.000 bytes", 600000, kCuotaExcedida,
                 Requisito::BtrfsCuotaDelPadre),
    ColaConCuota("sin temporal posible, límite del grupo padre holgado", 3 << 20, "", Requisito::BtrfsCuotaDelPadre),
    ColaConCuota("sin temporal posible, 300.000 bytes de cuota sin /sys/fs/btrfs", 300000, kCuotaExcedida,
                 Requisito::BtrfsCuota, Vista::SinSysBtrfs),
    ColaConCuota("sin temporal posible, 600.000 bytes de cuota sin /sys/fs/btrfs", 600000, kCuotaExcedida,
                 Requisito::BtrfsCuota, Vista::SinSysBtrfs),
    ColaConCuota("sin temporal posible, 300.000 bytes de cuota sin /sys/fs/btrfs ni /proc", 300000, kCuotaExcedida,
                 Requisito::BtrfsCuota, Vista::SinSysBtrfsNiProc),
    ColaConCuota("sin temporal posible, cuota holgada sin /sys/fs/btrfs ni /proc", 3 << 20, "", Requisito::BtrfsCuota,
                 Vista::SinSysBtrfsNiProc),
    // Cerca de la línea: lo nuevo cabe (880.640 bytes en bloques), pero no los nodos para cortar después.
    ColaConCuota("sin temporal posible, cuota de 880.640 bytes", 880640, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 888.832 bytes", 888832, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 897.024 bytes", 897024, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 905.216 bytes", 905216, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 913.408 bytes", 913408, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 921.600 bytes", 921600, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 929.792 bytes", 929792, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 937.984 bytes", 937984, kCuotaExcedida),
    ColaConCuota("sin temporal posible, cuota de 946.176 bytes", 946176, kCuotaExcedida),
    ColaConCuota("sin temporal posible, límite del grupo padre a 880.640 bytes", 880640, kCuotaExcedida,
                 Requisito::BtrfsCuotaDelPadre),
    ColaConCuota("sin temporal posible, límite del grupo padre a 913.408 bytes", 913408, kCuotaExcedida,
                 Requisito::BtrfsCuotaDelPadre),
    // Una señal de cerrar el programa en el clon espera a que el archivo esté cortado, y lo acaba después.
    {.nombre = "SIGTERM justo después del clon sobre tres millones de bytes con dos nombres en btrfs",
     .preparar = TresMillonesDeNadie,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::SenalDespues,
     .senal = SIGTERM},
    {.nombre = "SIGHUP en medio del clon sobre tres millones de bytes con dos nombres en btrfs",
     .preparar = TresMillonesDeNadie,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::SenalEnMedio,
     .senal = SIGHUP},
    {.nombre = "sin temporal posible, SIGINT en medio del clon de la cola",
     .preparar = [](const QString& c) { return TresMillonesDeNadie(CarpetaDeRoot(c)); },
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), QByteArray(876602, 'D')); },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::SenalEnMedio,
     .senal = SIGINT},
    // Igual toda otra señal que acabaría el programa.
    SenalTrasElClon("SIGQUIT justo después del clon", SIGQUIT, false),
    // La reserva de la cola ya mueve la fecha y ocupa bloques tras el final: una señal justo después espera.
    SenalTrasReservarLaCola("sin temporal posible, SIGTERM justo después de reservar la cola", Requisito::BtrfsDeNadie),
    SenalTrasReservarLaCola("sin temporal posible, límite del grupo padre a 880.640 bytes, SIGTERM justo después de "
                            "reservar la cola",
                            Requisito::BtrfsCuotaDelPadre, 880640),
    SenalTrasElClon("sin temporal posible, SIGQUIT justo después del clon de la cola", SIGQUIT, true),
    SenalTrasElClon("SIGUSR1 justo después del clon", SIGUSR1, false),
    SenalTrasElClon("sin temporal posible, SIGUSR1 justo después del clon de la cola", SIGUSR1, true),
    SenalTrasElClon("SIGUSR2 justo después del clon", SIGUSR2, false),
    SenalTrasElClon("sin temporal posible, SIGUSR2 justo después del clon de la cola", SIGUSR2, true),
    SenalTrasElClon("SIGPIPE justo después del clon", SIGPIPE, false),
    SenalTrasElClon("sin temporal posible, SIGPIPE justo después del clon de la cola", SIGPIPE, true),
    SenalTrasElClon("SIGALRM justo después del clon", SIGALRM, false),
    SenalTrasElClon("sin temporal posible, SIGALRM justo después del clon de la cola", SIGALRM, true),
    SenalTrasElClon("SIGVTALRM justo después del clon", SIGVTALRM, false),
    SenalTrasElClon("sin temporal posible, SIGVTALRM justo después del clon de la cola", SIGVTALRM, true),
    SenalTrasElClon("SIGPROF justo después del clon", SIGPROF, false),
    SenalTrasElClon("sin temporal posible, SIGPROF justo después del clon de la cola", SIGPROF, true),
    SenalTrasElClon("SIGIO justo después del clon", SIGIO, false),
    SenalTrasElClon("sin temporal posible, SIGIO justo después del clon de la cola", SIGIO, true),
    SenalTrasElClon("SIGPWR justo después del clon", SIGPWR, false),
    SenalTrasElClon("sin temporal posible, SIGPWR justo después del clon de la cola", SIGPWR, true),
    SenalTrasElClon("SIGSTKFLT justo después del clon", SIGSTKFLT, false),
    SenalTrasElClon("sin temporal posible, SIGSTKFLT justo después del clon de la cola", SIGSTKFLT, true),
    SenalTrasElClon("SIGXCPU justo después del clon", SIGXCPU, false),
    SenalTrasElClon("sin temporal posible, SIGXCPU justo después del clon de la cola", SIGXCPU, true),
    SenalTrasElClon("SIGXFSZ de otro proceso justo después del clon", SIGXFSZ, false),
    SenalTrasElClon("sin temporal posible, SIGXFSZ de otro proceso justo después del clon de la cola", SIGXFSZ, true),
    // La última de tiempo real: la del número más alto.
    SenalTrasElClon("SIGRTMAX justo después del clon", SIGRTMAX, false),
    SenalTrasElClon("sin temporal posible, SIGRTMAX justo después del clon de la cola", SIGRTMAX, true),
    // Guardando desde un hilo que bloquea las señales, la que llega al proceso la toma el principal, y también el
    // proceso acaba por ella después.
    {.nombre = "SIGTERM al proceso justo después del clon, guardando desde un hilo que la bloquea",
     .preparar = TresMillonesDeNadie,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::SenalAlProceso,
     .senal = SIGTERM,
     .hiloQueBloquea = true},
    // Una que el programa maneja sigue con su manejador, que la atiende en el acto: el guardado no la retiene.
    {.nombre = "SIGTERM que el programa maneja, justo después del clon",
     .preparar = TresMillonesDeNadie,
     .limite = 0,
     .error = "",
     .comprobar =
         [](const QString& c) {
             LosDosNombresCon(c, QByteArray(876602, 'D'));
             ASSERT_NE(manejo, nullptr);
             EXPECT_EQ(manejo->enElClon.load(), 1);
             EXPECT_EQ(manejo->llamadas.load(), 1);
         },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::SenalDespues,
     .senal = SIGTERM,
     .manejada = true},
    // Matado antes del clon no deja nada; el guardado siguiente, sólo los nombres de la persona.
    {.nombre = "SIGKILL antes del clon y otro guardado en la carpeta",
     .preparar = DosNombresDeNadie,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::SenalAntes,
     .senal = SIGKILL,
     .otraVez = true},
    {.nombre = "temporales de guardados matados",
     .preparar = TemporalesDeGuardadosMatados,
     .limite = 0,
     .error = "",
     .comprobar =
         [](const QString& c) {
             const QString n = c + QStringLiteral("/n");
             EXPECT_EQ(LeerEntero(n + QStringLiteral("/f.html")), kNuevo);
             const TemporalesAjenos& t = temporalesAjenos;
             QStringList quedan{t.muerto, t.vivo, t.bloqueado, QStringLiteral(".tolvan-StUvWx"),
                                QStringLiteral("f.html")};
             quedan.sort();
             EXPECT_EQ(Contenido(n), quedan);
             ::close(t.fdBloqueo);
         },
     .requisito = Requisito::Ninguno,
     .largo = 0,
     .comoNadie = true},
    // Temporales anotados y archivos que sólo lo parecen.
    {.nombre = "nombres de la persona que parecen de temporales",
     .preparar =
         [](const QString& c) {
             return ConParecidos(c, IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0755,
                                 {".tolvan-2024-backup", ".tolvan-31999-config", ".tolvan-+31000-abcdef",
                                  ".tolvan- 31001-abcdef", ".tolvan-30999-enlace"},
                                 QStringLiteral(".tolvan-30999-enlace"));
         },
     .limite = 0,
     .error = "",
     .comprobar = ParecidosIntactos,
     .requisito = Requisito::Ninguno,
     .largo = 0,
     .comoNadie = true},
    {.nombre = "nombres de otro usuario que parecen de temporales, en una carpeta de grupo sin pegajoso",
     .preparar = [](const QString& c) { return ConParecidos(c, 4243, kGrupoComun, 0775, {".tolvan-99999-abcdef"}); },
     .limite = 0,
     .error = "",
     .comprobar = ParecidosIntactos,
     .requisito = Requisito::Ninguno,
     .largo = 0,
     .comoNadie = true},
    MatadoEnSuRename("guardado matado en su rename y otro guardado en la carpeta", Requisito::Ninguno,
                     Reemplazo::Ninguno),
    MatadoEnSuRename("guardado matado en su rename, su temporal reemplazado por la persona y otro guardado",
                     Requisito::Ninguno, Reemplazo::OtroArchivo),
    // Sin fecha de creación ni generación, lo que prueba que es el temporal es su contenido: el de la persona, con el
    // mismo inodo, se queda.
    MatadoEnSuRename("sin fecha de creación ni generación, guardado matado en su rename y otro guardado",
                     Requisito::SinFechaNiGeneracion, Reemplazo::Ninguno),
    MatadoEnSuRename("sin fecha de creación ni generación, guardado matado en su rename, su temporal reemplazado por "
                     "la persona con el mismo inodo y otro guardado",
                     Requisito::SinFechaNiGeneracion, Reemplazo::OtroArchivo),
    // El mismo largo y el mismo inodo no prueban nada: sólo el contenido entero.
    MatadoEnSuRename("sin fecha de creación ni generación, guardado matado en su rename, su temporal reemplazado por "
                     "la persona con el mismo inodo y el mismo largo, otros bytes, y otro guardado",
                     Requisito::SinFechaNiGeneracion, Reemplazo::MismoLargo),
    // Lo que la persona pone con el nombre mientras el guardado siguiente prueba el temporal se queda: el nombre se
    // mira otra vez justo antes de borrarlo.
    MatadoEnSuRename("sin fecha de creación ni generación, guardado matado en su rename, y un archivo de la persona "
                     "puesto con su nombre mientras otro guardado lo prueba",
                     Requisito::SinFechaNiGeneracion, Reemplazo::AlProbarlo),
    // El temporal de un guardado vivo, que espera en su rename, sigue bloqueado: otro guardado en la carpeta no lo
    // toca, y los dos guardan lo suyo.
    {.nombre = "otro guardado en la carpeta mientras uno espera en su rename",
     .preparar = ParecidosDeNadie,
     .limite = 0,
     .error = "",
     .comprobar =
         [](const QString& c) {
             parecidos.push_back({QStringLiteral("g.html"), kSegundo});
             ParecidosIntactos(c);
         },
     .requisito = Requisito::Ninguno,
     .largo = 0,
     .comoNadie = true,
     .alRenombrar =
         [](const QString& c) {
             TemporalBloqueadoAlRenombrar(c);
             EXPECT_EQ(GuardarComoNadie(c + QStringLiteral("/n/g.html"), kSegundo), QString());
             TemporalBloqueadoAlRenombrar(c);
         }},
    // Sin registro que se pueda usar se guarda igual: con la carpeta de estado enlazada no se anota nada (ni se escribe
    // en el enlace), y el temporal del guardado matado queda; un registro estropeado vuelve a servir.
    {.nombre = "carpeta de estado enlazada, guardado matado en su rename y otro guardado",
     .preparar = EstadoEnlazado,
     .limite = 0,
     .error = "",
     .comprobar =
         [](const QString& c) {
             EXPECT_EQ(LeerEntero(c + QStringLiteral("/n/f.html")), kNuevo);
             EXPECT_EQ(Contenido(c + QStringLiteral("/otra")), QStringList());
             TemporalTrasMatar(c);
         },
     .requisito = Requisito::Ninguno,
     .largo = 0,
     .comoNadie = true,
     .senal = SIGKILL,
     .otraVez = true,
     .alRenombrar = TemporalBloqueadoAlRenombrar,
     .trasMatar = TemporalTrasMatar},
    {.nombre = "registro estropeado, guardado matado en su rename y otro guardado",
     .preparar = RegistroEstropeado,
     .limite = 0,
     .error = "",
     .comprobar =
         [](const QString& c) {
             ParecidosIntactos(c);
             EXPECT_FALSE(QFileInfo::exists(c + QStringLiteral("/n/") + temporalMatado));
         },
     .requisito = Requisito::Ninguno,
     .largo = 0,
     .comoNadie = true,
     .senal = SIGKILL,
     .otraVez = true,
     .alRenombrar = TemporalBloqueadoAlRenombrar,
     .trasMatar = TemporalTrasMatar},
    // El clon falla con lo nuevo ya escrito en el temporal: el archivo no se ha cortado antes.
    {.nombre = "clon que falla tras escribir el temporal",
     .preparar = DosNombresDeNadie,
     .limite = 0,
     .error = "Error writing file \"%1\". Input/output error",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Azar()); },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::Falla},
    {.nombre = "sin temporal posible, clon que falla tras escribir la cola",
     .preparar = DosNombresDeNadieSinTemporal,
     .limite = 0,
     .error = "Error writing file \"%1\". Input/output error",
     .comprobar = [](const QString& c) { LosDosNombresCon(c + QStringLiteral("/r"), Azar()); },
     .requisito = Requisito::BtrfsDeNadie,
     .largo = 876602,
     .comoNadie = true,
     .clon = Clon::Falla},
    // Sin copia al escribir y con una instantánea, con cuota para lo nuevo pero no para cortar después: rechazado
    // antes.
    {.nombre = "chattr +C con dos nombres, instantánea y cuota de 897.024 bytes",
     .preparar = DosNombresSinCopiaDeNadie,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Azar()); },
     .requisito = Requisito::BtrfsInstantaneaYCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 897024},
    {.nombre = "chattr +C con dos nombres, instantánea y cuota de 901.120 bytes",
     .preparar = DosNombresSinCopiaDeNadie,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Azar()); },
     .requisito = Requisito::BtrfsInstantaneaYCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 901120},
    {.nombre = "chattr +C con dos nombres, instantánea y cuota de 905.216 bytes",
     .preparar = DosNombresSinCopiaDeNadie,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Azar()); },
     .requisito = Requisito::BtrfsInstantaneaYCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 905216},
    {.nombre = "chattr +C con dos nombres, instantánea y cuota de 909.312 bytes",
     .preparar = DosNombresSinCopiaDeNadie,
     .limite = 0,
     .error = "Error writing file \"%1\". Disk quota exceeded",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Azar()); },
     .requisito = Requisito::BtrfsInstantaneaYCuota,
     .largo = 876602,
     .comoNadie = true,
     .cuota = 909312},
    // Quien no es el dueño no puede devolver la fecha: sin sitio, se rechaza antes de reservar.
    {.nombre = "archivo ajeno 0664 con dos nombres guardado por su grupo en un ext4 casi lleno",
     .preparar = DosNombresAjenosDelGrupo,
     .limite = 0,
     .error = "Error writing file \"%1\". No space left on device",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Patron()); },
     .requisito = Requisito::Ext4CasiLleno,
     .largo = 876602,
     .comoNadie = true},
    // Con el sitio libre en trozos, reservar pide también bloques del árbol de extensiones: en la línea, rechazado
    // antes; con el margen, guardado.
    {.nombre = "archivo ajeno 0664 con dos nombres guardado por su grupo en un ext4 troceado en la línea",
     .preparar = DosNombresAjenosDelGrupo,
     .limite = 0,
     .error = "Error writing file \"%1\". No space left on device",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Patron()); },
     .requisito = Requisito::Ext4TroceadoEnLaLinea,
     .largo = 876602,
     .comoNadie = true},
    {.nombre = "archivo ajeno 0664 con dos nombres guardado por su grupo en un ext4 troceado con margen",
     .preparar = DosNombresAjenosDelGrupo,
     .limite = 0,
     .error = "",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, QByteArray(876602, 'D')); },
     .requisito = Requisito::Ext4TroceadoConMargen,
     .largo = 876602,
     .comoNadie = true},
    // XFS no da los últimos cientos de KB que statfs cuenta libres.
    {.nombre = "archivo ajeno 0664 con dos nombres guardado por su grupo en un XFS en la línea",
     .preparar = DosNombresAjenosDelGrupo,
     .limite = 0,
     .error = "Error writing file \"%1\". No space left on device",
     .comprobar = [](const QString& c) { LosDosNombresCon(c, Patron()); },
     .requisito = Requisito::XfsEnLaLinea,
     .largo = 876602,
     .comoNadie = true},
    {"enlace a un nombre que no es UTF-8",
     [](const QString& c) {
         EscribirBytes(QFile::encodeName(c) + "/\xff.bmp", "VIEJO");
         EXPECT_EQ(::symlink("\xff.bmp", QFile::encodeName(c + QStringLiteral("/l.bmp")).constData()), 0);
         return c + QStringLiteral("/l.bmp");
     },
     0, "",
     [](const QString& c) {
         EXPECT_EQ(LeerBytes(QFile::encodeName(c) + "/\xff.bmp"), kNuevo);
         char destino[64] = {};
         EXPECT_EQ(::readlink(QFile::encodeName(c + QStringLiteral("/l.bmp")).constData(), destino, sizeof destino), 5);
         EXPECT_STREQ(destino, "\xff.bmp");
         EXPECT_EQ(NombresEnBytes(c), (QList<QByteArray>{"l.bmp", "\xff.bmp"}));
         ::unlink((QFile::encodeName(c) + "/\xff.bmp").constData());  // QTemporaryDir no sabe nombrarlo
     }},
    {"nombre nuevo con U+FFFD, como da el diálogo un nombre que no es UTF-8",
     [](const QString& c) {
         EscribirBytes(QFile::encodeName(c) + "/\xff.bmp", "VIEJO");
         return c + QLatin1Char('/') + QChar(QChar::ReplacementCharacter) + QStringLiteral(".bmp");
     },
     0, "Cannot create file \"%1\". El nombre no se puede escribir tal cual",
     [](const QString& c) {
         EXPECT_EQ(LeerBytes(QFile::encodeName(c) + "/\xff.bmp"), QByteArray("VIEJO"));
         EXPECT_EQ(NombresEnBytes(c), QList<QByteArray>{"\xff.bmp"});
         ::unlink((QFile::encodeName(c) + "/\xff.bmp").constData());
     }},
    {"nombre con un sustituto suelto",
     [](const QString& c) { return c + QStringLiteral("/a") + QChar(0xD800) + QStringLiteral(".bmp"); }, 0,
     "Cannot create file \"%1\". El nombre no se puede escribir tal cual",
     [](const QString& c) { EXPECT_EQ(NombresEnBytes(c), QList<QByteArray>()); }},
    {"archivo montado sobre otro", [](const QString& c) { return c + QStringLiteral("/b.bmp"); }, 0, "",
     [](const QString& c) {
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/b.bmp")), kNuevo);
         EXPECT_EQ(LeerEntero(c + QStringLiteral("/fuera.bmp")), kNuevo);
         EXPECT_EQ(Contenido(c), (QStringList{QStringLiteral("b.bmp"), QStringLiteral("fuera.bmp")}));
     },
     Requisito::Montado},
};

TEST_F(Guardados, LaFuncionDeGuardarEscribeElArchivoQueNombraLaRutaYLoConserva) {
    Saltadas saltadas;
    Compartidos compartidos;
    for (const CasoGuardado& caso : kCasosGuardado) {
        SCOPED_TRACE(caso.nombre);
        // Lo que guarda nobody, en /tmp, que puede atravesar, sea cual sea la carpeta temporal de quien corre las
        // pruebas.
        const QTemporaryDir destino(caso.comoNadie ? QStringLiteral("/tmp/tolvan-guardado-XXXXXX")
                                                   : QDir::tempPath() + QStringLiteral("/tolvan-guardado-XXXXXX"));
        ASSERT_TRUE(destino.isValid());
        if (caso.comoNadie) {
            ASSERT_EQ(::chmod(QFile::encodeName(destino.path()).constData(), 0755), 0);
        }
        if (caso.comoNadie && ::geteuid() != 0) {
            saltadas.Anotar(caso.nombre, QStringLiteral("guardar como nobody pide root"));
            continue;
        }
        if (caso.alRenombrar) {
            if (const QString motivo = SinRetenerAlRenombrar(); !motivo.isEmpty()) {
                saltadas.Anotar(caso.nombre, motivo);
                continue;
            }
        }
        const CarpetaDeFila fila(caso.requisito, destino.path(), caso.cuota, &compartidos);
        if (!fila.motivo.isEmpty()) {
            saltadas.Anotar(caso.nombre, fila.motivo);
            continue;
        }
        // La carpeta de estado de nobody, donde anota sus temporales.
        const QTemporaryDir estado(QStringLiteral("/tmp/tolvan-estado-XXXXXX"));
        const QByteArray estadoAntes = qgetenv("XDG_STATE_HOME");
        if (caso.comoNadie) {
            ASSERT_TRUE(estado.isValid());
            Propietario(estado.path(), IdsDeNadie().nadie, IdsDeNadie().grupoNadie, 0700);
            qputenv("XDG_STATE_HOME", QFile::encodeName(estado.path()));
        }
        estadoDeFila = estado.path();
        const QString ruta = caso.preparar(fila.carpeta);
        fila.Llenar();
        const QByteArray datos = caso.largo ? QByteArray(caso.largo, 'D') : kNuevo;
        // Un archivo que había conserva su fecha de modificación si el guardado se rechaza.
        struct stat antes {};
        const bool habia = ::stat(QFile::encodeName(ruta).constData(), &antes) == 0 && S_ISREG(antes.st_mode);
        const timespec fechas[2] = {{0, UTIME_OMIT}, kFechaAnterior};
        if (habia) {
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), fechas, 0), 0);
        }
        QString error;
        if (caso.comoNadie) {
            int senal = 0;
            {
                const ClonDelCaso clon(caso.clon, caso.senal, caso.manejada);
                ComoGuardaNadie como;
                como.vista = caso.vista;
                como.hiloQueBloquea = caso.hiloQueBloquea;
                if (caso.alRenombrar) como.alRenombrar = [&] { caso.alRenombrar(fila.carpeta); };
                como.matarAlRenombrar = caso.senal == SIGKILL;
                como.enElHijo = caso.enElHijo;
                error = GuardarComoNadie(ruta, datos, &senal, como);
            }
            if (error.startsWith(kSinVista)) {
                saltadas.Anotar(caso.nombre, error.mid(kSinVista.size()));
                continue;
            }
            // La señal acaba el proceso, pero después del guardado; la que el programa maneja, no.
            EXPECT_EQ(senal, caso.manejada ? 0 : caso.senal);
            if (caso.trasMatar) caso.trasMatar(fila.carpeta);
            if (caso.otraVez) {
                ComoGuardaNadie otra;
                if (caso.alProbar) {
                    otra.retener = RetenerAlLeerElTemporal;
                    otra.alRenombrar = [&] { caso.alProbar(fila.carpeta); };
                    otra.matarAlRenombrar = false;
                }
                EXPECT_EQ(GuardarComoNadie(ruta, datos, nullptr, otra), QString());
            }
        } else {
            std::unique_ptr<DiscoLleno> lleno;
            if (caso.limite) lleno = std::make_unique<DiscoLleno>(caso.limite);
            try {
                EscribirArchivo(ruta, datos);
            } catch (const EStreamError& e) {
                error = e.Message;
            }
        }
        qputenv("XDG_STATE_HOME", estadoAntes);
        EXPECT_EQ(error, Esperado(caso.error, ruta));
        EXPECT_EQ(r->Tomar(),
                  *caso.error || caso.comoNadie ? QStringList() : QStringList{QStringLiteral("archivo | ") + ruta});
        if (*caso.error && habia) {
            EXPECT_EQ(Fecha(ruta), (std::pair<time_t, long>{1000000000, 0}));
        }
        caso.comprobar(fila.carpeta);
    }
    if (!saltadas.filas.isEmpty()) GTEST_SKIP() << "filas saltadas: " << saltadas.Texto();
}

// Root con la casa de una persona (sudo -E, o un shell de root que conserva HOME): sin $XDG_STATE_HOME, la carpeta de
// estado sería la de la casa, pero root no crea nada en carpetas que no son suyas. 'carpetas': las que la persona ya
// tiene en su casa.
struct CasaAjena {
    const char* nombre;
    QStringList carpetas;
};

const CasaAjena kCasasAjenas[] = {
    {"casa vacía", {}},
    {"casa con ~/.local/state de la persona", {QStringLiteral(".local"), QStringLiteral(".local/state")}},
};

// Todo lo que hay bajo 'carpeta', con su dueño: "ruta:uid".
QStringList ConDueno(const QString& carpeta) {
    QStringList todo;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(ruta).constData(), &st);
        todo << QStringLiteral("%1:%2").arg(ruta.mid(carpeta.size() + 1)).arg(st.st_uid);
    }
    todo.sort();
    return todo;
}

TEST_F(Guardados, RootConLaCasaDeOtraPersonaGuardaSinDejarNadaSuyoEnElla) {
    if (::geteuid() != 0) GTEST_SKIP() << "guardar como root en la casa de otra persona pide root";
    const Ids ids = IdsDeNadie();
    const QByteArray casaAntes = qgetenv("HOME"), estadoAntes = qgetenv("XDG_STATE_HOME");
    for (const CasaAjena& caso : kCasasAjenas) {
        SCOPED_TRACE(caso.nombre);
        const QTemporaryDir casa(QStringLiteral("/tmp/tolvan-casa-XXXXXX"));
        ASSERT_TRUE(casa.isValid());
        QStringList esperado;
        for (const QString& c : caso.carpetas) {
            ASSERT_TRUE(QDir().mkdir(casa.path() + QLatin1Char('/') + c));
            Propietario(casa.path() + QLatin1Char('/') + c, ids.nadie, ids.grupoNadie, 0700);
            esperado << QStringLiteral("%1:%2").arg(c).arg(ids.nadie);
        }
        esperado.sort();
        Propietario(casa.path(), ids.nadie, ids.grupoNadie, 0700);
        qputenv("HOME", QFile::encodeName(casa.path()));
        qunsetenv("XDG_STATE_HOME");
        const QString ruta = carpeta + QStringLiteral("f.html");
        QString error;
        try {
            EscribirArchivo(ruta, kNuevo);
        } catch (const EStreamError& e) {
            error = e.Message;
        }
        for (const auto& [variable, valor] : {std::pair{"HOME", casaAntes}, std::pair{"XDG_STATE_HOME", estadoAntes}})
            valor.isNull() ? qunsetenv(variable) : qputenv(variable, valor);
        EXPECT_EQ(error, QString());
        EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + ruta});
        EXPECT_EQ(LeerEntero(ruta), kNuevo);
        EXPECT_EQ(Contenido(carpeta), QStringList{QStringLiteral("f.html")});
        EXPECT_EQ(ConDueno(casa.path()), esperado);
        QFile::remove(ruta);
    }
}

// Lo mismo por el diálogo de guardar de Qt, que al cerrarse guarda lo que recuerda (la última carpeta, las recientes)
// en QtProject.conf: en la casa de una persona no deja nada de root, ni la crea ni crea su ~/.config; lo recordado va
// a la carpeta temporal privada del programa, y si ésta no es de root (la persona la plantó), a ningún sitio. En su
// propia casa, quien guarda lo deja en su ~/.config, como siempre (junto al registro de sus temporales).
// "{P}" es la persona (nobody) y "{Y}" quien pasa la prueba.
enum class Recordado { EnLaCasa, EnLaPrivada, EnNingunSitio };

struct CasaDelDialogo {
    const char* nombre;
    bool dePersona;        // la casa es de nobody (sólo root la prueba); si no, de quien pasa la prueba
    QStringList carpetas;  // las que ya tiene la casa
    bool xdgEnLaCasa;      // $XDG_CONFIG_HOME nombra <casa>/.config; si no, no está
    bool privadaPlantada;  // la carpeta temporal privada del programa ya está, y es de la persona
    QStringList despues;   // lo que hay en la casa tras guardar, "ruta:dueño"
    Recordado recordado;
};

const QStringList kConfigDeLaPersona = {QStringLiteral(".config")};
const CasaDelDialogo kCasasDelDialogo[] = {
    {"root, casa vacía de una persona", true, {}, false, false, {}, Recordado::EnLaPrivada},
    {"root, casa de una persona con su ~/.config",
     true,
     kConfigDeLaPersona,
     false,
     false,
     {QStringLiteral(".config:{P}")},
     Recordado::EnLaPrivada},
    {"root, $XDG_CONFIG_HOME en la casa de una persona",
     true,
     kConfigDeLaPersona,
     true,
     false,
     {QStringLiteral(".config:{P}")},
     Recordado::EnLaPrivada},
    {"root, casa de una persona que plantó la carpeta temporal privada",
     true,
     {},
     false,
     true,
     {},
     Recordado::EnNingunSitio},
    {"su propia casa",
     false,
     {},
     false,
     false,
     {QStringLiteral(".config:{Y}"), QStringLiteral(".config/QtProject.conf:{Y}"), QStringLiteral(".local:{Y}"),
      QStringLiteral(".local/state:{Y}"), QStringLiteral(".local/state/tolvan:{Y}"),
      QStringLiteral(".local/state/tolvan/temporales:{Y}")},
     Recordado::EnLaCasa},
};

TEST_F(Guardados, RootConLaCasaDeOtraPersonaGuardaPorElDialogoSinDejarNadaSuyoEnElla) {
    const Ids ids = IdsDeNadie();
    Saltadas saltadas;
    const char* const variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};
    QList<QByteArray> antes;
    for (const char* v : variables) antes << qgetenv(v);
    const QString recordado = CarpetaTemporalPrivada() + QStringLiteral("QtProject.conf");
    for (const CasaDelDialogo& caso : kCasasDelDialogo) {
        SCOPED_TRACE(caso.nombre);
        if (caso.dePersona && ::geteuid() != 0) {
            saltadas.Anotar(caso.nombre, QStringLiteral("guardar como root con la casa de otra persona pide ser root"));
            continue;
        }
        const uid_t dueno = caso.dePersona ? ids.nadie : ::geteuid();
        const gid_t grupo = caso.dePersona ? ids.grupoNadie : ::getegid();
        const QTemporaryDir casa(QStringLiteral("/tmp/tolvan-casa-XXXXXX"));
        ASSERT_TRUE(casa.isValid());
        for (const QString& c : caso.carpetas) {
            ASSERT_TRUE(QDir().mkdir(casa.path() + QLatin1Char('/') + c));
            Propietario(casa.path() + QLatin1Char('/') + c, dueno, grupo, 0700);
        }
        Propietario(casa.path(), dueno, grupo, 0700);
        // La carpeta temporal privada plantada: la de ejecución es la de la persona (su casa, aquí), como con sudo -E,
        // y en la temporal común ya está "tolvan-<uid>", suya.
        const QTemporaryDir comun(QStringLiteral("/tmp/tolvan-comun-XXXXXX"));
        ASSERT_TRUE(comun.isValid());
        const QString plantada = comun.path() + QStringLiteral("/tolvan-%1").arg(::getuid());
        if (caso.privadaPlantada) {
            ASSERT_TRUE(QDir().mkdir(plantada));
            Propietario(plantada, ids.nadie, ids.grupoNadie, 0700);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(casa.path()));
            qputenv("TMPDIR", QFile::encodeName(comun.path()));
        }
        qputenv("HOME", QFile::encodeName(casa.path()));
        caso.xdgEnLaCasa ? qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path() + QStringLiteral("/.config")))
                         : qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_STATE_HOME");
        // La persona teclea el nombre en el diálogo, abierto en la carpeta de la prueba, y lo guarda.
        QTimer::singleShot(0, qApp, [] {
            if (auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                TeclearEnDialogoGuardar(dialogo, QStringLiteral("f"));
        });
        const QString ruta = CrearArchivosQt()->DialogoGuardar(
            nullptr, QStringLiteral("Guardar como"), QStringLiteral("Página web (*.html;*.htm)|*.html;*.htm"),
            carpeta + QStringLiteral("pagina.html"), QStringLiteral("html"));
        QString error;
        try {
            if (!ruta.isEmpty()) EscribirArchivo(ruta, kNuevo);
        } catch (const EStreamError& e) {
            error = e.Message;
        }
        for (qsizetype i = 0; i < antes.size(); ++i)
            antes[i].isNull() ? qunsetenv(variables[i]) : qputenv(variables[i], antes[i]);
        EXPECT_EQ(ruta, carpeta + QStringLiteral("f.html"));
        EXPECT_EQ(error, QString());
        EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + carpeta + QStringLiteral("f.html")});
        EXPECT_EQ(LeerEntero(carpeta + QStringLiteral("f.html")), kNuevo);
        QStringList esperado = caso.despues;
        esperado.replaceInStrings(QStringLiteral("{P}"), QString::number(ids.nadie));
        esperado.replaceInStrings(QStringLiteral("{Y}"), QString::number(::geteuid()));
        esperado.sort();
        EXPECT_EQ(ConDueno(casa.path()), esperado);
        // Dueño de lo recordado en la carpeta privada; -1 si no está. En la temporal común, sólo lo plantado.
        const QFileInfo conf(recordado);
        EXPECT_EQ(conf.isFile() ? qint64(conf.ownerId()) : -1,
                  caso.recordado == Recordado::EnLaPrivada ? qint64(::geteuid()) : -1);
        EXPECT_EQ(ConDueno(comun.path()),
                  caso.privadaPlantada ? QStringList{QStringLiteral("tolvan-%1:%2")
                                                         .arg(QString::number(::getuid()), QString::number(ids.nadie))}
                                       : QStringList());
        QFile::remove(recordado);
        QFile::remove(carpeta + QStringLiteral("f.html"));
    }
    // Los diálogos que se abran después, otra vez en las carpetas de las pruebas.
    FijarCarpetaDeAjustesDelDialogo();
    if (!saltadas.filas.isEmpty()) GTEST_SKIP() << "filas saltadas: " << saltadas.Texto();
}

// En el hijo: su primer fallocate que reserva el largo (modo 0) se hace y, enseguida, otro hilo manda SIGTERM al
// proceso. false si no se puede.
bool SenalTrasReservar() {
    return AtenderLlamadas([] { return FiltrarLlamadas({SYS_fallocate}, 0); }, [](bool) {},
                           [](bool primera) {
                               if (primera) ::kill(::getpid(), SIGTERM);
                           });
}

// Guarda 'nuevo' en 'ruta' desde un hijo que antes se prepara con 'preparar' (retiene una llamada y manda una señal
// tras ella), y devuelve cómo acabó el hijo: con salida 3 si no pudo prepararse, 2 si el guardado lanzó.
int GuardarEnUnHijo(const std::function<bool()>& preparar, const QString& ruta, const QByteArray& nuevo) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        if (!preparar()) ::_exit(3);
        try {
            EscribirArchivo(ruta, nuevo);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int estado = -1;
    if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo)
        ADD_FAILURE() << "el hijo que guarda: " << std::strerror(errno);
    return estado;
}

bool NoPudoPrepararse(int estado) { return WIFEXITED(estado) && WEXITSTATUS(estado) == 3; }

// Un archivo con dos nombres se escribe en su sitio, y la reserva del largo nuevo ya lo cambia: una señal que llega
// justo tras ella espera al final del guardado, que deja lo nuevo entero en los dos nombres (no lo viejo con ceros
// detrás), y después acaba el proceso.
TEST_F(Guardados, UnaSenalJustoTrasReservarElLargoEsperaAlFinalDelGuardado) {
    const QString ruta = carpeta + QStringLiteral("a.html"), otro = carpeta + QStringLiteral("b.html");
    EscribirEntero(ruta, QByteArray(100000, 'V'));
    ASSERT_EQ(::link(QFile::encodeName(ruta).constData(), QFile::encodeName(otro).constData()), 0);
    const QByteArray nuevo(300000, 'N');
    const int estado = GuardarEnUnHijo(SenalTrasReservar, ruta, nuevo);
    if (NoPudoPrepararse(estado)) GTEST_SKIP() << "no se puede filtrar fallocate (seccomp)";
    ASSERT_TRUE(WIFSIGNALED(estado)) << "salió con " << WEXITSTATUS(estado);
    EXPECT_EQ(WTERMSIG(estado), SIGTERM);
    EXPECT_EQ(LeerEntero(ruta), nuevo);
    EXPECT_EQ(LeerEntero(otro), nuevo);
    EXPECT_EQ(Contenido(carpeta), (QStringList{QStringLiteral("a.html"), QStringLiteral("b.html")}));
}

// En el hijo: un sistema de archivos sin temporales sin nombre (NFS, FUSE): abrir con O_TMPFILE da EOPNOTSUPP, como
// allí. false si no se puede.
bool SinTemporalesSinNombre() {
    std::vector<sock_filter> filtro = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArquitectura, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // Por cada llamada que abre: si es ella y sus opciones llevan O_TMPFILE, el error; si no, la siguiente.
    const auto abrir = [&](__u32 numero, int opciones) {
        filtro.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, numero, 0, 3));
        filtro.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, __u32(offsetof(seccomp_data, args) + 8 * opciones)));
        filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, __u32(O_TMPFILE & ~O_DIRECTORY), 0, 1));
        filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP));
    };
    abrir(SYS_openat, 2);
#ifdef SYS_open
    abrir(SYS_open, 1);
#endif
    filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog programa{static_cast<unsigned short>(filtro.size()), filtro.data()};
    return kArquitectura != 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &programa) == 0;
}

struct SenalConTemporalConNombre {
    const char* nombre;
    int senal;
    bool habia;  // reemplaza un archivo ("anterior"); si no, un nombre nuevo
};

const SenalConTemporalConNombre kSenalesConTemporalConNombre[] = {
    {"Ctrl+C al crear un archivo", SIGINT, false},
    {"kill al reemplazar un archivo", SIGTERM, true},
    {"fin de la sesión al reemplazar un archivo", SIGHUP, true},
};

// Sin temporales sin nombre, el guardado que renombra escribe un temporal con nombre: una señal que acabaría el
// programa, llegada con él ya escrito (justo después de llevarlo al disco), espera al final del guardado, que deja
// lo nuevo y nada más en la carpeta, y después acaba el proceso.
TEST_F(Guardados, SinTemporalesSinNombreUnaSenalEsperaAQueElTemporalTengaSuNombreFinal) {
    const QByteArray nuevo(200000, 'N');
    for (const SenalConTemporalConNombre& caso : kSenalesConTemporalConNombre) {
        SCOPED_TRACE(caso.nombre);
        const QString c = carpeta + QString::fromUtf8(caso.nombre);
        ASSERT_TRUE(QDir().mkdir(c));
        const QString ruta = c + QStringLiteral("/f.html");
        if (caso.habia) EscribirEntero(ruta, "anterior");
        const int senal = caso.senal;
        const int estado = GuardarEnUnHijo(
            [senal] {
                return SinTemporalesSinNombre() &&
                       AtenderLlamadas([] { return FiltrarLlamadas({SYS_fsync}); }, [](bool) {},
                                       [senal](bool primera) {
                                           if (primera) ::kill(::getpid(), senal);
                                       });
            },
            ruta, nuevo);
        if (NoPudoPrepararse(estado)) GTEST_SKIP() << "no se puede filtrar open ni fsync (seccomp)";
        ASSERT_TRUE(WIFSIGNALED(estado)) << "salió con " << WEXITSTATUS(estado);
        EXPECT_EQ(WTERMSIG(estado), caso.senal);
        EXPECT_EQ(LeerEntero(ruta), nuevo);
        EXPECT_EQ(Contenido(c), QStringList{QStringLiteral("f.html")});
    }
}

// Guarda por un camino en 'ruta', que la costura anota sin error, y devuelve lo escrito en 'escrita' (el archivo
// que resuelve el núcleo): la página o un dibujo BMP.
QByteArray GuardarPor(const Camino& c, SistemaRegistro* r, const QString& pagina, const QString& ruta,
                      const QString& escrita) {
    c.guardar(pagina, ruta);
    EXPECT_EQ(r->Tomar(), QStringList{QStringLiteral("archivo | ") + ruta});
    const QByteArray escrito = LeerEntero(escrita);
    EXPECT_TRUE(escrito == kNuevo || escrito.startsWith("BM")) << escrito.left(20).toStdString();
    return escrito;
}

// Cada camino, con la página "pagina.html" escrita en 'carpeta' y una carpeta de destino nueva.
void PorCadaCamino(const QString& carpeta,
                   const std::function<void(const Camino& c, const QString& pagina, const QString& destino)>& probar) {
    const QString pagina = carpeta + QStringLiteral("pagina.html");
    EscribirEntero(pagina, kNuevo);
    for (const Camino& c : kCaminos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir destino;
        probar(c, pagina, destino.path());
    }
}

TEST_F(Guardados, GuardarLaPaginaYElDibujoPorUnaCarpetaEnlazadaEscribeElArchivoQueResuelveElNucleo) {
    PorCadaCamino(carpeta, [&](const Camino& c, const QString& pagina, const QString& destino) {
        CarpetaEnlazada e{destino, destino + QStringLiteral("/real")};
        e.Preparar();
        e.Comprobar(GuardarPor(c, r, pagina, e.Ruta(), e.real + QStringLiteral("/z.bmp")));
    });
}

// Guardar por las ventanas sobre un archivo con ACL (el grupo sólo lee; la máscara, en los bits de grupo del modo,
// deja leer y escribir) y un atributo de la persona: el archivo nuevo los conserva, y el grupo no gana nada.
TEST_F(Guardados, GuardarLaPaginaYElDibujoConservaLaAclYLosAtributosDelArchivo) {
    {
        QTemporaryDir prueba;
        const QString motivo = SinAclNiAtributos(prueba.path());
        if (!motivo.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    }
    PorCadaCamino(carpeta, [&](const Camino& c, const QString& pagina, const QString& destino) {
        const QString ruta = destino + QStringLiteral("/eq.bmp");
        EscribirEntero(ruta, "VIEJO");
        ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0640), 0);
        PonerAclYAtributo(ruta);
        ASSERT_EQ(EstadoDe(ruta).modo, mode_t(S_IFREG | 0660));
        GuardarPor(c, r, pagina, ruta, ruta);
        EXPECT_EQ(Acl(ruta), QString::fromUtf8(kAclDelCaso));
        EXPECT_EQ(Atributo(ruta, "user.origen"), QByteArray("x"));
        EXPECT_EQ(EstadoDe(ruta).modo, mode_t(S_IFREG | 0660));
        EXPECT_EQ(Contenido(destino), QStringList{QStringLiteral("eq.bmp")});
    });
}

// Cada caso: la carpeta 'c' con su dueño, grupo y permisos, y en ella "f.html" (contenido "anterior"; o ninguno, si
// es un nombre nuevo); se guarda "f.html" como nobody. 'error': el mensaje esperado (%1, la ruta) o vacío; dueño,
// grupo y permisos que ha de tener "f.html" después (su contenido, el nuevo si se guardó y el anterior si no). Nada
// más queda en la carpeta.
struct CasoPermiso {
    const char* nombre;
    bool carpetaDeNadie;  // si no, de root
    gid_t grupoCarpeta;   // 0: el de su dueño
    mode_t modoCarpeta;
    bool archivoDeNadie;
    gid_t grupoArchivo;
    mode_t modoArchivo;
    const char* error;
    bool conAcl = false;         // el archivo lleva la ACL y el atributo de PonerAclYAtributo, y ha de conservarlos
    bool aclPorDefecto = false;  // la carpeta lleva después la ACL por defecto de PonerAclPorDefecto
    bool nombreNuevo = false;    // "f.html" no existe antes de guardar
};

const CasoPermiso kCasosPermiso[] = {
    {"archivo propio de sólo lectura", true, 0, 0755, true, 0, 0444, "Cannot create file \"%1\". Permission denied"},
    {"archivo ajeno que no se puede escribir", false, 0, 01777, false, 0, 0644,
     "Cannot create file \"%1\". Permission denied"},
    {"archivo propio en una carpeta sin derecho a crear", false, 0, 0755, true, 0, 0644, ""},
    {"archivo ajeno 0666 en una carpeta pegajosa", false, 0, 01777, false, 0, 0666, ""},
    {"archivo propio de un grupo común", true, 0, 0755, true, kGrupoComun, 0660, ""},
    {"archivo ajeno de un grupo común en su carpeta", false, kGrupoComun, 0775, false, kGrupoComun, 0664, ""},
    {"archivo propio de un grupo común con ACL y atributo", true, 0, 0755, true, kGrupoComun, 0660, "", true},
    // Lo que da la ACL por defecto a cualquier archivo creado con 0666: la máscara y los demás de ella, sin la
    // máscara de creación del proceso.
    {"nombre nuevo en una carpeta con ACL por defecto", true, 0, 0755, true, 0, 0660, "", false, true, true},
    {"archivo propio sin ACL en una carpeta con ACL por defecto", true, 0, 0755, true, 0, 0644, "", false, true},
};

// La ACL por defecto de una carpeta: el usuario 4243 lee y escribe, el grupo lee, los demás nada.
void PonerAclPorDefecto(const QString& carpeta) {
    const Salida s = Ejecutar(QStringLiteral("setfacl"), {QStringLiteral("-d"), QStringLiteral("-m"),
                                                          QStringLiteral("u:4243:rw,g::r,o::-"), carpeta});
    ASSERT_TRUE(s.ok) << s.texto.toStdString();
}

// Un archivo creado como lo crea cualquier programa, open(..., O_CREAT | O_EXCL, 0666); su ACL y su modo.
struct Referencia {
    QString acl;
    mode_t modo = 0;
};

Referencia CreadoCon0666(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    EXPECT_GE(fd, 0) << std::strerror(errno);
    if (fd >= 0) ::close(fd);
    const Referencia r{Acl(ruta), EstadoDe(ruta).modo};
    QFile::remove(ruta);
    return r;
}

TEST_F(Guardados, ComoPersonaSinPrivilegiosSeRechazaLoQueNoPuedeEscribirYSeConservaDuenoYGrupo) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Preparar archivos de otros usuarios pide root; estos casos corren como root (en CI).";
    const Ids ids = IdsDeNadie();
    // En /tmp, que nobody puede atravesar, sea cual sea la carpeta temporal de quien corre las pruebas.
    QTemporaryDir base(QStringLiteral("/tmp/tolvan-permisos-XXXXXX"));
    ASSERT_TRUE(base.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    int n = 0;
    Saltadas saltadas;
    for (const CasoPermiso& caso : kCasosPermiso) {
        SCOPED_TRACE(caso.nombre);
        if (caso.conAcl || caso.aclPorDefecto) {
            if (const QString motivo = SinAclNiAtributos(base.path()); !motivo.isEmpty()) {
                saltadas.Anotar(caso.nombre, motivo);
                continue;
            }
        }
        const QString c = base.path() + QStringLiteral("/c%1").arg(++n);
        ASSERT_TRUE(QDir().mkdir(c));
        const QString ruta = c + QStringLiteral("/f.html");
        if (!caso.nombreNuevo) EscribirEntero(ruta, "anterior");
        const uid_t duenoCarpeta = caso.carpetaDeNadie ? ids.nadie : 0;
        const gid_t grupoCarpeta = caso.grupoCarpeta ? caso.grupoCarpeta : caso.carpetaDeNadie ? ids.grupoNadie : 0;
        Propietario(c, duenoCarpeta, grupoCarpeta, caso.modoCarpeta);
        const uid_t dueno = caso.archivoDeNadie ? ids.nadie : 0;
        const gid_t grupo = caso.grupoArchivo ? caso.grupoArchivo : caso.archivoDeNadie ? ids.grupoNadie : 0;
        if (!caso.nombreNuevo) Propietario(ruta, dueno, grupo, caso.modoArchivo);
        if (caso.conAcl) PonerAclYAtributo(ruta);
        if (caso.aclPorDefecto) PonerAclPorDefecto(c);

        EXPECT_EQ(GuardarComoNadie(ruta, kNuevo), Esperado(caso.error, ruta));
        const Estado esperado{*caso.error ? QByteArray("anterior") : kNuevo, dueno, grupo,
                              mode_t(S_IFREG | caso.modoArchivo)};
        EXPECT_EQ(EstadoDe(ruta), esperado);
        if (caso.conAcl) {
            EXPECT_EQ(Acl(ruta), QString::fromUtf8(kAclDelCaso));
            EXPECT_EQ(Atributo(ruta, "user.origen"), QByteArray("x"));
        }
        if (caso.nombreNuevo) {
            // Lo mismo que un archivo creado con 0666 en la carpeta, que es la ACL del caso.
            const Referencia ref = CreadoCon0666(c + QStringLiteral("/referencia"));
            EXPECT_EQ(ref.acl, QString::fromUtf8(kAclDelCaso));
            EXPECT_EQ(Acl(ruta), ref.acl);
            EXPECT_EQ(EstadoDe(ruta).modo, ref.modo);
        } else if (caso.aclPorDefecto) {
            // La ACL que la carpeta da a sus archivos nuevos no es la del archivo, que no tenía.
            EXPECT_EQ(Atributo(ruta, "system.posix_acl_access"), QByteArray("<sin atributo>"));
        }
        EXPECT_EQ(Contenido(c), QStringList{QStringLiteral("f.html")});
    }
    if (!saltadas.filas.isEmpty()) GTEST_SKIP() << "filas saltadas: " << saltadas.Texto();
}

}  // namespace
