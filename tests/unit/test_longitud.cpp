// Ventana de longitud: el árbol de edits, sus bloqueos, el vaciado y el reinicio por desborde.
#include "PruebaVentana.h"
#include "lineales/UnidadLongitud.h"
#include <utility>
#include <vector>

namespace {

using Esperado = std::vector<std::pair<int, const char*>>;

class Longitud : public PruebaVentana {
protected:
    // Abre la ventana y cuenta cada OnChange de cada edit, sin cambiar lo que hace.
    void Abrir(QChar separador) {
        PruebaVentana::Abrir<TForm3>("TForm3", separador);
        ContarCambiosHasta(19);
    }

    // Como una persona: entra en el edit con el tabulador (todo seleccionado) y teclea.
    void Escribir(int n, const QString& s) {
        cuentas.clear();
        PruebaVentana::Escribir(n, s);
    }

    void Comprobar(const Esperado& esperado) {
        for (const auto& [n, texto] : esperado) EXPECT_EQ(T(n), ConSeparador(texto)) << "Edit" << n;
    }

    QStringList Textos() const { return PruebaVentana::Textos(19); }
};

const Esperado UnMetro = {{15, "0.0001"},
                          {1, "0.001"},
                          {12, "0.01"},
                          {13, "0.1"},
                          {2, "1"},
                          {14, "10"},
                          {3, "100"},
                          {11, "1000"},
                          {16, "6.684581E-12"},
                          {17, "1.057021E-16"},
                          {19, "3.240735E-17"},
                          {18, "39370.0787402"},
                          {4, "39.3700787"},
                          {5, "3.2808399"},
                          {6, "1.0936133"},
                          {7, "0.5468066"},
                          {8, "0.0497097"},
                          {9, "0.0006214"},
                          {10, "0.00054"}};

// Un valor tecleado en un edit de cada clase llena la ventana entera, con ambos separadores.
TEST_F(Longitud, ValorTecleadoEnCadaClaseDeEdit) {
    struct Caso {
        int edit;
        const char* texto;
        Esperado esperado;
    };
    const std::vector<Caso> casos = {
        // Intermedio (metro): cada edit se escribe una vez.
        {2, "1", UnMetro},
        // Hoja que escribe la base del centímetro (milla náutica).
        {10,
         "1",
         {{3, "185200"},
          {2, "1852"},
          {1, "1.852"},
          {15, "0.1852"},
          {11, "1852000"},
          {7, "1012.6859143"},
          {8, "92.0623558"},
          {9, "1.1507794"},
          {6, "2025.3718285"},
          {5, "6076.12"},
          {4, "72913.44"},
          {18, "72913440"},
          {10, "1"}}},
        // Base braza tecleada: la milla náutica exacta.
        {7,
         "1012.69",
         {{10, "1"},
          {6, "2025.38"},
          {5, "6076.12"},
          {4, "72913.44"},
          {8, "92.0627273"},
          {9, "1.1507841"},
          {3, "185200.7472"},
          {2, "1852.007472"},
          {1, "1.8520075"},
          {15, "0.18520075"}}},
        // Base centímetro tecleada.
        {3, "100", UnMetro},
        // Hoja que sube dos niveles (miriámetro -> kilómetro -> centímetro).
        {15,
         "1",
         {{1, "10"},
          {2, "10000"},
          {3, "1000000"},
          {11, "10000000"},
          {16, "6.684581E-8"},
          {17, "1.057021E-12"},
          {19, "3.240735E-13"},
          {15, "1"}}},
        // Hoja de la rama de la braza (yarda), en negativo.
        {6,
         "-2",
         {{7, "-1"},
          {5, "-6"},
          {4, "-72"},
          {18, "-72000"},
          {3, "-182.88"},
          {2, "-1.8288"},
          {11, "-1828.8"},
          {6, "-2"}}},
        // Hoja del milímetro.
        {11, "1000", UnMetro},
        // Unidad astronómica: sube al miriámetro, que sube al kilómetro.
        {16,
         "1",
         {{15, "14959800.77135725"},
          {1, "149598007.7135725"},
          {17, "1.58128235711408E-5"},
          {19, "4.84807499527644E-6"},
          {16, "1"}}},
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
            Comprobar(c.esperado);
            EXPECT_TRUE(Registro().isEmpty());
            delete f;
            f = nullptr;
        }
    }
}

// Los bloqueos paran el recorrido: con una tecla cada edit corre su OnChange una sola vez.
TEST_F(Longitud, CadaEditSeEscribeUnaVezPorTecla) {
    for (int edit : {2, 3, 7, 10, 11, 15, 16, 18, 4, 5}) {
        SCOPED_TRACE(edit);
        Abrir(QLatin1Char(','));
        Escribir(edit, QStringLiteral("3"));
        for (int i = 1; i <= 19; ++i) EXPECT_LE(cuentas[i], 1) << "Edit" << i;
        // Un segundo dígito: de nuevo una vez cada uno como mucho.
        cuentas.clear();
        Teclear(QStringLiteral("7"));
        for (int i = 1; i <= 19; ++i) EXPECT_LE(cuentas[i], 1) << "Edit" << i;
        EXPECT_EQ(cuentas[edit], 1);
        delete f;
        f = nullptr;
    }
}

// Un edit que recibe su propio texto no corre su OnChange ni escribe a sus hojas.
TEST_F(Longitud, EditEscritoConSuPropioTextoNoIniciaNada) {
    Abrir(QLatin1Char(','));
    Escribir(18, QStringLiteral("1"));
    Comprobar({{4, "0.001"}, {3, "0.00254"}, {2, "0.0000254"}, {11, "0.0254"}});
    // El kilómetro redondea a 0, que ya mostraba: ni él ni lo que cuelga de él se toca.
    EXPECT_EQ(cuentas[1], 0);
    for (int n : {1, 15, 16, 17, 19}) EXPECT_EQ(T(n), QStringLiteral("0")) << "Edit" << n;
    for (int n : {15, 16, 17, 19}) EXPECT_EQ(cuentas[n], 0) << "Edit" << n;

    // Teclear en el metro el mismo texto que ya tiene no cambia nada.
    Escribir(2, QStringLiteral("1"));
    cuentas.clear();
    const QStringList antes = Textos();
    E(2)->SelectAll();
    Teclear(QStringLiteral("1"));
    EXPECT_TRUE(cuentas.empty());
    EXPECT_EQ(Textos(), antes);
}

// Vaciar un edit vacía los diecinueve; un dígito los vuelve a llenar.
// Vaciar con Supr, que sólo pasa por OnKeyDown, también vacía todos.
TEST_F(Longitud, SuprVaciaTodos) {
    Abrir(QLatin1Char(','));
    Escribir(2, QStringLiteral("5"));
    Tecla(Qt::Key_Home);
    Supr();
    for (int i = 1; i <= 19; ++i) EXPECT_EQ(T(i), QString()) << "Edit" << i;
}

// Tras "-" solo o un texto terminado en el separador, el dígito siguiente convierte.
TEST_F(Longitud, ElDigitoTrasUnTextoIncompletoConvierte) {
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        Abrir(sep);
        Escribir(2, QStringLiteral("-1"));
        EXPECT_EQ(T(3), QStringLiteral("-100"));
        Escribir(2, QStringLiteral("12") + sep + QStringLiteral("5"));
        EXPECT_EQ(T(3), QStringLiteral("1250"));
        EXPECT_TRUE(Registro().isEmpty());
        delete f;
        f = nullptr;
    }
}

// Un texto pegado que no convierte: la caja de LeerNumero y nada más cambia.
TEST_F(Longitud, TextoPegadoQueNoConvierte) {
    Abrir(QLatin1Char(','));
    Escribir(2, QStringLiteral("1"));
    const QStringList antes = Textos();
    Enfocar(E(1));
    Pegar(QStringLiteral("abc"));
    EXPECT_EQ(T(1), QStringLiteral("abc"));
    QStringList ahora = Textos();
    ahora[0] = antes[0];
    EXPECT_EQ(ahora, antes);
    EXPECT_EQ(Registro(),
              QStringList{QStringLiteral("caja | Error de conversión | abc\\nno es un número válido. | informacion")});
}

// El pie corregido de la milla náutica lleva el separador del usuario y se puede releer.
TEST_F(Longitud, PieDeLaMillaNauticaConElSeparadorDelUsuario) {
    Abrir(QLatin1Char(','));
    Escribir(2, QStringLiteral("1852"));
    EXPECT_EQ(T(10), QStringLiteral("1"));
    EXPECT_EQ(T(5), QStringLiteral("6076,12"));
    // La pulgada sale del valor guardado, 6076.12 pies.
    EXPECT_EQ(T(4), QStringLiteral("72913,44"));
    EXPECT_EQ(T(18), QStringLiteral("72913440"));
    // Seguir tecleando en el pie relee su texto sin error.
    E(5)->SetFocus();
    Fin();
    Teclear(QStringLiteral("0"));
    EXPECT_EQ(T(5), QStringLiteral("6076,120"));
    EXPECT_EQ(T(7), QStringLiteral("1012,6866667"));
    EXPECT_TRUE(Registro().isEmpty());
}

// Más de 1e300 en el milímetro o en el mil: mensaje, vaciado, pausa, un 1 sintetizado y pitido.
TEST_F(Longitud, ReinicioPorDesborde) {
    for (int edit : {11, 18}) {
        for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
            SCOPED_TRACE(QStringLiteral("Edit%1 %2").arg(edit).arg(sep).toStdString());
            Abrir(sep);
            Escribir(edit, QStringLiteral("1E301"));
            EXPECT_EQ(Registro(),
                      (QStringList{QStringLiteral("caja | Vaya! | ¡Qué número más grande tienes...! | aviso"),
                                   QStringLiteral("pausa | 500"), QStringLiteral("pitido")}));
            // Antes de llegar la tecla sintetizada: todo vacío y el foco en el metro.
            EXPECT_EQ(f->Foco(), E(2));
            for (int i = 1; i <= 19; ++i) EXPECT_EQ(T(i), QString()) << "Edit" << i;
            AtenderEventos();
            Comprobar(UnMetro);
            EXPECT_TRUE(Registro().isEmpty());
            delete f;
            f = nullptr;
        }
    }
}

// Un valor negativo enorme no dispara el reinicio (se compara con signo).
TEST_F(Longitud, NegativoEnormeNoReinicia) {
    Abrir(QLatin1Char(','));
    Escribir(11, QStringLiteral("-1E301"));
    AtenderEventos();
    EXPECT_TRUE(Registro().isEmpty());
    EXPECT_EQ(T(11), QStringLiteral("-1E301"));
    EXPECT_FALSE(T(3).isEmpty());
    EXPECT_EQ(T(3).left(1), QStringLiteral("-"));
}

// Un resultado fuera del rango del double: desbordamiento en el paso del centímetro; lo demás no cambia.
TEST_F(Longitud, DesbordamientoAlCalcularElCentimetro) {
    Abrir(QLatin1Char(','));
    Escribir(1, QStringLiteral("1E30"));
    const QStringList antes = Textos();
    Registro();
    Teclear(QStringLiteral("4"));
    EXPECT_EQ(T(1), QStringLiteral("1E304"));
    QStringList ahora = Textos();
    ahora[0] = antes[0];
    EXPECT_EQ(ahora, antes);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
}

// Un desbordamiento dentro de una escritura anidada (el mil, al escribir la pulgada desde la braza) viaja
// hasta el que escribe: la braza se detiene ahí y ni el centímetro ni el reinicio llegan a correr.
TEST_F(Longitud, ExcepcionEnUnaEscrituraAnidadaLlegaAlQueEscribe) {
    Abrir(QLatin1Char(','));
    Escribir(7, QStringLiteral("1E30"));
    const QStringList antes = Textos();
    Registro();
    Teclear(QStringLiteral("4"));
    AtenderEventos();
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
    // La pulgada ya tiene su texto nuevo; el mil y el centímetro, no.
    EXPECT_EQ(T(4), QStringLiteral("7,2E305"));  // 1E304 brazas: 6E304 pies × 12
    EXPECT_EQ(T(18), antes[17]);
    EXPECT_EQ(T(3), antes[2]);
    EXPECT_EQ(T(11), antes[10]);
}

// Al abrir, el edit activo es el kilómetro: un cambio en otro edit no se lee.
TEST_F(Longitud, AlAbrirElEditActivoEsElKilometro) {
    Abrir(QLatin1Char(','));
    E(2)->SetText(QStringLiteral("7"));
    EXPECT_EQ(T(3), QStringLiteral("0"));
    E(1)->SetText(QStringLiteral("2"));
    EXPECT_EQ(T(3), QStringLiteral("200000"));
    EXPECT_EQ(T(2), QStringLiteral("2000"));
}

}  // namespace
