// Banco de un pegado con Ctrl+V en un edit de la ventana de masa, con la vista de Qt y la caja real del número no
// válido (que se cierra en cuanto se abre): un texto de 1 MB (cifras o letras, que no son un número que la
// ventana acepte) frente al suelo de un pegado de dos cifras, por el mismo camino.
#include "Forms.h"
#include "Formularios.h"
#include "Numeros.h"
#include "SistemaRegistro.h"
#include "StdCtrls.h"
#include "qt/Puente.h"
#include "Sistema.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Tecla(TForm* f, int tecla, Qt::KeyboardModifiers m) {
    QKeyEvent abajo(QEvent::KeyPress, tecla, m);
    QCoreApplication::sendEvent(WidgetQt(f->Foco()), &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, tecla, m);
    QCoreApplication::sendEvent(WidgetQt(f->Foco()), &arriba);
}

// Cada iteración: todo el texto del edit seleccionado y reemplazado por el pegado.
void BM_Pegar(benchmark::State& estado, char caracter, int longitud) {
    auto* registro = dynamic_cast<SistemaRegistro*>(&SO().Portapapeles());
    SO().Instalar(CrearCajasQt());
    std::unique_ptr<TForm> f(CrearVentana(QStringLiteral("TFormMasa"), nullptr));
    f->Show();
    QCoreApplication::processEvents();
    auto* e = dynamic_cast<TCustomEdit*>(f->FindComponent(QStringLiteral("Edit2")));
    e->SetFocus();
    registro->portapapeles = QString(longitud, QLatin1Char(caracter));
    for (auto _ : estado) {
        estado.PauseTiming();
        e->SelectAll();
        estado.ResumeTiming();
        QTimer::singleShot(0, qApp, [] {
            if (QWidget* caja = QApplication::activeModalWidget()) caja->close();
        });
        Tecla(f.get(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    estado.SetBytesProcessed(estado.iterations() * longitud);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Pegar, suelo_dos_cifras, '1', 2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Pegar, suelo_dos_letras, 'a', 2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Pegar, un_mega_de_cifras, '1', 1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Pegar, un_mega_de_letras, 'a', 1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5);
