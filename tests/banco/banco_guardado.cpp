// Banco de un guardado de 100 bytes sobre un archivo que ya existe, en una carpeta de 1.000.000 de entradas frente al
// mismo en una de 10, en la misma pasada. El tiempo de un guardado no crece con las entradas de su carpeta: la
// carpeta grande ha de quedar dentro de 1,25 veces la pequeña más 0,15 s (el contador "cumple" lo dice; "limite_s" es
// ese límite y "s_por_guardado", lo medido).
#include "Guardado.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

// Una carpeta con 'entradas' nombres: segundos nombres de pocos archivos (ext4 admite unos 65.000 por archivo), así no
// gasta un inodo por entrada. Se hace una vez por tamaño en la pasada.
class CarpetaConEntradas {
public:
    explicit CarpetaConEntradas(int entradas) {
        carpeta = base_.path() + QStringLiteral("/c");
        QDir().mkdir(carpeta);
        qputenv("XDG_STATE_HOME", QFile::encodeName(base_.path() + QStringLiteral("/estado")));
        constexpr int kPorArchivo = 60000;
        QByteArray archivo;
        for (int i = 0; i < entradas; ++i) {
            const QByteArray nombre = QFile::encodeName(carpeta) + "/e" + QByteArray::number(i);
            if (i % kPorArchivo == 0) {
                archivo = nombre;
                QFile f(QFile::decodeName(archivo));
                if (!f.open(QIODevice::WriteOnly)) break;
            } else if (::link(archivo.constData(), nombre.constData()) != 0) {
                std::perror("link");
                break;
            }
            creadas = i + 1;
        }
    }
    QString carpeta;
    int creadas = 0;  // las entradas que se pudieron hacer

private:
    QTemporaryDir base_;
};

CarpetaConEntradas& Carpeta(int entradas) {
    static std::map<int, std::unique_ptr<CarpetaConEntradas>> carpetas;
    auto& c = carpetas[entradas];
    if (!c) c = std::make_unique<CarpetaConEntradas>(entradas);
    return *c;
}

double segundosEnLaPequena = -1;  // lo medido en la carpeta de 10 entradas

void BM_Guardar(benchmark::State& estado, int entradas) {
    const CarpetaConEntradas& c = Carpeta(entradas);
    if (c.creadas != entradas) {
        estado.SkipWithError("no se pudieron hacer todas las entradas de la carpeta");
        return;
    }
    const QString ruta = c.carpeta + QStringLiteral("/dibujo.bmp");
    const QByteArray datos(100, 'x');
    EscribirArchivo(ruta, datos);
    const auto inicio = std::chrono::steady_clock::now();
    for (auto _ : estado) EscribirArchivo(ruta, datos);
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() / double(estado.iterations());
    estado.counters["s_por_guardado"] = segundos;
    if (entradas <= 10) {
        segundosEnLaPequena = segundos;
    } else if (segundosEnLaPequena >= 0) {
        const double limite = 1.25 * segundosEnLaPequena + 0.15;
        estado.counters["limite_s"] = limite;
        estado.counters["cumple"] = segundos <= limite ? 1 : 0;
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Guardar, carpeta_de_10, 10)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK_CAPTURE(BM_Guardar, carpeta_de_1000000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->UseRealTime();
