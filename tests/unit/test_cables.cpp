// Equivalencias AWG / IEC 60228: el panel, las etiquetas y el alto de cada una de las 39 filas, su apilado y el
// grupo que resalta cada una. Los textos de las filas los fija el escenario de la ventana.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "tecnicas/U_cables.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <utility>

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

// Las 39 filas de arriba abajo, AWG y luego IEC: Tag, panel, etiqueta de la izquierda, de la derecha y alto.
// Los textos de cada etiqueta los fija el escenario de la ventana.
struct Fila {
    int tag;
    const char *panel, *izquierda, *derecha;
    int alto;
};
constexpr Fila kFilas[] = {
    {1, "Panel5", "Label5", "Label6", 46},     {2, "Panel7", "Label7", "Label8", 43},
    {3, "Panel9", "Label9", "Label10", 41},    {4, "Panel13", "Label24", "Label25", 35},
    {5, "Panel26", "Label46", "Label47", 33},  {6, "Panel27", "Label48", "Label49", 31},
    {7, "Panel28", "Label50", "Label51", 29},  {8, "Panel29", "Label52", "Label53", 28},
    {9, "Panel30", "Label54", "Label55", 24},  {10, "Panel31", "Label56", "Label57", 22},
    {11, "Panel32", "Label58", "Label59", 21}, {12, "Panel33", "Label60", "Label61", 20},
    {13, "Panel34", "Label62", "Label63", 19}, {14, "Panel35", "Label64", "Label65", 20},
    {15, "Panel36", "Label66", "Label67", 18}, {16, "Panel37", "Label68", "Label69", 17},
    {17, "Panel38", "Label70", "Label71", 18}, {18, "Panel39", "Label72", "Label73", 17},
    {19, "Panel40", "Label74", "Label75", 17}, {20, "Panel41", "Label76", "Label77", 15},
    {21, "Panel42", "Label78", "Label79", 16}, {22, "Panel43", "Label80", "Label81", 18},
    {23, "Panel44", "Label82", "Label83", 18}, {24, "Panel45", "Label84", "Label85", 18},
    {25, "Panel6", "Label14", "Label15", 58},  {26, "Panel8", "Label16", "Label17", 58},
    {27, "Panel11", "Label20", "Label21", 55}, {28, "Panel10", "Label18", "Label19", 54},
    {29, "Panel12", "Label22", "Label23", 51}, {30, "Panel15", "Label28", "Label29", 48},
    {31, "Panel16", "Label30", "Label31", 46}, {32, "Panel14", "Label26", "Label27", 43},
    {33, "Panel17", "Label32", "Label33", 39}, {34, "Panel18", "Label34", "Label35", 36},
    {35, "Panel19", "Label36", "Label37", 32}, {36, "Panel21", "Label38", "Label39", 30},
    {37, "Panel22", "Label40", "Label41", 27}, {38, "Panel23", "Label42", "Label43", 22},
    {39, "Panel24", "Label44", "Label45", 19},
};

// Color normal de las filas y color del resalte.
constexpr TColor kNormal = TColor(0x00F7F7F4), kResalte = TColor(0x00FFFFDB);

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
    // Las filas resaltadas, leídas de lo pintado (el centro de cada fila en la ventana).
    std::set<int> Resaltadas() {
        TBitmap lamina;
        lamina.SetSize(f->ClientWidth(), f->ClientHeight());
        f->PaintTo(lamina.Canvas(), 0, 0);
        std::set<int> r;
        for (const auto& [tag, p] : filas) {
            const int x = p->Parent()->Left() + 5, y = p->Parent()->Top() + p->Top() + p->Height() / 2;
            const TColor c = lamina.Canvas()->Pixels(x, y);
            if (c == kResalte)
                r.insert(tag);
            else
                EXPECT_EQ(c, kNormal) << tag;
        }
        return r;
    }
    std::unique_ptr<TFormCables> f;
    std::map<int, TPanel*> filas;
};

TEST_F(Cables, CadaFilaEsSuPanelConSusDosEtiquetasYSuAlto) {
    ASSERT_EQ(filas.size(), 39u);
    for (const Fila& e : kFilas) {
        SCOPED_TRACE(e.tag);
        TPanel* p = filas.at(e.tag);
        EXPECT_EQ(S(p->Name), e.panel);
        EXPECT_EQ(p->Parent(), e.tag <= 24 ? f->Panel1 : f->Panel2);
        EXPECT_EQ(p->Height(), e.alto);
        EXPECT_EQ(p->Color(), kNormal);
        ASSERT_EQ(p->ControlCount(), 2);
        const TControl* a = p->Controls(0);
        const TControl* b = p->Controls(1);
        if (a->Left() > b->Left()) std::swap(a, b);
        EXPECT_EQ(S(a->Name), e.izquierda);
        EXPECT_EQ(S(b->Name), e.derecha);
        EXPECT_EQ(a->Left(), 20);
        EXPECT_EQ(b->Left(), e.tag <= 24 ? 127 : 120);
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
