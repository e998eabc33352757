// Ventana de las medidas antiguas de Valencia: definición, camino de las teclas (bloqueo y edit activo),
// conversiones de cada pestaña, vaciado, memos con CR LF, avisos y desbordes.
#include "PruebaVentana.h"
#include "qt/Puente.h"
#include "valencia/Unidadvalencia.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <vector>

namespace {

class Valencia : public PruebaVentana {
protected:
    TFormValencia* v = nullptr;

    void SetUp() override {
        PruebaVentana::SetUp();
        v = Abrir<TFormValencia>("TFormValencia");
        Registro();
    }

    // Pasa a la página n como con un clic en su pestaña.
    void Pagina(int n) {
        v->PageControl1->Elegir(n);
        AtenderEventos();
    }
    QString Memo(int n) const {
        return dynamic_cast<TMemo*>(f->FindComponent(QStringLiteral("Memo%1").arg(n)))->Text();
    }
};

QString Caja(const char* texto) {
    return QStringLiteral("caja | Error | \"") + QString::fromUtf8(texto) +
           QStringLiteral("\"\\nNo es un número válido. | informacion");
}

TEST_F(Valencia, DefinicionYEstadoInicial) {
    EXPECT_EQ(v->Caption(), QStringLiteral("Unidades Antiguas de Valencia"));
    EXPECT_EQ(v->ClientWidth(), 541);
    EXPECT_EQ(v->ClientHeight(), 404);
    EXPECT_EQ(v->Panel1->Caption(), QStringLiteral("MEDIDAS ANTIGUAS DE VALENCIA"));
    const char* paginas[] = {"Longitud", "Agrarias", "Superficie", "Volumen", "Peso", "Líquidos"};
    ASSERT_EQ(v->PageControl1->PageCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v->PageControl1->Pages(i)->Caption(), QString::fromUtf8(paginas[i]));
    EXPECT_EQ(v->PageControl1->ActivePage(), v->TabSheet1);
    EXPECT_EQ(v->GroupBox1->Caption(), QStringLiteral("Vino"));
    EXPECT_EQ(v->GroupBox2->Caption(), QStringLiteral("Aceite"));
    for (int n = 1; n <= 48; ++n) EXPECT_EQ(T(n), QStringLiteral("0")) << n;
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Memo(n), QString()) << n;
    EXPECT_EQ(v->Memo2->Lines()->Count(), 1);
    EXPECT_EQ(v->Memo1->Lines()->Count(), 0);
    for (TMemo* m : {v->Memo1, v->Memo2, v->Memo3, v->Memo4}) {
        EXPECT_TRUE(m->ReadOnly());
        EXPECT_EQ(m->BevelKind(), bkTile);
        EXPECT_FALSE(m->BordeSencillo());
        EXPECT_FALSE(m->HideSelection());
    }
    EXPECT_EQ(v->Memo4->Top(), 110);
    EXPECT_EQ(v->BitBtn1->Caption(), QStringLiteral("Volver"));
    EXPECT_TRUE(v->BitBtn1->Default);
    EXPECT_TRUE(v->BitBtn1->Cancel);
    EXPECT_EQ(v->BitBtn1->ModalResult, mrOk);
    EXPECT_EQ(v->Label10->Hint(), QString::fromUtf8("Fanega superficial de 1012 ½ varas valencianas cuadradas"));
    EXPECT_EQ(v->Label42->Caption(), QStringLiteral("Arroba"));
    EXPECT_FALSE(v->Bloqueado());
    EXPECT_EQ(v->Activo(), v->Edit1);
}

// El memo sin borde con bisel: el marco del widget, y la selección visible sin el foco.
TEST_F(Valencia, MemoSinBordeConBiselYSeleccionVisible) {
    auto* w = static_cast<QPlainTextEdit*>(WidgetQt(v->Memo1));
    EXPECT_EQ(w->frameShape(), QFrame::Box);
    EXPECT_EQ(w->frameShadow(), QFrame::Sunken);
    const QPalette p = w->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Active, QPalette::Highlight));
}

// Las dos formas de los manejadores, tecla a tecla: el bloqueo y el edit activo tras cada tecla.
TEST_F(Valencia, BloqueoYEditActivoTrasCadaTecla) {
    struct Caso {
        int edit;
        const char* texto;
    };
    for (const Caso c : {Caso{1, "12"}, Caso{3, "12"}, Caso{18, "12"}, Caso{25, "12"}, Caso{47, "12"}}) {
        SCOPED_TRACE(c.edit);
        Pagina(c.edit == 1 || c.edit == 3 ? 0 : c.edit < 26 ? 2 : 5);
        Escribir(c.edit, QString());
        for (QChar k : QString::fromLatin1(c.texto)) {
            Teclear(QString(k));
            EXPECT_TRUE(v->Bloqueado());
            EXPECT_EQ(v->Activo(), E(c.edit));
        }
        // Una tecla que el filtro se traga también baja el bloqueo y marca el edit; no cambia nada.
        Teclear(QStringLiteral("x"));
        EXPECT_FALSE(v->Bloqueado());
        EXPECT_EQ(v->Activo(), E(c.edit));
        EXPECT_EQ(T(c.edit), QStringLiteral("12"));
    }
    // Supr baja el bloqueo; las flechas, Inicio y Fin no.
    Pagina(0);
    Escribir(2, QStringLiteral("5"));
    ASSERT_TRUE(v->Bloqueado());
    for (int k : {int(Qt::Key_Left), int(Qt::Key_Home), int(Qt::Key_End)}) {
        Tecla(k);
        EXPECT_TRUE(v->Bloqueado());
    }
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(2), QString());
    EXPECT_TRUE(v->Bloqueado());  // el vaciado pasa por el manejador métrico, que lo vuelve a poner
    EXPECT_EQ(v->Activo(), v->Edit2);
}

// Lo tecleado en cada clase de edit, con lo que muestran los demás de su pestaña y el memo.
TEST_F(Valencia, ValorTecleadoEnCadaPestana) {
    struct Caso {
        int pagina, edit;
        const char* texto;
        std::vector<std::pair<int, const char*>> esperado;
    };
    const Caso casos[] = {
        {0, 1, "0,906", {{2, "1"}, {3, "3"}, {4, "4"}, {5, "48"}, {6, "36"}, {7, "432"}, {8, "5184"}}},
        {0, 1, "1", {{2, "1,1037527593819"}}},
        {0, 3, "1", {{1, "0,302"}, {2, "0,333333333333333"}, {3, "1"}}},
        {1,
         10,
         "1",
         {{9, "831,09645"},
          {11, "4"},
          {12, "12"},
          {13, "48"},
          {14, "63,28125"},
          {15, "1012,5"},
          {16, "200,003958704337"},
          {17, "8,3109645"}}},
        {1, 9, "100", {{17, "1"}, {15, "121,827015384316"}, {10, "0,120322978157349"}}},
        {1, 15, "1", {{14, "0,0625"}, {10, "0,000987654320987654"}}},
        {1, 13, "1", {{12, "0,25"}, {15, "21,09375"}, {10, "0,0208333333333333"}}},
        {2,
         19,
         "1",
         {{18, "0,820836"}, {20, "9"}, {21, "16"}, {22, "1296"}, {23, "2304"}, {24, "186624"}, {25, "26873856"}}},
        {2, 18, "1", {{19, "1,21827015384316"}}},
        {3,
         27,
         "1",
         {{26, "0,743677416"},
          {28, "27"},
          {29, "64"},
          {30, "46656"},
          {31, "110592"},
          {32, "80621568"},
          {33, "139314069504"}}},
        {3, 26, "1", {{27, "1,34466904397699"}}},
        {4,
         39,
         "1",
         {{34, "355"},
          {35, "0,355"},
          {36, "0,0005"},
          {37, "0,01"},
          {38, "0,04"},
          {40, "16"},
          {41, "256"},
          {42, "9216"}}},
        {4, 34, "1000", {{35, "1"}, {39, "2,8169014084507"}}},
        {4, 39, "-0,5", {{34, "-177,5"}}},
        {5, 43, "10,77", {{44, "1"}, {45, "16"}}},
        {5, 45, "1", {{43, "0,673125"}, {44, "0,0625"}}},
        {5, 43, "1", {{44, "0,0928505106778087"}, {45, "1,48560817084494"}}},
        {5, 46, "11,93", {{47, "1"}, {48, "3,99655"}}},
        {5, 48, "1", {{46, "2,98507462686567"}, {47, "0,250215811137106"}}},
        {5, 46, "1", {{47, "0,0838222967309304"}, {48, "0,335"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("Edit%1 <- %2").arg(c.edit).arg(QLatin1String(c.texto)).toStdString());
        Pagina(c.pagina);
        Escribir(c.edit, QString::fromLatin1(c.texto));
        EXPECT_EQ(T(c.edit), QString::fromLatin1(c.texto));  // el edit tecleado no se reescribe
        for (const auto& [n, texto] : c.esperado) EXPECT_EQ(T(n), QString::fromLatin1(texto)) << "Edit" << n;
    }
    EXPECT_TRUE(Registro().isEmpty());
}

// Los memos con sus CR LF, tal como los da Text.
TEST_F(Valencia, MemosConSaltosCrLf) {
    struct Caso {
        int pagina, edit;
        const char* texto;
        int memo;
        const char* desglose;
    };
    const Caso casos[] = {
        {0, 1, "1", 1, "1 vara,\r\n0 palmos,\r\n1 cuarto,\r\n1 dedo,\r\n8 líneas,\r\n821 milésimas de línea."},
        {0, 2, "0,25", 1, "0 varas,\r\n1 palmo,\r\n0 cuartos,\r\n0 dedos,\r\n0 líneas,\r\n0 milésimas de línea."},
        {0, 1, "-0,453", 1, "-1 varas,\r\n2 palmos,\r\n0 cuartos,\r\n0 dedos,\r\n0 líneas,\r\n0 milésimas de línea."},
        {2, 18, "1", 2,
         "1 vara cuadrada,\r\n3 palmos cuadrados,\r\n7 cuartos cuadrados,\r\n7 dedos cuadrados,\r\n"
         "72 líneas cuadradas,\r\n449 milésimas de línea cuadrada."},
        {3, 27, "-0,5", 3,
         "-1 varas cúbicas,\r\n32 palmos cúbicos,\r\n0 cuartos cúbicos,\r\n0 dedos cúbicos,\r\n0 líneas cúbicas,\r\n"
         "0 milésimas de línea cúbica."},
        {4, 34, "1000", 4, "2 libras,\r\n13 onzas,\r\n0 cuartas,\r\n282 milésimas de cuarta."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Pagina(c.pagina);
        Escribir(c.edit, QString::fromLatin1(c.texto));
        EXPECT_EQ(Memo(c.memo), QString::fromUtf8(c.desglose));
    }
}

// Vaciar cualquier edit vacía su pestaña (o su grupo) y su memo, y nada más.
TEST_F(Valencia, VaciarUnEditVaciaSoloSuPestana) {
    struct Pestana {
        int pagina, primero, ultimo, memo;
    };
    const Pestana pestanas[] = {{0, 1, 8, 1},   {1, 9, 17, 0},  {2, 18, 25, 2}, {3, 26, 33, 3},
                                {4, 34, 42, 4}, {5, 43, 45, 0}, {5, 46, 48, 0}};
    for (const Pestana& p : pestanas) {
        for (int vaciado : {p.primero, p.ultimo}) {
            SCOPED_TRACE(vaciado);
            // Todas las pestañas con un valor y su memo.
            for (const Pestana& q : pestanas) {
                Pagina(q.pagina);
                Escribir(q.primero, QStringLiteral("2"));
            }
            const auto antes = Todos(48);
            QStringList memos;
            for (int m = 1; m <= 4; ++m) memos << Memo(m);
            Pagina(p.pagina);
            Escribir(vaciado, QString());
            Retroceso();
            for (int n = 1; n <= 48; ++n)
                EXPECT_EQ(T(n), n >= p.primero && n <= p.ultimo ? QString() : antes.at(n)) << "Edit" << n;
            for (int m = 1; m <= 4; ++m) EXPECT_EQ(Memo(m), m == p.memo ? QString() : memos[m - 1]) << "Memo" << m;
        }
    }
}

TEST_F(Valencia, TextoIncompletoNoCambiaNada) {
    // Un menos solo, o una coma tras la cifra: los demás edits y el memo siguen como estaban.
    struct Caso {
        const char* antes;
        const char* tecla;
    };
    for (const Caso c : {Caso{"", "-"}, Caso{"2", ","}, Caso{"-7", ","}}) {
        SCOPED_TRACE(c.tecla);
        Escribir(1, QStringLiteral("2"));
        Escribir(3, QString::fromLatin1(c.antes));
        const auto antes = Todos(8);
        const QString memo = Memo(1);
        Teclear(QString::fromLatin1(c.tecla));
        for (int n = 1; n <= 8; ++n) {
            if (n == 3) continue;
            EXPECT_EQ(T(n), antes.at(n)) << "Edit" << n;
        }
        EXPECT_EQ(Memo(1), memo);
    }
}

// Un texto pegado que no es número: la caja nombra el edit tecleado y lo deja seleccionado; los demás
// edits de la pestaña no cambian.
TEST_F(Valencia, PegadoQueNoConvierte) {
    struct Caso {
        int pagina, edit;
    };
    for (const Caso c : {Caso{0, 1}, Caso{0, 5}, Caso{1, 9}, Caso{1, 16}, Caso{5, 44}, Caso{5, 46}}) {
        SCOPED_TRACE(c.edit);
        Pagina(c.pagina);
        Escribir(c.edit, QStringLiteral("3"));
        Registro();
        const auto antes = Todos(48);
        Enfocar(E(c.edit));
        Pegar(QStringLiteral("abc"));
        EXPECT_EQ(Registro(), QStringList{Caja("abc")});
        EXPECT_EQ(T(c.edit), QStringLiteral("abc"));
        EXPECT_EQ(E(c.edit)->SelLength(), 3);
        for (int n = 1; n <= 48; ++n) {
            if (n == c.edit) continue;
            EXPECT_EQ(T(n), antes.at(n)) << "Edit" << n;
        }
    }
}

// Por pestaña, un valor justo por debajo y otro justo por encima del desborde: por encima, la caja
// nombra el edit tecleado y nada de la pestaña muestra un infinito.
TEST_F(Valencia, DesbordeJustoPorDebajoYPorEncima) {
    struct Caso {
        int pagina, edit;
        const char* debajo;
        const char* encima;
        int muestra;           // un edit que el valor de debajo escribe
        const char* mostrado;  // lo que muestra
    };
    const Caso casos[] = {
        {0, 1, "3E304", "4E304", 8, "1,71655629139073E308"},     {0, 2, "3E304", "4E304", 8, "1,5552E308"},
        {1, 9, "1E308", "1,5E308", 15, "1,21827015384315E308"},  {2, 18, "5E300", "6E300", 25, "1,63698083417394E308"},
        {3, 26, "9E296", "1E297", 33, "1,68598184987239E308"},   {4, 34, "6E306", "7E306", 42, "1,5576338028169E308"},
        {5, 43, "1E308", "1,3E308", 45, "1,48560817084494E308"}, {5, 48, "5E307", "1E308", 46, "1,49253731343284E308"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.encima);
        Pagina(c.pagina);
        Escribir(c.edit, QString::fromLatin1(c.debajo));
        EXPECT_TRUE(Registro().isEmpty());
        EXPECT_EQ(T(c.muestra), QString::fromLatin1(c.mostrado));
        // Todas las teclas menos la última convierten; la última lleva el valor fuera del rango.
        const QString encima = QString::fromLatin1(c.encima);
        Escribir(c.edit, encima.chopped(1));
        Registro();
        const auto antes = Todos(48);
        Teclear(encima.right(1));
        EXPECT_EQ(Registro(), QStringList{Caja(c.encima)});
        EXPECT_EQ(E(c.edit)->SelLength(), int(strlen(c.encima)));
        for (int n = 1; n <= 48; ++n) {
            EXPECT_FALSE(T(n).contains(QLatin1String("INF"), Qt::CaseInsensitive)) << "Edit" << n;
            EXPECT_FALSE(T(n).contains(QLatin1String("NAN"), Qt::CaseInsensitive)) << "Edit" << n;
        }
        // Nada se escribió tras el valor que no cabe: las unidades antiguas siguen como antes.
        EXPECT_EQ(T(c.muestra), antes.at(c.muestra));
    }
}

// La caja nombra el edit de cuyo texto salió el valor (el que tiene el foco), no el último tecleado.
TEST_F(Valencia, LaCajaNombraElEditEnfocado) {
    Escribir(1, QStringLiteral("1"));  // el edit activo es Edit1
    Registro();
    Enfocar(v->Edit4);
    v->Edit4->SetText(QStringLiteral("9x"));
    ASSERT_EQ(v->Activo(), v->Edit1);
    EXPECT_EQ(Registro(), QStringList{Caja("9x")});
    EXPECT_EQ(v->Edit4->SelLength(), 2);
    EXPECT_EQ(T(1), QStringLiteral("1"));
}

// Lo que entra sin tecla por el menú contextual pasa por el camino de su tecla: baja el bloqueo y marca
// el edit, en las dos formas de manejador.
TEST_F(Valencia, PegadoDelMenuContextualPasaPorElCaminoDeLaTecla) {
    struct Caso {
        int pagina, edit;
        int comprobado;
        const char* esperado;
    };
    for (const Caso c : {Caso{0, 1, 2, "2,2075055187638"}, Caso{0, 3, 1, "0,604"}}) {
        SCOPED_TRACE(c.edit);
        Pagina(c.pagina);
        Escribir(c.edit == 1 ? 3 : 1, QStringLiteral("7"));
        ASSERT_TRUE(v->Bloqueado());
        EntornoPruebas::registro->portapapeles = QStringLiteral("2");
        Enfocar(E(c.edit));
        E(c.edit)->SelectAll();
        E(c.edit)->OrdenContextual(WORD('V'), TShiftState{ssCtrl}, 22);
        AtenderEventos();
        EXPECT_EQ(v->Activo(), E(c.edit));
        EXPECT_EQ(T(c.edit), QStringLiteral("2"));
        EXPECT_EQ(T(c.comprobado), QString::fromLatin1(c.esperado));
    }
}

TEST_F(Valencia, LosDosGruposDeLiquidosSonIndependientes) {
    Pagina(5);
    Escribir(46, QStringLiteral("11,93"));
    Escribir(45, QStringLiteral("1"));
    EXPECT_EQ(T(43), QStringLiteral("0,673125"));
    EXPECT_EQ(T(44), QStringLiteral("0,0625"));
    EXPECT_EQ(T(47), QStringLiteral("1"));
    EXPECT_EQ(T(48), QStringLiteral("3,99655"));
}

TEST_F(Valencia, AclaracionDeLasMedidasAgrarias) {
    Pagina(1);
    Pulsar(v->SpeedButton1);
    EXPECT_EQ(Registro(),
              QStringList{QString::fromUtf8(
                  "caja | Aclaración | Fanega - Cuartilla - Celemín - Cuartillo:\\nSon medidas de capacidad "
                  "para áridos.\\nAquí significan: espacio de tierra en que se siembra una fanega, "
                  "cuartilla, celemín o cuartillo de trigo.\\n | informacion")});
}

TEST_F(Valencia, IntroYEscapeCierranPorVolver) {
    for (int k : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        delete f;
        f = nullptr;
        v = Abrir<TFormValencia>("TFormValencia");
        Escribir(1, QStringLiteral("1"));
        Tecla(k);
        EXPECT_EQ(v->ModalResult(), mrOk) << k;
    }
}

// Teclas y pegados al azar (con semilla fija) en edits al azar: ni excepciones escapadas ni infinitos;
// cada caja que salga es la del número no válido.
TEST_F(Valencia, TeclasYPegadosAlAzar) {
    const QString pegados[] = {QStringLiteral("abc"), QStringLiteral("1E400"), QString(400, QLatin1Char('9')),
                               QStringLiteral("-"),   QStringLiteral("1,5"),   QString(),
                               QStringLiteral("2e-3")};
    const int paginaDe[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2,
                            2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
    unsigned semilla = 12345;
    auto azar = [&semilla](unsigned n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    for (int paso = 0; paso < 1500; ++paso) {
        if (paso % 12 == 0) {
            const int n = 1 + int(azar(48));
            Pagina(paginaDe[n]);
            Enfocar(E(n));
        }
        switch (azar(8)) {
        case 0: Supr(); break;
        case 1: Retroceso(); break;
        case 2: Pegar(pegados[azar(7)]); break;
        case 3: Tecla(Qt::Key_Home); break;
        default: Teclear(QString(QLatin1String("0123456789,.-eEx")[int(azar(16))]));
        }
        for (const QString& r : Registro())
            EXPECT_TRUE(r.startsWith(QLatin1String("caja | Error | ")) || r.contains(QLatin1String("Vuvuriv")))
                << r.toStdString();
    }
    for (int n = 1; n <= 48; ++n) {
        EXPECT_FALSE(T(n).contains(QLatin1String("INF"), Qt::CaseInsensitive)) << n;
        EXPECT_FALSE(T(n).contains(QLatin1String("NAN"), Qt::CaseInsensitive)) << n;
    }
}

}  // namespace
