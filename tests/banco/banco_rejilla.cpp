// Rendimiento de una tecla en la ventana de Andalucía: en una celda, el camino completo de la tecla (evento de
// Qt, OnKeyPress, filtro, editor, OnSetEditText, conversión, edit métrico y refresco de la rejilla); en el edit
// de la página de peso, el refresco de sus 64 celdas.
// Suelo en la misma pasada: la misma tecla en un edit sin manejadores.
#include "Formularios.h"
#include "Grids.h"
#include "qt/Puente.h"
#include "Numeros.h"
#include "SistemaRegistro.h"
#include "StdCtrls.h"
#include "andalucia/UnidadAndalucia.h"
#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void Pulsar(QWidget* w, int tecla, const QString& texto) {
    QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &arriba);
}

// 1000 teclas: una cifra y un retroceso, alternos, para que el texto no crezca.
void MilTeclas(QWidget* w) {
    for (int i = 0; i < 500; ++i) {
        Pulsar(w, Qt::Key_0 + (i % 9) + 1, QString(QChar(u'1' + i % 9)));
        Pulsar(w, Qt::Key_Backspace, QStringLiteral("\b"));
    }
}

void TeclasEnCelda(benchmark::State& estado) {
    auto* f = static_cast<TFormAndalucia*>(CrearVentana(QStringLiteral("TFormAndalucia"), nullptr));
    f->Show();
    QCoreApplication::processEvents();
    f->StringGrid1->SetFocus();
    f->StringGrid1->SetRow(2);
    f->StringGrid1->Cells[1][2] = QStringLiteral("7");
    for (auto _ : estado) MilTeclas(WidgetQt(f->StringGrid1));
    if (f->StringGrid1->Celda(1, 1) == f->StringGrid1->Celda(1, 2)) estado.SkipWithError("sin refresco");
    estado.SetItemsProcessed(estado.iterations() * 1000);
    delete f;
}

// Página de peso: cada tecla en Edit9 rehace Edit10 y las 64 celdas de StringGrid7.
void TeclasEnPaginaDePeso(benchmark::State& estado) {
    auto* f = static_cast<TFormAndalucia*>(CrearVentana(QStringLiteral("TFormAndalucia"), nullptr));
    f->Show();
    QCoreApplication::processEvents();
    f->PageControl1->Elegir(2);
    QCoreApplication::processEvents();
    f->Edit9->SetFocus();
    f->Edit9->SetText(QStringLiteral("7"));
    f->Edit9->SelectAll();
    for (auto _ : estado) MilTeclas(WidgetQt(f->Edit9));
    if (f->StringGrid7->Celda(8, 8) == QLatin1String("20030,7329")) estado.SkipWithError("sin refresco");
    estado.SetItemsProcessed(estado.iterations() * 1000);
    delete f;
}

void TeclasEnEditSinManejadores(benchmark::State& estado) {
    auto* f = new TForm(nullptr);
    auto* e = new TEdit(f);
    e->SetParent(f);
    e->SetText(QStringLiteral("7"));
    f->Show();
    QCoreApplication::processEvents();
    e->SetFocus();
    for (auto _ : estado) MilTeclas(WidgetQt(e));
    estado.SetItemsProcessed(estado.iterations() * 1000);
    delete f;
}

BENCHMARK(TeclasEnCelda)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(TeclasEnPaginaDePeso)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(TeclasEnEditSinManejadores)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
