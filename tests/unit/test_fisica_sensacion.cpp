// Pruebas de la ventana de sensación térmica y de las listas desplegables y páginas que usa.
#include "Entorno.h"
#include "fisica/Unidadsensaciont.h"

#include <QComboBox>
#include <QTabBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

void Tecla(TForm* f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texto = QString()) {
    ASSERT_NE(f->Foco(), nullptr);
    QKeyEvent abajo(QEvent::KeyPress, k, m, texto);
    QCoreApplication::sendEvent(WidgetQt(f->Foco()), &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, k, m, texto);
    QCoreApplication::sendEvent(WidgetQt(f->Foco()), &arriba);
}

QStringList Items(TComboBox* c) { return c->Items()->Lista(); }

class Sensacion : public ::testing::Test {
protected:
    void SetUp() override { EntornoPruebas::Reiniciar(); }
    std::unique_ptr<TForm4> Abrir(QChar separador = QLatin1Char(',')) {
        FijarSeparador(separador);
        auto f = std::make_unique<TForm4>(nullptr);
        f->Show();
        AtenderEventos();
        return f;
    }
    // Elige como una persona: índices de temperatura, humedad y franja de viento.
    static void ElegirVerano(TForm4* f, int t, int h, int w) {
        f->ComboBox1->Elegir(t);
        f->ComboBox2->Elegir(h);
        f->ComboBox3->Elegir(w);
    }
};

TEST_F(Sensacion, AlAbrirLasListasEstanLlenasYNadaSeCalcula) {
    auto f = Abrir();
    EXPECT_EQ(S(f->Caption()), S(U("Sensación Térmica")));
    EXPECT_TRUE(f->KeyPreview);
    ASSERT_EQ(f->PageControl1->PageCount(), 2);
    EXPECT_EQ(S(f->PageControl1->Pages(0)->Caption()), "Verano");
    EXPECT_EQ(S(f->PageControl1->Pages(1)->Caption()), "Invierno");
    EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
    EXPECT_TRUE(f->StatusBar1->AutoHint());

    QStringList temperaturas, humedades, velocidades, inviernos;
    for (int t = 20; t <= 50; ++t) temperaturas << QString::number(t);
    for (int h = 0; h <= 100; h += 5) humedades << QString::number(h);
    for (int k = 0; k <= 64; k += 4) velocidades << QString::number(k);
    for (int t = 10; t >= -50; --t) inviernos << QString::number(t);
    EXPECT_EQ(Items(f->ComboBox1), temperaturas);
    EXPECT_EQ(Items(f->ComboBox2), humedades);
    EXPECT_EQ(Items(f->ComboBox6), velocidades);
    EXPECT_EQ(Items(f->ComboBox4), inviernos);
    EXPECT_EQ(Items(f->ComboBox1).size(), 31);
    EXPECT_EQ(Items(f->ComboBox2).size(), 21);
    EXPECT_EQ(Items(f->ComboBox6).size(), 17);
    EXPECT_EQ(Items(f->ComboBox4).size(), 61);
    for (TComboBox* c : {f->ComboBox1, f->ComboBox2, f->ComboBox3, f->ComboBox4, f->ComboBox6}) {
        EXPECT_EQ(c->Style(), csDropDownList);
        EXPECT_EQ(c->ItemIndex(), 0);
    }
    EXPECT_EQ(S(f->ComboBox4->Text()), "10");

    // FormCreate elige el primer elemento de cada lista sin disparar OnChange: quedan los textos de la definición.
    EXPECT_EQ(S(f->Edit1->Text()), "16");
    EXPECT_EQ(S(f->Panel1->Caption()), S(U("¡Buenos días!")));
    EXPECT_EQ(f->Panel1->Color(), clAqua);
    EXPECT_EQ(S(f->Label15->Caption()), S(U(" ¿Hace calor?")));
    EXPECT_EQ(S(f->Edit2->Text()), "10");
    EXPECT_EQ(S(f->Panel3->Caption()), S(U("¡Buenos días!")));
    EXPECT_EQ(f->Panel3->Color(), clMoneyGreen);
    EXPECT_EQ(S(f->Label20->Caption()), S(U(" ¿Está fresco?")));
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), "");
    EXPECT_TRUE(f->Edit1->ReadOnly());
    EXPECT_TRUE(f->Edit2->ReadOnly());
}

TEST_F(Sensacion, FranjasDeVientoSegunElSeparador) {
    struct Caso {
        char sep;
        QStringList textos;
    };
    const Caso casos[] = {
        {',', {"0 a 12,0", "12,5 a 21,0", "21,5 a 36,0", "36,5 a 50,0", "50,5 a ..."}},
        {'.', {"0 a 12.0", "12.5 a 21.0", "21.5 a 36.0", "36.5 a 50.0", "50.5 a ..."}},
        {'\'', {"0 a 12.0", "12.5 a 21.0", "21.5 a 36.0", "36.5 a 50.0", "50.5 a ..."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sep);
        auto f = Abrir(QLatin1Char(c.sep));
        EXPECT_EQ(Items(f->ComboBox3), c.textos);
        EXPECT_EQ(f->ComboBox3->ItemIndex(), 0);
    }
}

TEST_F(Sensacion, IndiceDeCalorYSuCategoria) {
    const char* fuerte =
        "Efectos variables según la edad, el estado de salud y las características corporales de cada persona";
    struct Caso {
        int temp, humedad, franja, H;
        TColor color;
        const char* titulo;
        const char* consejo;
    };
    const Caso casos[] = {
        {20, 0, 0, 16, clAqua, "Bueno:", " ¡Que tengas un buen día!"},
        {50, 100, 0, 55, clFuchsia, "Extremo peligro:", " Golpe de calor e insolación inminentes."},
        {50, 100, 4, 58, clFuchsia, "Extremo peligro:", " Golpe de calor e insolación inminentes."},
        {30, 50, 0, 31, clLime, "Precaución:", " Posible fatiga por exposición prolongada o\n actividad física."},
        {30, 50, 4, 29, clLime, "Precaución:", " Posible fatiga por exposición prolongada o\n actividad física."},
        {35, 50, 0, 40, clRed, "Peligro:",
         " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física."},
        {27, 0, 0, 25, clAqua, "Bueno:", " ¡Que tengas un buen día!"},
        {30, 0, 0, 27, clLime, "Precaución:", " Posible fatiga por exposición prolongada o\n actividad física."},
        {36, 0, 0, 32, clYellow, "Precaución extrema:",
         " Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física."},
        {20, 0, 4, 12, clAqua, "Bueno:", " ¡Que tengas un buen día!"},
        // Bordes de banda que da la tabla: 26 y 27, 31 y 32, 39 y 40, 54 y 55.
        {28, 0, 0, 26, clAqua, "Bueno:", " ¡Que tengas un buen día!"},
        {33, 5, 0, 29, clLime, "Precaución:", " Posible fatiga por exposición prolongada o\n actividad física."},
        {35, 0, 0, 31, clLime, "Precaución:", " Posible fatiga por exposición prolongada o\n actividad física."},
        {39, 0, 0, 34, clYellow, "Precaución extrema:",
         " Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física."},
        {44, 0, 0, 38, clYellow, "Precaución extrema:",
         " Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física."},
        {37, 35, 0, 41, clRed, "Peligro:",
         " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física."},
        {39, 5, 0, 35, clYellow, "Precaución extrema:",
         " Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física."},
        {39, 65, 0, 55, clFuchsia, "Extremo peligro:", " Golpe de calor e insolación inminentes."},
        {36, 70, 0, 54, clRed, "Peligro:",
         " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física."},
        {35, 90, 0, 55, clFuchsia, "Extremo peligro:", " Golpe de calor e insolación inminentes."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.temp * 10000 + c.humedad * 10 + c.franja);
        auto f = Abrir();
        ElegirVerano(f.get(), c.temp - 20, c.humedad / 5, c.franja);
        EXPECT_EQ(f->SensacionCalorActual(), c.H);
        EXPECT_EQ(S(f->Edit1->Text()), std::to_string(c.H));
        EXPECT_EQ(f->Panel1->Color(), c.color);
        EXPECT_EQ(S(f->Panel1->Caption()), c.titulo);
        EXPECT_EQ(S(f->Label15->Caption()), c.consejo);
        if (c.H >= 27) {
            EXPECT_EQ(S(f->StatusBar1->SimpleText()), fuerte);
        }
    }
}

TEST_F(Sensacion, LaBarraDeEstadoConservaElAvisoConUnIndiceBajo) {
    const QString aviso =
        U("Efectos variables según la edad, el estado de salud y las características corporales de cada persona");
    auto f = Abrir();
    f->ComboBox1->Elegir(0);  // 20 °C, 0 %: H = 16, nada en la barra
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), "");
    f->ComboBox1->Elegir(30);  // 50 °C: H = 42
    EXPECT_EQ(f->SensacionCalorActual(), 42);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), S(aviso));
    f->ComboBox1->Elegir(0);  // de nuevo 16: la barra no se limpia
    EXPECT_EQ(S(f->Panel1->Caption()), "Bueno:");
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), S(aviso));
    // Con AutoHint la barra muestra la ayuda del control bajo el ratón.
    f->StatusBar1->RatonSobre(f->ComboBox2);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), "Humedad relativa ambiente, en %");
    f->ComboBox1->Elegir(30);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), S(aviso));
    // El invierno no toca la barra ni el verano.
    f->PageControl1->Elegir(1);
    f->ComboBox4->Elegir(60);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), S(aviso));
    EXPECT_EQ(S(f->Edit1->Text()), "42");
}

TEST_F(Sensacion, SensacionPorVientoYSuCategoria) {
    struct Caso {
        int T, kmh;
        const char* edit;
        TColor color;
        const char* titulo;
    };
    const Caso casos[] = {
        {10, 0, "10", clAqua, "¡Buenos días!"},
        {10, 4, "9", clAqua, "¡Buenos días!"},
        {8, 4, "7", clLime, "Peligro:"},
        {-10, 40, "-31", clYellow, "Muy peligroso"},
        {-30, 0, "-30", clYellow, "Muy peligroso"},
        {-40, 40, "-76", clRed, "Extrem. peligroso."},
        {-50, 64, "-99", clRed, "Extrem. peligroso."},
        // El hueco entre -30 y -29 cae en "Muy peligroso".
        {-29, 0, "-29", clYellow, "Muy peligroso"},
        {-28, 4, "-30", clYellow, "Muy peligroso"},
        {-11, 32, "-30", clYellow, "Muy peligroso"},
        {-28, 0, "-28", clLime, "Peligro:"},
        {7, 0, "7", clLime, "Peligro:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.T * 1000 + c.kmh);
        auto f = Abrir();
        f->PageControl1->Elegir(1);
        f->ComboBox4->Elegir(10 - c.T);
        f->ComboBox6->Elegir(c.kmh / 4);
        EXPECT_EQ(S(f->Edit2->Text()), c.edit);
        EXPECT_EQ(f->Panel3->Color(), c.color);
        EXPECT_EQ(S(f->Panel3->Caption()), S(U(c.titulo)));
        EXPECT_EQ(S(f->Edit1->Text()), "16");  // el verano no cambia
    }
}

TEST(SensacionFormula, ValoresDeLaFormula) {
    EXPECT_DOUBLE_EQ(SensacionPorViento(10, 0), 10.0);
    EXPECT_NEAR(SensacionPorViento(10, 1), 9.41, 0.005);
    EXPECT_NEAR(SensacionPorViento(8, 1), 7.36, 0.005);
    EXPECT_NEAR(SensacionPorViento(-10, 10), -30.8, 0.05);
    EXPECT_NEAR(SensacionPorViento(-40, 10), -75.4, 0.05);
    EXPECT_NEAR(SensacionPorViento(-50, 16), -98.4, 0.05);
    // j = 1 es la media de T y la fórmula general a 8 km/h.
    for (int T = -50; T <= 10; ++T) EXPECT_NEAR(SensacionPorViento(T, 1), (T + SensacionPorViento(T, 2)) / 2, 1e-9);
}

TEST(SensacionFormula, BordesDeLasCategorias) {
    const char* bien = "¡Buenos días!";
    const char* fresco = " ¿Está fresco?";
    const char* hipotermia = "Peligro de hipotermia, sin la vestimenta apropiada.";
    const char* unMinuto = "Las partes del cuerpo expuestas al viento pueden congelarse\nen 1 minuto.";
    const char* medioMinuto = "Las partes del cuerpo expuestas al viento pueden congelarse\nen 30 segundos.";
    struct CasoV {
        double W;
        TColor color;
        const char* titulo;
        const char* consejo;
    };
    // Cada franja en sus dos bordes; entre -30 y -29 cae en la amarilla.
    const CasoV viento[] = {
        {7.5000001, clAqua, bien, fresco},
        {7.5, clLime, "Peligro:", hipotermia},
        {-28.9999999, clLime, "Peligro:", hipotermia},
        {-29.0, clYellow, "Muy peligroso", unMinuto},
        {-29.5, clYellow, "Muy peligroso", unMinuto},
        {-29.9999999, clYellow, "Muy peligroso", unMinuto},
        {-30.0, clYellow, "Muy peligroso", unMinuto},
        {-59.9999999, clYellow, "Muy peligroso", unMinuto},
        {-60.0, clRed, "Extrem. peligroso.", medioMinuto},
        {-99.9, clRed, "Extrem. peligroso.", medioMinuto},
        {-100.0, clRed, "Extrem. peligroso.", medioMinuto},
        {-150.0, clRed, "Extrem. peligroso.", medioMinuto},
    };
    for (const CasoV& c : viento) {
        SCOPED_TRACE(c.W);
        const CategoriaPeligro v = CategoriaViento(c.W);
        EXPECT_EQ(v.Color, c.color);
        EXPECT_EQ(S(QString::fromUtf16(v.Titulo)), c.titulo);
        EXPECT_EQ(S(QString::fromUtf16(v.Consejo)), c.consejo);
        EXPECT_FALSE(v.AvisoEnBarra);
    }
    const char* extremo = " Golpe de calor e insolación inminentes.";
    const char* muyPosibles =
        " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física.";
    const char* posibles =
        " Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física.";
    const char* fatiga = " Posible fatiga por exposición prolongada o\n actividad física.";
    const char* buenDia = " ¡Que tengas un buen día!";
    struct CasoC {
        int H;
        TColor color;
        const char* titulo;
        const char* consejo;
        bool barra;
    };
    const CasoC calor[] = {
        {12, clAqua, "Bueno:", buenDia, false},
        {26, clAqua, "Bueno:", buenDia, false},
        {27, clLime, "Precaución:", fatiga, true},
        {31, clLime, "Precaución:", fatiga, true},
        {32, clYellow, "Precaución extrema:", posibles, true},
        {39, clYellow, "Precaución extrema:", posibles, true},
        {40, clRed, "Peligro:", muyPosibles, true},
        {54, clRed, "Peligro:", muyPosibles, true},
        {55, clFuchsia, "Extremo peligro:", extremo, true},
        {58, clFuchsia, "Extremo peligro:", extremo, true},
    };
    for (const CasoC& c : calor) {
        SCOPED_TRACE(c.H);
        const CategoriaPeligro v = CategoriaCalor(c.H);
        EXPECT_EQ(v.Color, c.color);
        EXPECT_EQ(S(QString::fromUtf16(v.Titulo)), c.titulo);
        EXPECT_EQ(S(QString::fromUtf16(v.Consejo)), c.consejo);
        EXPECT_EQ(v.AvisoEnBarra, c.barra);
    }
}

TEST_F(Sensacion, OnChangeSoloPorLaEleccionDeUnaPersona) {
    auto f = Abrir();
    // Desde el código: ni ItemIndex ni Text disparan el cálculo.
    f->ComboBox1->SetItemIndex(30);
    f->ComboBox2->SetText(QStringLiteral("100"));
    EXPECT_EQ(f->ComboBox2->ItemIndex(), 20);
    EXPECT_EQ(S(f->Edit1->Text()), "16");
    // Con el teclado en la lista enfocada: Abajo elige el siguiente y recalcula con las tres listas.
    f->ComboBox3->SetFocus();
    Tecla(f.get(), Qt::Key_Down);
    EXPECT_EQ(f->ComboBox3->ItemIndex(), 1);
    EXPECT_EQ(S(f->Edit1->Text()), "55");  // 50 °C, 100 %, franja 1: 55 + 0
    // Inicio vuelve al primero; en el primero Arriba no cambia nada ni recalcula.
    f->ComboBox1->SetItemIndex(0);
    Tecla(f.get(), Qt::Key_Home);
    EXPECT_EQ(f->ComboBox3->ItemIndex(), 0);
    EXPECT_EQ(S(f->Edit1->Text()), "21");  // 20 °C, 100 %
    f->ComboBox1->SetItemIndex(30);
    Tecla(f.get(), Qt::Key_Up);
    EXPECT_EQ(S(f->Edit1->Text()), "21");
    // Un clic en la lista desplegada llega como 'activated' del widget.
    auto* w = static_cast<QComboBox*>(WidgetQt(f->ComboBox3));
    emit w->activated(4);
    AtenderEventos();
    EXPECT_EQ(f->ComboBox3->ItemIndex(), 4);
    EXPECT_EQ(S(f->Edit1->Text()), "58");
    EXPECT_EQ(w->currentIndex(), 4);
    // Una letra elige el siguiente elemento que empieza por ella.
    f->ComboBox1->SetFocus();
    Tecla(f.get(), Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    EXPECT_EQ(S(f->ComboBox1->Text()), "30");
}

TEST_F(Sensacion, EscCierraLaVentanaDesdeCualquierControl) {
    for (int pagina : {0, 1}) {
        auto f = Abrir();
        f->PageControl1->Elegir(pagina);
        (pagina == 0 ? f->ComboBox2 : f->ComboBox6)->SetFocus();
        EXPECT_TRUE(f->Visible());
        Tecla(f.get(), Qt::Key_Escape);
        EXPECT_FALSE(f->Visible());
    }
    // Modal: Esc termina el bucle.
    auto f = std::make_unique<TForm4>(nullptr);
    Application->BucleModal = [](TForm* forma) { Tecla(forma, Qt::Key_Escape); };
    const int r = f->ShowModal();
    Application->BucleModal = nullptr;
    EXPECT_EQ(r, mrCancel);
}

TEST_F(Sensacion, LasPestaniasCambianDePaginaYElFoco) {
    auto f = Abrir();
    EXPECT_TRUE(f->TabSheet1->Visible());
    EXPECT_FALSE(f->TabSheet2->Visible());
    f->ComboBox2->SetFocus();
    auto* barra = WidgetQt(f->PageControl1)->findChild<QTabBar*>();
    ASSERT_NE(barra, nullptr);
    ASSERT_EQ(barra->count(), 2);
    EXPECT_EQ(S(barra->tabText(1)), "Invierno");
    emit barra->tabBarClicked(1);
    AtenderEventos();
    EXPECT_EQ(f->PageControl1->ActivePageIndex(), 1);
    EXPECT_FALSE(f->TabSheet1->Visible());
    EXPECT_TRUE(f->TabSheet2->Visible());
    EXPECT_EQ(f->Foco(), f->PageControl1);
    // Flechas en el control de páginas.
    Tecla(f.get(), Qt::Key_Left);
    EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
    // Tab recorre sólo los controles de la hoja visible.
    Tecla(f.get(), Qt::Key_Tab);
    EXPECT_EQ(f->Foco(), f->ComboBox1);
}

// ---- Control de páginas construido desde el código ----

TEST(ControlPaginas, OnShowAlMostrarseYOnChangeSoloPorLaPersona) {
    EntornoPruebas::Reiniciar();
    auto f = std::make_unique<TForm>(nullptr);
    auto* pc = new TPageControl(f.get());
    pc->SetParent(f.get());
    auto* h1 = new TTabSheet(f.get());
    h1->SetParent(pc);
    auto* h2 = new TTabSheet(f.get());
    h2->SetParent(pc);
    h1->SetCaption(QStringLiteral("Uno"));
    h2->SetCaption(QStringLiteral("Dos"));
    QStringList sucesos;
    h1->OnShow = [&](TObject*) { sucesos << "show1"; };
    h2->OnShow = [&](TObject*) { sucesos << "show2"; };
    h1->OnHide = [&](TObject*) { sucesos << "hide1"; };
    pc->OnChange = [&](TObject*) { sucesos << "change"; };
    pc->OnChanging = [&](TObject*, bool& permitir) {
        sucesos << "changing";
        permitir = true;
    };
    EXPECT_EQ(pc->ActivePage(), h1);
    f->Show();
    AtenderEventos();
    EXPECT_EQ(sucesos, QStringList({"show1"}));
    sucesos.clear();
    pc->SetActivePageIndex(1);  // desde el código: sin OnChanging ni OnChange
    EXPECT_EQ(sucesos, QStringList({"hide1", "show2"}));
    sucesos.clear();
    pc->Elegir(0);
    EXPECT_EQ(sucesos, QStringList({"changing", "show1", "change"}));
    sucesos.clear();
    pc->OnChanging = [&](TObject*, bool& permitir) { permitir = false; };
    pc->Elegir(1);
    EXPECT_EQ(pc->ActivePageIndex(), 0);
    EXPECT_TRUE(sucesos.isEmpty());
    // Una excepción de OnShow por un cambio desde el código viaja a quien lo pidió.
    h2->OnShow = [](TObject*) { throw Exception(QStringLiteral("fallo")); };
    EXPECT_THROW(pc->SetActivePage(h2), Exception);
    f->Hide();
}

// ---- Listas construidas desde el código ----

TEST(ListasDesplegables, ComboDeListaFijaYCuadroDeLista) {
    EntornoPruebas::Reiniciar();
    auto f = std::make_unique<TForm>(nullptr);
    auto* c = new TComboBox(f.get());
    c->SetParent(f.get());
    auto* l = new TListBox(f.get());
    l->SetParent(f.get());
    int cambios = 0, clics = 0;
    c->OnChange = [&](TObject*) { ++cambios; };
    l->OnClick = [&](TObject*) { ++clics; };
    c->SetStyle(csDropDownList);
    c->SetDropDownCount(4);
    for (const char* t : {"uno", "dos", "tres"}) {
        c->Items()->Add(QString::fromLatin1(t));
        l->Items()->Add(QString::fromLatin1(t));
    }
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(S(c->Text()), "");
    c->SetItemIndex(7);  // fuera de rango: sin elemento
    EXPECT_EQ(c->ItemIndex(), -1);
    c->SetItemIndex(2);
    EXPECT_EQ(S(c->Text()), "tres");
    c->SetText(QStringLiteral("nada"));  // en una lista fija sólo vale el texto de un elemento
    EXPECT_EQ(c->ItemIndex(), 2);
    c->Items()->Delete(2);  // el elegido desaparece
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(cambios, 0);
    auto* w = static_cast<QComboBox*>(WidgetQt(c));
    EXPECT_EQ(w->count(), 2);
    EXPECT_EQ(w->maxVisibleItems(), 4);
    c->Elegir(1);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(w->currentIndex(), 1);

    l->SetItemIndex(1);
    EXPECT_EQ(clics, 0);
    l->Elegir(2);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(l->ItemIndex(), 2);
    f->Show();
    l->SetFocus();
    Tecla(f.get(), Qt::Key_Home);
    EXPECT_EQ(l->ItemIndex(), 0);
    EXPECT_EQ(clics, 2);
    Tecla(f.get(), Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    EXPECT_EQ(l->ItemIndex(), 2);
    // Ordenada: el elegido se conserva y lo añadido entra en su sitio.
    l->SetSorted(true);
    EXPECT_EQ(l->Items()->Lista(), QStringList({"dos", "tres", "uno"}));
    EXPECT_EQ(S(l->Items()->Get(l->ItemIndex())), "tres");
    l->Items()->Add(QStringLiteral("Cuatro"));
    EXPECT_EQ(l->Items()->Lista(), QStringList({"Cuatro", "dos", "tres", "uno"}));
    EXPECT_EQ(l->ItemIndex(), 2);
    f->Hide();
}

TEST(ListasDesplegables, ComboEditable) {
    EntornoPruebas::Reiniciar();
    auto f = std::make_unique<TForm>(nullptr);
    auto* c = new TComboBox(f.get());
    c->SetParent(f.get());
    QStringList textos;
    c->OnChange = [&](TObject*) { textos << c->Text(); };
    c->Items()->Add(QStringLiteral("Madrid"));
    c->SetText(QStringLiteral("Madrid"));  // desde el código: sin OnChange
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_TRUE(textos.isEmpty());
    f->Show();
    c->SetFocus();
    // Al recibir el foco el texto queda seleccionado entero; Fin lleva el cursor al final.
    Tecla(f.get(), Qt::Key_End);
    Tecla(f.get(), Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(S(c->Text()), "Madri");
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(textos, QStringList({"Madri"}));
    f->Hide();
}
}  // namespace
