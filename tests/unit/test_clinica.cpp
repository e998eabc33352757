// Ventana de datos clínicos: botones de ordenación de las cabeceras con el ratón, dibujo de la rejilla,
// ajustes de hints de la advertencia y los textos de celda de los botones.
#include "PruebaVentana.h"
#include "tecnicas/UnidadClinica.h"
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWidget>
#include <functional>

namespace {

class Clinica : public PruebaVentana {
protected:
    TFormClinic* v = nullptr;
    int pausa = 0, ocultar = 0;
    TColor color = clInfoBk;

    void SetUp() override {
        PruebaVentana::SetUp();
        pausa = Application->HintPause;
        ocultar = Application->HintHidePause;
        color = Application->HintColor();
        v = Abrir<TFormClinic>("TFormClinic");
        Registro();
    }
    void TearDown() override {
        PruebaVentana::TearDown();
        Application->HintPause = pausa;
        Application->HintHidePause = ocultar;
        Application->SetHintColor(color);
        AtenderEventos();
    }

    // Ratón sobre la rejilla en coordenadas de cliente (la vista añade su borde).
    void Raton(QEvent::Type tipo, int x, int y, Qt::MouseButton boton = Qt::LeftButton) {
        QWidget* w = WidgetQt(v->StringGrid1);
        const QPointF p(x + v->StringGrid1->Borde(), y + v->StringGrid1->Borde());
        QMouseEvent e(tipo, p, w->mapToGlobal(p), boton,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(boton), Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
        AtenderEventos();
    }
    void Pulsar(int x, int y, Qt::MouseButton b = Qt::LeftButton) { Raton(QEvent::MouseButtonPress, x, y, b); }
    void Soltar(int x, int y, Qt::MouseButton b = Qt::LeftButton) { Raton(QEvent::MouseButtonRelease, x, y, b); }

    // Píxel de la rejilla tal como se ve, en coordenadas de cliente.
    QRgb Pixel(int x, int y) {
        const QImage img = WidgetQt(v->StringGrid1)->grab().toImage();
        return img.pixel(x + v->StringGrid1->Borde(), y + v->StringGrid1->Borde()) & 0xFFFFFF;
    }
};

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

// Cabeceras: "Componente" de 0 a 224 y "Component" de 225 a 443; 24 píxeles de alto.
constexpr int DerechaEspanol = 224, DerechaIngles = 443, FilaDatos = 40;

TEST_F(Clinica, PulsarYSoltarLasCabeceras) {
    struct Caso {
        const char* nombre;
        int xPulsa, yPulsa;
        Qt::MouseButton boton;
        int xSuelta, ySuelta;
        int orden;          // ColumnaOrden tras soltar
        int pulsada;        // ColumnaPulsada
        bool botonPulsado;  // BotonPulsado
        const char* primera;
    };
    const Caso casos[] = {
        {"botón inglés y soltar en su cabecera", DerechaIngles - 5, 12, Qt::LeftButton, DerechaIngles - 100, 12, 1, 1,
         true, "Acetaminophen"},
        {"primer píxel de la zona", DerechaIngles - 22, 3, Qt::LeftButton, DerechaIngles - 22, 3, 1, 1, true,
         "Acetaminophen"},
        {"fuera de la zona", DerechaIngles - 23, 12, Qt::LeftButton, DerechaIngles - 5, 12, 0, 0, false,
         "1-antitripsina"},
        {"soltar en una fila de datos", DerechaIngles - 5, 12, Qt::LeftButton, DerechaIngles - 5, FilaDatos, 0, 1, true,
         "1-antitripsina"},
        {"soltar sobre la cabecera del orden actual", DerechaIngles - 5, 12, Qt::LeftButton, 100, 12, 0, 1, true,
         "1-antitripsina"},
        {"botón español ya pulsado", DerechaEspanol - 5, 12, Qt::LeftButton, DerechaEspanol - 5, 12, 0, 0, true,
         "1-antitripsina"},
        {"botón derecho", DerechaIngles - 5, 12, Qt::RightButton, DerechaIngles - 5, 12, 0, 0, true, "1-antitripsina"},
        // El botón sigue pulsado desde la apertura: soltar sobre otra cabecera ordena.
        {"pulsar en una fila de datos", DerechaIngles - 5, FilaDatos, Qt::LeftButton, DerechaIngles - 5, 12, 1, 1, true,
         "Acetaminophen"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        v = Abrir<TFormClinic>("TFormClinic");
        Pulsar(c.xPulsa, c.yPulsa, c.boton);
        Soltar(c.xSuelta, c.ySuelta, c.boton);
        EXPECT_EQ(v->ColumnaOrden, c.orden);
        EXPECT_EQ(ColumnaPulsada, c.pulsada);
        EXPECT_EQ(v->BotonPulsado, c.botonPulsado);
        EXPECT_EQ(S(v->StringGrid1->Cells[c.orden][1]), c.primera);
        EXPECT_EQ(Registro(), QStringList());
    }
}

TEST_F(Clinica, DeVueltaAlOrdenEspanolConSuBoton) {
    Pulsar(DerechaIngles - 5, 12);
    Soltar(DerechaIngles - 5, 12);
    ASSERT_EQ(v->ColumnaOrden, 1);
    // Último píxel de la zona del botón español; se suelta lejos de él, en su cabecera.
    Pulsar(DerechaEspanol - 1, 23);
    EXPECT_EQ(ColumnaPulsada, 0);
    Soltar(10, 12);
    EXPECT_EQ(v->ColumnaOrden, 0);
    EXPECT_EQ(S(v->StringGrid1->Cells[0][1]), "1-antitripsina");
    EXPECT_EQ(S(v->StringGrid1->Cells[0][138]), "Zinc");
}

TEST_F(Clinica, ReordenarConservaLaEntradaYSoloAvisaSiCambiaSuFila) {
    struct Caso {
        const char* espanol;
        const char* ingles;
        int filaInglesa;
        bool reinicia;  // cambia de fila: los campos vuelven a 1 y al factor
    };
    const Caso casos[] = {
        {"Zinc", "Zinc", 138, false},
        {"Glucosa", "Glucose", 55, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espanol);
        v = Abrir<TFormClinic>("TFormClinic");
        TStringGrid* g = v->StringGrid1;
        int fila = 0;
        for (int r = 1; r < g->RowCount(); ++r)
            if (g->Cells[0][r] == QString::fromUtf8(c.espanol)) fila = r;
        ASSERT_GT(fila, 0);
        g->SetRow(fila);
        Escribir(v->Edit1, QStringLiteral("2"));
        const QString antes = v->Edit2->Text();
        Pulsar(DerechaIngles - 5, 12);
        Soltar(DerechaIngles - 5, 12);
        EXPECT_EQ(g->Row(), c.filaInglesa);
        EXPECT_EQ(S(g->Cells[1][g->Row()]), c.ingles);
        EXPECT_EQ(S(v->Label1->Caption()), c.espanol);
        EXPECT_EQ(S(v->Edit1->Text()), c.reinicia ? "1" : "2");
        EXPECT_EQ(v->Edit2->Text(), c.reinicia ? QStringLiteral("0,0555") : antes);
        EXPECT_EQ(Registro(), QStringList());
    }
}

TEST_F(Clinica, DibujoDeLaFilaElegidaYDeLosBotones) {
    AtenderEventos();
    // Fila 1 elegida: fondo y marco de tres píxeles; fila 2 con el fondo de ayuda.
    EXPECT_EQ(Pixel(150, 25 + 12), Rgb(0x80, 0x80, 0xC0));
    EXPECT_EQ(Pixel(0, 25), Rgb(0x62, 0x62, 0xA2));
    EXPECT_EQ(Pixel(2, 27), Rgb(0x62, 0x62, 0xA2));
    EXPECT_EQ(Pixel(150, 25 + 23), Rgb(0x9E, 0x9E, 0xDE));
    EXPECT_EQ(Pixel(150, 50 + 12), AColorQt(clInfoBk).rgb() & 0xFFFFFF);
    // Flecha roja del botón español, un píxel más abajo; negra la del inglés.
    EXPECT_EQ(Pixel(DerechaEspanol - 1 - 9, 11), Rgb(0xFF, 0, 0));
    EXPECT_EQ(Pixel(DerechaIngles - 1 - 9, 10), Rgb(0, 0, 0));
    EXPECT_NE(Pixel(DerechaIngles - 1 - 9, 14), Rgb(0, 0, 0));
    // Pulsado el inglés, su flecha se ve roja antes de soltar.
    Pulsar(DerechaIngles - 5, 12);
    EXPECT_EQ(Pixel(DerechaIngles - 1 - 9, 11), Rgb(0xFF, 0, 0));
    Soltar(DerechaIngles - 5, 12);
    AtenderEventos();
    EXPECT_EQ(Pixel(DerechaEspanol - 1 - 9, 10), Rgb(0, 0, 0));
}

TEST_F(Clinica, BarraVerticalYTeclasDeLaRejilla) {
    TStringGrid* g = v->StringGrid1;
    ASSERT_EQ(f->Foco(), g);
    // 139 filas no caben en 329 píxeles: barra vertical de 17 píxeles y cliente más estrecho.
    EXPECT_EQ(g->ClientWidth(), 465 - 2 * g->Borde() - 17);
    auto* barra = WidgetQt(g)->findChild<QScrollBar*>();
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->value(), 1);
    Tecla(Qt::Key_End);
    EXPECT_EQ(g->Row(), 138);
    EXPECT_EQ(S(v->Label1->Caption()), "Zinc");
    EXPECT_EQ(g->TopRow() + g->VisibleRowCount() - 1, 138);
    EXPECT_EQ(barra->value(), g->TopRow());
    Tecla(Qt::Key_PageUp);
    EXPECT_EQ(g->Row(), 138 - g->VisibleRowCount());
    // Mover la barra desplaza sin elegir otra fila.
    const int elegida = g->Row();
    barra->setValue(1);
    AtenderEventos();
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_EQ(g->Row(), elegida);
}

TEST_F(Clinica, HintsDeLaAdvertenciaYSuVueltaAlCerrar) {
    Application->HintPause = 500;
    Application->HintHidePause = 2500;
    Application->SetHintColor(clInfoBk);
    v = Abrir<TFormClinic>("TFormClinic");
    EXPECT_EQ(Application->HintPause, 500);
    QWidget* w = WidgetQt(v->Label6);
    QEnterEvent entra(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), w->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(w, &entra);
    EXPECT_EQ(Application->HintVisible(), nullptr);
    QMouseEvent mueve(QEvent::MouseMove, QPointF(6, 5), w->mapToGlobal(QPointF(6, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &mueve);
    EXPECT_EQ(S(v->Label6->Hint()),
              "Como con cualquier otro software, verifique los datos\ny los resultados de los procesos antes de "
              "aplicarlos;\nen particular si se trata de cuestiones de salud.");
    EXPECT_EQ(Application->HintPause, 0);
    EXPECT_EQ(Application->HintHidePause, -1);
    EXPECT_EQ(Application->HintColor(), TColor(0x00FFC1C1));
    EXPECT_EQ(Application->HintVisible(), v->Label6);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xC1, 0xC1, 0xFF));
    // Cerrada la ventana, la aplicación recupera sus ajustes y el hint a la vista su color.
    delete f;
    f = nullptr;
    EXPECT_EQ(Application->HintPause, 500);
    EXPECT_EQ(Application->HintHidePause, 2500);
    EXPECT_EQ(Application->HintColor(), clInfoBk);
    Application->PunteroSale(nullptr);
}

TEST_F(Clinica, TextoDeLaCeldaDeUnBotonEnWindows1252) {
    auto* b = dynamic_cast<TCellObject*>(v->StringGrid1->Objeto(0, 0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetCellText(), QByteArray("Componente"));
    b->SetCellText(QByteArray("Espa\xF1ol \x80"));
    EXPECT_EQ(S(v->StringGrid1->Cells[0][0]), "Español €");
    EXPECT_EQ(b->GetCellText(), QByteArray("Espa\xF1ol \x80"));
}

TEST_F(Clinica, ErrorInesperadoConElMensajeDeLaExcepcion) {
    MostrarUltimoError(v->Handle(), Exception(QStringLiteral("Algo falló")));
    MostrarUltimoError(v->Handle(), Exception(QString()));
    EXPECT_EQ(Registro(), (QStringList{QStringLiteral("caja | Error | Algo falló | error"),
                                       QStringLiteral("caja | Error | Error message not found. | error")}));
}

// Un fallo al elegir una fila (inyectado en el cambio de Edit2, que la elección escribe): un error de conversión
// da su aviso y deja las unidades en "..."; cualquier otro, el mensaje de la excepción. Los dos vacían los edits.
TEST_F(Clinica, UnFalloAlElegirUnaFilaSeAvisaYVaciaLosEdits) {
    struct Caso {
        const char* nombre;
        std::function<void()> fallo;
        const char* registro;
        const char *unidadComun, *unidadSI;
    };
    const Caso casos[] = {
        {"conversión", [] { throw EConvertError(QStringLiteral("'x' is not a valid floating point value")); },
         "caja | Error | Error en la conversión.\\nEste componente no tiene una conversión asociada. | aviso", "...",
         "..."},
        {"otra", [] { throw EInvalidOperation(QStringLiteral("Fallo inyectado")); },
         "caja | Error | Fallo inyectado | error", "mg/dL", "µmol/L"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        v = Abrir<TFormClinic>("TFormClinic");
        ASSERT_EQ(f->Foco(), v->StringGrid1);
        auto original = v->Edit2->OnChange;
        bool fallar = true;
        v->Edit2->OnChange = [&](TObject* s) {
            if (fallar) {
                fallar = false;
                c.fallo();
            }
            original(s);
        };
        Registro();
        Tecla(Qt::Key_Down);
        EXPECT_FALSE(fallar);
        EXPECT_EQ(Registro(), QStringList{QString::fromUtf8(c.registro)});
        EXPECT_EQ(v->StringGrid1->Row(), 2);
        EXPECT_EQ(S(v->Label1->Caption()), "Acetona");
        EXPECT_EQ(v->Edit1->Text(), QString());
        EXPECT_EQ(v->Edit2->Text(), QString());
        EXPECT_EQ(S(v->Label3->Caption()), c.unidadComun);
        EXPECT_EQ(S(v->Label5->Caption()), c.unidadSI);
    }
}

}  // namespace
