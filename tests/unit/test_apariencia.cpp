// Lo que se ve de las ventanas según su definición: el borde de la ventana y de los paneles, el glifo de la clase
// de un botón, la señal de foco de botones y barras deslizantes, el grupo de glifo y texto de un botón, y los menús
// de la ventana principal.
#include "Buttons.h"
#include "ComCtrls.h"
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "shell/UnidadPresentacion.h"
#include <QAction>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

std::string R(const TRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

// Cada caso, calculado a mano: el grupo glifo + Spacing + texto centrado (o apartado Margin del borde del glifo)
// y cada pieza centrada en el otro eje.
TEST(Aspecto, GlifoYTextoSeColocanComoUnGrupo) {
    const struct {
        const char* caso;
        TRect cliente;
        TPoint glifo, texto;
        TButtonLayout layout;
        int margin, spacing;
        const char *esperadoGlifo, *esperadoTexto;
    } casos[] = {
        // 88 - (16 + 4 + 40) = 28 sobrantes: 14 a cada lado.
        {"glifo a la izquierda", {0, 0, 88, 26}, {16, 16}, {40, 15}, blGlyphLeft, -1, 4, "14,5,30,21", "34,6,74,21"},
        {"glifo a la derecha", {0, 0, 88, 26}, {16, 16}, {40, 15}, blGlyphRight, -1, 4, "58,5,74,21", "14,6,54,21"},
        {"cliente desplazado", {2, 2, 90, 28}, {16, 16}, {40, 15}, blGlyphLeft, -1, 4, "16,7,32,23", "36,8,76,23"},
        {"con margen", {0, 0, 88, 26}, {16, 16}, {40, 15}, blGlyphLeft, 3, 4, "3,5,19,21", "23,6,63,21"},
        {"margen y espacio repartido",
         {0, 0, 88, 26},
         {16, 16},
         {40, 15},
         blGlyphLeft,
         3,
         -1,
         "3,5,19,21",
         "33,6,73,21"},
        {"todo repartido en tercios",
         {0, 0, 88, 26},
         {16, 16},
         {40, 15},
         blGlyphLeft,
         -1,
         -1,
         "10,5,26,21",
         "36,6,76,21"},
        {"sólo glifo: sin espacio", {0, 0, 88, 26}, {16, 16}, {0, 0}, blGlyphLeft, -1, 4, "36,5,52,21", "52,13,52,13"},
        {"sólo texto más ancho: se corta por los dos lados",
         {0, 0, 138, 26},
         {0, 0},
         {150, 15},
         blGlyphLeft,
         -1,
         4,
         "-5,13,-5,13",
         "-5,6,145,21"},
        {"glifo arriba", {0, 0, 88, 40}, {16, 16}, {40, 15}, blGlyphTop, -1, 4, "36,3,52,19", "24,23,64,38"},
        {"glifo abajo", {0, 0, 88, 40}, {16, 16}, {40, 15}, blGlyphBottom, -1, 4, "36,21,52,37", "24,2,64,17"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const DisposicionBoton d = CalcularDisposicionBoton(c.cliente, c.glifo, c.texto, c.layout, c.margin, c.spacing);
        EXPECT_EQ(R(d.glifo), c.esperadoGlifo);
        EXPECT_EQ(R(d.texto), c.esperadoTexto);
    }
}

TEST(Aspecto, ElGlifoDeClaseSoloSinGlifoPropio) {
    EntornoPruebas::Reiniciar();
    auto f = std::make_unique<TForm>(nullptr);
    auto* b = new TBitBtn(f.get());
    b->SetParent(f.get());
    EXPECT_EQ(b->GlifoDeClase(), bkCustom);
    b->SetKind(bkOK);
    EXPECT_EQ(b->GlifoDeClase(), bkOK);
    b->SetKind(bkCancel);
    EXPECT_EQ(b->GlifoDeClase(), bkCancel);
    QImage propio(16, 16, QImage::Format_ARGB32);
    propio.fill(Qt::red);
    b->Glyph()->Asignar(propio);
    EXPECT_EQ(b->GlifoDeClase(), bkCustom);
}

QImage Pintado(TControl* c) { return WidgetQt(c)->grab().toImage(); }

// Píxeles de verde dominante (la marca de aceptar).
int PixelesVerdes(const QImage& im) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++n;
        }
    return n;
}

// Lo que se recoge de cada ventana registrada (salvo la principal, con menú).
struct Recuento {
    int okSinGlifo = 0;
    QStringList volverConFoco;
};

class AspectoVentanas : public ::testing::Test {
protected:
    void TearDown() override { AtenderEventos(); }
};

// Todas las ventanas: el borde de la ventana aparta el área cliente y a cada hijo; el de un panel aparta a sus
// hijos alineados.
TEST_F(AspectoVentanas, ElBordeApartaElAreaClienteYLosHijosAlineados) {
    std::map<int, int> ventanasPorBorde;
    for (const QString& clase : VentanasRegistradas()) {
        SCOPED_TRACE(clase.toStdString());
        EntornoPruebas::Reiniciar();
        std::unique_ptr<TForm> f(CrearVentana(clase, nullptr));
        if (f->Menu()) continue;
        const int b = f->BorderWidth();
        ++ventanasPorBorde[b];
        QWidget* ventana = WidgetQt(f.get());
        EXPECT_EQ(ventana->size(), QSize(f->ClientWidth() + 2 * b, f->ClientHeight() + 2 * b));
        for (int i = 0; i < f->ControlCount(); ++i) {
            TControl* c = f->Controls(i);
            SCOPED_TRACE(c->Name.toStdString());
            EXPECT_EQ(WidgetQt(c)->mapTo(ventana, QPoint(0, 0)), QPoint(b + c->Left(), b + c->Top()));
            if (c->Align() == alTop) {
                EXPECT_EQ(c->Width(), f->ClientWidth());
            }
        }
        for (int i = 0; i < f->ComponentCount(); ++i) {
            auto* p = dynamic_cast<TPanel*>(f->Components(i));
            if (!p || p->BorderWidth() == 0) continue;
            const int pb = p->BorderWidth();
            for (int j = 0; j < p->ControlCount(); ++j) {
                TControl* c = p->Controls(j);
                SCOPED_TRACE(c->Name.toStdString());
                if (c->Align() == alNone) continue;
                EXPECT_GE(c->Left(), pb);
                EXPECT_GE(c->Top(), pb);
                EXPECT_LE(c->Left() + c->Width(), p->ClientWidth() - pb);
                EXPECT_LE(c->Top() + c->Height(), p->ClientHeight() - pb);
            }
        }
        AtenderEventos();
    }
    // Borde 3 en la mayoría de las ventanas de herramientas, 4 en la de ángulos.
    EXPECT_EQ(ventanasPorBorde[4], 1);
    EXPECT_GE(ventanasPorBorde[3], 20);
}

TEST_F(AspectoVentanas, LeameSinPanelPegadoAlBordeYElMemoDentroDelBordeDelPanel) {
    EntornoPruebas::Reiniciar();
    std::unique_ptr<TForm> f(CrearVentana(QStringLiteral("TFLeame"), nullptr));
    auto* panel = dynamic_cast<TPanel*>(f->FindComponent(QStringLiteral("Panel1")));
    auto* memo = dynamic_cast<TMemo*>(f->FindComponent(QStringLiteral("Memo1")));
    ASSERT_TRUE(panel && memo);
    EXPECT_EQ(R(panel->BoundsRect()), "0,0,643,409");
    EXPECT_EQ(R(memo->BoundsRect()), "2,2,641,407");
    EXPECT_EQ(WidgetQt(panel)->mapTo(WidgetQt(f.get()), QPoint(0, 0)), QPoint(3, 3));
    EXPECT_EQ(WidgetQt(f.get())->size(), QSize(649, 463));
}

// Todas las ventanas: un botón de la clase OK sin glifo propio muestra la marca de aceptar; el botón enfocado al
// abrir no muestra la señal de foco hasta que el teclado mueve el foco (Mayús+Tab y Tab lo devuelven a él); desde
// ahí la muestra, se va con el foco y vuelve con él. Desde que se abre lleva la marca del botón que pulsa Intro, que
// sin foco en la ventana conserva sólo el botón por defecto.
TEST_F(AspectoVentanas, BotonesOkConMarcaYSenalDeFoco) {
    Recuento r;
    for (const QString& clase : VentanasRegistradas()) {
        SCOPED_TRACE(clase.toStdString());
        EntornoPruebas::Reiniciar();
        std::unique_ptr<TForm> f(CrearVentana(clase, nullptr));
        if (f->Menu()) continue;
        bool okSinGlifo = false;
        for (int i = 0; i < f->ComponentCount(); ++i) {
            auto* b = dynamic_cast<TBitBtn*>(f->Components(i));
            if (!b || b->Kind() != bkOK) continue;
            SCOPED_TRACE(b->Name.toStdString());
            if (b->Glyph()->Vacia()) {
                okSinGlifo = true;
                EXPECT_EQ(b->GlifoDeClase(), bkOK);
                EXPECT_GT(PixelesVerdes(Pintado(b)), 10) << "sin la marca de aceptar";
            } else {
                EXPECT_EQ(b->GlifoDeClase(), bkCustom);
            }
        }
        r.okSinGlifo += okSinGlifo;
        f->Show();
        if (auto* b = dynamic_cast<TButton*>(f->Foco())) {
            r.volverConFoco << f->Name;
            ASSERT_TRUE(b->Focused());
            const QImage alAbrir = Pintado(b);
            f->CambiarFoco(nullptr, false);
            const QImage sinFoco = Pintado(b);
            if (b->Default) {
                EXPECT_EQ(alAbrir, sinFoco) << "señal de foco antes de una tecla";
            } else {
                EXPECT_NE(alAbrir, sinFoco) << "sin la marca del botón que pulsa Intro";
            }
            b->SetFocus();
            b->EntradaTecla(TeclaVcl{VK_TAB, TShiftState{ssShift}});
            f->Foco()->EntradaTecla(TeclaVcl{VK_TAB, TShiftState{}});
            ASSERT_EQ(f->Foco(), b);
            const QImage conFoco = Pintado(b);
            EXPECT_NE(conFoco, sinFoco) << "sin señal de foco";
            EXPECT_NE(conFoco, alAbrir) << "señal de foco antes de una tecla";
            f->CambiarFoco(nullptr, false);
            EXPECT_EQ(Pintado(b), sinFoco);
            b->SetFocus();
            EXPECT_EQ(Pintado(b), conFoco);
        }
        f->Hide();
        AtenderEventos();
    }
    EXPECT_EQ(r.okSinGlifo, 23);
    // Fuerza, momento, presión, velocidad, caudal, filtrado, tiempo, iluminación, longitud, prefijos, romanos y
    // sección de conductores abren con el foco en "Volver".
    for (const char* nombre : {"FormPeso", "FormTorque", "FormPresion", "FormVel", "FormCaudal", "Form_filtrado",
                               "FormTiempo", "FIlum", "Form3", "FormPrefijos", "FormRomanos", "FormSeeccCables"})
        EXPECT_TRUE(r.volverConFoco.contains(QLatin1String(nombre))) << nombre;
}

TEST_F(AspectoVentanas, LaBarraTrigonometricaMuestraElFoco) {
    EntornoPruebas::Reiniciar();
    std::unique_ptr<TForm> f(CrearVentana(QStringLiteral("TForm_Trigonometricas"), nullptr));
    auto* barra = dynamic_cast<TTrackBar*>(f->FindComponent(QStringLiteral("TrackBar1")));
    ASSERT_TRUE(barra);
    f->Show();
    f->CambiarFoco(nullptr, false);
    // La primera pintura del estilo da otro color a las marcas de la escala: se compara desde la segunda.
    Pintado(barra);
    const QImage sinFoco = Pintado(barra);
    // Enfocada sin tecla, sin señal; tras Mayús+Tab y Tab, que la devuelven a ella, con la señal.
    barra->SetFocus();
    ASSERT_TRUE(barra->Focused());
    EXPECT_EQ(Pintado(barra), sinFoco);
    barra->EntradaTecla(TeclaVcl{VK_TAB, TShiftState{ssShift}});
    f->Foco()->EntradaTecla(TeclaVcl{VK_TAB, TShiftState{}});
    ASSERT_EQ(f->Foco(), barra);
    EXPECT_NE(Pintado(barra), sinFoco);
    f->Hide();
}

}  // namespace

namespace {

// Ventana principal: los desplegables llevan la letra de la barra y el ítem "Calculadora" de la barra, su imagen y
// su texto.
class AspectoPrincipal : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        principal = std::make_unique<TFormPrincipal>(Application);
        principal->Calculadora1->SetVisible(true);
        barra = WidgetQt(principal.get())->findChild<QMenuBar*>();
        ASSERT_TRUE(barra);
    }
    void TearDown() override {
        principal.reset();
        AtenderEventos();
    }
    QAction* Accion(const char* texto) const {
        for (QAction* a : barra->actions())
            if (a->text() == QString::fromUtf8(texto)) return a;
        return nullptr;
    }
    std::unique_ptr<TFormPrincipal> principal;
    QMenuBar* barra = nullptr;
};

TEST_F(AspectoPrincipal, LosDesplegablesLlevanLaLetraDeLaBarra) {
    for (const char* texto : {"&Archivo", "Unidades de medida", "Ayuda"}) {
        SCOPED_TRACE(texto);
        QAction* a = Accion(texto);
        ASSERT_TRUE(a && a->menu());
        EXPECT_EQ(S(QFontInfo(a->menu()->font()).family()), S(QFontInfo(barra->font()).family()));
        EXPECT_EQ(a->menu()->font().pixelSize(), barra->font().pixelSize());
    }
}

TEST_F(AspectoPrincipal, CalculadoraMuestraImagenYTexto) {
    QAction* a = Accion("Calculadora");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->icon().isNull());
    const int texto = QFontMetrics(barra->font()).horizontalAdvance(QStringLiteral("Calculadora"));
    EXPECT_GE(barra->actionGeometry(a).width(), 16 + texto);
    // Pintado: el texto a la derecha de la imagen deja tinta oscura pasada la imagen.
    const QRect r = barra->actionGeometry(a);
    const QImage im = barra->grab(r).toImage();
    int oscuros = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = (r.width() - texto) / 2 + 16; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 100) ++oscuros;
    EXPECT_GT(oscuros, 30) << "sin el texto";
}

// "¿Cómo personalizar Tolvan?" cabe entero en su botón de 140 × 26: la tinta del texto no llega a los bordes.
TEST_F(AspectoPrincipal, ElTextoDelBotonNoSeCortaPorLosLados) {
    TSpeedButton* b = principal->SpeedButton1;
    EXPECT_EQ(S(b->Caption()), "¿Cómo personalizar Tolvan?");
    const QImage im = Pintado(b);
    ASSERT_EQ(im.size(), QSize(140, 26));
    int izquierda = im.width(), derecha = -1;
    for (int y = 4; y < im.height() - 4; ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 90) {
                izquierda = qMin(izquierda, x);
                derecha = qMax(derecha, x);
            }
    ASSERT_GE(derecha, 0) << "sin texto";
    EXPECT_GE(izquierda, 2);
    EXPECT_LE(derecha, im.width() - 3);
}

}  // namespace
