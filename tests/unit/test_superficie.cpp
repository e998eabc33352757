// Ventana de unidades de superficie: propagación por la cadena de edits base, textos vacíos e incompletos,
// avisos de número no válido, desbordes, reinicio y teclas de la ventana.
#include "PruebaVentana.h"
#include "lineales/Unidadsup.h"

#include <new>
#include <vector>

namespace {

class Superficie : public PruebaVentana {
protected:
    TFormSup* v = nullptr;

    void SetUp() override {
        PruebaVentana::SetUp();
        Abrir(QLatin1Char(','));
    }
    void TearDown() override {
        Application->BucleModal = nullptr;
        PruebaVentana::TearDown();
    }

    void Abrir(QChar separador) {
        v = PruebaVentana::Abrir<TFormSup>("TFormSup", separador);
        Registro();
    }
};

const char* const kNoValido = "\\nno es un número válido. | informacion";
QString Caja(const char* texto) {
    return QStringLiteral("caja | Error | ") + QString::fromUtf8(texto) + QString::fromUtf8(kNoValido);
}

TEST_F(Superficie, DefinicionYEstadoInicial) {
    EXPECT_EQ(v->Caption(), QString::fromUtf8("Unidades de superficie"));
    EXPECT_EQ(v->ClientWidth(), 660);
    EXPECT_EQ(v->ClientHeight(), 314);
    EXPECT_EQ(v->ComponentCount(), 28);
    EXPECT_FALSE(v->KeyPreview);
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(T(n), QStringLiteral("0")) << n;
    // Orden de tabulación dentro del panel.
    const int orden[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(E(orden[i])->TabOrder(), i) << orden[i];
    EXPECT_EQ(v->Label4->Caption(), QStringLiteral("dunam y stremma"));
    EXPECT_EQ(v->Label1->Left() + v->Label1->Width(), 170);
    EXPECT_EQ(v->BitBtn1->Caption(), QStringLiteral("Volver"));
    EXPECT_TRUE(v->BitBtn1->Default);
}

// Un valor tecleado en un edit de una ventana recién abierta: lo que muestran los demás.
TEST_F(Superficie, ValorTecleadoEnCadaClaseDeEdit) {
    struct Caso {
        int edit;
        const char* texto;
        std::vector<std::pair<int, const char*>> esperado;
    };
    const Caso casos[] = {
        // Edits base.
        {1,
         "1",
         {{2, "100"},
          {3, "1000000"},
          {4, "10000000000"},
          {5, "1550003100,0062"},
          {6, "10763910,4167097"},
          {7, "1195990,0463011"},
          {10, "1000000"},
          {11, "1000"},
          {13, "1892,4340487"},
          {8, "247,1053815"},
          {12, "10000"},
          {9, "0,3861022"}}},
        {2, "1", {{1, "0,01"}, {12, "100"}, {3, "10000"}, {10, "10000"}, {11, "10"}, {8, "2,4710538"}}},
        {3, "1,50", {{10, "1,50"}, {12, "0,015"}, {2, "0,00015"}, {4, "15000"}}},
        {4, "1", {{3, "0,0001"}, {10, "0,0001"}, {11, "1E-7"}, {13, "2E-7"}, {2, "0"}, {1, "0"}, {12, "0"}, {8, "0"}}},
        {4, "12", {{2, "1E-7"}, {12, "1,2E-5"}, {8, "3E-7"}}},
        {4, "5", {{2, "1E-7"}}},
        {5, "1", {{4, "6,4516"}, {6, "0,0069444"}, {7, "0,0007716"}}},
        // Hojas de cada rama.
        {6, "1", {{5, "144"}, {4, "929,0304"}}},
        {7, "1", {{5, "1296"}, {6, "9"}}},
        {8, "1", {{2, "0,4046856"}, {3, "4046,8564224"}}},
        {9, "1", {{8, "640"}, {1, "2,5899881"}, {2, "258,998811"}}},
        {10, "1,50", {{3, "1,50"}, {12, "0,015"}}},
        {11, "1", {{3, "1000"}, {10, "1000"}, {13, "1,892434"}}},
        {12, "1", {{2, "0,01"}, {3, "100"}}},
        {13, "1", {{3, "528,42"}, {11, "0,52842"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("Edit%1 <- %2").arg(c.edit).arg(QLatin1String(c.texto)).toStdString());
        Abrir(QLatin1Char(','));
        Escribir(c.edit, QString::fromUtf8(c.texto));
        EXPECT_EQ(T(c.edit), QString::fromUtf8(c.texto));
        for (const auto& [n, texto] : c.esperado) EXPECT_EQ(T(n), QString::fromUtf8(texto)) << "Edit" << n;
        EXPECT_TRUE(Registro().isEmpty());
    }
}

TEST_F(Superficie, NegativosYCeroSinSigno) {
    Escribir(2, QStringLiteral("-1"));
    EXPECT_EQ(T(1), QStringLiteral("-0,01"));
    EXPECT_EQ(T(12), QStringLiteral("-100"));
    EXPECT_EQ(T(3), QStringLiteral("-10000"));
    EXPECT_EQ(T(10), QStringLiteral("-10000"));
    EXPECT_EQ(T(11), QStringLiteral("-10"));
    EXPECT_EQ(T(8), QStringLiteral("-2,4710538"));

    // -5 cm²: la mitad de 10^-7 ha se redondea lejos del cero, también en negativo.
    Abrir(QLatin1Char(','));
    Escribir(4, QStringLiteral("-5"));
    EXPECT_EQ(T(2), QStringLiteral("-1E-7"));

    // -1 cm²: la hectárea redondea a cero y se muestra 0, sin signo; su texto no cambia y nada sigue.
    Abrir(QLatin1Char(','));
    ContarCambiosHasta(13);
    Escribir(4, QStringLiteral("-1"));
    EXPECT_EQ(T(2), QStringLiteral("0"));
    EXPECT_EQ(cuentas[2], 0);
    EXPECT_EQ(T(3), QStringLiteral("-0,0001"));
}

TEST_F(Superficie, AmbosSeparadores) {
    Abrir(QLatin1Char('.'));
    Escribir(2, QStringLiteral("1"));
    EXPECT_EQ(T(1), QStringLiteral("0.01"));
    EXPECT_EQ(T(8), QStringLiteral("2.4710538"));
    // La coma se convierte en el separador del usuario.
    Escribir(2, QStringLiteral("1,5"));
    EXPECT_EQ(T(2), QStringLiteral("1.5"));
    EXPECT_EQ(T(3), QStringLiteral("15000"));
    // Texto que acaba en el separador: los demás siguen con el valor de 2.
    Escribir(3, QStringLiteral("2."));
    EXPECT_EQ(T(3), QStringLiteral("2."));
    EXPECT_EQ(T(2), QStringLiteral("0.0002"));
    Teclear(QStringLiteral("5"));
    EXPECT_EQ(T(2), QStringLiteral("0.00025"));
    EXPECT_EQ(T(10), QStringLiteral("2.5"));

    Abrir(QLatin1Char(','));
    Escribir(2, QStringLiteral("1.5"));
    EXPECT_EQ(T(2), QStringLiteral("1,5"));
    EXPECT_EQ(T(1), QStringLiteral("0,015"));
}

// Cada tecla escribe cada edit una vez como mucho: los indicadores y el edit activo paran el recorrido.
TEST_F(Superficie, CadaEditSeEscribeUnaVezPorTecla) {
    for (int edit : {1, 2, 3, 6, 9, 11, 13}) {
        SCOPED_TRACE(edit);
        Abrir(QLatin1Char(','));
        ContarCambiosHasta(13);
        Escribir(edit, QStringLiteral("7"));
        for (int n = 1; n <= 13; ++n) {
            EXPECT_EQ(cuentas[n], 1) << "Edit" << n;
            EXPECT_NE(T(n), QStringLiteral("0")) << "Edit" << n;
        }
        cuentas.clear();
        Teclear(QStringLiteral("3"));
        for (int n = 1; n <= 13; ++n) EXPECT_LE(cuentas[n], 1) << "Edit" << n;
    }
}

// Una escritura con el mismo texto no inicia nada: 1 cm² deja la hectárea en 0 y su rama quieta.
TEST_F(Superficie, MismoTextoNoIniciaNada) {
    ContarCambiosHasta(13);
    Escribir(4, QStringLiteral("1"));
    EXPECT_EQ(cuentas[2], 0);
    EXPECT_EQ(cuentas[1], 0);
    EXPECT_EQ(cuentas[12], 0);
    EXPECT_EQ(cuentas[8], 0);
    EXPECT_EQ(T(11), QStringLiteral("1E-7"));
    // 12 cm² ya cambia el texto de la hectárea y su rama sigue.
    Teclear(QStringLiteral("2"));
    EXPECT_EQ(cuentas[2], 1);
    EXPECT_EQ(T(12), QStringLiteral("1,2E-5"));
    EXPECT_EQ(T(8), QStringLiteral("3E-7"));
}

// "12," espera más cifras: los demás siguen mostrando 12.
TEST_F(Superficie, TextoIncompletoConservaElValorAnterior) {
    Abrir(QLatin1Char(','));
    Escribir(3, QStringLiteral("12,"));
    EXPECT_EQ(T(10), QStringLiteral("12"));
    EXPECT_EQ(T(11), QStringLiteral("0,012"));
    Teclear(QStringLiteral("5"));
    EXPECT_EQ(T(10), QStringLiteral("12,5"));
    EXPECT_EQ(T(11), QStringLiteral("0,0125"));
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Superficie, TextoQueNoConvierte) {
    struct Caso {
        int edit;
        const char* pegado;
    };
    // Pegado que no es número o que no cabe en un double, en un edit base y en uno de unidad.
    const Caso casos[] = {{2, "abc"}, {2, "1E309"}, {2, "1-E"}, {7, "abc"}, {7, "1E309"}, {10, "1,2,3"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pegado);
        Abrir(QLatin1Char(','));
        Escribir(c.edit, QStringLiteral("5"));
        Registro();
        Pegar(QString::fromUtf8(c.pegado));
        EXPECT_EQ(Registro(), QStringList{Caja(c.pegado)});
        for (int n = 1; n <= 13; ++n) EXPECT_EQ(T(n), QString()) << "Edit" << n;
    }

    // Borrar el 1 de 1E5 deja E5.
    Abrir(QLatin1Char(','));
    Escribir(3, QStringLiteral("1E5"));
    EXPECT_EQ(T(10), QStringLiteral("1E5"));
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(Registro(), QStringList{Caja("E5")});
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(T(n), QString()) << "Edit" << n;
}

// El aviso muestra el texto del edit cuya conversión falló, aunque el edit activo sea otro.
TEST_F(Superficie, AvisoConElTextoDelEditQueFalla) {
    Escribir(2, QStringLiteral("4"));
    Registro();
    // Edit6 recibe el foco sin tecla alguna: el edit activo sigue siendo Edit2.
    E(6)->SetFocus();
    E(6)->SetText(QStringLiteral("xyz"));
    EXPECT_EQ(Registro(), QStringList{Caja("xyz")});
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(T(n), QString()) << "Edit" << n;
}

// El desborde de la primera escritura cae dentro de la guarda del texto propio.
TEST_F(Superficie, DesbordeEnLaPrimeraEscritura) {
    Escribir(1, QStringLiteral("2E29"));
    EXPECT_EQ(T(2), QStringLiteral("2E31"));
    Registro();
    Teclear(QStringLiteral("9"));
    EXPECT_EQ(Registro(), QStringList{Caja("2E299")});
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(T(n), QString()) << "Edit" << n;
}

// Un desborde en una escritura posterior viaja hasta el despacho de la tecla: la hectárea queda escrita y
// el resto de la escritura del km² (la milla cuadrada) ya no se hace.
TEST_F(Superficie, DesbordeEnUnaEscrituraPosterior) {
    Escribir(1, QStringLiteral("1E29"));
    const auto antes = Todos(13);
    Registro();
    Teclear(QStringLiteral("9"));
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
    EXPECT_EQ(T(1), QStringLiteral("1E299"));
    EXPECT_EQ(T(2), QStringLiteral("1E301"));
    for (int n = 3; n <= 13; ++n) EXPECT_EQ(T(n), antes.at(n)) << "Edit" << n;
    EXPECT_EQ(T(9), QStringLiteral("3,86102158542446E28"));
    // La ventana sigue sirviendo: la siguiente tecla empieza un recorrido nuevo.
    Retroceso();
    Retroceso();
    EXPECT_EQ(T(1), QStringLiteral("1E2"));
    EXPECT_EQ(T(3), QStringLiteral("100000000"));
    EXPECT_EQ(T(9), QStringLiteral("38,6102159"));
}

// Si poner el texto de los cm² falla, se reinicia desde 100 m²: mensaje, pausas y teclas 1, 0, 0.
TEST_F(Superficie, ReinicioPorDesborde) {
    Escribir(2, QStringLiteral("3"));
    auto original = E(4)->OnChange;
    bool fallar = true;
    E(4)->OnChange = [&](TObject* s) {
        if (fallar) {
            fallar = false;
            throw std::bad_alloc();
        }
        original(s);
    };
    Registro();
    Escribir(3, QStringLiteral("7"));
    // Antes de que lleguen las teclas sintetizadas.
    EXPECT_EQ(Registro(),
              (QStringList{QString::fromUtf8("mensaje | Esto así no funciona... "), QStringLiteral("pausa | 100"),
                           QStringLiteral("pausa | 100"), QStringLiteral("pausa | 100")}));
    EXPECT_EQ(v->Foco(), E(3));
    EXPECT_EQ(T(3), QString());
    EXPECT_EQ(T(10), QString());
    EXPECT_EQ(T(11), QStringLiteral("0"));
    EXPECT_EQ(T(13), QStringLiteral("0"));
    // Las teclas llegan después y teclean 100 m²: cada una recorre toda la ventana.
    AtenderEventos();
    EXPECT_EQ(T(3), QStringLiteral("100"));
    EXPECT_EQ(T(10), QStringLiteral("100"));
    EXPECT_EQ(T(2), QStringLiteral("0,01"));
    EXPECT_EQ(T(1), QStringLiteral("0,0001"));
    EXPECT_EQ(T(4), QStringLiteral("1000000"));
    EXPECT_EQ(T(5), QStringLiteral("155000,3100006"));
    EXPECT_EQ(T(6), QStringLiteral("1076,3910417"));
    EXPECT_EQ(T(7), QStringLiteral("119,5990046"));
    EXPECT_EQ(T(8), QStringLiteral("0,0247105"));
    EXPECT_EQ(T(9), QStringLiteral("3,86E-5"));
    EXPECT_EQ(T(11), QStringLiteral("0,1"));
    EXPECT_EQ(T(12), QStringLiteral("1"));
    EXPECT_EQ(T(13), QStringLiteral("0,1892434"));
    EXPECT_TRUE(Registro().isEmpty());
}

// El pegado con Mayús+Insert pasa por el camino de las teclas: empieza un recorrido nuevo como cualquier tecla.
TEST_F(Superficie, PegadoConMayusInsert) {
    Escribir(2, QStringLiteral("1"));
    v->CambiarFoco(E(11), false);  // entrar con el ratón
    EntornoPruebas::registro->portapapeles = QStringLiteral("5");
    static_cast<TCustomEdit*>(v->Foco())->SelectAll();
    Tecla(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(T(11), QStringLiteral("5"));
    EXPECT_EQ(T(3), QStringLiteral("5000"));
    EXPECT_EQ(T(2), QStringLiteral("0,5"));
    EXPECT_EQ(T(1), QStringLiteral("0,005"));
}

TEST_F(Superficie, SuprEmpiezaUnRecorridoNuevo) {
    Escribir(2, QStringLiteral("15"));
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(2), QStringLiteral("5"));
    EXPECT_EQ(T(3), QStringLiteral("50000"));
    EXPECT_EQ(T(1), QStringLiteral("0,05"));
}

TEST_F(Superficie, EscapeEIntroCierran) {
    struct Caso {
        int tecla;
        int edit;
        int resultado;
    };
    const Caso casos[] = {{Qt::Key_Escape, 1, mrCancel}, {Qt::Key_Escape, 13, mrCancel}, {Qt::Key_Return, 6, mrOk}};
    for (const Caso& c : casos) {
        delete f;
        f = v = new TFormSup(nullptr);
        Application->BucleModal = [&](TForm*) {
            E(c.edit)->SetFocus();
            Tecla(c.tecla);
        };
        EXPECT_EQ(v->ShowModal(), c.resultado);
        Application->BucleModal = nullptr;
    }
    EXPECT_TRUE(Registro().isEmpty());
}

}  // namespace
