// Ventana de pies y pulgadas: conversiones en los dos sentidos, pasos de fracción, precisión, unidad métrica,
// campos vacíos, errores y límites.
#include "Entorno.h"
#include "lineales/UnidadPie.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

class Pies : public ::testing::Test {
protected:
    TFormPie* f = nullptr;

    void SetUp() override {
        EntornoPruebas::Reiniciar();
        Abrir(QLatin1Char(','));
    }
    void TearDown() override { delete f; }

    void Abrir(QChar separador) {
        delete f;
        FijarSeparador(separador);
        f = new TFormPie(nullptr);
        f->Show();
        AtenderEventos();
        Registro();
    }
    QStringList Registro() { return EntornoPruebas::registro->Tomar(); }
    // Número escrito con el separador del usuario.
    QString N(const char* s) const {
        QString t = QString::fromUtf8(s);
        t.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
        return t;
    }
    // Clic de una persona: pasa por el despacho exterior.
    void Pulsar(TControl* c) {
        auto* b = qobject_cast<QAbstractButton*>(c->Widget());
        ASSERT_NE(b, nullptr);
        b->click();
        AtenderEventos();
    }
    void Campos(const char* pies, const char* pulgadas, const char* num, const char* den) {
        f->Edit2->SetText(N(pies));
        f->Edit3->SetText(QString::fromUtf8(pulgadas));
        f->Edit4->SetText(QString::fromUtf8(num));
        f->Edit5->SetText(QString::fromUtf8(den));
    }
    std::string Vistos() const {
        return S(f->Edit2->Text() + QLatin1Char(' ') + f->Edit3->Text() + QLatin1Char(' ') + f->Edit4->Text() +
                 QLatin1Char('/') + f->Edit5->Text() + QStringLiteral(" = ") + f->Edit1->Text());
    }
    std::string Esperado(const char* s) const { return S(N(s)); }
    void Tecla(int tecla, Qt::KeyboardModifiers m, const QString& texto) {
        QKeyEvent abajo(QEvent::KeyPress, tecla, m, texto);
        QCoreApplication::sendEvent(f->Foco()->Widget(), &abajo);
        QKeyEvent arriba(QEvent::KeyRelease, tecla, m, texto);
        QCoreApplication::sendEvent(f->Foco()->Widget(), &arriba);
    }
};

TEST_F(Pies, EstadoInicial) {
    EXPECT_EQ(S(f->Caption()), " Pies <--> centímetros");
    EXPECT_EQ(f->ClientWidth(), 570);
    EXPECT_EQ(f->ClientHeight(), 334);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");
    EXPECT_TRUE(f->RadioButton8->Checked());
    EXPECT_TRUE(f->RadioButton10->Checked());
    EXPECT_EQ(f->UnidadMetrica, 2);
    EXPECT_EQ(f->PrecisionFraccion, 64);
    EXPECT_EQ(f->Denominador, 1u);
    for (TEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5}) {
        EXPECT_TRUE(e->Enabled());
        EXPECT_EQ(e->Color(), clWindow);
    }
    EXPECT_TRUE(f->SpeedButton1->Enabled());
    EXPECT_TRUE(f->SpeedButton2->Enabled());
    EXPECT_EQ(S(f->BitBtn1->Caption()), "' a cm");
    EXPECT_EQ(S(f->BitBtn2->Caption()), "cm a '");
    EXPECT_EQ(S(f->BitBtn1->Hint()), "Convertir a centímetros");
    EXPECT_EQ(S(f->BitBtn2->Hint()), "Convertir a pies");
    EXPECT_EQ(S(f->SpeedButton1->Hint()), "Medida anterior");
    EXPECT_EQ(S(f->SpeedButton2->Hint()), "Medida siguiente");
    EXPECT_EQ(S(f->RadioButton3->Caption()), "1/2 \"");
    EXPECT_EQ(S(f->RadioButton8->Caption()), "1/64 \"");
    EXPECT_EQ(S(f->RadioGroup1->Caption()), "Ajustar a:");
    EXPECT_TRUE(f->StatusBar1->AutoHint());
    EXPECT_EQ(f->BitBtn3->ModalResult, mrOk);
}

// La barra de estado muestra la ayuda del control bajo el ratón, también tras cambiar de unidad.
TEST_F(Pies, BarraDeEstadoConLaAyuda) {
    f->StatusBar1->RatonSobre(f->SpeedButton1);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), "Medida anterior");
    f->StatusBar1->RatonSobre(f->BitBtn2);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), "Convertir a pies");
    Pulsar(f->RadioButton11);
    f->StatusBar1->RatonSobre(f->BitBtn1);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), "Convertir a milímetro");
    f->StatusBar1->RatonSobre(f->Edit1);
    EXPECT_EQ(S(f->StatusBar1->SimpleText()), "");
}

// Pies, pulgadas y fracción a la unidad métrica, con los dos separadores.
TEST_F(Pies, AUnidadMetrica) {
    struct Caso { const char *pies, *pulg, *num, *den; TRadioButton* TFormPie::*unidad; const char* metrico; };
    const Caso casos[] = {
        {"5", "7", "1", "4", &TFormPie::RadioButton10, "170.815"},
        {"5", "7", "3", "8", &TFormPie::RadioButton10, "171.1325"},
        {"1", "0", "0", "1", &TFormPie::RadioButton9, "0.3048"},
        {"1", "0", "0", "1", &TFormPie::RadioButton11, "304.8"},
        {"0", "1", "1", "64", &TFormPie::RadioButton10, "2.5797"},
        {"0", "14", "0", "1", &TFormPie::RadioButton10, "35.56"},
        {"5.5", "0", "0", "1", &TFormPie::RadioButton10, "167.64"},
        {"-1", "0", "0", "1", &TFormPie::RadioButton10, "-30.48"},
        // Las pulgadas de más y las fracciones impropias se toman como están.
        {"0", "13", "3", "2", &TFormPie::RadioButton10, "36.83"},
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            Abrir(sep);
            SCOPED_TRACE(testing::Message() << c.pies << " " << c.pulg << " " << c.num << "/" << c.den << " sep "
                                            << char(sep.unicode()));
            Pulsar(f->*c.unidad);
            Campos(c.pies, c.pulg, c.num, c.den);
            Pulsar(f->BitBtn1);
            EXPECT_EQ(S(f->Edit1->Text()), Esperado(c.metrico));
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

TEST_F(Pies, AUnidadMetricaConCamposVaciosYDenominadorCero) {
    Campos("", "", "", "");
    Pulsar(f->BitBtn1);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");

    // Denominador 0: pasa a "1" y la fracción cuenta como n/1.
    Campos("0", "0", "2", "0");
    Pulsar(f->BitBtn1);
    EXPECT_EQ(Vistos(), "0 0 2/1 = 5,08");
}

TEST_F(Pies, AUnidadMetricaConPiesNoValidos) {
    f->Edit1->SetText(QStringLiteral("12"));
    for (const char* malo : {"-", "abc", "1E309"}) {
        SCOPED_TRACE(malo);
        Campos(malo, "3", "0", "1");
        Pulsar(f->BitBtn1);
        EXPECT_EQ(Vistos(), "0 3 0/1 = 12");
        EXPECT_TRUE(Registro().isEmpty());
    }
}

// Pulgadas pegadas que no convierten: error sin atrapar, nada cambia.
TEST_F(Pies, AUnidadMetricaConPulgadasNoValidas) {
    Campos("1", "x", "0", "1");
    f->Edit1->SetText(QStringLiteral("7"));
    Pulsar(f->BitBtn1);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("excepcion | "))) << S(r[0]);
    EXPECT_EQ(Vistos(), "1 x 0/1 = 7");
}

// Unidad métrica a pies y pulgadas en cada precisión.
TEST_F(Pies, APiesYPulgadas) {
    struct Caso { TRadioButton* TFormPie::*precision; TRadioButton* TFormPie::*unidad; const char* metrico; const char* vistos; };
    const Caso casos[] = {
        {&TFormPie::RadioButton8, &TFormPie::RadioButton10, "100", "3 3 3/8 = 100.0125"},
        {&TFormPie::RadioButton8, &TFormPie::RadioButton10, "30.47", "1 0 0/1 = 30.48"},
        {&TFormPie::RadioButton8, &TFormPie::RadioButton9, "1", "3 3 3/8 = 1.0001"},
        {&TFormPie::RadioButton8, &TFormPie::RadioButton10, "183", "6 0 3/64 = 182.9991"},
        {&TFormPie::RadioButton8, &TFormPie::RadioButton10, "0", "0 0 0/1 = 0"},
        {&TFormPie::RadioButton8, &TFormPie::RadioButton10, "35.56", "1 2 0/1 = 35.56"},
        {&TFormPie::RadioButton8, &TFormPie::RadioButton11, "25.4", "0 1 0/1 = 25.4"},
        {&TFormPie::RadioButton3, &TFormPie::RadioButton10, "3.81", "0 1 1/2 = 3.81"},
        {&TFormPie::RadioButton4, &TFormPie::RadioButton10, "100", "3 3 1/4 = 99.695"},
        {&TFormPie::RadioButton2, &TFormPie::RadioButton10, "100", "3 3 0/1 = 99.06"},
        {&TFormPie::RadioButton2, &TFormPie::RadioButton10, "30", "0 11 0/1 = 27.94"},
        // Decimal: sólo cambian los pies.
        {&TFormPie::RadioButton1, &TFormPie::RadioButton10, "100", "3.28084 0 0/1 = 100"},
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            Abrir(sep);
            SCOPED_TRACE(testing::Message() << c.metrico << " -> " << c.vistos << " sep " << char(sep.unicode()));
            Pulsar(f->*c.precision);
            Pulsar(f->*c.unidad);
            f->Edit1->SetText(N(c.metrico));
            Pulsar(f->BitBtn2);
            EXPECT_EQ(Vistos(), Esperado(c.vistos));
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

// Medidas negativas: los pies se redondean hacia abajo y la fracción queda positiva.
TEST_F(Pies, MedidaNegativa) {
    f->Edit1->SetText(QStringLiteral("-10"));
    Pulsar(f->BitBtn2);
    EXPECT_EQ(S(f->Edit2->Text()), "-1");
    EXPECT_EQ(S(f->Edit3->Text()), "8");
    EXPECT_EQ(S(f->Edit4->Text()), "1");
    EXPECT_EQ(S(f->Edit5->Text()), "16");
    EXPECT_EQ(f->Pies, -1.0);
    EXPECT_EQ(f->Pulgadas, 8.0);
    EXPECT_EQ(f->Numerador, 1u);
    EXPECT_EQ(f->Denominador, 16u);
}

TEST_F(Pies, DecimalNoTocaLoDemas) {
    Campos("0", "5", "1", "2");
    Pulsar(f->RadioButton1);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");
    f->Edit1->SetText(QStringLiteral("100"));
    Pulsar(f->BitBtn2);
    EXPECT_EQ(Vistos(), "3,28084 0 0/1 = 100");
}

TEST_F(Pies, MetricoNoValidoAvisaYEnfocaElCampo) {
    Campos("2", "3", "1", "4");
    f->Edit2->SetFocus();
    for (const char* malo : {"-", "abc", "1E309"}) {
        SCOPED_TRACE(malo);
        f->Edit1->SetText(QString::fromUtf8(malo));
        f->Edit2->SetFocus();
        Pulsar(f->BitBtn2);
        EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | pie | \"%1\" no es un número válido. | aviso")
                                              .arg(QString::fromUtf8(malo))});
        EXPECT_EQ(f->Foco(), f->Edit1);
        EXPECT_EQ(Vistos(), "2 3 1/4 = " + std::string(malo));
    }
    // Vacío: pasa a "0" y convierte.
    f->Edit1->SetText(QString());
    Pulsar(f->BitBtn2);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");
}

// Pasos a la fracción anterior y siguiente; el foco queda en el botón de conversión.
TEST_F(Pies, PasosDeFraccion) {
    struct Caso { const char *pies, *pulg, *num, *den; bool siguiente; const char* vistos; };
    const Caso casos[] = {
        {"1", "0", "0", "1", true, "1 0 1/64 = 30.5197"},
        {"1", "0", "0", "1", false, "0 11 63/64 = 30.4403"},
        {"0", "11", "63", "64", true, "1 0 0/1 = 30.48"},
        {"0", "0", "0", "1", false, "0 0 0/1 = 0"},
        {"", "", "", "", true, "0 0 1/64 = 0.0397"},
        {"0", "1", "1", "2", true, "0 1 33/64 = 3.8497"},
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            Abrir(sep);
            SCOPED_TRACE(testing::Message() << c.pies << " " << c.pulg << " " << c.num << "/" << c.den
                                            << (c.siguiente ? " Sig" : " Ant") << " sep " << char(sep.unicode()));
            Campos(c.pies, c.pulg, c.num, c.den);
            f->Edit2->SetFocus();
            Pulsar(c.siguiente ? f->SpeedButton2 : f->SpeedButton1);
            EXPECT_EQ(Vistos(), Esperado(c.vistos));
            EXPECT_EQ(f->Foco(), f->BitBtn2);
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

TEST_F(Pies, PasoDePulgadaEntera) {
    Pulsar(f->RadioButton2);
    Campos("0", "11", "0", "1");
    Pulsar(f->SpeedButton2);
    EXPECT_EQ(Vistos(), "1 0 0/1 = 30,48");
    Pulsar(f->SpeedButton1);
    EXPECT_EQ(Vistos(), "0 11 0/1 = 27,94");
}

TEST_F(Pies, PasoEnMetrosFijaLaUnidad) {
    Pulsar(f->RadioButton9);
    f->Edit1->SetText(QStringLiteral("0"));
    Campos("1", "0", "0", "1");
    Pulsar(f->SpeedButton2);
    EXPECT_EQ(f->UnidadMetrica, 1);
    EXPECT_EQ(Vistos(), "1 0 1/64 = 0,3052");
}

TEST_F(Pies, PasoConDenominadorCeroSoloLoRepone) {
    Campos("3", "0", "1", "0");
    f->Edit1->SetText(QStringLiteral("9"));
    Pulsar(f->SpeedButton2);
    EXPECT_EQ(Vistos(), "3 0 1/1 = 9");
    Campos("3", "0", "1", "0");
    Pulsar(f->SpeedButton1);
    EXPECT_EQ(Vistos(), "3 0 1/1 = 9");
}

TEST_F(Pies, PasoConTextosQueNoSonEnteros) {
    // Pulgadas y fracción que no son enteros cuentan como 0 y 1, y se reescriben.
    Campos("1", "2,5", "x", "y");
    Pulsar(f->SpeedButton2);
    EXPECT_EQ(Vistos(), "1 0 1/64 = 30,5197");
    // Pies que no convierten: error sin atrapar, nada cambia.
    Campos("-", "0", "0", "1");
    f->Edit1->SetText(QStringLiteral("4"));
    Pulsar(f->SpeedButton2);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("excepcion | ")));
    EXPECT_EQ(Vistos(), "- 0 0/1 = 4");
}

// Tras un paso, Intro ejecuta la conversión a pies y pulgadas.
TEST_F(Pies, IntroTrasUnPasoConvierte) {
    Pulsar(f->SpeedButton2);
    ASSERT_EQ(f->Foco(), f->BitBtn2);
    f->Edit1->SetText(QStringLiteral("100"));
    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    AtenderEventos();
    EXPECT_EQ(Vistos(), "3 3 3/8 = 100,0125");
    EXPECT_EQ(f->ModalResult(), mrNone);
}

TEST_F(Pies, Precision) {
    struct Caso { TRadioButton* TFormPie::*boton; int precision; bool pulgadas; bool fraccion; };
    const Caso casos[] = {
        {&TFormPie::RadioButton1, 0, false, false},  {&TFormPie::RadioButton2, 1, true, false},
        {&TFormPie::RadioButton3, 2, true, true},    {&TFormPie::RadioButton4, 4, true, true},
        {&TFormPie::RadioButton5, 8, true, true},    {&TFormPie::RadioButton6, 16, true, true},
        {&TFormPie::RadioButton7, 32, true, true},   {&TFormPie::RadioButton8, 64, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.precision);
        Campos("2", "5", "3", "8");
        f->Edit1->SetText(QStringLiteral("77"));
        Pulsar(f->*c.boton);
        EXPECT_EQ(f->PrecisionFraccion, c.precision);
        EXPECT_EQ(f->Edit3->Enabled(), c.pulgadas);
        EXPECT_EQ(f->Edit3->Color(), c.pulgadas ? clWindow : clBtnFace);
        EXPECT_EQ(S(f->Edit3->Text()), c.pulgadas ? "5" : "0");
        for (TEdit* e : {f->Edit4, f->Edit5}) {
            EXPECT_EQ(e->Enabled(), c.fraccion);
            EXPECT_EQ(e->Color(), c.fraccion ? clWindow : clBtnFace);
        }
        EXPECT_EQ(S(f->Edit4->Text()), c.fraccion ? "3" : "0");
        EXPECT_EQ(S(f->Edit5->Text()), c.fraccion ? "8" : "1");
        EXPECT_EQ(f->SpeedButton1->Enabled(), c.pulgadas);
        EXPECT_EQ(f->SpeedButton2->Enabled(), c.pulgadas);
        // Nunca se deshabilitan, y elegir precisión no convierte.
        EXPECT_TRUE(f->Edit1->Enabled());
        EXPECT_TRUE(f->Edit2->Enabled());
        EXPECT_EQ(S(f->Edit2->Text()), "2");
        EXPECT_EQ(S(f->Edit1->Text()), "77");
    }
}

TEST_F(Pies, CambioDeUnidad) {
    f->Edit1->SetText(QStringLiteral("2,54"));
    Pulsar(f->RadioButton11);
    EXPECT_EQ(S(f->Edit1->Text()), "25,4");
    EXPECT_EQ(S(f->Label2->Caption()), "milímetros");
    EXPECT_EQ(S(f->BitBtn1->Caption()), "' a mm");
    EXPECT_EQ(S(f->BitBtn2->Caption()), "mm a '");
    EXPECT_EQ(S(f->BitBtn1->Hint()), "Convertir a milímetro");
    EXPECT_EQ(f->UnidadMetrica, 3);
    Pulsar(f->RadioButton9);
    EXPECT_EQ(S(f->Edit1->Text()), "0,0254");
    EXPECT_EQ(S(f->Label2->Caption()), "metros");
    EXPECT_EQ(S(f->BitBtn1->Caption()), "' a m ");
    EXPECT_EQ(S(f->BitBtn2->Caption()), " m a '");
    EXPECT_EQ(S(f->BitBtn1->Hint()), "Convertir a metro");
    EXPECT_EQ(S(f->BitBtn2->Hint()), "Convertir a pies");
    EXPECT_EQ(f->UnidadMetrica, 1);
    Pulsar(f->RadioButton11);
    EXPECT_EQ(S(f->Edit1->Text()), "25,4");
    Pulsar(f->RadioButton10);
    EXPECT_EQ(S(f->Edit1->Text()), "2,54");
    EXPECT_EQ(S(f->Label2->Caption()), "centímetros");
    EXPECT_EQ(S(f->BitBtn1->Caption()), "' a cm");
    EXPECT_EQ(S(f->BitBtn1->Hint()), "Convertir a centímetro");
    Pulsar(f->RadioButton9);
    EXPECT_EQ(S(f->Edit1->Text()), "0,0254");
    Pulsar(f->RadioButton10);
    EXPECT_EQ(S(f->Edit1->Text()), "2,54");
    // Vacío: pasa a "0".
    f->Edit1->SetText(QString());
    Pulsar(f->RadioButton11);
    EXPECT_EQ(S(f->Edit1->Text()), "0");
    EXPECT_TRUE(Registro().isEmpty());
}

// Un texto métrico que no convierte rechaza el cambio de unidad: todo sigue en la unidad anterior.
TEST_F(Pies, CambioDeUnidadConTextoNoValidoSeRechaza) {
    f->Edit1->SetText(QStringLiteral("-"));
    Pulsar(f->RadioButton11);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("excepcion | ")));
    EXPECT_TRUE(f->RadioButton10->Checked());
    EXPECT_FALSE(f->RadioButton11->Checked());
    EXPECT_EQ(f->UnidadMetrica, 2);
    EXPECT_EQ(S(f->Label2->Caption()), "centímetros");
    EXPECT_EQ(S(f->BitBtn1->Caption()), "' a cm");
    EXPECT_EQ(S(f->BitBtn2->Caption()), "cm a '");
    EXPECT_EQ(S(f->BitBtn1->Hint()), "Convertir a centímetro");
    EXPECT_EQ(S(f->Edit1->Text()), "-");
    // Con un texto bueno, el cambio sigue funcionando.
    f->Edit1->SetText(QStringLiteral("1"));
    Pulsar(f->RadioButton9);
    EXPECT_EQ(S(f->Edit1->Text()), "0,01");
    EXPECT_EQ(f->UnidadMetrica, 1);
}

TEST_F(Pies, DesbordesSinAtrapar) {
    // Pies que no caben en centímetros.
    Campos("1E307", "0", "0", "1");
    f->Edit1->SetText(QStringLiteral("5"));
    Pulsar(f->BitBtn1);
    QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("excepcion | ")));
    EXPECT_EQ(S(f->Edit1->Text()), "5");
    // Metros que no caben en centímetros.
    Pulsar(f->RadioButton9);
    f->Edit1->SetText(QStringLiteral("1E307"));
    Pulsar(f->BitBtn2);
    r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("excepcion | ")));
    // Pies enteros fuera de un entero de 64 bits en precisión de pulgada.
    Pulsar(f->RadioButton10);
    Registro();
    Pulsar(f->RadioButton2);
    f->Edit1->SetText(QStringLiteral("1E300"));
    Campos("7", "0", "0", "1");
    Pulsar(f->BitBtn2);
    r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("excepcion | ")));
    EXPECT_EQ(S(f->Edit2->Text()), "7");
}

TEST_F(Pies, TeclasDeLosCamposEnteros) {
    for (TEdit* e : {f->Edit3, f->Edit4, f->Edit5}) {
        SCOPED_TRACE(S(e->Name));
        e->SetFocus();
        e->SetText(QStringLiteral("1"));
        e->SetSelStart(1);
        EntornoPruebas::registro->portapapeles = QStringLiteral("99");
        Tecla(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        Tecla(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
        Tecla(Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        Tecla(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        Tecla(Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        EXPECT_EQ(S(e->Text()), "1");
        Tecla(Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        EXPECT_EQ(S(e->Text()), "17");
        Tecla(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        EXPECT_EQ(S(e->Text()), "1");
    }
    // Los campos reales admiten signo y separador.
    f->Edit2->SetFocus();
    Tecla(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    Tecla(Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    Tecla(Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    Tecla(Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_EQ(S(f->Edit2->Text()), "-5,5");
    // Teclear no convierte.
    EXPECT_EQ(S(f->Edit1->Text()), "0");
}

}
