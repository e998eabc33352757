// Ventana de unidades de volumen y capacidad: propagación por el árbol de edits base, textos vacíos e
// incompletos, textos que no convierten, desborde de los cm³ y orden de tabulación.
#include "PruebaVentana.h"
#include "lineales/Unidadvol.h"

#include <vector>

namespace {

class Volumen : public PruebaVentana {
protected:
    TFormVol* v = nullptr;

    void SetUp() override {
        PruebaVentana::SetUp();
        Abrir(QLatin1Char(','));
    }

    void Abrir(QChar separador) {
        v = PruebaVentana::Abrir<TFormVol>("TFormVol", separador);
        Registro();
    }

    void TodosVacios() const {
        for (int n = 1; n <= 26; ++n) EXPECT_EQ(T(n), QString()) << "Edit" << n;
    }
};

using TextosEsperados = std::vector<std::pair<int, const char*>>;

// Un litro (con el punto como separador): todos los demás edits cambian una sola vez.
const TextosEsperados kUnLitro = {
    {2, "1000"},      {3, "0.999972"},  {1, "0.001"},     {7, "0.219969"},   {8, "0.879878"},
    {9, "1.759755"},  {17, "1.056688"}, {18, "2.113376"}, {19, "33.814023"}, {20, "270.512182"},
    {26, "0.01"},     {4, "61.023744"}, {5, "0.035315"},  {12, "0.0003531"}, {13, "0.0008829"},
    {6, "0.001308"},  {21, "0.028378"}, {10, "0.227021"}, {11, "0.264172"},  {23, "1.816166"},
    {24, "0.908083"}, {25, "0.423776"}, {15, "1"},        {22, "8.11E-7"},   {14, "0.00629"},
};

TEST_F(Volumen, DefinicionYEstadoInicial) {
    EXPECT_EQ(v->Caption(), QStringLiteral("Unidades de volumen y capacidad"));
    EXPECT_EQ(v->ClientWidth(), 659);
    EXPECT_EQ(v->ClientHeight(), 485);
    EXPECT_EQ(v->ComponentCount(), 67);
    EXPECT_FALSE(v->KeyPreview);
    EXPECT_EQ(v->BitBtn1->TabOrder(), 0);
    EXPECT_EQ(v->Panel1->TabOrder(), 1);
    EXPECT_TRUE(v->BitBtn1->Default);
    EXPECT_EQ(v->Label4->Hint(), QStringLiteral("equival. anterior a 1964"));
    EXPECT_EQ(v->Edit3->Hint(), QString::fromUtf8("litro de agua a 4 ºC"));
    EXPECT_EQ(v->Label8->Hint(), QStringLiteral("register ton"));
    EXPECT_EQ(v->Label23->Caption(), QStringLiteral("G.B."));
    for (int n = 1; n <= 26; ++n) EXPECT_EQ(T(n), QStringLiteral("0")) << n;
}

TEST_F(Volumen, TabuladorRecorreLosEditsEnSuOrden) {
    std::vector<int> orden;
    E(1)->SetFocus();
    for (int i = 0; i < 26; ++i) {
        for (int n = 1; n <= 26; ++n)
            if (v->Foco() == E(n)) orden.push_back(n);
        Tecla(Qt::Key_Tab);
    }
    std::vector<int> esperado;
    for (int n = 1; n <= 13; ++n) esperado.push_back(n);
    for (int n = 15; n <= 26; ++n) esperado.push_back(n);
    esperado.push_back(14);
    EXPECT_EQ(orden, esperado);
}

TEST_F(Volumen, UnLitroConPunto) {
    Abrir(QLatin1Char('.'));
    ContarCambiosHasta(26);
    Escribir(16, QStringLiteral("1"));
    for (const auto& [n, texto] : kUnLitro) {
        EXPECT_EQ(T(n), QString::fromUtf8(texto)) << "Edit" << n;
        EXPECT_EQ(cuentas[n], 1) << "Edit" << n;
    }
    EXPECT_TRUE(Registro().isEmpty());
}

// El m³ escribe el litro antiguo con cinco decimales; el galón imperial lo reescribe con seis.
TEST_F(Volumen, UnMetroCubico) {
    ContarCambiosHasta(26);
    Escribir(1, QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("1000000"));
    EXPECT_EQ(T(4), QStringLiteral("61023,744095"));
    EXPECT_EQ(T(22), QStringLiteral("0,000810713"));
    EXPECT_EQ(T(20), QStringLiteral("270512,181615"));
    EXPECT_EQ(T(7), QStringLiteral("219,96938"));
    EXPECT_EQ(T(3), QStringLiteral("999,972001"));
    EXPECT_EQ(cuentas[3], 2);
    EXPECT_EQ(T(1), QStringLiteral("1"));
}

// Un valor tecleado en una hoja de cada rama llega a su edit base y de ahí a todo el árbol.
TEST_F(Volumen, ValorTecleadoEnLasHojas) {
    struct Caso {
        int edit;
        const char* texto;
        TextosEsperados esperado;
    };
    const Caso casos[] = {
        {8, "4", {{7, "1"}, {9, "8"}, {3, "4,54596"}, {2, "4546,087287"}}},
        {12, "1", {{5, "100"}, {4, "172800"}, {2, "2831684,6592"}, {13, "2,5"}}},
        {23, "1", {{4, "33,600313"}, {2, "550,610471"}, {24, "0,5"}}},
        {14, "1", {{2, "158987,294928"}, {16, "158,987295"}, {15, "158,987295"}}},
        {19, "128", {{3, "3,785306"}}},
        {2, "0,5", {{22, "0"}, {16, "0,0005"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("Edit%1 <- %2").arg(c.edit).arg(QLatin1String(c.texto)).toStdString());
        Abrir(QLatin1Char(','));
        Escribir(c.edit, QString::fromUtf8(c.texto));
        EXPECT_EQ(T(c.edit), QString::fromUtf8(c.texto));
        for (const auto& [n, texto] : c.esperado) EXPECT_EQ(T(n), QString::fromUtf8(texto)) << "Edit" << n;
        for (int n = 1; n <= 26; ++n) EXPECT_FALSE(T(n).isEmpty()) << "Edit" << n;
    }
}

// Con los cm³ como edit activo nadie los reescribe: el texto tecleado se queda como está.
TEST_F(Volumen, ElEditActivoNoSeReescribe) {
    Escribir(2, QStringLiteral("5,0"));
    EXPECT_EQ(T(2), QStringLiteral("5,0"));
    EXPECT_EQ(T(16), QStringLiteral("0,005"));
    EXPECT_EQ(T(4), QStringLiteral("0,305119"));
}

TEST_F(Volumen, NegativosYAmbosSeparadores) {
    Escribir(16, QStringLiteral("-1"));
    EXPECT_EQ(T(2), QStringLiteral("-1000"));
    EXPECT_EQ(T(3), QStringLiteral("-0,999972"));
    EXPECT_EQ(T(4), QStringLiteral("-61,023744"));
    EXPECT_EQ(T(22), QStringLiteral("-8,11E-7"));

    // El punto se convierte en la coma del usuario.
    Escribir(16, QStringLiteral("1.5"));
    EXPECT_EQ(T(16), QStringLiteral("1,5"));
    EXPECT_EQ(T(2), QStringLiteral("1500"));

    Abrir(QLatin1Char('.'));
    Escribir(16, QStringLiteral("1,5"));
    EXPECT_EQ(T(16), QStringLiteral("1.5"));
    EXPECT_EQ(T(2), QStringLiteral("1500"));
}

// "12," espera más cifras: los demás siguen mostrando 12.
TEST_F(Volumen, TextoIncompletoConservaElValorAnterior) {
    Abrir(QLatin1Char(','));
    Escribir(16, QStringLiteral("12,"));
    EXPECT_EQ(T(15), QStringLiteral("12"));
    Teclear(QStringLiteral("5"));
    EXPECT_EQ(T(15), QStringLiteral("12,5"));
}

// Un texto pegado que no convierte termina el manejador en silencio: nada más cambia.
TEST_F(Volumen, TextoQueNoConvierte) {
    for (int edit : {2, 16, 1}) {
        for (const char* pegado : {"abc", "1E309", "E5"}) {
            SCOPED_TRACE(QStringLiteral("Edit%1 <- %2").arg(edit).arg(QLatin1String(pegado)).toStdString());
            Abrir(QLatin1Char(','));
            Escribir(edit, QStringLiteral("7"));
            auto antes = Todos(26);
            Pegar(QString::fromUtf8(pegado));
            antes[edit] = QString::fromUtf8(pegado);
            EXPECT_EQ(Todos(26), antes);
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

// Más de 1e299 cm³: las teclas sintetizadas borran todo el texto tecleado y con él todos los edits.
TEST_F(Volumen, DesbordeBorraElTextoTecleado) {
    struct Caso {
        int edit;
        const char* texto;
    };
    const Caso casos[] = {{2, "2E299"}, {15, "1E297"}, {16, "1E297"}, {1, "1E294"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("Edit%1 <- %2").arg(c.edit).arg(QLatin1String(c.texto)).toStdString());
        Abrir(QLatin1Char(','));
        Escribir(c.edit, QString::fromUtf8(c.texto));
        // Las teclas llegan después de volver los manejadores.
        EXPECT_EQ(T(c.edit), QString::fromUtf8(c.texto));
        AtenderEventos();
        TodosVacios();
        EXPECT_EQ(v->Foco(), E(c.edit));
        EXPECT_TRUE(Registro().isEmpty());
        // La ventana sigue sirviendo.
        Teclear(QStringLiteral("1"));
        EXPECT_EQ(T(c.edit), QStringLiteral("1"));
        for (int n = 1; n <= 26; ++n) EXPECT_FALSE(T(n).isEmpty()) << "Edit" << n;
    }

    // Exactamente 1e299 no pasa la prueba.
    Abrir(QLatin1Char(','));
    Escribir(2, QStringLiteral("1E299"));
    AtenderEventos();
    EXPECT_EQ(T(2), QStringLiteral("1E299"));
    EXPECT_EQ(T(15), QStringLiteral("1E296"));
}

// Con el cursor en medio del texto también se borra el texto entero, no sólo lo que queda a su izquierda.
TEST_F(Volumen, DesbordeConElCursorEnMedio) {
    Escribir(2, QStringLiteral("2E99"));
    E(2)->SetSelStart(2);
    Teclear(QStringLiteral("2"));
    EXPECT_EQ(T(2), QStringLiteral("2E299"));
    AtenderEventos();
    TodosVacios();
}

TEST_F(Volumen, NegativoEnormeNoSeReinicia) {
    Escribir(2, QStringLiteral("-2E299"));
    AtenderEventos();
    EXPECT_EQ(T(2), QStringLiteral("-2E299"));
    EXPECT_EQ(T(15), QStringLiteral("-2E296"));
    EXPECT_EQ(T(26), QStringLiteral("-2E294"));
    EXPECT_TRUE(Registro().isEmpty());
}

// Un redondeo que se sale del double antes de la prueba de los cm³ llega a la presentación de excepciones;
// la siguiente tecla empieza de nuevo.
TEST_F(Volumen, RedondeoFueraDelDouble) {
    Escribir(3, QStringLiteral("1E30"));
    Registro();
    Teclear(QStringLiteral("3"));
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
    Retroceso();
    EXPECT_EQ(T(2), QStringLiteral("1,000028E33"));
    EXPECT_EQ(T(1), QStringLiteral("1,000028E27"));
    EXPECT_TRUE(Registro().isEmpty());
}

// El pegado del menú contextual pasa por el camino de las teclas: su tecla empieza un recorrido nuevo.
TEST_F(Volumen, PegadoDelMenuContextual) {
    Escribir(16, QStringLiteral("1"));
    EntornoPruebas::registro->portapapeles = QStringLiteral("2");
    E(4)->SelectAll();
    E(4)->OrdenContextual(WORD('V'), TShiftState{ssCtrl}, 22);
    EXPECT_EQ(T(4), QStringLiteral("2"));
    EXPECT_EQ(T(2), QStringLiteral("32,774128"));
    EXPECT_EQ(T(16), QStringLiteral("0,032774"));
    EXPECT_EQ(T(5), QStringLiteral("0,001157"));
}

TEST_F(Volumen, IntroCierraYEscapeNo) {
    delete f;
    f = v = new TFormVol(nullptr);
    Application->BucleModal = [&](TForm*) {
        E(5)->SetFocus();
        Tecla(Qt::Key_Escape);
        EXPECT_EQ(v->ModalResult(), mrNone);
        Tecla(Qt::Key_Return);
    };
    EXPECT_EQ(v->ShowModal(), mrOk);
    Application->BucleModal = nullptr;
}

}  // namespace
