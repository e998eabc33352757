// Ventana de pulgadas y milímetros: conversiones, pasos de fracción, precisión, barra de estado,
// campos vacíos, avisos y límites.
#include "PruebaVentana.h"
#include "lineales/Unidadpulgadasamm.h"

namespace {

class Pulgadas : public PruebaVentana {
protected:
    TForm1* v = nullptr;

    void SetUp() override {
        PruebaVentana::SetUp();
        Abrir(QLatin1Char(','));
    }

    void Abrir(QChar separador) {
        v = PruebaVentana::Abrir<TForm1>("TForm1", separador);
        Registro();
    }
    void Campos(const char* enteras, const char* num, const char* den, const char* mm) {
        v->Edit1->SetText(ConSeparador(enteras));
        v->Edit2->SetText(QString::fromUtf8(num));
        v->Edit3->SetText(QString::fromUtf8(den));
        v->Edit4->SetText(ConSeparador(mm));
    }
    std::string Vistos() const {
        return S(v->Edit1->Text() + QLatin1Char(' ') + v->Edit2->Text() + QLatin1Char('/') + v->Edit3->Text() +
                 QStringLiteral(" = ") + v->Edit4->Text());
    }
    std::string Esperado(const char* s) const { return S(ConSeparador(s)); }
    std::string Precision() const { return S(v->StatusBar1->Panels()->Items(1)->Text()); }
    TRadioButton* Boton(int p) const {
        switch (p) {
        case 0: return v->RadioButton1;
        case 2: return v->RadioButton2;
        case 4: return v->RadioButton3;
        case 8: return v->RadioButton4;
        case 16: return v->RadioButton5;
        case 32: return v->RadioButton6;
        default: return v->RadioButton7;
        }
    }
};

TEST_F(Pulgadas, EstadoInicial) {
    EXPECT_EQ(S(v->Caption()), " Pulgadas <--> milímetros");
    EXPECT_EQ(v->ClientWidth(), 540);
    EXPECT_EQ(v->ClientHeight(), 333);
    EXPECT_EQ(Vistos(), "0 0/1 = 0");
    EXPECT_EQ(v->PrecisionFraccion, 64);
    EXPECT_TRUE(v->RadioButton7->Checked());
    EXPECT_EQ(Precision(), "Precisión actual: 1/64");
    ASSERT_EQ(v->StatusBar1->Panels()->Count(), 2);
    EXPECT_EQ(v->StatusBar1->Panels()->Items(0)->Width(), 176);
    EXPECT_EQ(v->StatusBar1->Panels()->Items(0)->Alignment(), taCenter);
    EXPECT_EQ(v->StatusBar1->Panels()->Items(1)->Width(), 300);
    EXPECT_TRUE(v->StatusBar1->AutoHint());
    EXPECT_EQ(v->Edit1->MaxLength, 10);
    EXPECT_EQ(S(v->RadioButton2->Caption()), "1/2 \"");
    EXPECT_EQ(S(v->RadioButton7->Caption()), "1/64 \"");
    EXPECT_EQ(S(v->BitBtn1->Caption()), "\" a mm");
    EXPECT_EQ(S(v->BitBtn2->Caption()), "mm a \"");
    EXPECT_EQ(S(v->BitBtn1->Hint()), "Convertir a mm");
    EXPECT_EQ(S(v->BitBtn2->Hint()), "Convertir a pulgadas");
    EXPECT_EQ(S(v->Label5->Caption()), "1 pulgada [inch, (\"), in] =");
    EXPECT_EQ(S(v->Label6->Caption()), "25,4 mm");
    EXPECT_EQ(v->BitBtn3->ModalResult, mrOk);
}

TEST_F(Pulgadas, PulgadasAMilimetros) {
    struct Caso {
        int precision;
        const char *enteras, *num, *den;
        const char* vistos;
    };
    const Caso casos[] = {
        {64, "1", "0", "1", "1 0/1 = 25.4"},      {64, "0", "3", "8", "0 3/8 = 9.525"},
        {64, "2.5", "1", "2", "2.5 1/2 = 63.5"},  // la fracción no cuenta
        {64, "2.5", "0", "1", "2.5 0/1 = 63.5"},  // rama decimal
        {64, "3", "00", "4", "3 0/4 = 76.2"},     // "00" no es "0": rama de fracción
        {64, "2", "1", "64", "2 1/64 = 51.1969"}, {64, "", "0", "1", "0 0/1 = 0"},
        {64, "1", "", "", "1 0/1 = 25.4"},        {64, "-2", "1", "2", "-2 1/2 = -38.1"},
        {0, "10", "0", "1", "10 0/1 = 254"},      {0, "0.1", "0", "1", "0.1 0/1 = 2.54"},
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            Abrir(sep);
            SCOPED_TRACE(testing::Message()
                         << c.enteras << " " << c.num << "/" << c.den << " sep " << char(sep.unicode()));
            Pulsar(Boton(c.precision));
            Campos(c.enteras, c.num, c.den, "7");
            Pulsar(v->BitBtn1);
            EXPECT_EQ(Vistos(), Esperado(c.vistos));
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

TEST_F(Pulgadas, DenominadorCeroSoloSeRepone) {
    for (TControl* b : {static_cast<TControl*>(v->BitBtn1), static_cast<TControl*>(v->SpeedButton1),
                        static_cast<TControl*>(v->SpeedButton2)}) {
        SCOPED_TRACE(S(b->Name));
        Campos("3", "1", "0", "8");
        Pulsar(b);
        EXPECT_EQ(Vistos(), "3 1/1 = 8");
    }
}

TEST_F(Pulgadas, LimiteDeLaRamaDecimal) {
    Pulsar(v->RadioButton1);
    Campos("1E299", "0", "1", "5");
    Pulsar(v->BitBtn1);
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | mm | ¿Hasta dónde quieres llegar hoy? | aviso")});
    EXPECT_EQ(Vistos(), "1 0/1 = 5");
    // Un resultado fuera del rango de un double: error sin atrapar.
    Campos("1E308", "0", "1", "5");
    Pulsar(v->BitBtn1);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
    EXPECT_EQ(Vistos(), "1E308 0/1 = 5");
}

TEST_F(Pulgadas, ParteEnteraNoValidaSinAtrapar) {
    Campos("-", "1", "2", "5");
    Pulsar(v->BitBtn1);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | '-' is not a valid floating point value."));
    EXPECT_EQ(Vistos(), "- 1/2 = 5");
}

TEST_F(Pulgadas, MilimetrosAPulgadas) {
    struct Caso {
        int precision;
        const char* mm;
        const char* vistos;
    };
    const Caso casos[] = {
        {64, "25.39", "1 0/1 = 25.4"},     {64, "279.4", "11 0/1 = 279.4"}, {64, "12.7", "0 1/2 = 12.7"},
        {64, "-10", "-1 39/64 = -9.9219"}, {64, "0", "0 0/1 = 0"},          {64, "25.4", "1 0/1 = 25.4"},
        {4, "3.1", "0 0/1 = 0"},           {4, "3.2", "0 1/4 = 6.35"},      {2, "38", "1 1/2 = 38.1"},
        {32, "1", "0 1/32 = 0.7938"},      {0, "10", "0.3937 0/1 = 10"},    {0, "25.4", "1 0/1 = 25.4"},
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            Abrir(sep);
            SCOPED_TRACE(testing::Message() << c.precision << " " << c.mm << " sep " << char(sep.unicode()));
            Pulsar(Boton(c.precision));
            Campos("5", "0", "1", c.mm);
            if (c.precision == 0) v->Edit1->SetText(QStringLiteral("5"));
            Pulsar(v->BitBtn2);
            EXPECT_EQ(Vistos(), Esperado(c.vistos));
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

TEST_F(Pulgadas, MilimetrosVaciosReponenTodo) {
    Campos("4", "3", "8", "");
    Pulsar(v->BitBtn2);
    EXPECT_EQ(Vistos(), "0 0/1 = 0");
}

TEST_F(Pulgadas, LimiteDeMilimetros) {
    Campos("4", "3", "8", "1E21");
    Pulsar(v->BitBtn2);
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | mm | ¿Hasta dónde quieres llegar hoy?  \\n\\n | aviso")});
    EXPECT_EQ(Vistos(), "1 0/1 = 25,4");
    // En modo decimal sólo cambia la parte entera.
    Pulsar(v->RadioButton1);
    Campos("4", "0", "1", "1E21");
    Pulsar(v->BitBtn2);
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | mm | ¿Hasta dónde quieres llegar hoy?  \\n\\n | aviso")});
    EXPECT_EQ(Vistos(), "1 0/1 = 1E21");
}

TEST_F(Pulgadas, MilimetrosNoValidos) {
    Campos("2", "1", "4", "-");
    Pulsar(v->BitBtn2);
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("mensaje | \"-\" no es un núnero válido.")});
    EXPECT_EQ(Vistos(), "2 1/4 = 57,15");
    EXPECT_EQ(v->Foco(), v->Edit4);
    // Con la parte entera tampoco válida, tras el mensaje llega el error sin atrapar.
    Campos("-", "1", "4", "x");
    Pulsar(v->BitBtn2);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], QStringLiteral("mensaje | \"x\" no es un núnero válido."));
    EXPECT_EQ(r[1], QStringLiteral("excepcion | '-' is not a valid floating point value."));
    EXPECT_EQ(Vistos(), "- 1/4 = x");
}

TEST_F(Pulgadas, PulgadasFueraDe64Bits) {
    Campos("4", "3", "8", "-1E21");
    Pulsar(v->BitBtn2);
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Invalid floating point operation."));
    EXPECT_EQ(Vistos(), "4 3/8 = -1E21");
}

TEST_F(Pulgadas, PasosDeFraccion) {
    struct Caso {
        int precision;
        const char *enteras, *num, *den;
        bool siguiente;
        const char* vistos;
    };
    const Caso casos[] = {
        {64, "0", "0", "1", true, "0 1/64 = 0.3969"},
        {64, "0", "63", "64", true, "1 0/1 = 25.4"},
        {64, "0", "0", "1", false, "0 0/1 = 0"},
        {2, "0", "1", "64", false, "0 0/1 = 0"},
        {2, "1", "1", "2", true, "2 0/1 = 50.8"},
        {4, "1", "0", "1", false, "0 3/4 = 19.05"},
        {64, "", "", "", true, "0 1/64 = 0.3969"},
        {64, "2.5", "0", "1", true, "0 1/64 = 0.3969"},  // parte entera con decimales: cuenta 0
    };
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        for (const Caso& c : casos) {
            Abrir(sep);
            SCOPED_TRACE(testing::Message() << c.precision << " " << c.enteras << " " << c.num << "/" << c.den
                                            << (c.siguiente ? " Sig" : " Ant") << " sep " << char(sep.unicode()));
            Pulsar(Boton(c.precision));
            Campos(c.enteras, c.num, c.den, "9");
            v->Edit1->SetFocus();
            Pulsar(c.siguiente ? v->SpeedButton2 : v->SpeedButton1);
            EXPECT_EQ(Vistos(), Esperado(c.vistos));
            EXPECT_EQ(v->Foco(), v->BitBtn2);
            EXPECT_TRUE(Registro().isEmpty());
        }
    }
}

TEST_F(Pulgadas, IntroTrasUnPasoConvierte) {
    Pulsar(v->SpeedButton2);
    ASSERT_EQ(v->Foco(), v->BitBtn2);
    v->Edit4->SetText(QStringLiteral("12,7"));
    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    AtenderEventos();
    EXPECT_EQ(Vistos(), "0 1/2 = 12,7");
    EXPECT_EQ(v->ModalResult(), mrNone);
}

TEST_F(Pulgadas, PrecisionYBarraDeEstado) {
    struct Caso {
        int boton;
        int precision;
        const char* texto;
    };
    const Caso casos[] = {
        {2, 2, "Precisión actual: 1/2 "},   {4, 4, "Precisión actual: 1/4"},    {8, 8, "Precisión actual: 1/8"},
        {16, 16, "Precisión actual: 1/16"}, {32, 32, "Precisión actual: 1/32"}, {64, 64, "Precisión actual: 1/64"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Pulsar(Boton(c.boton));
        EXPECT_EQ(v->PrecisionFraccion, c.precision);
        EXPECT_EQ(Precision(), c.texto);
        // Decimal: guarda la precisión, limpia y deshabilita la fracción.
        Campos("3", "5", "8", "1");
        Pulsar(v->RadioButton1);
        EXPECT_EQ(v->PrecisionFraccion, c.precision);
        EXPECT_EQ(Precision(), "Precisión actual: decimal.");
        EXPECT_EQ(Vistos(), "3 0/1 = 1");
        for (TEdit* e : {v->Edit2, v->Edit3}) {
            EXPECT_FALSE(e->Enabled());
            EXPECT_EQ(e->Color(), clBtnFace);
        }
        EXPECT_FALSE(v->SpeedButton1->Enabled());
        EXPECT_FALSE(v->SpeedButton2->Enabled());
        // Volver a una fracción habilita sin cambiar los textos.
        v->Edit2->SetText(QStringLiteral("0"));
        Pulsar(Boton(c.boton));
        for (TEdit* e : {v->Edit2, v->Edit3}) {
            EXPECT_TRUE(e->Enabled());
            EXPECT_EQ(e->Color(), clWindow);
        }
        EXPECT_TRUE(v->SpeedButton1->Enabled());
        EXPECT_TRUE(v->SpeedButton2->Enabled());
        EXPECT_EQ(Vistos(), "3 0/1 = 1");
    }
}

// La ayuda va al primer panel; la precisión se queda en el segundo.
TEST_F(Pulgadas, BarraDeEstadoConLaAyuda) {
    v->StatusBar1->RatonSobre(v->SpeedButton2);
    EXPECT_EQ(S(v->StatusBar1->Panels()->Items(0)->Text()), "Medida siguiente");
    v->StatusBar1->RatonSobre(v->BitBtn1);
    EXPECT_EQ(S(v->StatusBar1->Panels()->Items(0)->Text()), "Convertir a mm");
    EXPECT_EQ(Precision(), "Precisión actual: 1/64");
}

TEST_F(Pulgadas, TamanoMinimo) {
    struct Caso {
        int w, h, w2, h2;
    };
    const Caso casos[] = {{500, 300, 554, 358}, {553, 357, 554, 358}, {554, 358, 554, 358}, {800, 200, 800, 358}};
    for (const Caso& c : casos) {
        int w = c.w, h = c.h;
        bool redimensionar = false;
        v->FormCanResize(f, w, h, redimensionar);
        EXPECT_EQ(w, c.w2);
        EXPECT_EQ(h, c.h2);
        EXPECT_TRUE(redimensionar);
    }
}

TEST_F(Pulgadas, TeclasDeLaFraccion) {
    for (TEdit* e : {v->Edit2, v->Edit3}) {
        SCOPED_TRACE(S(e->Name));
        e->SetFocus();
        e->SetText(QStringLiteral("1"));
        e->SetSelStart(1);
        EntornoPruebas::registro->portapapeles = QStringLiteral("99");
        Tecla(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
        Tecla(Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        Tecla(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        Tecla(Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        EXPECT_EQ(S(e->Text()), "1");
        Tecla(Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        EXPECT_EQ(S(e->Text()), "13");
    }
    // La parte entera no pasa de 10 caracteres tecleados.
    v->Edit1->SetFocus();
    for (int i = 0; i < 12; ++i) Tecla(Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_EQ(S(v->Edit1->Text()), "1111111111");
}

}  // namespace
