// Banco de una pulsación: la cascada de refresco de la ventana conversora más grande (la de masa),
// con la ventana abierta sin pantalla y las teclas enviadas por el camino de una persona.
#include "Formularios.h"
#include "Forms.h"
#include "Numeros.h"
#include "SistemaRegistro.h"
#include "StdCtrls.h"
#include "qt/Puente.h"
#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void Tecla(TForm* f, int tecla, const QString& texto) {
    QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(WidgetQt(f->Foco()), &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(WidgetQt(f->Foco()), &arriba);
}

// Cada iteración: una cifra tecleada en el edit enfocado (refresca las 28 unidades restantes);
// cada ocho cifras se borran con retroceso para que el texto no crezca sin fin.
void BM_TeclaEnUnidad(benchmark::State& estado, const char* edit) {
    TForm* f = CrearVentana(QStringLiteral("TFormMasa"), nullptr);
    f->Show();
    QCoreApplication::processEvents();
    auto* e = dynamic_cast<TWinControl*>(f->FindComponent(QString::fromLatin1(edit)));
    e->SetFocus();
    static_cast<TCustomEdit*>(e)->SelectAll();
    int n = 0;
    for (auto _ : estado) {
        const int cifra = 1 + n % 9;
        Tecla(f, Qt::Key_0 + cifra, QString(QChar(u'0' + cifra)));
        if (++n % 8 == 0) {
            estado.PauseTiming();
            static_cast<TCustomEdit*>(e)->SelectAll();
            estado.ResumeTiming();
        }
    }
    estado.SetItemsProcessed(estado.iterations());
    delete f;
}

}  // namespace

BENCHMARK_CAPTURE(BM_TeclaEnUnidad, kilogramo_base, "Edit2")->MinTime(2.0)->Repetitions(5);
BENCHMARK_CAPTURE(BM_TeclaEnUnidad, libra_unidad, "Edit14")->MinTime(2.0)->Repetitions(5);
