// Las señales que acaban el programa esperan mientras el archivo no está como estaba ni entero.
#include "GuardadoInterno.h"
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace guardado {
namespace {

// Las señales que acaban el programa cuando la persona lo cierra (al salir de la sesión, Ctrl+C en la terminal).
constexpr int kSenalesQueEsperan[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<unsigned> senalesLlegadas{0};  // un bit por señal
static_assert(std::atomic<unsigned>::is_always_lock_free, "el manejador sólo puede tocar un atómico sin cerrojo");

extern "C" void AnotarSenal(int senal) { senalesLlegadas.fetch_or(1u << senal, std::memory_order_relaxed); }

std::mutex mutexEspera;
int dentro = 0;  // guardados que las esperan a la vez (de varios hilos)
struct sigaction anteriores[std::size(kSenalesQueEsperan)]{};
}  // namespace

SenalesEnEspera::SenalesEnEspera() {
    const std::lock_guard<std::mutex> cerrojo(mutexEspera);
    if (dentro++ > 0) return;
    senalesLlegadas.store(0);
    struct sigaction nueva {};
    nueva.sa_handler = AnotarSenal;
    nueva.sa_flags = SA_RESTART;
    sigemptyset(&nueva.sa_mask);
    for (size_t i = 0; i < std::size(kSenalesQueEsperan); ++i)
        ::sigaction(kSenalesQueEsperan[i], &nueva, &anteriores[i]);
}

SenalesEnEspera::~SenalesEnEspera() {
    unsigned llegadas = 0;
    {
        const std::lock_guard<std::mutex> cerrojo(mutexEspera);
        if (--dentro > 0) return;
        for (size_t i = 0; i < std::size(kSenalesQueEsperan); ++i)
            ::sigaction(kSenalesQueEsperan[i], &anteriores[i], nullptr);
        llegadas = senalesLlegadas.exchange(0);
    }
    const int codigo = errno;
    for (const int senal : kSenalesQueEsperan)
        if (llegadas & (1u << senal)) ::raise(senal);
    errno = codigo;
}
}  // namespace guardado
