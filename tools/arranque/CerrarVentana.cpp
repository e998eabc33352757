// Prueba de humo: arranca un programa, espera a que se mapee su ventana del título dado y le pide cerrarse como
// lo pide el botón de cerrar del gestor de ventanas (WM_DELETE_WINDOW). Sale con 0 sólo si el programa termina
// entonces por sí mismo con código 0; si la ventana no llega, el programa no termina a tiempo, muere por una señal
// o sale con error, dice por qué y sale con 1.
// Uso: cerrar_ventana TITULO programa [argumentos...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kEsperaVentanaMs = 60000;
constexpr double kEsperaSalidaMs = 30000;

double Ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// El título de la ventana: _NET_WM_NAME (UTF-8) o, si no lo tiene, WM_NAME.
std::string Titulo(Display* d, Window w) {
    const Atom nombre = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    std::string t;
    if (XGetWindowProperty(d, w, nombre, 0, 1024, False, utf8, &tipo, &formato, &n, &resto, &datos) == Success &&
        datos && tipo == utf8)
        t.assign(reinterpret_cast<char*>(datos), n);
    if (datos) XFree(datos);
    if (!t.empty()) return t;
    char* viejo = nullptr;
    if (XFetchName(d, w, &viejo) && viejo) {
        t = viejo;
        XFree(viejo);
    }
    return t;
}

bool AceptaCierre(Display* d, Window w) {
    const Atom borrar = XInternAtom(d, "WM_DELETE_WINDOW", False);
    Atom* protocolos = nullptr;
    int n = 0;
    bool acepta = false;
    if (XGetWMProtocols(d, w, &protocolos, &n)) {
        for (int i = 0; i < n; ++i) acepta = acepta || protocolos[i] == borrar;
        XFree(protocolos);
    }
    return acepta;
}

// Cómo terminó el programa, o "" si salió con 0.
std::string Motivo(int estado) {
    if (WIFSIGNALED(estado)) return "murió por la señal " + std::to_string(WTERMSIG(estado));
    if (WIFEXITED(estado) && WEXITSTATUS(estado) != 0)
        return "salió con el código " + std::to_string(WEXITSTATUS(estado));
    return "";
}

int Falla(const std::string& motivo) {
    std::fprintf(stderr, "cerrar_ventana: %s\n", motivo.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s TITULO programa [argumentos...]\n", argv[0]);
        return 2;
    }
    const std::string esperado = argv[1];
    Display* d = XOpenDisplay(nullptr);
    if (!d) return Falla("no hay servidor X en DISPLAY");
    const Window raiz = DefaultRootWindow(d);
    XSelectInput(d, raiz, SubstructureNotifyMask);
    XSync(d, False);

    const pid_t hijo = fork();
    if (hijo == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int estado = 0;
    const auto terminar = [&](const std::string& motivo) {
        kill(hijo, SIGKILL);
        waitpid(hijo, nullptr, 0);
        return Falla(motivo);
    };

    // La ventana de nivel superior del título esperado, cuando se mapea (sin contar menús ni globos).
    Window ventana = None;
    std::string vistas;
    for (const double limite = Ahora() + kEsperaVentanaMs; ventana == None;) {
        while (ventana == None && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != MapNotify || e.xmap.override_redirect) continue;
            const std::string t = Titulo(d, e.xmap.window);
            if (t == esperado)
                ventana = e.xmap.window;
            else
                vistas += " \"" + t + "\"";
        }
        if (ventana != None) break;
        if (waitpid(hijo, &estado, WNOHANG) == hijo) {
            const std::string m = Motivo(estado);
            return Falla("el programa terminó sin mostrar \"" + esperado + "\" (" + (m.empty() ? "código 0" : m) + ")");
        }
        if (Ahora() > limite) return terminar("\"" + esperado + "\" no se mostró; ventanas mapeadas:" + vistas);
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 50);
    }
    if (!AceptaCierre(d, ventana)) return terminar("\"" + esperado + "\" no atiende WM_DELETE_WINDOW");

    XEvent cierre{};
    cierre.xclient.type = ClientMessage;
    cierre.xclient.window = ventana;
    cierre.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    cierre.xclient.format = 32;
    cierre.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    cierre.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, ventana, False, NoEventMask, &cierre);
    XFlush(d);

    for (const double limite = Ahora() + kEsperaSalidaMs;;) {
        if (waitpid(hijo, &estado, WNOHANG) == hijo) break;
        if (Ahora() > limite) return terminar("el programa no terminó tras cerrar \"" + esperado + "\"");
        usleep(50000);
    }
    XCloseDisplay(d);
    if (const std::string m = Motivo(estado); !m.empty()) return Falla("tras cerrar \"" + esperado + "\", " + m);
    std::printf("\"%s\" mostrada y cerrada; el programa salió con 0\n", esperado.c_str());
    return 0;
}
