// Ventana de pies y pulgadas: conversiones en los dos sentidos, pasos de fracción, precisión, unidad métrica,
// campos vacíos, errores y límites.
#include "PruebaVentana.h"
#include "lineales/UnidadPie.h"

namespace {

class Pies : public PruebaVentana {
protected:
    TFormPie* v = nullptr;

    void SetUp() override {
        PruebaVentana::SetUp();
        Abrir(QLatin1Char(','));
    }

    void Abrir(QChar separador) {
        v = PruebaVentana::Abrir<TFormPie>("TFormPie", separador);
        Registro();
    }
    void Campos(const char* pies, const char* pulgadas, const char* num, const char* den) {
        v->Edit2->SetText(ConSeparador(pies));
        v->Edit3->SetText(QString::fromUtf8(pulgadas));
        v->Edit4->SetText(QString::fromUtf8(num));
        v->Edit5->SetText(QString::fromUtf8(den));
    }
    std::string Vistos() const {
        return S(v->Edit2->Text() + QLatin1Char(' ') + v->Edit3->Text() + QLatin1Char(' ') + v->Edit4->Text() +
                 QLatin1Char('/') + v->Edit5->Text() + QStringLiteral(" = ") + v->Edit1->Text());
    }
    std::string Esperado(const char* s) const { return S(ConSeparador(s)); }
};

TEST_F(Pies, EstadoInicial) {
    EXPECT_EQ(S(v->Caption()), " Pies <--> centímetros");
    EXPECT_EQ(v->ClientWidth(), 570);
    EXPECT_EQ(v->ClientHeight(), 334);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");
    EXPECT_TRUE(v->RadioButton8->Checked());
    EXPECT_TRUE(v->RadioButton10->Checked());
    EXPECT_EQ(v->UnidadMetrica, 2);
    EXPECT_EQ(v->PrecisionFraccion, 64);
    EXPECT_EQ(v->Denominador, 1u);
    for (TEdit* e : {v->Edit1, v->Edit2, v->Edit3, v->Edit4, v->Edit5}) {
        EXPECT_TRUE(e->Enabled());
        EXPECT_EQ(e->Color(), clWindow);
    }
    EXPECT_TRUE(v->SpeedButton1->Enabled());
    EXPECT_TRUE(v->SpeedButton2->Enabled());
    EXPECT_EQ(S(v->BitBtn1->Caption()), "' a cm");
    EXPECT_EQ(S(v->BitBtn2->Caption()), "cm a '");
    EXPECT_EQ(S(v->BitBtn1->Hint()), "Convertir a centímetros");
    EXPECT_EQ(S(v->BitBtn2->Hint()), "Convertir a pies");
    EXPECT_EQ(S(v->SpeedButton1->Hint()), "Medida anterior");
    EXPECT_EQ(S(v->SpeedButton2->Hint()), "Medida siguiente");
    EXPECT_EQ(S(v->RadioButton3->Caption()), "1/2 \"");
    EXPECT_EQ(S(v->RadioButton8->Caption()), "1/64 \"");
    EXPECT_EQ(S(v->RadioGroup1->Caption()), "Ajustar a:");
    EXPECT_TRUE(v->StatusBar1->AutoHint());
    EXPECT_EQ(v->BitBtn3->ModalResult, mrOk);
}

// La barra de estado muestra la ayuda del control bajo el ratón, también tras cambiar de unidad.
TEST_F(Pies, BarraDeEstadoConLaAyuda) {
    v->StatusBar1->RatonSobre(v->SpeedButton1);
    EXPECT_EQ(S(v->StatusBar1->SimpleText()), "Medida anterior");
    v->StatusBar1->RatonSobre(v->BitBtn2);
    EXPECT_EQ(S(v->StatusBar1->SimpleText()), "Convertir a pies");
    Pulsar(v->RadioButton11);
    v->StatusBar1->RatonSobre(v->BitBtn1);
    EXPECT_EQ(S(v->StatusBar1->SimpleText()), "Convertir a milímetro");
    v->StatusBar1->RatonSobre(v->Edit1);
    EXPECT_EQ(S(v->StatusBar1->SimpleText()), "");
}

// Pies, pulgadas y fracción a la unidad métrica, con los dos separadores.
TEST_F(Pies, AUnidadMetrica) {
    struct Caso {
        const char *pies, *pulg, *num, *den;
        TRadioButton* TFormPie::*unidad;
        const char* metrico;
    };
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
            SCOPED_TRACE(testing::Message()
                         << c.pies << " " << c.pulg << " " << c.num << "/" << c.den << " sep " << char(sep.unicode()));
            Pulsar(v->*c.unidad);
            Campos(c.pies, c.pulg, c.num, c.den);
            Pulsar(v->BitBtn1);
            EXPECT_EQ(S(v->Edit1->Text()), Esperado(c.metrico));
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

TEST_F(Pies, AUnidadMetricaConCamposVaciosYDenominadorCero) {
    Campos("", "", "", "");
    Pulsar(v->BitBtn1);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");

    // Denominador 0: pasa a "1" y la fracción cuenta como n/1.
    Campos("0", "0", "2", "0");
    Pulsar(v->BitBtn1);
    EXPECT_EQ(Vistos(), "0 0 2/1 = 5,08");
}

TEST_F(Pies, AUnidadMetricaConPiesNoValidos) {
    v->Edit1->SetText(QStringLiteral("12"));
    for (const char* malo : {"-", "abc", "1E309"}) {
        SCOPED_TRACE(malo);
        Campos(malo, "3", "0", "1");
        Pulsar(v->BitBtn1);
        EXPECT_EQ(Vistos(), "0 3 0/1 = 12");
        EXPECT_TRUE(Registro().isEmpty());
    }
}

// Pulgadas pegadas que no convierten: error sin atrapar, nada cambia.
TEST_F(Pies, AUnidadMetricaConPulgadasNoValidas) {
    Campos("1", "x", "0", "1");
    v->Edit1->SetText(QStringLiteral("7"));
    Pulsar(v->BitBtn1);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | 'x' is not a valid floating point value."));
    EXPECT_EQ(Vistos(), "1 x 0/1 = 7");
}

// Unidad métrica a pies y pulgadas en cada precisión.
TEST_F(Pies, APiesYPulgadas) {
    struct Caso {
        TRadioButton* TFormPie::*precision;
        TRadioButton* TFormPie::*unidad;
        const char* metrico;
        const char* vistos;
    };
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
            Pulsar(v->*c.precision);
            Pulsar(v->*c.unidad);
            v->Edit1->SetText(ConSeparador(c.metrico));
            Pulsar(v->BitBtn2);
            EXPECT_EQ(Vistos(), Esperado(c.vistos));
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

// Medidas negativas: los pies se redondean hacia abajo y la fracción queda positiva.
TEST_F(Pies, MedidaNegativa) {
    v->Edit1->SetText(QStringLiteral("-10"));
    Pulsar(v->BitBtn2);
    EXPECT_EQ(S(v->Edit2->Text()), "-1");
    EXPECT_EQ(S(v->Edit3->Text()), "8");
    EXPECT_EQ(S(v->Edit4->Text()), "1");
    EXPECT_EQ(S(v->Edit5->Text()), "16");
    EXPECT_EQ(v->Pies, -1.0);
    EXPECT_EQ(v->Pulgadas, 8.0);
    EXPECT_EQ(v->Numerador, 1u);
    EXPECT_EQ(v->Denominador, 16u);
}

TEST_F(Pies, DecimalNoTocaLoDemas) {
    Campos("0", "5", "1", "2");
    Pulsar(v->RadioButton1);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");
    v->Edit1->SetText(QStringLiteral("100"));
    Pulsar(v->BitBtn2);
    EXPECT_EQ(Vistos(), "3,28084 0 0/1 = 100");
}

TEST_F(Pies, MetricoNoValidoAvisaYEnfocaElCampo) {
    Campos("2", "3", "1", "4");
    v->Edit2->SetFocus();
    for (const char* malo : {"-", "abc", "1E309"}) {
        SCOPED_TRACE(malo);
        v->Edit1->SetText(QString::fromUtf8(malo));
        v->Edit2->SetFocus();
        Pulsar(v->BitBtn2);
        EXPECT_EQ(
            Registro(),
            QStringList{
                QStringLiteral("caja | pie | \"%1\" no es un número válido. | aviso").arg(QString::fromUtf8(malo))});
        EXPECT_EQ(v->Foco(), v->Edit1);
        EXPECT_EQ(Vistos(), "2 3 1/4 = " + std::string(malo));
    }
    // Vacío: pasa a "0" y convierte.
    v->Edit1->SetText(QString());
    Pulsar(v->BitBtn2);
    EXPECT_EQ(Vistos(), "0 0 0/1 = 0");
}

// Pasos a la fracción anterior y siguiente; el foco queda en el botón de conversión.
TEST_F(Pies, PasosDeFraccion) {
    struct Caso {
        const char *pies, *pulg, *num, *den;
        bool siguiente;
        const char* vistos;
    };
    const Caso casos[] = {
        {"1", "0", "0", "1", true, "1 0 1/64 = 30.5197"}, {"1", "0", "0", "1", false, "0 11 63/64 = 30.4403"},
        {"0", "11", "63", "64", true, "1 0 0/1 = 30.48"}, {"0", "0", "0", "1", false, "0 0 0/1 = 0"},
        {"", "", "", "", true, "0 0 1/64 = 0.0397"},      {"0", "1", "1", "2", true, "0 1 33/64 = 3.8497"},
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            Abrir(sep);
            SCOPED_TRACE(testing::Message() << c.pies << " " << c.pulg << " " << c.num << "/" << c.den
                                            << (c.siguiente ? " Sig" : " Ant") << " sep " << char(sep.unicode()));
            Campos(c.pies, c.pulg, c.num, c.den);
            v->Edit2->SetFocus();
            Pulsar(c.siguiente ? v->SpeedButton2 : v->SpeedButton1);
            EXPECT_EQ(Vistos(), Esperado(c.vistos));
            EXPECT_EQ(v->Foco(), v->BitBtn2);
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

TEST_F(Pies, PasoDePulgadaEntera) {
    Pulsar(v->RadioButton2);
    Campos("0", "11", "0", "1");
    Pulsar(v->SpeedButton2);
    EXPECT_EQ(Vistos(), "1 0 0/1 = 30,48");
    Pulsar(v->SpeedButton1);
    EXPECT_EQ(Vistos(), "0 11 0/1 = 27,94");
}

TEST_F(Pies, PasoEnMetrosFijaLaUnidad) {
    Pulsar(v->RadioButton9);
    v->Edit1->SetText(QStringLiteral("0"));
    Campos("1", "0", "0", "1");
    Pulsar(v->SpeedButton2);
    EXPECT_EQ(v->UnidadMetrica, 1);
    EXPECT_EQ(Vistos(), "1 0 1/64 = 0,3052");
}

TEST_F(Pies, PasoConDenominadorCeroSoloLoRepone) {
    Campos("3", "0", "1", "0");
    v->Edit1->SetText(QStringLiteral("9"));
    Pulsar(v->SpeedButton2);
    EXPECT_EQ(Vistos(), "3 0 1/1 = 9");
    Campos("3", "0", "1", "0");
    Pulsar(v->SpeedButton1);
    EXPECT_EQ(Vistos(), "3 0 1/1 = 9");
}

TEST_F(Pies, PasoConTextosQueNoSonEnteros) {
    // Pulgadas y fracción que no son enteros cuentan como 0 y 1, y se reescriben.
    Campos("1", "2,5", "x", "y");
    Pulsar(v->SpeedButton2);
    EXPECT_EQ(Vistos(), "1 0 1/64 = 30,5197");
    // Pies que no convierten: error sin atrapar, nada cambia.
    Campos("-", "0", "0", "1");
    v->Edit1->SetText(QStringLiteral("4"));
    Pulsar(v->SpeedButton2);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | '-' is not a valid floating point value."));
    EXPECT_EQ(Vistos(), "- 0 0/1 = 4");
}

// Tras un paso, Intro ejecuta la conversión a pies y pulgadas.
TEST_F(Pies, IntroTrasUnPasoConvierte) {
    Pulsar(v->SpeedButton2);
    ASSERT_EQ(v->Foco(), v->BitBtn2);
    v->Edit1->SetText(QStringLiteral("100"));
    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    AtenderEventos();
    EXPECT_EQ(Vistos(), "3 3 3/8 = 100,0125");
    EXPECT_EQ(v->ModalResult(), mrNone);
}

TEST_F(Pies, Precision) {
    struct Caso {
        TRadioButton* TFormPie::*boton;
        int precision;
        bool pulgadas;
        bool fraccion;
    };
    const Caso casos[] = {
        {&TFormPie::RadioButton1, 0, false, false}, {&TFormPie::RadioButton2, 1, true, false},
        {&TFormPie::RadioButton3, 2, true, true},   {&TFormPie::RadioButton4, 4, true, true},
        {&TFormPie::RadioButton5, 8, true, true},   {&TFormPie::RadioButton6, 16, true, true},
        {&TFormPie::RadioButton7, 32, true, true},  {&TFormPie::RadioButton8, 64, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.precision);
        Campos("2", "5", "3", "8");
        v->Edit1->SetText(QStringLiteral("77"));
        Pulsar(v->*c.boton);
        EXPECT_EQ(v->PrecisionFraccion, c.precision);
        EXPECT_EQ(v->Edit3->Enabled(), c.pulgadas);
        EXPECT_EQ(v->Edit3->Color(), c.pulgadas ? clWindow : clBtnFace);
        EXPECT_EQ(S(v->Edit3->Text()), c.pulgadas ? "5" : "0");
        for (TEdit* e : {v->Edit4, v->Edit5}) {
            EXPECT_EQ(e->Enabled(), c.fraccion);
            EXPECT_EQ(e->Color(), c.fraccion ? clWindow : clBtnFace);
        }
        EXPECT_EQ(S(v->Edit4->Text()), c.fraccion ? "3" : "0");
        EXPECT_EQ(S(v->Edit5->Text()), c.fraccion ? "8" : "1");
        EXPECT_EQ(v->SpeedButton1->Enabled(), c.pulgadas);
        EXPECT_EQ(v->SpeedButton2->Enabled(), c.pulgadas);
        // Nunca se deshabilitan, y elegir precisión no convierte.
        EXPECT_TRUE(v->Edit1->Enabled());
        EXPECT_TRUE(v->Edit2->Enabled());
        EXPECT_EQ(S(v->Edit2->Text()), "2");
        EXPECT_EQ(S(v->Edit1->Text()), "77");
    }
}

TEST_F(Pies, CambioDeUnidad) {
    v->Edit1->SetText(QStringLiteral("2,54"));
    Pulsar(v->RadioButton11);
    EXPECT_EQ(S(v->Edit1->Text()), "25,4");
    EXPECT_EQ(S(v->Label2->Caption()), "milímetros");
    EXPECT_EQ(S(v->BitBtn1->Caption()), "' a mm");
    EXPECT_EQ(S(v->BitBtn2->Caption()), "mm a '");
    EXPECT_EQ(S(v->BitBtn1->Hint()), "Convertir a milímetro");
    EXPECT_EQ(v->UnidadMetrica, 3);
    Pulsar(v->RadioButton9);
    EXPECT_EQ(S(v->Edit1->Text()), "0,0254");
    EXPECT_EQ(S(v->Label2->Caption()), "metros");
    EXPECT_EQ(S(v->BitBtn1->Caption()), "' a m ");
    EXPECT_EQ(S(v->BitBtn2->Caption()), " m a '");
    EXPECT_EQ(S(v->BitBtn1->Hint()), "Convertir a metro");
    EXPECT_EQ(S(v->BitBtn2->Hint()), "Convertir a pies");
    EXPECT_EQ(v->UnidadMetrica, 1);
    Pulsar(v->RadioButton11);
    EXPECT_EQ(S(v->Edit1->Text()), "25,4");
    Pulsar(v->RadioButton10);
    EXPECT_EQ(S(v->Edit1->Text()), "2,54");
    EXPECT_EQ(S(v->Label2->Caption()), "centímetros");
    EXPECT_EQ(S(v->BitBtn1->Caption()), "' a cm");
    EXPECT_EQ(S(v->BitBtn1->Hint()), "Convertir a centímetro");
    Pulsar(v->RadioButton9);
    EXPECT_EQ(S(v->Edit1->Text()), "0,0254");
    Pulsar(v->RadioButton10);
    EXPECT_EQ(S(v->Edit1->Text()), "2,54");
    // Vacío: pasa a "0".
    v->Edit1->SetText(QString());
    Pulsar(v->RadioButton11);
    EXPECT_EQ(S(v->Edit1->Text()), "0");
    EXPECT_TRUE(Registro().isEmpty());
}

// Un texto métrico que no convierte rechaza el cambio de unidad: todo sigue en la unidad anterior.
TEST_F(Pies, CambioDeUnidadConTextoNoValidoSeRechaza) {
    v->Edit1->SetText(QStringLiteral("-"));
    Pulsar(v->RadioButton11);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | '-' is not a valid floating point value."));
    EXPECT_TRUE(v->RadioButton10->Checked());
    EXPECT_FALSE(v->RadioButton11->Checked());
    EXPECT_EQ(v->UnidadMetrica, 2);
    EXPECT_EQ(S(v->Label2->Caption()), "centímetros");
    EXPECT_EQ(S(v->BitBtn1->Caption()), "' a cm");
    EXPECT_EQ(S(v->BitBtn2->Caption()), "cm a '");
    EXPECT_EQ(S(v->BitBtn1->Hint()), "Convertir a centímetro");
    EXPECT_EQ(S(v->Edit1->Text()), "-");
    // Con un texto bueno, el cambio sigue funcionando.
    v->Edit1->SetText(QStringLiteral("1"));
    Pulsar(v->RadioButton9);
    EXPECT_EQ(S(v->Edit1->Text()), "0,01");
    EXPECT_EQ(v->UnidadMetrica, 1);
}

TEST_F(Pies, DesbordesSinAtrapar) {
    // Pies que no caben en centímetros.
    Campos("1E307", "0", "0", "1");
    v->Edit1->SetText(QStringLiteral("5"));
    Pulsar(v->BitBtn1);
    QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
    EXPECT_EQ(S(v->Edit1->Text()), "5");
    // Metros que no caben en centímetros.
    Pulsar(v->RadioButton9);
    v->Edit1->SetText(QStringLiteral("1E307"));
    Pulsar(v->BitBtn2);
    r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
    // Pies enteros fuera de un entero de 64 bits en precisión de pulgada.
    Pulsar(v->RadioButton10);
    Registro();
    Pulsar(v->RadioButton2);
    v->Edit1->SetText(QStringLiteral("1E300"));
    Campos("7", "0", "0", "1");
    Pulsar(v->BitBtn2);
    r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Invalid floating point operation."));
    EXPECT_EQ(S(v->Edit2->Text()), "7");
}

TEST_F(Pies, TeclasDeLosCamposEnteros) {
    for (TEdit* e : {v->Edit3, v->Edit4, v->Edit5}) {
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
    v->Edit2->SetFocus();
    Tecla(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    Tecla(Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    Tecla(Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    Tecla(Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_EQ(S(v->Edit2->Text()), "-5,5");
    // Teclear no convierte.
    EXPECT_EQ(S(v->Edit1->Text()), "0");
}

}  // namespace
