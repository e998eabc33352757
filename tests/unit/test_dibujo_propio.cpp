// Pruebas del dibujo propio: listas desplegables y cuadros de lista cuyos elementos dibuja el programa.
#include "Combos.h"
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include <gtest/gtest.h>
#include <memory>

// Ventana de prueba leída de su definición (tests/soporte/PruebaLienzo.dfm).
class TFormPruebaLienzo : public TForm {
public:
    // Loads PruebaLienzo.dfm and binds its objects and handlers through Publicados(). The four
    // fields stay null until this call fills them. The first test checks the styles, item heights
    // and handlers that the definition sets.
    explicit TFormPruebaLienzo(TComponent* Owner) : TForm(Owner) {
        CargarDefinicion(this, QStringLiteral("PruebaLienzo.dfm"), Publicados());
    }
    static const ListaPublicada& Publicados() {
        using Clase = TFormPruebaLienzo;
        // A function-local static, so the table is built on the first call and shared by every
        // window of this class. Each CAMPO names a field and each MANEJADOR names a method that
        // the definition may refer to.
        static const ListaPublicada t = Publicar<Clase>("TFormPruebaLienzo")
                                            .CAMPO(Panel1)
                                            .CAMPO(ComboBox1)
                                            .CAMPO(ListBox1)
                                            .CAMPO(Edit1)
                                            .MANEJADOR(ComboBox1DrawItem)
                                            .MANEJADOR(ListBox1DrawItem);
        return t;
    }
    TPanel* Panel1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TEdit* Edit1 = nullptr;

    // Lo que recibió cada llamada y cómo estaba el lienzo.
    struct Llamada {
        TWinControl* control;
        int indice;
        TRect rect;
        TOwnerDrawState estado;
        TColor brocha, letra;
    };
    // Both handlers append here in the order they are called. Tests read the log through Tomar,
    // which empties it, or clear it before the step they measure.
    std::vector<Llamada> llamadas;
    // Indexed by the item number, so Index must be 0..9; the dropped-down test expects exactly ten
    // items.
    static constexpr TColor kMuestra[10] = {clBlack, clMaroon, clRed,    clOlive, clYellow,
                                            clGreen, clBlue,   clPurple, clGray,  clWhite};

    // Como los de las bandas: rellena, escribe la cifra, pinta la muestra y colorea el panel.
    void ComboBox1DrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State) {
        TCanvas* c = ComboBox1->Canvas();
        // The brush and font colours are recorded before the handler changes them. They show what
        // the control prepared (window or highlight colours), not the sample colour set below.
        llamadas.push_back({Control, Index, Rect, State, c->Brush()->Color(), c->Font()->Color()});
        // An empty string over the whole item rectangle clears it in the current brush before the
        // number is written.
        c->TextRect(Rect, Rect.Left + 5, Rect.Top + 2, QString());
        c->TextOut(Rect.Left + 5, Rect.Top + 1, QString::number(Index));
        c->Brush()->SetColor(kMuestra[Index]);
        c->Brush()->SetStyle(bsSolid);
        // For an item rectangle (0,0)-(60,14), the sample covers (20,1)-(60,14). The closed-box
        // test samples 25 pixels right of Left to land inside it.
        c->FillRect(::Rect(Rect.Left + 20, Rect.Top + 1, Rect.Right, Rect.Bottom));
        // Recolouring and repainting the panel from inside a draw handler must not cause another
        // draw of the combo. ElPanelRecoloreadoEnElManejadorSeRepintaSinBucle checks that the log
        // stays empty afterwards.
        Panel1->SetColor(kMuestra[Index]);
        Panel1->Repaint();
    }
    void ListBox1DrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State) {
        TCanvas* c = ListBox1->Canvas();
        llamadas.push_back({Control, Index, Rect, State, c->Brush()->Color(), c->Font()->Color()});
        c->FillRect(Rect);
    }
    // Keeps only the calls for `de`, in order, but clears the whole log. Calls for the other
    // control are discarded too.
    std::vector<Llamada> Tomar(TWinControl* de) {
        std::vector<Llamada> r;
        for (const auto& l : llamadas)
            if (l.control == de) r.push_back(l);
        llamadas.clear();
        return r;
    }
};
REGISTRAR_VENTANA(TFormPruebaLienzo);

class DibujoPropio : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        // The window is made by its registered class name with no owner. The cast pointer is owned
        // by f, and TearDown destroys it.
        f.reset(static_cast<TFormPruebaLienzo*>(CrearVentana(QStringLiteral("TFormPruebaLienzo"), nullptr)));
        lamina = std::make_unique<TBitmap>();
        lamina->SetSize(300, 200);
    }
    void TearDown() override {
        f.reset();
        // Pending events are dispatched after the window is gone, before the next SetUp resets the
        // environment.
        AtenderEventos();
    }
    // Pinta la ventana entera en la lámina.
    void Pintar() { f->PaintTo(lamina->Canvas(), 0, 0); }
    std::unique_ptr<TFormPruebaLienzo> f;
    std::unique_ptr<TBitmap> lamina;
};

TEST_F(DibujoPropio, LaDefinicionLeeEstiloAltoYManejador) {
    EXPECT_EQ(f->ComboBox1->Style(), csOwnerDrawFixed);
    EXPECT_EQ(f->ComboBox1->ItemHeight, 14);
    EXPECT_TRUE(f->ComboBox1->OnDrawItem != nullptr);
    EXPECT_EQ(f->ListBox1->Style(), lbOwnerDrawFixed);
    EXPECT_EQ(f->ListBox1->ItemHeight, 20);
    EXPECT_TRUE(f->ListBox1->OnDrawItem != nullptr);
}

TEST_F(DibujoPropio, LaCajaCerradaDibujaSuElementoConElColorDeLaCajaOElDeResaltado) {
    f->ComboBox1->SetItemIndex(3);
    Pintar();
    auto l = f->Tomar(f->ComboBox1);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].indice, 3);
    // Without focus, the closed box draws only its edit part, with the plain window colours.
    EXPECT_EQ(l[0].estado, TOwnerDrawState{odComboBoxEdit});
    EXPECT_EQ(l[0].brocha, clWindow);
    EXPECT_EQ(l[0].letra, clWindowText);
    // El campo queda dentro de la caja de 80 × 20.
    const TRect r = l[0].rect;
    EXPECT_GE(r.Left, 0);
    EXPECT_GE(r.Top, 0);
    EXPECT_LE(r.Right, 80);
    EXPECT_LE(r.Bottom, 20);
    EXPECT_GT(r.Right - r.Left, 30);
    // La muestra, en coordenadas de la ventana (panel en (8, 8), caja en (8, 20) dentro de él).
    EXPECT_EQ(lamina->Canvas()->Pixels(16 + r.Left + 25, 28 + r.Bottom - 3), clOlive);
    // El manejador coloreó el panel con la muestra.
    EXPECT_EQ(f->Panel1->Color(), clOlive);

    // Con el foco en la caja, el elemento va resaltado.
    f->Show();
    f->ComboBox1->SetFocus();
    Pintar();
    l = f->Tomar(f->ComboBox1);
    ASSERT_EQ(l.size(), 1u);
    // Once the box has focus, the same single draw adds odSelected and odFocused, and the canvas
    // arrives with highlight colours.
    EXPECT_EQ(l[0].estado, (TOwnerDrawState{odComboBoxEdit, odSelected, odFocused}));
    EXPECT_EQ(l[0].brocha, clHighlight);
    EXPECT_EQ(l[0].letra, clHighlightText);
}

TEST_F(DibujoPropio, SinElementoElegidoLaCajaSoloSeRellena) {
    f->ComboBox1->SetColor(clYellow);
    // With index -1 there is no item, so the handler is never called. The pixel at (46,38) inside
    // the box must show only the box colour.
    f->ComboBox1->SetItemIndex(-1);
    Pintar();
    EXPECT_TRUE(f->Tomar(f->ComboBox1).empty());
    EXPECT_EQ(lamina->Canvas()->Pixels(16 + 30, 28 + 10), clYellow);
}

TEST_F(DibujoPropio, LaListaDesplegadaDibujaCadaElementoConSuAlto) {
    f->Show();
    f->ComboBox1->SetItemIndex(3);
    AtenderEventos();
    // Clearing here leaves only the draws caused by dropping down. Edit-part draws are filtered
    // out below, since the closed box may be drawn again.
    f->llamadas.clear();
    f->ComboBox1->SetDroppedDown(true);
    AtenderEventos();
    ASSERT_TRUE(f->ComboBox1->DroppedDown());
    std::vector<TFormPruebaLienzo::Llamada> lista;
    for (const auto& l : f->Tomar(f->ComboBox1))
        if (!l.estado.Contains(odComboBoxEdit)) lista.push_back(l);
    // An item may be drawn more than once, so only a lower bound is checked. The map keeps the
    // last draw for each index.
    ASSERT_GE(lista.size(), 10u);
    // Un dibujo por elemento (el último de cada uno), apilados de 14 en 14, el elegido resaltado.
    std::map<int, TFormPruebaLienzo::Llamada> ultimo;
    for (const auto& l : lista) ultimo[l.indice] = l;
    ASSERT_EQ(ultimo.size(), 10u);
    const int arriba = ultimo[0].rect.Top;
    for (int i = 0; i < 10; ++i) {
        // Items are stacked by ItemHeight 14; for example, item 4 starts 56 pixels below item 0.
        EXPECT_EQ(ultimo[i].rect.Top - arriba, 14 * i) << i;
        EXPECT_EQ(ultimo[i].rect.Bottom - ultimo[i].rect.Top, 14) << i;
        EXPECT_EQ(ultimo[i].estado.Contains(odSelected), i == 3) << i;
        EXPECT_EQ(ultimo[i].brocha, i == 3 ? clHighlight : clWindow) << i;
    }
    f->ComboBox1->SetDroppedDown(false);
    AtenderEventos();
}

TEST_F(DibujoPropio, ElPanelRecoloreadoEnElManejadorSeRepintaSinBucle) {
    // Index 6 of kMuestra is clBlue, which the panel must show after the first round of events.
    f->ComboBox1->SetItemIndex(6);
    f->Show();
    AtenderEventos();
    EXPECT_EQ(f->Panel1->Color(), clBlue);
    f->llamadas.clear();
    // A second round after clearing must produce no draw. This proves the panel repaint in the
    // handler did not queue another combo draw.
    AtenderEventos();
    EXPECT_TRUE(f->llamadas.empty());
}

TEST_F(DibujoPropio, ElCuadroDeListaDibujaCadaElementoEnSuFila) {
    f->ListBox1->SetItemIndex(1);
    Pintar();
    const auto l = f->Tomar(f->ListBox1);
    // All three list items are drawn, one 20-pixel row each from the top, and only item 1 is
    // highlighted.
    ASSERT_EQ(l.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l[i].indice, i);
        EXPECT_EQ(l[i].rect.Top, 20 * i);
        EXPECT_EQ(l[i].rect.Bottom, 20 * i + 20);
        EXPECT_EQ(l[i].rect.Left, 0);
        EXPECT_EQ(l[i].estado.Contains(odSelected), i == 1) << i;
        EXPECT_EQ(l[i].brocha, i == 1 ? clHighlight : clWindow) << i;
    }
}
