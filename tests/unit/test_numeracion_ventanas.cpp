// Ventanas de numeración: se abren desde sus órdenes, el hint de la convención romana y la copia de
// las letras.
#include "Menus.h"
#include "PruebaVentana.h"
#include "numeracion/UnidadLetras.h"
#include "numeracion/Unidadromanos.h"
#include "shell/UnidadPresentacion.h"
#include <QFontInfo>
#include <QRawFont>
#include <memory>

namespace {

TEST(OrdenesDeNumeracion, MenuYEmergenteAbrenSuVentana) {
    EntornoPruebas::Reiniciar();
    auto principal = std::make_unique<TFormPrincipal>(Application);
    Application->SetMainForm(principal.get());
    principal->Show();
    QStringList abiertas;
    Application->BucleModal = [&](TForm* f) {
        abiertas << f->Name + QLatin1Char('|') + f->Caption();
        f->SetModalResult(mrCancel);
    };
    struct Caso {
        const char* item;
        const char* ventana;
    };
    const Caso casos[] = {
        {"Prefijos1", "FormPrefijos|Prefijos"},
        {"Prefijos2", "FormPrefijos|Prefijos"},
        {"Basedenumeracin2", "FormBase|  Tolvan - Base de numeración"},
        {"Basedenumeracin1", "FormBase|  Tolvan - Base de numeración"},
        {"Romanos1", "FormRomanos| Tolvan - números romanos"},
        {"Romanos2", "FormRomanos| Tolvan - números romanos"},
        {"Aletras1", "FormLetras| Tolvan - números y letras"},
        {"Aletras2", "FormLetras| Tolvan - números y letras"},
    };
    for (const Caso& c : casos) {
        abiertas.clear();
        auto* item = dynamic_cast<TMenuItem*>(principal->FindComponent(QLatin1String(c.item)));
        ASSERT_NE(item, nullptr) << c.item;
        Despachar([item] { item->Click(); });
        EXPECT_EQ(abiertas, QStringList{QString::fromUtf8(c.ventana)}) << c.item;
        EXPECT_EQ(EntornoPruebas::registro->Tomar(), QStringList()) << c.item;
    }
    Application->BucleModal = nullptr;
    principal.reset();
    Application->SetMainForm(nullptr);
}

class VentanaRomanos : public PruebaVentana {};

const char16_t* const Convencion =
    u"   Convención:\n   Toda letra, o sucesión con una o dos rayas\n   sobrepuestas representa su valor en miles\n"
    u"   o millones, respectivamente.\n   Por ejemplo: V\u0305 = 5000; L\u0305 = 50000;\n"
    u"   M\u0305 = 1000000; M\u0305XX = 1000020;\n   L\u033FI\u033FI\u033F = 52000000.";

TEST_F(VentanaRomanos, LaConvencionSeVeAlPuntoEnAzulPalidoYTodoVuelveAlCerrar) {
    Application->HintPause = 700;
    Application->HintHidePause = 3000;
    auto* v = Abrir<TFormRomanos>("TFormRomanos");
    // Antes del clic la etiqueta no tiene texto de hint.
    EXPECT_FALSE(Application->HintPara(v->Label3).Muestra);
    Despachar([v] { v->Label3->Click(); });
    EXPECT_EQ(v->Label3->Font()->Color(), clBlue);
    const HintControl h = Application->HintPara(v->Label3);
    EXPECT_TRUE(h.Muestra);
    EXPECT_EQ(h.Texto, QString::fromUtf16(Convencion));
    EXPECT_EQ(h.Color, TColor(0xFFC1C1));
    EXPECT_EQ(h.Pausa, 0);
    EXPECT_EQ(h.PausaOcultar, -1);
    Application->PunteroEntra(v->Label3);
    EXPECT_EQ(Application->HintVisible(), v->Label3);
    Application->PunteroSale(v->Label3);
    // Cerrar devuelve el color; destruir, las pausas.
    v->Close();
    AtenderEventos();
    EXPECT_EQ(Application->HintColor(), clInfoBk);
    EXPECT_EQ(Application->HintPause, 0);
    delete f;
    f = nullptr;
    EXPECT_EQ(Application->HintPause, 700);
    EXPECT_EQ(Application->HintHidePause, 3000);
    EXPECT_EQ(Registro(), QStringList());
    Application->HintPause = 500;
    Application->HintHidePause = 2500;
}

TEST_F(VentanaRomanos, LaFuenteDeLosEditsDibujaLasRayasSobreLasMayusculas) {
    auto* v = Abrir<TFormRomanos>("TFormRomanos");
    for (TEdit* e : {v->Edit1, v->Edit2}) {
        const QRawFont fuente = QRawFont::fromFont(e->Font()->AFuenteQt());
        EXPECT_TRUE(fuente.supportsCharacter(QChar(0x0305))) << fuente.familyName().toStdString();
        EXPECT_TRUE(fuente.supportsCharacter(QChar(0x033F))) << fuente.familyName().toStdString();
        EXPECT_TRUE(fuente.supportsCharacter(QChar(u'M')));
    }
}

class VentanaLetras : public PruebaVentana {};

TEST_F(VentanaLetras, CopiarLlevaLasLetrasConSuBlancoFinal) {
    auto* v = Abrir<TFormLetras>("TFormLetras");
    Teclear(QStringLiteral("1000"));
    EXPECT_EQ(v->Memo1->Text(), QStringLiteral("mil "));
    Pulsar(v->SpeedButton1);
    EXPECT_EQ(EntornoPruebas::registro->portapapeles, QStringLiteral("mil "));
}

TEST_F(VentanaLetras, ElEnlaceAbreLaPaginaDeOtrosIdiomasYSuHintEsLaFormaCorta) {
    auto* v = Abrir<TFormLetras>("TFormLetras");
    Despachar([v] { v->Label3->Click(); });
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("abrir | https://www.tolvan.example.com/num/Zandor_e.htm")});
    EXPECT_EQ(Application->HintPara(v->Label3).Texto, QStringLiteral("www.tolvan.example.com/num/Zandor_e.htm"));
    EXPECT_EQ(Application->HintPara(v->SpeedButton1).Texto, QStringLiteral("Copiar al portapapeles"));
}

}  // namespace
