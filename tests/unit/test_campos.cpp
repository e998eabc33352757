// Pruebas de las rutinas compartidas de los campos numéricos: el filtro de teclas tecleado como una persona,
// el estado del texto, las conversiones con sus cajas y el vaciado de los edits numerados.
#include "fields/CamposNumericos.h"

#include "Entorno.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

const char kSeparadores[] = {',', '.'};

// Los textos de las tablas van con coma como separador; con el punto se cambian.
QString ConSeparador(const char* texto, char separador) {
    QString s = QString::fromUtf8(texto);
    if (separador != ',') s.replace(QLatin1Char(','), QLatin1Char(separador));
    return s;
}

// Una tecla de la persona: un carácter (dígito, signo, letra...) o un nombre ("Retroceso", "Ctrl+V"...).
QKeyEvent EventoDeTecla(const QString& tecla) {
    struct Nombrada {
        const char* nombre;
        int clave;
        Qt::KeyboardModifiers mods;
        const char* texto;
    };
    static const Nombrada nombradas[] = {
        {"Retroceso", Qt::Key_Backspace, Qt::NoModifier, "\b"}, {"Intro", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b"},        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},     {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"},     {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"},
    };
    for (const auto& n : nombradas)
        if (tecla == QLatin1String(n.nombre))
            return QKeyEvent(QEvent::KeyPress, n.clave, n.mods, QString::fromLatin1(n.texto));
    const QChar c = tecla.at(0);
    int clave = 0;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (c.isDigit())
        clave = Qt::Key_0 + (c.unicode() - u'0');
    else if (c == QLatin1Char(','))
        clave = Qt::Key_Comma;
    else if (c == QLatin1Char('.'))
        clave = Qt::Key_Period;
    else if (c == QLatin1Char('\''))
        clave = Qt::Key_Apostrophe;
    else if (c == QLatin1Char('-'))
        clave = Qt::Key_Minus;
    else if (c == QLatin1Char('+')) {
        clave = Qt::Key_Plus;
        mods = Qt::ShiftModifier;
    } else if (c == QLatin1Char(' '))
        clave = Qt::Key_Space;
    else if (c.isLetter()) {
        clave = Qt::Key_A + (c.toUpper().unicode() - u'A');
        if (c.isUpper()) mods = Qt::ShiftModifier;
    }
    return QKeyEvent(QEvent::KeyPress, clave, mods, QString(c));
}

// Ventana pequeña con un edit numérico cuyo OnKeyPress sigue el protocolo de los conversores.
class VentanaNumerica {
public:
    VentanaNumerica() {
        forma = new TForm(nullptr);
        forma->SetCaption(QStringLiteral("Prueba"));
        forma->SetClientWidth(200);
        forma->SetClientHeight(60);
        Edit1 = new TEdit(forma);
        Edit1->Name = QStringLiteral("Edit1");
        Edit1->SetParent(forma);
        Edit1->SetBounds(8, 8, 121, 21);
        Edit1->OnKeyPress = [this](TObject* Sender, WideChar& Key) { Edit1KeyPress(Sender, Key); };
        forma->Show();
        Edit1->SetFocus();
    }
    ~VentanaNumerica() { delete forma; }

    void Edit1KeyPress(TObject* Sender, WideChar& Key) {
        DatosTecla datos;
        datos.SeparadorDecimal = LeerSeparadorDecimal();
        datos.Tecla = Key;
        datos.Edit = static_cast<TCustomEdit*>(Sender);
        Key = FiltrarTeclaNumerica(datos);
        devueltas.push_back(Key);
    }

    void Preparar(const QString& texto, int inicio, int largo) {
        Edit1->SetText(texto);
        Edit1->SetSelStart(inicio);
        Edit1->SetSelLength(largo);
        devueltas.clear();
    }

    // La tecla llega como un QKeyEvent al widget del control enfocado.
    void Teclear(const QString& tecla) {
        QKeyEvent e = EventoDeTecla(tecla);
        QCoreApplication::sendEvent(WidgetQt(forma->Foco()), &e);
    }

    TForm* forma = nullptr;
    TEdit* Edit1 = nullptr;
    std::vector<WideChar> devueltas;
};

class CamposNumericos : public ::testing::Test {
protected:
    void SetUp() override { EntornoPruebas::Reiniciar(); }
    void TearDown() override { EntornoPruebas::Reiniciar(); }
    static QStringList Cajas() { return EntornoPruebas::registro->Tomar(); }
    static void Separador(char c) { FijarSeparador(QLatin1Char(c)); }
};

// ---------------------------------------------------------------- filtro de teclas

struct CasoTecla {
    const char* texto;  // con coma como separador
    int inicio;         // inicio de la selección (el cursor)
    int largo;          // largo de la selección
    const char* tecla;
    char16_t devuelta;  // ',' significa el separador del usuario
    const char* final;  // texto del edit tras la tecla
    const char* caja;   // texto de la caja de aviso, o vacío
};

TEST_F(CamposNumericos, FiltroTecladoComoUnaPersona) {
    const std::vector<CasoTecla> casos = {
        {"", 0, 0, "5", u'5', "5", ""},
        {"", 0, 0, ",", u',', ",", ""},
        {"", 0, 0, ".", u',', ",", ""},
        {"", 0, 0, "'", u',', ",", ""},
        {"", 0, 0, "-", u'-', "-", ""},
        {"", 0, 0, "e", 0, "", ""},
        {"", 0, 0, "E", 0, "", ""},
        {"-", 1, 0, ",", u',', "-,", ""},
        {"-", 1, 0, "E", 0, "-", ""},
        {"-", 1, 0, "5", u'5', "-5", ""},
        {"12", 2, 0, "e", u'E', "12E", ""},
        {"12", 1, 0, "E", u'E', "1E2", ""},
        {"12E", 3, 0, "-", u'-', "12E-", ""},
        {"12E-", 4, 0, "5", u'5', "12E-5", ""},
        {"12E-", 4, 0, "-", 0, "12E-", ""},
        {"12,5", 4, 0, ".", 0, "12,5", ""},
        {"12,5", 4, 0, "'", 0, "12,5", ""},
        {"12E5", 4, 0, "E", 0, "12E5", ""},
        {"12E5", 4, 0, "e", 0, "12E5", ""},
        {"5", 0, 0, "-", u'-', "-5", ""},
        {"5", 1, 0, "-", 0, "5", ""},
        {"-5", 0, 0, "-", 0, "-5", ""},
        // El menos tras la E final sólo vale con el cursor justo detrás de ella.
        {"1E", 1, 0, "-", 0, "1E", ""},
        {"-1E", 0, 0, "-", 0, "-1E", ""},
        {"12E", 2, 1, "-", 0, "12E", ""},
        {"-1E", 3, 0, "-", u'-', "-1E-", ""},
        // Al principio sigue valiendo si el resultado es un número.
        {"12E", 0, 0, "-", u'-', "-12E", ""},
        {"123", 0, 3, "-", u'-', "-", ""},
        {"123", 0, 3, "E", 0, "123", ""},
        {"123", 0, 3, "7", u'7', "7", ""},
        // Se juzga el texto que quedará: la selección parcial se reemplaza.
        {"12E3", 0, 2, "-", 0, "12E3", ""},
        {"1,5", 1, 2, ",", u',', "1,", ""},
        {"15", 1, 1, "9", u'9', "19", ""},
        {"15", 0, 1, "E", 0, "15", ""},
        // Valores que no caben en un double: aviso y la tecla se traga; los diminutos pasan.
        {"1E30", 4, 0, "9", 0, "1E30", "1E309 no es un número válido."},
        {"-1E30", 5, 0, "9", 0, "-1E30", "-1E309 no es un número válido."},
        {"1E-30", 5, 0, "9", u'9', "1E-309", ""},
        // Teclas de control y de edición.
        {"12", 2, 0, "Retroceso", 8, "1", ""},
        {"-", 1, 0, "Retroceso", 8, "", ""},
        {"12", 0, 2, "Ctrl+C", 3, "12", ""},
        {"12", 2, 0, "Ctrl+V", 22, "12abc", ""},
        {"123", 0, 3, "Ctrl+X", 24, "", ""},
        {"12", 2, 0, "Intro", 0, "12", ""},
        {"12", 2, 0, "Esc", 0, "12", ""},
        {"12", 2, 0, " ", 0, "12", ""},
        {"12", 2, 0, "+", 0, "12", ""},
        {"12", 2, 0, "x", 0, "12", ""},
        {"12", 2, 0, "Ctrl+A", 0, "12", ""},
        {"12", 2, 0, "Ctrl+Z", 0, "12", ""},
    };
    for (char sep : kSeparadores) {
        Separador(sep);
        VentanaNumerica v;
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "separador " << sep << ", texto \"" << c.texto << "\" (" << c.inicio
                                            << ", " << c.largo << "), tecla " << c.tecla);
            EntornoPruebas::registro->portapapeles = QStringLiteral("abc");
            v.Preparar(ConSeparador(c.texto, sep), c.inicio, c.largo);
            Cajas();
            v.Teclear(QString::fromUtf8(c.tecla));
            const WideChar esperada = c.devuelta == u',' ? WideChar(sep) : c.devuelta;
            ASSERT_EQ(v.devueltas.size(), 1u);
            EXPECT_EQ(int(v.devueltas[0]), int(esperada));
            EXPECT_EQ(v.Edit1->Text(), ConSeparador(c.final, sep));
            QStringList esperadas;
            if (*c.caja) esperadas << QStringLiteral("caja | Vuvuriv | %1 | aviso").arg(ConSeparador(c.caja, sep));
            EXPECT_EQ(Cajas(), esperadas);
        }
    }
}

TEST_F(CamposNumericos, FiltroNoCambiaElEditAlTragarse) {
    VentanaNumerica v;
    // Con el 3 seleccionado: una segunda E, un menos en medio y un valor que no cabe (1E900).
    v.Preparar(QStringLiteral("1E300"), 2, 1);
    v.Teclear(QStringLiteral("E"));
    v.Teclear(QStringLiteral("-"));
    v.Teclear(QStringLiteral("9"));
    EXPECT_EQ(v.Edit1->Text(), QStringLiteral("1E300"));
    EXPECT_EQ(v.Edit1->SelStart(), 2);
    EXPECT_EQ(v.Edit1->SelLength(), 1);
    EXPECT_EQ(v.devueltas, (std::vector<WideChar>{0, 0, 0}));
    EXPECT_EQ(Cajas(), (QStringList{QStringLiteral("caja | Vuvuriv | 1E900 no es un número válido. | aviso")}));
}

struct CasoSecuencia {
    const char* inicial;
    const char* teclas;  // una tecla por carácter
    const char* final;   // con coma como separador
};

TEST_F(CamposNumericos, FiltroSecuenciasTecleadas) {
    const std::vector<CasoSecuencia> casos = {
        {"", "-12.5e-3", "-12,5E-3"}, {"", "1..2", "1,2"},   {"", "1,'.5,", "1,5"},
        {"", "1ee5", "1E5"},          {"", "e5", "5"},       {"", "+-5", "-5"},
        {"", "1 2x3", "123"},         {"", "--5-", "-5"},    {"", "1e-", "1E-"},
        {"", "1e--5", "1E-5"},        {"", "1e499", "1E49"},
    };
    for (char sep : kSeparadores) {
        Separador(sep);
        VentanaNumerica v;
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "separador " << sep << ", teclas " << c.teclas);
            v.Preparar(ConSeparador(c.inicial, sep), 0, 0);
            for (QChar t : QString::fromUtf8(c.teclas)) v.Teclear(QString(t));
            EXPECT_EQ(v.Edit1->Text(), ConSeparador(c.final, sep));
        }
    }
    // 1E49 seguido de 9 es 1E499: fuera del double, con su aviso.
    EXPECT_EQ(Cajas(), (QStringList{QStringLiteral("caja | Vuvuriv | 1E499 no es un número válido. | aviso"),
                                    QStringLiteral("caja | Vuvuriv | 1E499 no es un número válido. | aviso")}));
}

TEST_F(CamposNumericos, FiltroAvisoMuestraLosPrimeros100Caracteres) {
    // 1 seguido de 308 ceros cabe en un double; un cero más ya no.
    const QString texto = QStringLiteral("1") + QString(308, QLatin1Char('0'));
    VentanaNumerica v;
    v.Preparar(texto, int(texto.size()), 0);
    v.Teclear(QStringLiteral("0"));
    EXPECT_EQ(v.devueltas, (std::vector<WideChar>{0}));
    EXPECT_EQ(v.Edit1->Text(), texto);
    const QString cien = QStringLiteral("1") + QString(99, QLatin1Char('0'));
    EXPECT_EQ(Cajas(), (QStringList{QStringLiteral("caja | Vuvuriv | %1 no es un número válido. | aviso").arg(cien)}));
}

TEST_F(CamposNumericos, FiltroLeeElSeparadorEnCadaTecla) {
    VentanaNumerica v;
    v.Preparar(QString(), 0, 0);
    v.Teclear(QStringLiteral("1"));
    Separador('.');
    v.Teclear(QStringLiteral(","));
    v.Teclear(QStringLiteral("5"));
    EXPECT_EQ(v.Edit1->Text(), QStringLiteral("1.5"));
}

TEST_F(CamposNumericos, FiltroPorEntradaTeclaDeLaBiblioteca) {
    VentanaNumerica v;
    v.Preparar(QStringLiteral("3"), 1, 0);
    v.Edit1->EntradaTecla(TeclaVcl{VK_OEM_PERIOD, TShiftState(), u'.'});
    v.Edit1->EntradaTecla(TeclaVcl{VK_DECIMAL, TShiftState(), u'.'});
    v.Edit1->EntradaTecla(TeclaVcl{WORD('E'), TShiftState(), u'e'});
    v.Edit1->EntradaTecla(TeclaVcl{VK_SUBTRACT, TShiftState(), u'-'});
    v.Edit1->EntradaTecla(TeclaVcl{VK_NUMPAD1, TShiftState(), u'1'});
    EXPECT_EQ(v.Edit1->Text(), QStringLiteral("3,E-1"));
    EXPECT_EQ(v.devueltas, (std::vector<WideChar>{u',', 0, u'E', u'-', u'1'}));
}

// Llamada directa: el filtro devuelve la tecla y deja en Tecla la que ha normalizado.
TEST_F(CamposNumericos, FiltroNormalizaLaTecla) {
    VentanaNumerica v;
    v.Preparar(QStringLiteral("2"), 1, 0);
    DatosTecla datos;
    datos.Edit = v.Edit1;
    datos.SeparadorDecimal = u',';
    datos.Tecla = u'\'';
    EXPECT_EQ(int(FiltrarTeclaNumerica(datos)), int(u','));
    EXPECT_EQ(int(datos.Tecla), int(u','));
    datos.Tecla = u'e';
    EXPECT_EQ(int(FiltrarTeclaNumerica(datos)), int(u'E'));
    EXPECT_EQ(int(datos.Tecla), int(u'E'));
    // Un separador que no es coma ni punto se traga.
    datos.SeparadorDecimal = u'\u066B';
    datos.Tecla = u'.';
    EXPECT_EQ(int(FiltrarTeclaNumerica(datos)), 0);
    EXPECT_EQ(v.Edit1->Text(), QStringLiteral("2"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// ---------------------------------------------------------------- estado del texto

struct CasoEstado {
    const char* texto;  // con coma como separador
    EstadoTexto estado;
};

TEST_F(CamposNumericos, EstadoTextoEdit) {
    const std::vector<CasoEstado> casos = {
        {"", TextoVacio},        {"-", TextoIncompleto}, {"12,", TextoIncompleto}, {",", TextoIncompleto},
        {"-,", TextoIncompleto}, {"12", TextoCompleto},  {"12E", TextoCompleto},   {"12E-", TextoCompleto},
        {"1-E", TextoCompleto},  {" ", TextoCompleto},   {"abc", TextoCompleto},   {"--", TextoCompleto},
        {"1,5", TextoCompleto},
    };
    for (char sep : kSeparadores) {
        Separador(sep);
        VentanaNumerica v;
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "separador " << sep << ", texto \"" << c.texto << "\"");
            v.Preparar(ConSeparador(c.texto, sep), 0, 0);
            DatosEdit datos;
            datos.Edit = v.Edit1;
            datos.SeparadorDecimal = WideChar(sep);
            EXPECT_EQ(EstadoTextoEdit(datos), c.estado);
        }
        // El separador que cuenta es el del registro, no el otro.
        v.Preparar(QStringLiteral("12") + QLatin1Char(sep == ',' ? '.' : ','), 0, 0);
        DatosEdit datos;
        datos.Edit = v.Edit1;
        datos.SeparadorDecimal = WideChar(sep);
        EXPECT_EQ(EstadoTextoEdit(datos), TextoCompleto);
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

// ---------------------------------------------------------------- TextoADouble y LeerNumero

struct CasoConversion {
    const char* texto;  // con coma como separador
    double valor;
    bool error;
    const char* caja;  // texto de la caja (\n como tal), o nullptr si no hay
};

TEST_F(CamposNumericos, TextoADouble) {
    const std::vector<CasoConversion> casos = {
        {"1,5", 1.5, false, nullptr},
        {"12E", 12.0, false, nullptr},
        {"-,", 0.0, false, nullptr},
        {" -2,5E2 ", -250.0, false, nullptr},
        {"1E-400", 0.0, false, nullptr},
        {"abc", 0.0, true, "\"abc\"\\nNo es un número válido.\\n"},
        {"", 0.0, true, "\"\"\\nNo es un número válido.\\n"},
        {"-", 0.0, true, "\"-\"\\nNo es un número válido.\\n"},
        {"1-E", 0.0, true, "\"1-E\"\\nNo es un número válido.\\n"},
        {"1E5000", 0.0, true, "\"1E5000\"\\nNo es un número válido.\\n"},
    };
    for (char sep : kSeparadores) {
        Separador(sep);
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "separador " << sep << ", texto \"" << c.texto << "\"");
            for (bool previo : {false, true}) {
                bool error = previo;
                const double v = TextoADouble(ConSeparador(c.texto, sep), error);
                EXPECT_EQ(v, c.valor);
                EXPECT_EQ(error, c.error);
                QStringList esperadas;
                if (c.caja)
                    esperadas << QStringLiteral("caja | Error de conversión | %1 | informacion")
                                     .arg(ConSeparador(c.caja, sep));
                EXPECT_EQ(Cajas(), esperadas);
            }
        }
    }
}

TEST_F(CamposNumericos, TextoADoubleDesbordeAvisaYRelanza) {
    for (const char* texto : {"1E309", "-1E309", "1,8E308"}) {
        SCOPED_TRACE(texto);
        bool error = true;
        UnicodeString mensaje;
        try {
            TextoADouble(QString::fromUtf8(texto), error);
            ADD_FAILURE() << "no lanzó";
        } catch (const EOverflow& e) {
            mensaje = e.Message;
        }
        EXPECT_FALSE(error);
        EXPECT_FALSE(mensaje.isEmpty());
        EXPECT_EQ(Cajas(), (QStringList{QStringLiteral("caja | Error de conversión | %1 | informacion").arg(mensaje)}));
    }
}

// Costura que anota cómo estaba la bandera del que llama mientras la caja sigue abierta.
class RegistroConBandera : public SistemaRegistro {
public:
    const bool* bandera = nullptr;
    std::vector<bool> vistas;
    int CajaMensaje(TForm* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                    unsigned botones) override {
        if (bandera) vistas.push_back(*bandera);
        return SistemaRegistro::CajaMensaje(dueno, texto, titulo, icono, botones);
    }
};

TEST_F(CamposNumericos, TextoADoublePoneLaBanderaAlCerrarseLaCaja) {
    auto propia = std::make_unique<RegistroConBandera>();
    RegistroConBandera* r = propia.get();
    EntornoPruebas::registro = InstalarRegistro(std::move(propia));
    bool error = true;
    r->bandera = &error;
    EXPECT_EQ(TextoADouble(QStringLiteral("x"), error), 0.0);
    EXPECT_TRUE(error);
    EXPECT_EQ(r->vistas, (std::vector<bool>{false}));
    EXPECT_EQ(
        r->Tomar(),
        QStringList{QStringLiteral("caja | Error de conversión | \"x\"\\nNo es un número válido.\\n | informacion")});
    r->bandera = nullptr;
}

TEST_F(CamposNumericos, LeerNumero) {
    const std::vector<CasoConversion> casos = {
        {"12E", 12.0, false, nullptr},
        {"1,5", 1.5, false, nullptr},
        {",", 0.0, false, nullptr},
        {"1E-400", 0.0, false, nullptr},
        {"", 0.0, true, "\\nno es un número válido."},
        {"abc", 0.0, true, "abc\\nno es un número válido."},
        {"12,5,", 0.0, true, "12,5,\\nno es un número válido."},
    };
    for (char sep : kSeparadores) {
        Separador(sep);
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "separador " << sep << ", texto \"" << c.texto << "\"");
            const NumeroLeido n = LeerNumero(ConSeparador(c.texto, sep));
            EXPECT_EQ(n.Valido, !c.error);
            EXPECT_EQ(n.Valor, c.valor);
            QStringList esperadas;
            if (c.caja)
                esperadas
                    << QStringLiteral("caja | Error de conversión | %1 | informacion").arg(ConSeparador(c.caja, sep));
            EXPECT_EQ(Cajas(), esperadas);
        }
    }
}

TEST_F(CamposNumericos, LeerNumeroDesbordeLlegaAlQueLlamaSinCaja) {
    EXPECT_THROW(LeerNumero(QStringLiteral("1E309")), EOverflow);
    EXPECT_THROW(LeerNumero(QStringLiteral("-1E309")), EOverflow);
    EXPECT_TRUE(Cajas().isEmpty());
}

// ---------------------------------------------------------------- MostrarNumeroNoValido

TEST_F(CamposNumericos, MostrarNumeroNoValido) {
    VentanaNumerica v;
    auto* otro = new TEdit(v.forma);
    otro->Name = QStringLiteral("Edit2");
    otro->SetParent(v.forma);
    otro->SetBounds(8, 32, 121, 21);
    otro->SetFocus();

    struct Caso {
        const char* texto;
        const char* caja;
    };
    const std::vector<Caso> casos = {
        {"", "\"\"\\nNo es un número válido."},
        {"12,5x", "\"12,5x\"\\nNo es un número válido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        v.Preparar(QString::fromUtf8(c.texto), 1, 0);
        MostrarNumeroNoValido(v.Edit1);
        EXPECT_EQ(Cajas(),
                  (QStringList{QStringLiteral("caja | Error | %1 | informacion").arg(QString::fromUtf8(c.caja))}));
        EXPECT_EQ(v.Edit1->SelStart(), 0);
        EXPECT_EQ(v.Edit1->SelLength(), int(v.Edit1->Text().size()));
        EXPECT_EQ(v.Edit1->Text(), QString::fromUtf8(c.texto));
        // El foco no se mueve.
        EXPECT_EQ(v.forma->Foco(), otro);
    }

    // Sin edit activo sólo queda la caja.
    MostrarNumeroNoValido(nullptr);
    EXPECT_EQ(Cajas(), (QStringList{QStringLiteral("caja | Error | \"\"\\nNo es un número válido. | informacion")}));
}

// ---------------------------------------------------------------- VaciarEdits

class VentanaNumerada {
public:
    explicit VentanaNumerada(int edits) {
        forma = new TForm(nullptr);
        for (int i = 1; i <= edits; ++i) {
            auto* e = new TEdit(forma);
            e->Name = Sprintf("Edit%i", i);
            e->SetParent(forma);
            e->SetBounds(8, 8 + 24 * (i - 1), 121, 21);
            e->SetText(QStringLiteral("%1").arg(i));
            e->OnChange = [this, e](TObject*) { cambios << e->Name; };
            edits_.push_back(e);
        }
    }
    ~VentanaNumerada() { delete forma; }
    TEdit* Edit(int i) const { return edits_.at(size_t(i - 1)); }
    TForm* forma = nullptr;
    QStringList cambios;

private:
    std::vector<TEdit*> edits_;
};

TEST_F(CamposNumericos, VaciarEditsConCuentaMayorQueLosEdits) {
    VentanaNumerada v(5);
    auto* otro = new TEdit(v.forma);
    otro->Name = QStringLiteral("Edit7");
    otro->SetParent(v.forma);
    otro->SetText(QStringLiteral("7"));
    VaciarEdits(v.forma, 6);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(v.Edit(i)->Text(), QString()) << "Edit" << i;
    EXPECT_EQ(otro->Text(), QStringLiteral("7"));
    EXPECT_EQ(v.cambios, (QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(CamposNumericos, VaciarEditsCuentaCeroONegativaNoHaceNada) {
    VentanaNumerada v(2);
    for (int cuenta : {0, -3}) {
        VaciarEdits(v.forma, cuenta);
        EXPECT_EQ(v.Edit(1)->Text(), QStringLiteral("1"));
        EXPECT_EQ(v.Edit(2)->Text(), QStringLiteral("2"));
        EXPECT_TRUE(v.cambios.isEmpty());
    }
}

TEST_F(CamposNumericos, VaciarEditsCadaOnChangeCorreAntesDelSiguiente) {
    VentanaNumerada v(4);
    QStringList vistos;
    TEdit* e1 = v.Edit(1);
    TEdit* e2 = v.Edit(2);
    // Al vaciarse Edit1 el segundo sigue lleno, y su manejador quita Edit3 de la ventana.
    e1->OnChange = [&](TObject*) {
        vistos << e2->Text();
        delete v.Edit(3);
    };
    // Un edit ya vacío no ejecuta su OnChange.
    e2->OnChange = [&](TObject*) { vistos << QStringLiteral("Edit2:") + e2->Text(); };
    v.Edit(4)->SetText(QString());
    v.cambios.clear();
    VaciarEdits(v.forma, 4);
    EXPECT_EQ(vistos, (QStringList{"2", "Edit2:"}));
    EXPECT_EQ(v.forma->FindComponent(QStringLiteral("Edit3")), nullptr);
    EXPECT_EQ(e1->Text(), QString());
    EXPECT_EQ(e2->Text(), QString());
    EXPECT_TRUE(v.cambios.isEmpty());
}

TEST_F(CamposNumericos, VaciarEditsSaltaLoQueNoEsControl) {
    VentanaNumerada v(2);
    auto* raro = new TComponent(v.forma);
    raro->Name = QStringLiteral("Edit3");
    VaciarEdits(v.forma, 3);
    EXPECT_EQ(v.Edit(1)->Text(), QString());
    EXPECT_EQ(v.Edit(2)->Text(), QString());
}

// ---------------------------------------------------------------- separador

TEST_F(CamposNumericos, LeerSeparadorDecimal) {
    for (char sep : {',', '.', '\''}) {
        EntornoPruebas::registro->separador = QLatin1Char(sep);
        EXPECT_EQ(int(LeerSeparadorDecimal()), int(sep));
    }
}

}  // namespace
