// Equivalencias AWG / IEC 60228: las secciones frente a ASTM B258 y a las nominales de IEC 60228, las
// corrientes frente a la tabla de secciones del programa, y el grupo que resalta cada una de las 39 filas.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "tecnicas/TablaSecciones.h"
#include "tecnicas/U_cables.h"
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// Los grupos de la tabla de equivalencias: fila pulsada (Tag) y las que se resaltan con ella.
const std::map<int, std::set<int>> kGrupos = {
    {1, {25, 26}},      {2, {26, 27}},      {3, {27}},          {4, {27, 28}},      {5, {28, 29}},
    {6, {29}},          {7, {29, 30}},      {8, {30}},          {9, {30, 31}},      {10, {31}},
    {11, {31, 32}},     {12, {32}},         {13, {32, 33}},     {14, {33}},         {15, {33, 34}},
    {16, {34}},         {17, {34, 35}},     {18, {35}},         {19, {35, 36}},     {20, {36}},
    {21, {36, 37}},     {22, {37, 38}},     {23, {38, 39}},     {24, {39}},         {25, {1}},
    {26, {1, 2}},       {27, {2, 3, 4}},    {28, {4, 5}},       {29, {5, 6, 7}},    {30, {7, 8, 9}},
    {31, {9, 10, 11}},  {32, {11, 12, 13}}, {33, {13, 14, 15}}, {34, {15, 16, 17}}, {35, {17, 18, 19}},
    {36, {19, 20, 21}}, {37, {21, 22}},     {38, {22, 23}},     {39, {23, 24}},
};

// Secciones nominales de IEC 60228 (mm²) de 0,5 a 120.
const std::set<double> kNominalesIec = {0.5, 0.75, 1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120};

// Calibre AWG de un texto de la tabla: "0000 (4/0]" es -3, "00 (2/0]" es -1, "7" es 7.
int Calibre(const QString& texto) {
    const QString cifras = texto.section(QLatin1Char(' '), 0, 0);
    if (cifras.size() > 1 && cifras.startsWith(QLatin1Char('0'))) return 1 - int(cifras.size());
    return cifras.toInt();
}

// Sección nominal de un calibre AWG según ASTM B258: d = 0,127 mm · 92^((36 − n) / 39).
double SeccionAstm(int n) {
    const double d = 0.127 * std::pow(92.0, (36.0 - n) / 39.0);
    return M_PI / 4 * d * d;
}

class Cables : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f.reset(static_cast<TFormCables*>(CrearVentana(QStringLiteral("TFormCables"), nullptr)));
        for (TPanel* columna : {f->Panel1, f->Panel2})
            for (int i = 0; i < columna->ControlCount(); ++i)
                if (auto* p = dynamic_cast<TPanel*>(columna->Controls(i)); p && p->Tag >= 1) filas[p->Tag] = p;
    }
    void TearDown() override {
        f.reset();
        AtenderEventos();
    }
    // Los dos textos de una fila, de izquierda a derecha.
    std::pair<QString, QString> Textos(const TPanel* fila) const {
        const auto* a = dynamic_cast<const TLabel*>(fila->Controls(0));
        const auto* b = dynamic_cast<const TLabel*>(fila->Controls(1));
        return a->Left() < b->Left() ? std::pair{a->Caption(), b->Caption()} : std::pair{b->Caption(), a->Caption()};
    }
    // Las filas resaltadas, leídas de lo pintado (el centro de cada fila en la ventana).
    std::set<int> Resaltadas() {
        TBitmap lamina;
        lamina.SetSize(f->ClientWidth(), f->ClientHeight());
        f->PaintTo(lamina.Canvas(), 0, 0);
        std::set<int> r;
        for (const auto& [tag, p] : filas) {
            const int x = p->Parent()->Left() + 5, y = p->Parent()->Top() + p->Top() + p->Height() / 2;
            const TColor c = lamina.Canvas()->Pixels(x, y);
            if (c == kColorResalteCable)
                r.insert(tag);
            else
                EXPECT_EQ(c, kColorFilaCable) << tag;
        }
        return r;
    }
    std::unique_ptr<TFormCables> f;
    std::map<int, TPanel*> filas;
};

TEST_F(Cables, LasSeccionesAwgSonLasDeAstmB258ConTresCifras) {
    for (int tag = 1; tag <= 24; ++tag) {
        const auto [calibre, seccion] = Textos(filas.at(tag));
        SCOPED_TRACE(S(calibre));
        const int n = Calibre(calibre);
        EXPECT_EQ(n, tag - 4);
        EXPECT_DOUBLE_EQ(seccion.toDouble(), QString::number(SeccionAstm(n), 'g', 3).toDouble());
    }
    EXPECT_EQ(Textos(filas.at(24)).second, QStringLiteral("0.518"));
}

TEST_F(Cables, LasSeccionesIecSonNominalesConLaCorrienteDeLaTablaDeSecciones) {
    double anterior = 1e9;
    for (int tag = 25; tag <= 39; ++tag) {
        const auto [seccion, corriente] = Textos(filas.at(tag));
        SCOPED_TRACE(S(seccion));
        const double s = seccion.toDouble();
        EXPECT_TRUE(kNominalesIec.count(s));
        EXPECT_LT(s, anterior);
        anterior = s;
        const SeccionConductor* fila = BuscarSeccion(s);
        ASSERT_NE(fila, nullptr);
        EXPECT_EQ(corriente, QString::number(fila->CorrienteMaxima));
    }
}

TEST_F(Cables, LasFilasSeApilanEnSuOrdenBajoLasCabeceras) {
    EXPECT_EQ(f->Top(), 10);
    EXPECT_EQ(f->Left(), 500);
    // La primera fila AWG empieza 35 píxeles más abajo que la primera IEC (el hueco bajo la cabecera).
    EXPECT_EQ(filas.at(1)->Top(), 55 + 35);
    EXPECT_EQ(filas.at(25)->Top(), 55);
    for (int tag = 2; tag <= 39; ++tag) {
        if (tag == 25) continue;
        EXPECT_EQ(filas.at(tag)->Top(), filas.at(tag - 1)->Top() + filas.at(tag - 1)->Height()) << tag;
    }
    // Bajo la barra de título de 30 píxeles, las filas llenan las columnas salvo uno y dos píxeles.
    EXPECT_EQ(filas.at(24)->Top() + filas.at(24)->Height(), f->ClientHeight() - 30 - 1);
    EXPECT_EQ(filas.at(39)->Top() + filas.at(39)->Height(), f->ClientHeight() - 30 - 2);
}

TEST_F(Cables, TituloYCabecerasLlevanSuBiselSuaveSobreElAzulCielo) {
    TBitmap lamina;
    lamina.SetSize(f->ClientWidth(), f->ClientHeight());
    f->PaintTo(lamina.Canvas(), 0, 0);
    const TColor cielo = ColorToRGB(clSkyBlue);
    // (control, izquierda y arriba en la ventana)
    const struct {
        const char* nombre;
        int x, y;
    } paneles[] = {{"Panel20", 0, 0}, {"Panel3", 0, 30}, {"Panel4", 183, 30}};
    for (const auto& p : paneles) {
        SCOPED_TRACE(p.nombre);
        auto* panel = dynamic_cast<TPanel*>(f->FindComponent(QLatin1String(p.nombre)));
        EXPECT_EQ(panel->BevelKind(), bkSoft);
        EXPECT_EQ(panel->Color(), clSkyBlue);
        EXPECT_EQ(lamina.Canvas()->Pixels(p.x + panel->Width() / 2, p.y + panel->Height() - 4), cielo);
        EXPECT_NE(lamina.Canvas()->Pixels(p.x, p.y), cielo);
        EXPECT_NE(lamina.Canvas()->Pixels(p.x + panel->Width() - 1, p.y + panel->Height() - 1), cielo);
    }
}

TEST_F(Cables, CadaFilaResaltaSuGrupoYSoloEl) {
    f->Show();
    AtenderEventos();
    EXPECT_EQ(Resaltadas(), std::set<int>());
    int pares = 0;
    for (const auto& [tag, grupo] : kGrupos) {
        SCOPED_TRACE(tag);
        ClicEnCentro(filas.at(tag));
        std::set<int> esperadas = grupo;
        esperadas.insert(tag);
        EXPECT_EQ(Resaltadas(), esperadas);
        for (int otra : grupo) EXPECT_TRUE(kGrupos.at(otra).count(tag)) << otra;
        pares += int(grupo.size());
    }
    EXPECT_EQ(pares, 2 * 38);
}

TEST_F(Cables, UnClicEnUnTextoEsUnClicEnSuFilaYFueraDeLasFilasNoCambiaNada) {
    f->Show();
    AtenderEventos();
    ClicEnCentro(filas.at(3)->Controls(1));
    EXPECT_EQ(Resaltadas(), (std::set<int>{3, 27}));
    ClicEnCentro(filas.at(27)->Controls(0));
    EXPECT_EQ(Resaltadas(), (std::set<int>{27, 2, 3, 4}));
    for (const char* fuera : {"Panel25", "Panel3", "Label1", "Panel4", "Panel20", "Panel1"}) {
        SCOPED_TRACE(fuera);
        ClicEnCentro(dynamic_cast<TControl*>(f->FindComponent(QLatin1String(fuera))));
        EXPECT_EQ(Resaltadas(), (std::set<int>{27, 2, 3, 4}));
    }
    ClicEnCentro(filas.at(27));
    EXPECT_EQ(Resaltadas(), (std::set<int>{27, 2, 3, 4}));
}

}  // namespace
