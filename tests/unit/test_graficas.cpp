// Ventana de unidades gráficas, y la barra deslizante y la barra de estado de la capa.
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "LectorDfm.h"
#include "PruebaVentana.h"
#include "lineales/UnidadGraf.h"
#include <utility>
#include <vector>

namespace {

class Graficas : public PruebaVentana {
protected:
    TFormGraf* v = nullptr;

    // Abre la ventana y cuenta cada OnChange de cada edit.
    void Abrir(QChar separador = QLatin1Char(',')) {
        v = PruebaVentana::Abrir<TFormGraf>("TFormGraf", separador);
        ContarCambiosHasta(7);
    }

    QStringList Textos() const { return PruebaVentana::Textos(7); }

    // Los casos se escriben con coma.
    static QString ConSeparador(const char* texto) { return PruebaVentana::ConSeparador(texto, QLatin1Char(',')); }

    // Entra con el tabulador (corre su OnEnter), selecciona todo y teclea.
    void Escribir(int n, const QString& s) {
        cuentas.clear();
        PruebaVentana::Escribir(n, s);
    }
};

// Un valor tecleado en cada edit, con ambos separadores; el edit tecleado guarda su texto.
TEST_F(Graficas, ValorTecleadoEnCadaEdit) {
    struct Caso {
        int edit;
        const char* texto;
        std::vector<const char*> esperado;  // Edit1..Edit7
    };
    const std::vector<Caso> casos = {
        {1, "1440", {"1440", "72", "12", "25,4", "2,54", "1", "96"}},
        {4, "25,4", {"1440", "72", "12", "25,4", "2,54", "1", "96"}},
        {5, "10", {"5669,2913386", "283,465", "47,244", "100", "10", "3,937", "377,953"}},
        {2, "1,23", {"25", "1,23", "0,205", "0,434", "0,043", "0,017", "1,64"}},
        {3, "2", {"240", "12", "2", "4,233", "0,423", "0,167", "16"}},
        {6, "0,5", {"720", "36", "6", "12,7", "1,27", "0,5", "48"}},
        {7, "96", {"1440", "72", "12", "25,4", "2,54", "1", "96"}},
        {1, "-1440", {"-1440", "-72", "-12", "-25,4", "-2,54", "-1", "-96"}},
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("Edit%1 <- %2, separador %3")
                             .arg(c.edit)
                             .arg(QLatin1String(c.texto))
                             .arg(sep)
                             .toStdString());
            Abrir(sep);
            Escribir(c.edit, ConSeparador(c.texto));
            for (int i = 1; i <= 7; ++i) EXPECT_EQ(T(i), ConSeparador(c.esperado[size_t(i - 1)])) << "Edit" << i;
            // Cada edit se escribió como mucho una vez con la última tecla.
            EXPECT_TRUE(Registro().isEmpty());
            delete f;
            f = nullptr;
        }
    }
}

// Con una tecla cada edit corre su OnChange una vez como mucho; si los twips no cambian, nada más.
TEST_F(Graficas, BloqueoYTwipsQueNoCambian) {
    Abrir();
    Escribir(2, QStringLiteral("1,2"));
    cuentas.clear();
    Teclear(QStringLiteral("3"));
    for (int i = 1; i <= 7; ++i) EXPECT_LE(cuentas[i], 1) << "Edit" << i;
    EXPECT_EQ(cuentas[1], 1);
    EXPECT_EQ(cuentas[7], 1);
    // 1,231 puntos son 24,62 twips: también "25"; ningún otro edit cambia.
    const QStringList antes = Textos();
    cuentas.clear();
    Teclear(QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("1,231"));
    QStringList ahora = Textos();
    ahora[1] = antes[1];
    EXPECT_EQ(ahora, antes);
    EXPECT_EQ(cuentas[1], 0);
    EXPECT_EQ(cuentas[2], 1);
}

// Punto y coma ponen el separador una sola vez; una "n" en el texto los traga.
TEST_F(Graficas, SeparadorDecimal) {
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        Abrir(sep);
        Escribir(6, QStringLiteral("1"));
        Teclear(QStringLiteral("."));
        EXPECT_EQ(T(6), QStringLiteral("1") + sep);
        Teclear(QStringLiteral(",.5,"));
        EXPECT_EQ(T(6), QStringLiteral("1") + sep + QStringLiteral("5"));
        // La selección no cuenta: con todo seleccionado, un texto que ya tiene separador lo traga.
        Escribir(4, QStringLiteral(","));
        EXPECT_EQ(T(4), QStringLiteral("38") + sep + QStringLiteral("1"));
        E(4)->SelectAll();
        Retroceso();
        Teclear(QStringLiteral(","));
        EXPECT_EQ(T(4), QString(sep));
        delete f;
        f = nullptr;
    }
    // La "n" sólo puede estar en el texto puesto desde código: ni el pegado ni el menú contextual pasan el filtro.
    Abrir();
    E(3)->SetFocus();
    const auto manejador = E(3)->OnChange;
    E(3)->OnChange = nullptr;
    E(3)->SetText(QStringLiteral("1n"));
    E(3)->OnChange = manejador;
    E(3)->SetSelStart(2);
    Teclear(QStringLiteral(".,"));
    EXPECT_EQ(T(3), QStringLiteral("1n"));
}

// El signo menos: en un edit vacío queda; en uno con número lo vacía y queda solo; tras "-" o el separador, no.
TEST_F(Graficas, SignoMenos) {
    Abrir();
    Escribir(2, QStringLiteral("12"));
    const QStringList con12 = Textos();
    Teclear(QStringLiteral("-"));
    EXPECT_EQ(T(2), QStringLiteral("-"));
    QStringList ahora = Textos();
    ahora[1] = con12[1];
    EXPECT_EQ(ahora, con12);
    Teclear(QStringLiteral("-"));
    EXPECT_EQ(T(2), QStringLiteral("-"));
    Teclear(QStringLiteral("12"));
    EXPECT_EQ(T(1), QStringLiteral("-240"));
    Teclear(QStringLiteral("-"));
    EXPECT_EQ(T(2), QStringLiteral("-12"));

    Escribir(3, QStringLiteral(",5"));
    Teclear(QStringLiteral("-"));
    EXPECT_EQ(T(3), QStringLiteral(",5"));

    E(5)->SetFocus();
    E(5)->SelectAll();
    Retroceso();
    EXPECT_EQ(T(5), QString());
    Teclear(QStringLiteral("-"));
    EXPECT_EQ(T(5), QStringLiteral("-"));
    EXPECT_TRUE(Registro().isEmpty());
}

// Letras, "e", espacio, Esc y las teclas del portapapeles se tragan; Retroceso funciona; Intro cierra.
TEST_F(Graficas, TeclasTragadasRetrocesoEIntro) {
    Abrir();
    Escribir(1, QStringLiteral("14"));
    EntornoPruebas::registro->portapapeles = QStringLiteral("99");
    Teclear(QStringLiteral("eEn x"));
    Tecla(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    Tecla(Qt::Key_V, Qt::ControlModifier);
    Tecla(Qt::Key_C, Qt::ControlModifier);
    Tecla(Qt::Key_X, Qt::ControlModifier);
    Tecla(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(T(1), QStringLiteral("14"));
    EXPECT_EQ(EntornoPruebas::registro->portapapeles, QStringLiteral("99"));
    Retroceso();
    EXPECT_EQ(T(1), QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("0,05"));
    // El "Pegar" del menú contextual sí pega, aunque la tecla se trague, y refresca como lo tecleado.
    E(1)->SelectAll();
    E(1)->OrdenContextual(WORD('V'), TShiftState{ssCtrl}, 22);
    EXPECT_EQ(T(1), QStringLiteral("99"));
    EXPECT_EQ(T(2), QStringLiteral("4,95"));
    EXPECT_EQ(v->ModalResult(), mrNone);
    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(v->ModalResult(), mrOk);
}

// Vaciar, dejar "12," o "-" solo no cambia ningún otro edit (esta ventana nunca los vacía).
TEST_F(Graficas, TextoIncompletoNoCambiaNada) {
    Abrir();
    struct Caso {
        const char* antes;  // tecleado antes (todo seleccionado)
        int tecla;
        const char* caracter;
        const char* queda;
    };
    const Caso casos[] = {
        {"25,4", Qt::Key_Backspace, "\b", ""}, {"12", Qt::Key_Comma, ",", "12,"}, {"25,4", Qt::Key_Minus, "-", "-"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.queda);
        Escribir(4, QString::fromLatin1(c.antes));
        const QStringList antes = Textos();
        E(4)->SelectAll();
        if (c.tecla == Qt::Key_Comma) E(4)->SetSelStart(2);
        Tecla(c.tecla, Qt::NoModifier, QString::fromLatin1(c.caracter));
        EXPECT_EQ(T(4), QString::fromLatin1(c.queda));
        QStringList ahora = Textos();
        ahora[3] = antes[3];
        EXPECT_EQ(ahora, antes);
    }
    // Supr también pasa por OnKeyDown y vacía sin tocar a los demás.
    Escribir(6, QStringLiteral("2"));
    const QStringList con2 = Textos();
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(6), QString());
    QStringList ahora = Textos();
    ahora[5] = con2[5];
    EXPECT_EQ(ahora, con2);
}

// La regla: al final da 133 píxeles y una línea de 122; a la mitad, 66.
TEST_F(Graficas, Regla) {
    Abrir();
    EXPECT_EQ(v->TrackBar1->Max(), 122);
    EXPECT_FALSE(v->Panel3->Visible());
    v->TrackBar1->SetFocus();
    Fin();
    EXPECT_EQ(v->TrackBar1->Position(), 122);
    EXPECT_TRUE(v->Panel3->Visible());
    EXPECT_EQ(v->Panel3->Width(), 122);
    const std::vector<const char*> fin = {"1995", "99,75", "16,625", "35,19", "3,519", "1,385", "133"};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(T(i), QString::fromLatin1(fin[size_t(i - 1)])) << "Edit" << i;

    v->TrackBar1->SetPosition(61);
    EXPECT_EQ(T(7), QStringLiteral("66"));
    EXPECT_EQ(T(1), QStringLiteral("990"));
    EXPECT_EQ(v->Panel3->Width(), 61);
    // Copiar y Seleccionar todo del menú contextual de un edit no cambian nada, tampoco la regla.
    E(1)->SetFocus();
    E(1)->OrdenContextual(WORD('A'), TShiftState{ssCtrl}, 1);
    E(1)->OrdenContextual(WORD('C'), TShiftState{ssCtrl}, 3);
    EXPECT_EQ(EntornoPruebas::registro->portapapeles, QStringLiteral("990"));
    EXPECT_EQ(v->TrackBar1->Position(), 61);
    EXPECT_EQ(T(7), QStringLiteral("66"));
    // Entrar en el edit de píxeles devuelve la regla a 0: todo queda en "0".
    E(7)->SetFocus();
    EXPECT_EQ(v->TrackBar1->Position(), 0);
    EXPECT_EQ(v->Panel3->Width(), 0);
    EXPECT_TRUE(v->Panel3->Visible());
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(T(i), QStringLiteral("0")) << "Edit" << i;
    // Teclear en los píxeles no mueve la regla.
    E(7)->SelectAll();
    Teclear(QStringLiteral("5"));
    EXPECT_EQ(T(1), QStringLiteral("75"));
    EXPECT_EQ(v->TrackBar1->Position(), 0);
    EXPECT_EQ(v->Panel3->Width(), 0);
}

// Tras mover la regla, la primera tecla en otro edit la devuelve a 0 y pone "0" en los píxeles.
TEST_F(Graficas, PrimeraTeclaTrasLaRegla) {
    Abrir();
    v->TrackBar1->SetFocus();
    Fin();
    E(2)->SetFocus();
    Teclear(QStringLiteral("x"));
    EXPECT_EQ(v->TrackBar1->Position(), 0);
    EXPECT_EQ(T(7), QStringLiteral("0"));
    EXPECT_EQ(T(1), QStringLiteral("1995"));
    EXPECT_EQ(T(2), QStringLiteral("99,75"));
    // Los píxeles vuelven a mostrarse cuando cambian los twips.
    E(2)->SelectAll();
    Teclear(QStringLiteral("5"));
    EXPECT_EQ(T(1), QStringLiteral("100"));
    EXPECT_EQ(T(7), QStringLiteral("6,667"));
    // Supr en otro edit también devuelve la regla a 0.
    v->TrackBar1->SetFocus();
    Fin();
    E(6)->SetFocus();
    Fin();
    EXPECT_EQ(v->TrackBar1->Position(), 122);
    Supr();
    EXPECT_EQ(v->TrackBar1->Position(), 0);
}

// Un dígito delante del signo (3-5) no convierte: el error llega a la presentación de excepciones.
TEST_F(Graficas, TextoQueNoConvierte) {
    Abrir();
    Escribir(2, QStringLiteral("-5"));
    const QStringList antes = Textos();
    Tecla(Qt::Key_Home);
    Teclear(QStringLiteral("3"));
    EXPECT_EQ(T(2), QStringLiteral("3-5"));
    QStringList ahora = Textos();
    ahora[1] = antes[1];
    EXPECT_EQ(ahora, antes);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | '3-5' is not a valid floating point value."));
    // En el edit base el bloqueo queda puesto hasta la tecla siguiente.
    E(1)->SetFocus();
    E(1)->SelectAll();
    Retroceso();
    Teclear(QStringLiteral("-5"));
    Tecla(Qt::Key_Home);
    Teclear(QStringLiteral("3"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("excepcion | '3-5' is not a valid floating point value.")});
    E(1)->SelectAll();
    Teclear(QStringLiteral("20"));
    EXPECT_EQ(T(2), QStringLiteral("1"));
}

// ---- Barra deslizante ----

class BarraDeslizante : public ::testing::Test {
protected:
    void SetUp() override { EntornoPruebas::Reiniciar(); }
};

TEST_F(BarraDeslizante, PositionEjecutaOnChangeSoloSiCambiaYRecorta) {
    TTrackBar b(nullptr);
    std::vector<int> vistos;
    b.OnChange = [&](TObject* s) {
        EXPECT_EQ(s, &b);
        vistos.push_back(b.Position());
    };
    b.SetMax(20);
    b.SetPosition(5);
    b.SetPosition(5);
    b.SetPosition(50);
    b.SetPosition(-3);
    EXPECT_EQ(vistos, (std::vector<int>{5, 20, 0}));
    // Un Max menor recorta la posición y avisa.
    b.SetPosition(15);
    vistos.clear();
    b.SetMax(10);
    EXPECT_EQ(b.Position(), 10);
    EXPECT_EQ(vistos, std::vector<int>{10});
    b.SetMin(12);
    EXPECT_EQ(b.Max(), 12);
    EXPECT_EQ(b.Position(), 12);
    EXPECT_EQ(b.Text(), QStringLiteral("12"));
}

TEST_F(BarraDeslizante, TeclasMuevenLaPosicion) {
    TTrackBar b(nullptr);
    b.SetMax(10);
    b.PageSize = 3;
    int llamadas = 0;
    b.OnChange = [&](TObject*) { ++llamadas; };
    auto tecla = [&](WORD vk) { b.EntradaTecla(TeclaVcl{vk, TShiftState(), 0}); };
    tecla(VK_RIGHT);
    EXPECT_EQ(b.Position(), 1);
    tecla(VK_NEXT);
    EXPECT_EQ(b.Position(), 4);
    tecla(VK_END);
    EXPECT_EQ(b.Position(), 10);
    tecla(VK_DOWN);
    EXPECT_EQ(b.Position(), 10);
    tecla(VK_PRIOR);
    EXPECT_EQ(b.Position(), 7);
    tecla(VK_LEFT);
    tecla(VK_UP);
    EXPECT_EQ(b.Position(), 5);
    tecla(VK_HOME);
    EXPECT_EQ(b.Position(), 0);
    EXPECT_EQ(llamadas, 7);
}

// ---- Barra de estado ----

class BarraEstado : public ::testing::Test {
protected:
    void SetUp() override { EntornoPruebas::Reiniciar(); }
};

TEST_F(BarraEstado, PanelesDesdeLaDefinicion) {
    const ObjetoDfm o =
        LeerDfm(QStringLiteral("object StatusBar1: TStatusBar\n"
                               "  AutoHint = True\n"
                               "  Panels = <\n"
                               "    item\n      Alignment = taCenter\n      Width = 176\n    end\n"
                               "    item\n      Text = 'Precisión actual: 1/64'\n      Width = 300\n    end>\n"
                               "end\n"),
                QStringLiteral("prueba.dfm"));
    TStatusBar b(nullptr);
    ContextoLectura k;
    k.archivo = QStringLiteral("prueba.dfm");
    const ClaseVcl* clase = BuscarClaseVcl(QStringLiteral("TStatusBar"));
    ASSERT_NE(clase, nullptr);
    for (const auto& p : o.propiedades) {
        const AsignadorPropiedad* a = BuscarPropiedad(clase, p.nombre);
        ASSERT_NE(a, nullptr) << p.nombre.toStdString();
        (*a)(&b, p.valor, k);
    }
    ASSERT_EQ(b.Panels()->Count(), 2);
    EXPECT_EQ(b.Panels()->Items(0)->Width(), 176);
    EXPECT_EQ(b.Panels()->Items(0)->Alignment(), taCenter);
    EXPECT_EQ(b.Panels()->Items(1)->Text(), QStringLiteral("Precisión actual: 1/64"));
    EXPECT_TRUE(b.AutoHint());
    EXPECT_FALSE(b.MuestraTextoSimple());
    EXPECT_EQ(b.Text(), QStringLiteral(" | Precisión actual: 1/64"));
    EXPECT_THROW(b.Panels()->Items(2), EListError);

    // Una propiedad de panel desconocida es un error de lectura con archivo y línea.
    const ObjetoDfm malo =
        LeerDfm(QStringLiteral("object S: TStatusBar\n  Panels = <\n    item\n      Ancho = 1\n    end>\nend\n"),
                QStringLiteral("prueba.dfm"));
    EXPECT_THROW((*BuscarPropiedad(clase, QStringLiteral("Panels")))(&b, malo.propiedades[0].valor, k), EReadError);
}

TEST_F(BarraEstado, TextoSimpleYPanelSimple) {
    TStatusBar b(nullptr);
    EXPECT_EQ(b.Align(), alBottom);
    b.SetSimpleText(QStringLiteral("aviso"));
    EXPECT_TRUE(b.MuestraTextoSimple());
    EXPECT_EQ(b.Text(), QStringLiteral("aviso"));
    b.Panels()->Add()->SetText(QStringLiteral("uno"));
    EXPECT_EQ(b.Text(), QStringLiteral("uno"));
    b.SetSimplePanel(true);
    EXPECT_EQ(b.Text(), QStringLiteral("aviso"));
    b.SetText(QStringLiteral("otro"));
    EXPECT_EQ(b.SimpleText(), QStringLiteral("otro"));
    b.SetEnabled(false);
    b.SetColor(clYellow);
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.Color(), clYellow);
}

TEST_F(BarraEstado, AutoHintDelControlOSuPadre) {
    TForm forma(nullptr);
    auto* panel = new TPanel(&forma);
    panel->SetParent(&forma);
    panel->SetHint(QStringLiteral("Panel corto|Texto largo del panel"));
    auto* edit = new TEdit(&forma);
    edit->SetParent(panel);
    auto* boton = new TButton(&forma);
    boton->SetParent(&forma);
    boton->SetHint(QStringLiteral("Volver a la ventana principal"));
    auto* barra = new TStatusBar(&forma);
    barra->SetParent(&forma);
    barra->SetSimpleText(QStringLiteral("consejo"));

    // Sin AutoHint no toca nada.
    barra->RatonSobre(boton);
    EXPECT_EQ(barra->SimpleText(), QStringLiteral("consejo"));
    barra->SetAutoHint(true);
    // Un control sin Hint cuando no había Hint: el texto sigue.
    barra->RatonSobre(&forma);
    EXPECT_EQ(barra->SimpleText(), QStringLiteral("consejo"));
    barra->RatonSobre(edit);
    EXPECT_EQ(barra->SimpleText(), QStringLiteral("Texto largo del panel"));
    barra->RatonSobre(boton);
    EXPECT_EQ(barra->SimpleText(), QStringLiteral("Volver a la ventana principal"));
    barra->RatonSobre(&forma);
    EXPECT_EQ(barra->SimpleText(), QString());
    // Con paneles, el Hint va al primero.
    barra->Panels()->Add()->SetText(QStringLiteral("a"));
    barra->Panels()->Add()->SetText(QStringLiteral("b"));
    barra->RatonSobre(edit);
    EXPECT_EQ(barra->Panels()->Items(0)->Text(), QStringLiteral("Texto largo del panel"));
    EXPECT_EQ(barra->Panels()->Items(1)->Text(), QStringLiteral("b"));
    EXPECT_EQ(barra->SimpleText(), QString());
}

}  // namespace
