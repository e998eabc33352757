// Arranca un programa y mide el tiempo hasta que su primera ventana se muestra en el servidor X, y su memoria
// residente en ese momento. Escribe "milisegundos kilobytes" y termina el programa.
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

long MemoriaResidenteKb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmRSS:", 0) == 0) return std::stol(linea.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s programa [argumentos...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no hay servidor X en DISPLAY\n");
        return 2;
    }
    const Window raiz = DefaultRootWindow(d);
    XSelectInput(d, raiz, SubstructureNotifyMask);
    XSync(d, False);

    const double inicio = Ahora();
    const pid_t hijo = fork();
    if (hijo == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    // La primera ventana de nivel superior que se mapea, sin contar menús ni globos.
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect) break;
    }
    const double ms = Ahora() - inicio;
    const long kb = MemoriaResidenteKb(hijo);
    kill(hijo, SIGTERM);
    waitpid(hijo, nullptr, 0);
    XCloseDisplay(d);
    std::printf("%.1f %ld\n", ms, kb);
    return 0;
}
