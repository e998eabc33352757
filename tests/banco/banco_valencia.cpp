// Banco de una pulsación en la ventana de Valencia: la cascada entera de una cifra tecleada (los
// manejadores anidados de las unidades antiguas y el memo incluidos), frente al suelo de una tecla que
// el filtro se traga (sólo el camino de la tecla, sin cascada).
#include "Forms.h"
#include "Formularios.h"
#include "Numeros.h"
#include "Paginas.h"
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

// Cada iteración: una cifra en el edit enfocado (o la 'x', que el filtro se traga); cada ocho cifras se
// selecciona todo, fuera del tiempo medido, para que el texto no crezca sin fin.
void BM_Tecla(benchmark::State& estado, int pagina, const char* edit, bool cifra) {
    TForm* f = CrearVentana(QStringLiteral("TFormValencia"), nullptr);
    f->Show();
    QCoreApplication::processEvents();
    static_cast<TPageControl*>(f->FindComponent(QStringLiteral("PageControl1")))->Elegir(pagina);
    auto* e = dynamic_cast<TCustomEdit*>(f->FindComponent(QString::fromLatin1(edit)));
    e->SetFocus();
    e->SelectAll();
    Tecla(f, Qt::Key_1, QStringLiteral("1"));
    int n = 0;
    for (auto _ : estado) {
        if (cifra) {
            const int c = 1 + n % 9;
            Tecla(f, Qt::Key_0 + c, QString(QChar(u'0' + c)));
        } else {
            Tecla(f, Qt::Key_X, QStringLiteral("x"));
        }
        if (++n % 8 == 0) {
            estado.PauseTiming();
            e->SelectAll();
            estado.ResumeTiming();
        }
    }
    estado.SetItemsProcessed(estado.iterations());
    delete f;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Tecla, suelo_tecla_tragada, 0, "Edit1", false)->MinTime(1.0)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Tecla, longitud_metro, 0, "Edit1", true)->MinTime(1.0)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Tecla, longitud_vara, 0, "Edit2", true)->MinTime(1.0)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Tecla, volumen_punto, 3, "Edit33", true)->MinTime(1.0)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Tecla, peso_grano, 4, "Edit42", true)->MinTime(1.0)->Repetitions(5);
