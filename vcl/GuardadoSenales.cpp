// Las señales que acaban el programa esperan mientras el archivo no está como estaba ni entero.
#include "GuardadoInterno.h"
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <unistd.h>

namespace guardado {
namespace {

// Las señales que llegan de fuera en cualquier momento y cuya acción por omisión acaba el proceso (con volcado o
// sin él): cerrar la sesión, Ctrl+C y Ctrl+\ en la terminal, kill, una tubería sin lector, los temporizadores, el
// límite de CPU, la alimentación, la entrada lista. Además, de SIGRTMIN a SIGRTMAX, las de tiempo real que no usa la
// biblioteca de hilos. SIGXFSZ también: el guardado comprueba el límite de tamaño antes de escribir, así que sólo la
// manda otro proceso o un límite que alguien baja en medio, y esperando, esa escritura falla (EFBIG) en vez de acabar
// el proceso a medio escribir. No esperan los fallos de un error del programa (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGTRAP, SIGSYS, SIGABRT): al volver del manejador se repetiría la instrucción que falla. SIGKILL y SIGSTOP no se
// pueden esperar.
constexpr int kSenalesQueAcaban[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                     SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR};

// Una por número de señal, hasta las de tiempo real.
std::atomic<bool> senalesLlegadas[NSIG];
static_assert(std::atomic<bool>::is_always_lock_free, "el manejador sólo puede tocar un atómico sin cerrojo");

extern "C" void AnotarSenal(int senal) {
    if (senal > 0 && senal < NSIG) senalesLlegadas[senal].store(true, std::memory_order_relaxed);
}

std::mutex mutexEspera;
int dentro = 0;        // guardados que las esperan a la vez (de varios hilos)
bool tomadas[NSIG]{};  // las que esperan: las que acabarían el proceso al empezar el primero de ellos
struct sigaction anteriores[NSIG] {};

// Cada señal que acaba el proceso si nadie la ignora ni la maneja.
template <typename F>
void ParaCadaSenal(F f) {
    for (const int senal : kSenalesQueAcaban) f(senal);
    for (int senal = SIGRTMIN; senal <= SIGRTMAX; ++senal) f(senal);
}
}  // namespace

SenalesEnEspera::SenalesEnEspera() {
    const std::lock_guard<std::mutex> cerrojo(mutexEspera);
    if (dentro++ > 0) return;
    struct sigaction nueva {};
    nueva.sa_handler = AnotarSenal;
    nueva.sa_flags = SA_RESTART;
    sigemptyset(&nueva.sa_mask);
    // Sólo las que hoy acabarían el proceso: una que el programa ignora o maneja sigue como está.
    ParaCadaSenal([&](int senal) {
        senalesLlegadas[senal].store(false);
        tomadas[senal] = ::sigaction(senal, nullptr, &anteriores[senal]) == 0 &&
                         anteriores[senal].sa_handler == SIG_DFL && ::sigaction(senal, &nueva, nullptr) == 0;
    });
}

SenalesEnEspera::~SenalesEnEspera() {
    bool llegadas[NSIG]{};
    {
        const std::lock_guard<std::mutex> cerrojo(mutexEspera);
        if (--dentro > 0) return;
        ParaCadaSenal([&](int senal) {
            if (!tomadas[senal]) return;
            ::sigaction(senal, &anteriores[senal], nullptr);
            tomadas[senal] = false;
            llegadas[senal] = senalesLlegadas[senal].exchange(false);
        });
    }
    // Cada una, una vez, al proceso, como llegó: la recibe un hilo que no la bloquea, sea o no el que guarda.
    const int codigo = errno;
    const pid_t proceso = ::getpid();
    ParaCadaSenal([&](int senal) {
        if (llegadas[senal]) ::kill(proceso, senal);
    });
    errno = codigo;
}
}  // namespace guardado
