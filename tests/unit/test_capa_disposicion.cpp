// Capa: cuando el sistema cambia el tamaño de una ventana, la ventana toma el área cliente nueva, vuelve a alinear
// (arriba, abajo, izquierda, derecha, cliente) y a anclar sus hijos árbol abajo y corre OnResize; las dos ventanas
// de borde redimensionable del programa siguen el tamaño que reciben.
#include "ArchivosPrueba.h"
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Grids.h"
#include "Navegador.h"
#include "PruebaVentana.h"
#include "shell/UnidadPersonalizar.h"
#include "shell/UnidadPresentacion.h"
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString Limites(const TControl* c) {
    return QStringLiteral("%1,%2,%3,%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

QString LimitesQt(const TControl* c) {
    const QRect r = WidgetQt(c)->geometry();
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// El sistema cambia el tamaño de la ventana, como el marco que arrastra la persona.
void Redimensionar(TForm* f, int ancho, int alto) {
    WidgetQt(f)->resize(ancho, alto);
    AtenderEventos();
}

class CapaDisposicion : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = std::make_unique<TForm>(nullptr);
    }
    void TearDown() override {
        f.reset();
        AtenderEventos();
    }
    void Cargar(const QString& definicion) {
        static const ListaPublicada publicados = Publicar<TForm>("TFormDisposicion");
        CargarDefinicionDeTexto(f.get(), definicion, QStringLiteral("disposicion"), publicados);
        f->Show();
        AtenderEventos();
    }
    QString De(const char* nombre) const {
        return Limites(dynamic_cast<TControl*>(f->FindComponent(QLatin1String(nombre))));
    }
    std::unique_ptr<TForm> f;
};

// Cada valor de Align en una ventana de 300 x 200, y un panel que llena el centro con sus propios hijos: uno
// anclado abajo a la derecha y otro alineado abajo. Align gana a los anclajes del panel del centro.
TEST_F(CapaDisposicion, LasAlineacionesSiguenAlAreaClienteArbolAbajo) {
    Cargar(QStringLiteral(R"(object FormDisposicion: TFormDisposicion
  ClientHeight = 200
  ClientWidth = 300
  object Arriba: TPanel
    Top = 0
    Height = 20
    Align = alTop
  end
  object Abajo: TPanel
    Top = 170
    Height = 30
    Align = alBottom
  end
  object Izquierda: TPanel
    Left = 0
    Width = 40
    Align = alLeft
  end
  object Derecha: TPanel
    Left = 250
    Width = 50
    Align = alRight
  end
  object Centro: TPanel
    Left = 40
    Top = 20
    Width = 210
    Height = 150
    Align = alClient
    Anchors = [akRight, akBottom]
    object Esquina: TPanel
      Left = 150
      Top = 100
      Width = 40
      Height = 30
      Anchors = [akRight, akBottom]
    end
    object Pie: TPanel
      Top = 140
      Height = 10
      Align = alBottom
    end
  end
end
)"));
    int avisos = 0;
    QString visto;
    f->OnResize = [&](TObject* s) {
        EXPECT_EQ(s, f.get());
        ++avisos;
        visto = QStringLiteral("%1x%2").arg(f->ClientWidth()).arg(f->ClientHeight());
    };
    const struct {
        int ancho, alto;
        const char *arriba, *abajo, *izquierda, *derecha, *centro, *esquina, *pie;
    } casos[] = {
        {300, 200, "0,0,300,20", "0,170,300,30", "0,20,40,150", "250,20,50,150", "40,20,210,150", "150,100,40,30",
         "0,140,210,10"},
        {400, 260, "0,0,400,20", "0,230,400,30", "0,20,40,210", "350,20,50,210", "40,20,310,210", "250,160,40,30",
         "0,200,310,10"},
        {250, 170, "0,0,250,20", "0,140,250,30", "0,20,40,120", "200,20,50,120", "40,20,160,120", "100,70,40,30",
         "0,110,160,10"},
        {300, 200, "0,0,300,20", "0,170,300,30", "0,20,40,150", "250,20,50,150", "40,20,210,150", "150,100,40,30",
         "0,140,210,10"},
    };
    int esperados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        const bool cambia = c.ancho != f->ClientWidth() || c.alto != f->ClientHeight();
        Redimensionar(f.get(), c.ancho, c.alto);
        if (cambia) ++esperados;
        EXPECT_EQ(f->ClientWidth(), c.ancho);
        EXPECT_EQ(f->ClientHeight(), c.alto);
        EXPECT_EQ(avisos, esperados);
        if (cambia) {
            EXPECT_EQ(visto, QStringLiteral("%1x%2").arg(c.ancho).arg(c.alto));
        }
        EXPECT_EQ(S(De("Arriba")), c.arriba);
        EXPECT_EQ(S(De("Abajo")), c.abajo);
        EXPECT_EQ(S(De("Izquierda")), c.izquierda);
        EXPECT_EQ(S(De("Derecha")), c.derecha);
        EXPECT_EQ(S(De("Centro")), c.centro);
        EXPECT_EQ(S(De("Esquina")), c.esquina);
        EXPECT_EQ(S(De("Pie")), c.pie);
        // La vista de cada control está donde dice la capa.
        for (const char* n : {"Arriba", "Abajo", "Derecha", "Centro", "Esquina", "Pie"})
            EXPECT_EQ(S(LimitesQt(dynamic_cast<TControl*>(f->FindComponent(QLatin1String(n))))), S(De(n))) << n;
    }
    EXPECT_EQ(avisos, 3);
}

// Cada combinación de anclajes de un panel en 100,60 de 80 x 40 dentro de una ventana de 300 x 200, más grande
// (400 x 260) y más pequeña (250 x 170); y un panel anclado dentro de la hoja de un TPageControl que se estira.
TEST_F(CapaDisposicion, LosAnclajesGuardanSusDistanciasAlAreaDeDiseno) {
    const struct {
        const char *nombre, *anclajes, *grande, *pequena;
    } casos[] = {
        {"IzqArr", "[akLeft, akTop]", "100,60,80,40", "100,60,80,40"},
        {"IzqAba", "[akLeft, akBottom]", "100,120,80,40", "100,30,80,40"},
        {"IzqArrAba", "[akLeft, akTop, akBottom]", "100,60,80,100", "100,60,80,10"},
        {"Izq", "[akLeft]", "100,84,80,40", "100,48,80,40"},
        {"DerArr", "[akTop, akRight]", "200,60,80,40", "50,60,80,40"},
        {"DerAba", "[akRight, akBottom]", "200,120,80,40", "50,30,80,40"},
        {"DerArrAba", "[akTop, akRight, akBottom]", "200,60,80,100", "50,60,80,10"},
        {"Der", "[akRight]", "200,84,80,40", "50,48,80,40"},
        {"AmbosArr", "[akLeft, akTop, akRight]", "100,60,180,40", "100,60,30,40"},
        {"AmbosAba", "[akLeft, akRight, akBottom]", "100,120,180,40", "100,30,30,40"},
        {"Todos", "[akLeft, akTop, akRight, akBottom]", "100,60,180,100", "100,60,30,10"},
        {"Ambos", "[akLeft, akRight]", "100,84,180,40", "100,48,30,40"},
        {"Arr", "[akTop]", "147,60,80,40", "77,60,80,40"},
        {"Aba", "[akBottom]", "147,120,80,40", "77,30,80,40"},
        {"ArrAba", "[akTop, akBottom]", "147,60,80,100", "77,60,80,10"},
        {"Ninguno", "[]", "147,84,80,40", "77,48,80,40"},
    };
    QString definicion = QStringLiteral(R"(object FormDisposicion: TFormDisposicion
  ClientHeight = 200
  ClientWidth = 300
  object Paginas: TPageControl
    Left = 0
    Top = 0
    Width = 100
    Height = 100
    Anchors = [akLeft, akTop, akRight, akBottom]
    object Hoja: TTabSheet
      Caption = 'Hoja'
      object Boton: TPanel
        Left = 60
        Top = 40
        Width = 20
        Height = 10
        Anchors = [akRight, akBottom]
      end
    end
  end
)");
    for (const auto& c : casos)
        definicion += QStringLiteral(
                          "  object %1: TPanel\n    Left = 100\n    Top = 60\n    Width = 80\n    Height = 40\n"
                          "    Anchors = %2\n  end\n")
                          .arg(QLatin1String(c.nombre), QLatin1String(c.anclajes));
    definicion += QStringLiteral("end\n");
    Cargar(definicion);
    const struct {
        int ancho, alto;
        const char *paginas, *boton;
    } tamanos[] = {
        {400, 260, "0,0,200,160", "160,100,20,10"},
        {250, 170, "0,0,50,70", "10,10,20,10"},
        {300, 200, "0,0,100,100", "60,40,20,10"},
    };
    for (const auto& t : tamanos) {
        Redimensionar(f.get(), t.ancho, t.alto);
        for (const auto& c : casos) {
            const char* esperado = t.ancho == 400 ? c.grande : t.ancho == 250 ? c.pequena : "100,60,80,40";
            EXPECT_EQ(S(De(c.nombre)), esperado) << c.nombre << " " << t.ancho << "x" << t.alto;
        }
        EXPECT_EQ(S(De("Paginas")), t.paginas) << t.ancho;
        EXPECT_EQ(S(De("Boton")), t.boton) << t.ancho;
        EXPECT_EQ(S(LimitesQt(dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("Boton"))))), t.boton);
    }
    // Colocado desde el código, el control toma ahí su referencia nueva.
    auto* der = dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("DerAba")));
    der->SetBounds(10, 20, 30, 40);
    Redimensionar(f.get(), 400, 260);
    EXPECT_EQ(S(Limites(der)), "110,80,30,40");
}

// Una ventana de borde fijo se queda como la dejó la capa aunque el sistema avise de otro tamaño.
TEST_F(CapaDisposicion, UnaVentanaDeBordeFijoNoSigueAlSistema) {
    Cargar(QStringLiteral(R"(object FormDisposicion: TFormDisposicion
  BorderStyle = bsSingle
  ClientHeight = 200
  ClientWidth = 300
  object Todo: TPanel
    Align = alClient
  end
end
)"));
    int avisos = 0;
    f->OnResize = [&](TObject*) { ++avisos; };
    Redimensionar(f.get(), 400, 260);
    f->TamanoDelSistema(400, 260);
    EXPECT_EQ(f->ClientWidth(), 300);
    EXPECT_EQ(f->ClientHeight(), 200);
    EXPECT_EQ(S(De("Todo")), "0,0,300,200");
    EXPECT_EQ(WidgetQt(f.get())->size(), QSize(300, 200));
    EXPECT_EQ(avisos, 0);
}

// Una rejilla que corre sus columnas por dentro, en una ventana más estrecha que ella llevada al final de su barra:
// un clic en la primera celda y la flecha a la derecha hasta la última columna. La ventana lleva a la vista cada
// celda actual con la columna fija, que no corre dentro de la rejilla, mientras la rejilla corre las demás.
TEST_F(CapaDisposicion, LaRejillaQueCorrePorDentroLlevaALaVistaSuColumnaFija) {
    Cargar(QStringLiteral(R"(object FormDisposicion: TFormDisposicion
  ClientHeight = 200
  ClientWidth = 320
  object Rejilla: TStringGrid
    Left = 8
    Top = 8
    Width = 300
    Height = 100
    ColCount = 12
    RowCount = 3
    DefaultColWidth = 60
    DefaultRowHeight = 20
    FixedCols = 1
    FixedRows = 1
    ScrollBars = ssHorizontal
    TabOrder = 0
  end
end)"));
    WidgetQt(f.get())->activateWindow();
    Redimensionar(f.get(), 260, 200);
    auto* marco = WidgetQt(f.get())->findChild<QScrollArea*>();
    ASSERT_NE(marco, nullptr);
    auto* rejilla = dynamic_cast<TStringGrid*>(f->FindComponent(QStringLiteral("Rejilla")));
    ASSERT_NE(rejilla, nullptr);
    const QRect vista(QPoint(0, 0), marco->viewport()->size());
    auto enLaVista = [&](int col, int fila) {
        const TRect c = rejilla->CellRect(col, fila);
        const QPoint p = WidgetQt(rejilla)->mapTo(marco->viewport(), QPoint(c.Left + 2, c.Top + 2));
        return QRect(p, QSize(c.Width(), c.Height()));
    };
    QWindow* ventana = WidgetQt(f.get())->windowHandle();
    QTest::mouseClick(ventana, Qt::LeftButton, Qt::NoModifier,
                      WidgetQt(rejilla)->mapTo(WidgetQt(f.get()), QPoint(2 + 61 + 30, 2 + 21 + 10)));
    AtenderEventos();
    ASSERT_EQ(f->Foco(), rejilla);
    ASSERT_EQ(rejilla->Col(), 1);
    // La persona arrastra la barra de la ventana hasta el final: la columna fija queda fuera.
    marco->horizontalScrollBar()->setValue(marco->horizontalScrollBar()->maximum());
    ASSERT_FALSE(vista.contains(enLaVista(0, 1)));
    for (int i = 0; i < 20 && rejilla->Col() < 11; ++i) {
        SCOPED_TRACE(rejilla->Col());
        QTest::keyClick(ventana, Qt::Key_Right);
        AtenderEventos();
        EXPECT_TRUE(vista.contains(enLaVista(rejilla->Col(), 1)));
        EXPECT_TRUE(vista.contains(enLaVista(0, 1)));
        EXPECT_TRUE(vista.contains(enLaVista(rejilla->Col(), 0)));
    }
    EXPECT_EQ(rejilla->LeftCol(), 9);
}

// ---- Las ventanas redimensionables del programa ----

class VentanasQueSiguen : public PruebaVentana {
protected:
    QString De(const char* nombre) const {
        return Limites(dynamic_cast<TControl*>(f->FindComponent(QLatin1String(nombre))));
    }
};

// La andaluza: la franja de arriba y las pestañas de fuera alineadas arriba, las de dentro de "Principales" al
// cliente, el panel de abajo anclado a los cuatro lados y la barra de estado abajo. Mayor que su diseño, la llena;
// menor, se desplaza con barras sobre la disposición de su diseño (el área visible es lo que dejan las barras, de
// 14 píxeles en el estilo de las pruebas).
TEST_F(VentanasQueSiguen, LaAndaluzaSigueElTamanoQueRecibeYSeDesplazaSiEsMenor) {
    Abrir<TForm>("TFormAndalucia");
    const struct {
        int ancho, alto;
        int visibleAncho, visibleAlto;
        bool barraH, barraV;
        const char *panel1, *paginas1, *paginas2, *panel2, *estado;
    } casos[] = {
        {706, 442, 706, 442, false, false, "0,0,706,33", "0,33,706,350", "0,24,698,298", "0,383,706,40",
         "0,423,706,19"},
        {900, 600, 900, 600, false, false, "0,0,900,33", "0,33,900,350", "0,24,892,298", "0,383,900,198",
         "0,581,900,19"},
        {900, 300, 886, 300, false, true, "0,0,886,33", "0,33,886,350", "0,24,878,298", "0,383,886,40", "0,423,886,19"},
        {600, 420, 586, 406, true, true, "0,0,706,33", "0,33,706,350", "0,24,698,298", "0,383,706,40", "0,423,706,19"},
        {706, 442, 706, 442, false, false, "0,0,706,33", "0,33,706,350", "0,24,698,298", "0,383,706,40",
         "0,423,706,19"},
    };
    auto* marco = WidgetQt(f)->findChild<QScrollArea*>();
    ASSERT_NE(marco, nullptr);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        Redimensionar(f, c.ancho, c.alto);
        EXPECT_EQ(f->ClientWidth(), c.visibleAncho);
        EXPECT_EQ(f->ClientHeight(), c.visibleAlto);
        EXPECT_EQ(marco->horizontalScrollBar()->isVisibleTo(marco), c.barraH);
        EXPECT_EQ(marco->verticalScrollBar()->isVisibleTo(marco), c.barraV);
        EXPECT_EQ(S(De("Panel1")), c.panel1);
        EXPECT_EQ(S(De("PageControl1")), c.paginas1);
        EXPECT_EQ(S(De("PageControl2")), c.paginas2);
        EXPECT_EQ(S(De("Panel2")), c.panel2);
        EXPECT_EQ(S(De("StatusBar1")), c.estado);
        EXPECT_EQ(S(LimitesQt(dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("Panel2"))))), c.panel2);
    }
}

// Más pequeña que su diseño, el control que toma el foco se desplaza a la vista: "Volver", abajo a la derecha.
TEST_F(VentanasQueSiguen, ElFocoEnUnControlOcultoLoDesplazaALaVista) {
    Abrir<TForm>("TFormAndalucia");
    Redimensionar(f, 500, 300);
    auto* marco = WidgetQt(f)->findChild<QScrollArea*>();
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(marco->verticalScrollBar()->value(), 0);
    auto* volver = dynamic_cast<TWinControl*>(f->FindComponent(QStringLiteral("BitBtn1")));
    ASSERT_NE(volver, nullptr);
    f->CambiarFoco(volver, false);
    AtenderEventos();
    const QRect visible(QPoint(0, 0), marco->viewport()->size());
    const QRect boton(WidgetQt(volver)->mapTo(marco->viewport(), QPoint(0, 0)), WidgetQt(volver)->size());
    EXPECT_TRUE(visible.contains(boton)) << boton.x() << "," << boton.y() << " fuera de " << visible.width() << "x"
                                         << visible.height();
    EXPECT_GT(marco->verticalScrollBar()->value(), 0);
    EXPECT_GT(marco->horizontalScrollBar()->value(), 0);
}

// La del navegador, abierta por la orden de la ventana principal: el navegador llena lo que deja la barra y,
// más estrecho que su página (una tabla de 650), la desplaza.
TEST_F(VentanasQueSiguen, LaDelNavegadorLlenaYDesplazaLaPagina) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    EntornoPruebas::registro->carpetaTemporal = tmp.path() + QLatin1Char('/');
    auto principal = std::make_unique<TFormPrincipal>(nullptr);
    EntornoPruebas::registro->Tomar();
    struct Visto {
        QString barra, navegador, vista;
        bool desplaza = false;
    };
    std::vector<Visto> vistos;
    Application->BucleModal = [&](TForm* v) {
        auto* p = dynamic_cast<TFormPersonalizar*>(v);
        ASSERT_NE(p, nullptr);
        auto* html = qobject_cast<QTextBrowser*>(WidgetQt(p->CppWebBrowser1));
        ASSERT_NE(html, nullptr);
        for (const QSize t : {QSize(694, 552), QSize(900, 700), QSize(400, 300)}) {
            Redimensionar(p, t.width(), t.height());
            vistos.push_back({Limites(p->ToolBar1), Limites(p->CppWebBrowser1), LimitesQt(p->CppWebBrowser1),
                              html->horizontalScrollBar()->maximum() > 0});
        }
    };
    principal->Cmopersonalizar1->Click();
    Application->BucleModal = nullptr;
    EntornoPruebas::registro->Tomar();
    ASSERT_EQ(vistos.size(), 3u);
    const struct {
        const char *barra, *navegador;
        bool desplaza;
    } esperados[] = {
        {"0,0,694,28", "0,28,694,524", false},
        {"0,0,900,28", "0,28,900,672", false},
        {"0,0,400,28", "0,28,400,272", true},
    };
    for (size_t i = 0; i < vistos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(S(vistos[i].barra), esperados[i].barra);
        EXPECT_EQ(S(vistos[i].navegador), esperados[i].navegador);
        EXPECT_EQ(S(vistos[i].vista), esperados[i].navegador);
        EXPECT_EQ(vistos[i].desplaza, esperados[i].desplaza);
    }
}

}  // namespace
