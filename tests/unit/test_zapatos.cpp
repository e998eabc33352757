// Tabla de medidas de zapatos: cada celda leída por su posición y comparada con las dos tablas.
#include "Entorno.h"
#include "lineales/Unidadz.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

namespace {

const int kColumnas[9] = {10, 189, 248, 307, 366, 425, 484, 543, 602};

struct Fila {
    int y;
    const char* celdas[9];
};

const Fila kTabla[] = {
    {10, {"Sistema Métrico Europeo", "36", "37", "38", "39", "40", "41", "42", "43"}},
    {37, {"De Mujeres", "5 1/2", "6 - 6 1/2", "7 - 7 1/2", "8 - 8 1/2", "9", "9 1/2", "10 - 10 1/2", "11"}},
    {64, {"De Hombres", "", "", "", "6 - 6 1/2", "7", "7 1/2 - 8", "8 1/2", "9"}},
    {91, {"Aprox. en centímetros", "22 1/2", "22 3/4", "23 3/4", "24 1/2", "25 1/4", "25 3/4", "26 1/4", "27"}},
    {122, {"Sistema Métrico Europeo", "44", "45", "46", "47", "48", "49", "50", ""}},
    {149, {"De Hombres", "9 1/2 - 10", "10 1/2 - 11", "11 1/2 - 12", "12 1/2", "13 - 13 1/2", "14 - 14 1/2", "15", ""}},
    {176, {"Aprox. en centímetros", "27 1/2", "28", "28 3/4", "30", "30 1/2", "31 1/2", "32", ""}},
};

class Zapatos : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f.reset(new TFZapatos(nullptr));
        for (int i = 0; i < f->ComponentCount(); ++i)
            if (auto* p = dynamic_cast<TPanel*>(f->Components(i))) celdas[{p->Left(), p->Top()}] = p;
    }
    std::unique_ptr<TFZapatos> f;
    std::map<std::pair<int, int>, TPanel*> celdas;
};

TEST_F(Zapatos, CadaCeldaConSuTextoYSuEstilo) {
    ASSERT_EQ(celdas.size(), 63u);
    for (const Fila& fila : kTabla) {
        const bool europea = QString::fromUtf8(fila.celdas[0]) == QStringLiteral("Sistema Métrico Europeo");
        for (int c = 0; c < 9; ++c) {
            SCOPED_TRACE(testing::Message() << "fila " << fila.y << " columna " << c);
            auto it = celdas.find({kColumnas[c], fila.y});
            ASSERT_NE(it, celdas.end());
            TPanel* p = it->second;
            const QString texto = QString::fromUtf8(fila.celdas[c]);
            EXPECT_EQ(S(p->Caption()), S(texto));
            EXPECT_EQ(p->Height(), 25);
            EXPECT_EQ(p->Color(), clWhite);
            EXPECT_EQ(p->BevelOuter(), bvLowered);
            EXPECT_EQ(p->Width(), c == 0 ? 177 : 57);
            EXPECT_EQ(p->Alignment, c == 0 ? taLeftJustify : taCenter);
            if (c == 0) {
                EXPECT_EQ(p->BorderWidth(), 2);
            }
            const bool titulo = c == 0 || (europea && !texto.isEmpty());
            if (titulo) {
                EXPECT_EQ(S(p->Font()->Name()), "Segoe UI Semibold");
                EXPECT_EQ(p->Font()->Style(), unsigned(fsBold));
                const bool grande = europea;  // encabezado y tallas europeas: 15 en azul marino
                EXPECT_EQ(p->Font()->Height(), grande ? -15 : -13);
                EXPECT_EQ(p->Font()->Color(), grande ? clNavy : clWindowText);
            } else {
                EXPECT_EQ(S(p->Font()->Name()), "Segoe UI");
                EXPECT_EQ(p->Font()->Style(), 0u);
                EXPECT_EQ(p->Font()->Height(), -12);
                EXPECT_EQ(p->Font()->Color(), clWindowText);
            }
        }
    }
}

TEST_F(Zapatos, TallasDeEjemplo) {
    auto columna = [&](int y, int col) { return S(celdas.at({kColumnas[col], y})->Caption()); };
    // 36: mujer 5 1/2, sin talla de hombre, 22 1/2 cm.
    EXPECT_EQ(columna(10, 1), "36");
    EXPECT_EQ(columna(37, 1), "5 1/2");
    EXPECT_EQ(columna(64, 1), "");
    EXPECT_EQ(columna(91, 1), "22 1/2");
    // 39: 8 - 8 1/2, 6 - 6 1/2 y 24 1/2.
    EXPECT_EQ(columna(10, 4), "39");
    EXPECT_EQ(columna(37, 4), "8 - 8 1/2");
    EXPECT_EQ(columna(64, 4), "6 - 6 1/2");
    EXPECT_EQ(columna(91, 4), "24 1/2");
    // 50: hombre 15 y 32 cm; la última columna del segundo bloque, vacía.
    EXPECT_EQ(columna(122, 7), "50");
    EXPECT_EQ(columna(149, 7), "15");
    EXPECT_EQ(columna(176, 7), "32");
    for (int y : {122, 149, 176}) EXPECT_EQ(columna(y, 8), "");
}

TEST_F(Zapatos, VentanaYBoton) {
    EXPECT_EQ(S(f->Caption()), "Medida de zapatos");
    EXPECT_EQ(f->ClientWidth(), 670);
    EXPECT_EQ(f->ClientHeight(), 263);
    EXPECT_EQ(f->Color(), 16117735);
    EXPECT_EQ(f->BorderStyle(), bsSingle);
    EXPECT_EQ(f->BorderIcons(), unsigned(biSystemMenu));
    EXPECT_EQ(f->Bevel1->Left(), 8);
    EXPECT_EQ(f->Bevel1->Top(), 8);
    EXPECT_EQ(f->Bevel1->Width(), 654);
    EXPECT_EQ(f->Bevel1->Height(), 197);
    EXPECT_EQ(S(f->BitBtn1->Caption()), "Volver");
    EXPECT_EQ(f->BitBtn1->Kind(), bkOK);
    EXPECT_EQ(f->BitBtn1->ModalResult, mrOk);
    EXPECT_EQ(f->BitBtn1->Left(), 584);
    EXPECT_EQ(f->BitBtn1->Top(), 222);
    EXPECT_EQ(f->BitBtn1->Width(), 75);
    EXPECT_EQ(f->BitBtn1->Height(), 25);
}

// Intro cierra la ventana con el resultado OK; ninguna celda hace nada al pulsarla.
TEST_F(Zapatos, IntroCierraYLasCeldasNoHacenNada) {
    int resultado = -1;
    Application->BucleModal = [&](TForm* v) {
        for (auto& [pos, p] : celdas) p->Click();
        EXPECT_TRUE(EntornoPruebas::registro->Tomar().isEmpty());
        ASSERT_NE(v->Foco(), nullptr);
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(WidgetQt(v->Foco()), &intro);
    };
    resultado = f->ShowModal();
    Application->BucleModal = nullptr;
    EXPECT_EQ(resultado, mrOk);
}

}  // namespace
