// Rendimiento de un dibujo del círculo trigonométrico con las diez funciones marcadas y el zoom al máximo
// (círculo, ejes, rayo, diez segmentos y diez edits). Suelo en la misma pasada: rellenar el dibujo de blanco.
#include "Formularios.h"
#include "Numeros.h"
#include "SistemaRegistro.h"
#include "geometria/U_trigonometricas.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

TForm_Trigonometricas* Abrir() {
    auto* f = static_cast<TForm_Trigonometricas*>(CrearVentana(QStringLiteral("TForm_Trigonometricas"), nullptr));
    f->Show();
    QCoreApplication::processEvents();
    for (int n = 1; n <= 10; ++n) f->CasillaDeFuncion(FuncionTrig(n - 1))->SetChecked(true);
    f->TrackBar1->SetPosition(100);
    return f;
}

void DibujoCompleto(benchmark::State& estado) {
    TForm_Trigonometricas* f = Abrir();
    double grados = 0;
    for (auto _ : estado) {
        // Un ángulo distinto en cada vuelta: los edits cambian de texto como en la animación.
        grados = grados >= 359 ? 1 : grados + 1;
        f->Angulo = grados * 3.141592653589793 / 180;
        f->Dibujar();
    }
    estado.SetItemsProcessed(estado.iterations());
    delete f;
}

void RellenoBlanco(benchmark::State& estado) {
    TForm_Trigonometricas* f = Abrir();
    TCanvas* lienzo = f->Image1->Canvas();
    for (auto _ : estado) lienzo->FillRect(f->Image1->BoundsRect());
    estado.SetItemsProcessed(estado.iterations());
    delete f;
}

}  // namespace

BENCHMARK(DibujoCompleto)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RellenoBlanco)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
