// Pruebas de la rejilla de textos: editor en la celda, avisos, selección, teclas, ratón, geometría y dibujo.
#include "Entorno.h"
#include "Forms.h"
#include "Grids.h"
#include "qt/Puente.h"
#include "StdCtrls.h"
#include "Windows.h"
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QAction>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Ventana pequeña: una rejilla editable de 4 × 4 (una fila y una columna fijas) y un edit detrás.
class Rejilla : public ::testing::Test {
public:
    TForm* f = nullptr;
    TStringGrid* g = nullptr;
    TEdit* e = nullptr;
    SistemaRegistro* so = nullptr;
    QStringList avisos, selecciones, pulsaciones;
    bool vetar = false;
    bool lanzarAlAvisar = false;

    void SetUp() override {
        EntornoPruebas::Reiniciar();
        so = EntornoPruebas::registro;
        f = new TForm(nullptr);
        f->SetClientWidth(400);
        f->SetClientHeight(200);
        g = new TStringGrid(f);
        g->Name = QStringLiteral("Rejilla");
        g->SetParent(f);
        g->SetBounds(8, 8, 300, 120);
        g->SetColCount(4);
        g->SetRowCount(4);
        g->SetDefaultColWidth(50);
        g->SetDefaultRowHeight(20);
        g->SetScrollBars(ssNone);
        g->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goEditing | goTabs |
                      goAlwaysShowEditor);
        g->Cells[1][1] = QStringLiteral("12");
        g->Cells[2][1] = QStringLiteral("abc");
        e = new TEdit(f);
        e->SetParent(f);
        e->SetBounds(8, 140, 100, 21);
        g->OnSetEditText = [this](TObject*, int c, int r, const UnicodeString& v) {
            avisos << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(v);
            if (lanzarAlAvisar) throw EConvertError(QStringLiteral("mal"));
        };
        g->OnSelectCell = [this](TObject*, int c, int r, bool& puede) {
            selecciones << QStringLiteral("%1,%2").arg(c).arg(r);
            puede = !vetar;
        };
        g->OnKeyPress = [this](TObject*, WideChar& k) {
            pulsaciones << QString(QChar(k));
            if (k == u'x') k = 0;
            if (k == u'.') k = u',';
        };
        f->Show();
        AtenderEventos();
        so->Tomar();
    }
    void TearDown() override { delete f; }

    void Tecla(int tecla, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texto = QString()) {
        QWidget* w = WidgetQt(f->Foco() ? static_cast<TControl*>(f->Foco()) : f);
        QKeyEvent abajo(QEvent::KeyPress, tecla, m, texto);
        QCoreApplication::sendEvent(w, &abajo);
        QKeyEvent arriba(QEvent::KeyRelease, tecla, m, texto);
        QCoreApplication::sendEvent(w, &arriba);
    }
    void Teclear(const QString& s) {
        for (QChar c : s) Tecla(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    // Clic izquierdo de una persona en el centro de una celda.
    void ClicCelda(int c, int r) {
        const TRect rc = g->CellRect(c, r);
        const QPoint p(rc.Left + rc.Width() / 2 + g->Borde(), rc.Top + rc.Height() / 2 + g->Borde());
        QWidget* w = WidgetQt(g);
        QMouseEvent abajo(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &abajo);
        QMouseEvent arriba(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(w, &arriba);
    }
    void MenuContextual(const QString& orden) {
        so->ordenMenu = orden;
        QWidget* w = WidgetQt(g->InplaceEditor());
        QContextMenuEvent ev(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
        QCoreApplication::sendEvent(w, &ev);
    }
    QString Editor() const { return g->InplaceEditor()->Text(); }
    QString Seleccion() const {
        return QStringLiteral("%1+%2").arg(g->InplaceEditor()->SelStart()).arg(g->InplaceEditor()->SelLength());
    }
};

// Cada paso, sobre el estado que dejó el anterior: lo que se hace y lo que debe quedar.
struct Paso {
    const char* que;
    std::function<void(Rejilla&)> hacer;
    const char* pulsado;    // teclas vistas por OnKeyPress, unidas
    const char* editor;     // texto del editor
    const char* seleccion;  // inicio+longitud en el editor
    int col, row;
    const char* celdas;       // Cells[1..3][1] unidas por "|"
    const char* avisos;       // OnSetEditText, unidos por ";"
    const char* selecciones;  // OnSelectCell, unidos por ";"
    bool enfocada;
};

class RejillaPasos : public Rejilla {};

TEST_F(RejillaPasos, ReglasDelEditorYDeLosEventos) {
    const Paso pasos[] = {
        {"enfocar con el tabulador: el editor ya muestra la celda, todo seleccionado, sin aviso",
         [](Rejilla& t) { t.g->SetFocus(); }, "", "12", "0+2", 1, 1, "12|abc|", "", "", true},
        {"una cifra reemplaza la selección y se avisa una vez", [](Rejilla& t) { t.Teclear("7"); }, "7", "7", "1+0", 1,
         1, "7|abc|", "1,1=7", "", true},
        {"OnKeyPress cambia la tecla: entra la cambiada", [](Rejilla& t) { t.Teclear("."); }, ".", "7,", "2+0", 1, 1,
         "7,|abc|", "1,1=7,", "", true},
        {"OnKeyPress se traga la tecla: nada cambia", [](Rejilla& t) { t.Teclear("x"); }, "x", "7,", "2+0", 1, 1,
         "7,|abc|", "", "", true},
        {"Retroceso con efecto", [](Rejilla& t) { t.Tecla(Qt::Key_Backspace, Qt::NoModifier, "\b"); }, "\b", "7", "1+0",
         1, 1, "7|abc|", "1,1=7", "", true},
        {"Supr al final no cambia nada", [](Rejilla& t) { t.Tecla(Qt::Key_Delete); }, "", "7", "1+0", 1, 1, "7|abc|",
         "", "", true},
        {"Inicio mueve el cursor dentro del texto", [](Rejilla& t) { t.Tecla(Qt::Key_Home); }, "", "7", "0+0", 1, 1,
         "7|abc|", "", "", true},
        {"Supr con efecto", [](Rejilla& t) { t.Tecla(Qt::Key_Delete); }, "", "", "0+0", 1, 1, "|abc|", "1,1=", "",
         true},
        {"pegar desde el menú contextual va por Ctrl+V",
         [](Rejilla& t) {
             t.so->portapapeles = QStringLiteral("3,5");
             t.MenuContextual(QStringLiteral("&Pegar"));
         },
         "\x16", "3,5", "3+0", 1, 1, "3,5|abc|", "1,1=3,5", "", true},
        {"flecha derecha desde el final pasa a la celda de al lado", [](Rejilla& t) { t.Tecla(Qt::Key_Right); }, "",
         "abc", "0+3", 2, 1, "3,5|abc|", "", "2,1", true},
        {"con todo seleccionado, la flecha izquierda vuelve", [](Rejilla& t) { t.Tecla(Qt::Key_Left); }, "", "3,5",
         "0+3", 1, 1, "3,5|abc|", "", "1,1", true},
        {"escritura desde código en otra celda: sin aviso",
         [](Rejilla& t) { t.g->Cells[3][1] = QStringLiteral("otra"); }, "", "3,5", "0+3", 1, 1, "3,5|abc|otra", "", "",
         true},
        {"escritura desde código del mismo texto: nada", [](Rejilla& t) { t.g->Cells[1][1] = QStringLiteral("3,5"); },
         "", "3,5", "0+3", 1, 1, "3,5|abc|otra", "", "", true},
        {"escritura desde código en la celda actual: reemplaza, selecciona y avisa una vez",
         [](Rejilla& t) { t.g->Cells[1][1] = QStringLiteral("99"); }, "", "99", "0+2", 1, 1, "99|abc|otra", "1,1=99",
         "", true},
        {"Tab pasa a la siguiente celda", [](Rejilla& t) { t.Tecla(Qt::Key_Tab, Qt::NoModifier, "\t"); }, "", "abc",
         "0+3", 2, 1, "99|abc|otra", "", "2,1", true},
        {"Ctrl+Fin: última celda", [](Rejilla& t) { t.Tecla(Qt::Key_End, Qt::ControlModifier); }, "", "", "0+0", 3, 3,
         "99|abc|otra", "", "3,3", true},
        {"Tab en la última celda vuelve a la primera", [](Rejilla& t) { t.Tecla(Qt::Key_Tab, Qt::NoModifier, "\t"); },
         "", "99", "0+2", 1, 1, "99|abc|otra", "", "1,1", true},
        {"Mayús+Tab en la primera va a la última", [](Rejilla& t) { t.Tecla(Qt::Key_Backtab, Qt::ShiftModifier); }, "",
         "", "0+0", 3, 3, "99|abc|otra", "", "3,3", true},
        {"flecha abajo en la última fila no da la vuelta", [](Rejilla& t) { t.Tecla(Qt::Key_Down); }, "", "", "0+0", 3,
         3, "99|abc|otra", "", "", true},
        {"clic en otra celda: la selecciona y carga su texto", [](Rejilla& t) { t.ClicCelda(2, 1); }, "", "abc", "0+3",
         2, 1, "99|abc|otra", "", "2,1", true},
        {"Col escrito desde código mueve como una persona", [](Rejilla& t) { t.g->SetCol(3); }, "", "otra", "0+4", 3, 1,
         "99|abc|otra", "", "3,1", true},
        {"Row escrito con el mismo valor: nada", [](Rejilla& t) { t.g->SetRow(1); }, "", "otra", "0+4", 3, 1,
         "99|abc|otra", "", "", true},
        {"OnSelectCell veta: la celda no cambia",
         [](Rejilla& t) {
             t.vetar = true;
             t.Tecla(Qt::Key_Down);
             t.vetar = false;
         },
         "", "otra", "0+4", 3, 1, "99|abc|otra", "", "3,2", true},
        {"clic en una celda fija: no selecciona nada", [](Rejilla& t) { t.ClicCelda(0, 2); }, "", "otra", "0+4", 3, 1,
         "99|abc|otra", "", "", true},
        {"el foco sale al edit: nada cambia ni se avisa", [](Rejilla& t) { t.e->SetFocus(); }, "", "otra", "0+4", 3, 1,
         "99|abc|otra", "", "", false},
        {"escritura en la celda actual sin foco: también avisa",
         [](Rejilla& t) { t.g->Cells[3][1] = QStringLiteral("5"); }, "", "5", "0+1", 3, 1, "99|abc|5", "3,1=5", "",
         false},
        {"el foco vuelve: texto todo seleccionado, sin aviso", [](Rejilla& t) { t.g->SetFocus(); }, "", "5", "0+1", 3,
         1, "99|abc|5", "", "", true},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.que);
        avisos.clear();
        selecciones.clear();
        pulsaciones.clear();
        p.hacer(*this);
        EXPECT_EQ(pulsaciones.join(QString()), QString::fromLatin1(p.pulsado));
        EXPECT_EQ(Editor(), QString::fromUtf8(p.editor));
        EXPECT_EQ(Seleccion(), QString::fromLatin1(p.seleccion));
        EXPECT_EQ(g->Col(), p.col);
        EXPECT_EQ(g->Row(), p.row);
        EXPECT_EQ(QStringList({g->Cells[1][1], g->Cells[2][1], g->Cells[3][1]}).join(QLatin1Char('|')),
                  QString::fromUtf8(p.celdas));
        EXPECT_EQ(avisos.join(QLatin1Char(';')), QString::fromUtf8(p.avisos));
        EXPECT_EQ(selecciones.join(QLatin1Char(';')), QString::fromLatin1(p.selecciones));
        EXPECT_EQ(g->Focused(), p.enfocada);
    }
}

TEST_F(Rejilla, ElAvisoQueLanzaTrasUnaTeclaConservaLaTeclaYSeMuestra) {
    g->SetFocus();
    lanzarAlAvisar = true;
    Teclear("4");
    EXPECT_EQ(Editor(), QStringLiteral("4"));
    EXPECT_EQ(g->Cells[1][1], QStringLiteral("4"));
    EXPECT_EQ(so->Tomar(), QStringList({QStringLiteral("excepcion | mal.")}));
}

TEST_F(Rejilla, ElAvisoQueLanzaEnUnaEscrituraLlegaAlQueEscribe) {
    lanzarAlAvisar = true;
    try {
        g->Cells[1][1] = QStringLiteral("8");
        ADD_FAILURE() << "no lanzó";
    } catch (const EConvertError& x) {
        EXPECT_EQ(x.Message, QStringLiteral("mal"));
    }
    EXPECT_EQ(g->Cells[1][1], QStringLiteral("8"));
    EXPECT_EQ(Editor(), QStringLiteral("8"));
    EXPECT_TRUE(so->Tomar().isEmpty());
}

// Dentro de OnSetEditText el manejador muestra una caja, escribe la celda y lleva el foco a otro control: la
// escritura se avisa una vez, el editor no vuelve a avisar al perder el foco y las teclas siguientes van al edit.
TEST_F(Rejilla, CajaYFocoAOtroControlDentroDelAviso) {
    g->SetFocus();
    bool hecho = false;
    g->OnSetEditText = [&](TObject*, int c, int r, const UnicodeString& v) {
        avisos << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(v);
        if (hecho) return;
        hecho = true;
        MessageBoxW(f->Handle(), QStringLiteral("Número fuera de rango"), QStringLiteral("LOh!"), MB_OK);
        g->Cells[c][r] = QStringLiteral("0");
        e->SetFocus();
    };
    Teclear("5");
    EXPECT_EQ(avisos, QStringList({QStringLiteral("1,1=5"), QStringLiteral("1,1=0")}));
    EXPECT_EQ(so->Tomar(), QStringList({QStringLiteral("caja | LOh! | Número fuera de rango | ninguno")}));
    EXPECT_TRUE(e->Focused());
    EXPECT_EQ(S(g->Cells[1][1]), "0");
    EXPECT_EQ(S(Editor()), "0");
    Teclear("7");
    EXPECT_EQ(S(e->Text()), "7");
    EXPECT_EQ(S(g->Cells[1][1]), "0");
    EXPECT_EQ(avisos.size(), 2);
}

TEST_F(Rejilla, LaSeleccionDeFilaYLaRuedaMuevenLaFilaActual) {
    g->SetOptions(goFixedVertLine | goFixedHorzLine | goRowSelect);
    g->SetFocus();
    ClicCelda(2, 2);
    EXPECT_EQ(selecciones, QStringList({QStringLiteral("1,2")}));
    const TGridRect s = g->Selection();
    EXPECT_EQ((std::vector<int>{s.Left, s.Top, s.Right, s.Bottom}), (std::vector<int>{1, 2, 3, 2}));
    selecciones.clear();
    // Sin edición, un clic en la fila actual también pregunta.
    ClicCelda(3, 2);
    EXPECT_EQ(selecciones, QStringList({QStringLiteral("1,2")}));
    selecciones.clear();
    Tecla(Qt::Key_Right);
    EXPECT_EQ(g->Row(), 3);
    QWheelEvent rueda(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(WidgetQt(g), &rueda);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(selecciones, QStringList({QStringLiteral("1,3"), QStringLiteral("1,2")}));
    EXPECT_FALSE(g->EditorMode());
}

TEST_F(Rejilla, RatonConCoordenadasDeClienteTambienEnLasFijas) {
    QStringList raton;
    g->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        int c, r;
        g->MouseToCell(x, y, c, r);
        raton << QStringLiteral("abajo %1,%2 %3,%4").arg(x).arg(y).arg(c).arg(r);
    };
    g->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        raton << QStringLiteral("arriba %1,%2").arg(x).arg(y);
    };
    ClicCelda(0, 0);
    EXPECT_EQ(raton, QStringList({QStringLiteral("abajo 25,10 0,0"), QStringLiteral("arriba 25,10")}));
    EXPECT_TRUE(g->Focused());
}

struct CasoGeometria {
    int x, y, col, row;
};

TEST_F(Rejilla, MouseToCellYCellRectConAnchosYDesplazamiento) {
    g->ColWidths[2] = 80;
    g->SetRowCount(12);
    // Columnas: 0 [0,50) línea 50; 1 [51,101) línea 101; 2 [102,182) línea 182; 3 [183,233).
    const CasoGeometria casos[] = {{0, 0, 0, 0},   {49, 19, 0, 0},   {50, 20, 0, 0},  {51, 21, 1, 1},
                                   {101, 0, 1, 0}, {102, 0, 2, 0},   {182, 0, 2, 0},  {183, 0, 3, 0},
                                   {233, 0, 3, 0}, {234, 0, -1, -1}, {-1, 5, -1, -1}, {10, 116, -1, -1}};
    for (const auto& k : casos) {
        int c = 9, r = 9;
        g->MouseToCell(k.x, k.y, c, r);
        EXPECT_EQ(c, k.col) << k.x << "," << k.y;
        EXPECT_EQ(r, k.row) << k.x << "," << k.y;
    }
    const TRect r = g->CellRect(2, 1);
    EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<int>{102, 21, 182, 41}));
    // La fila 11 no se ve: rectángulo vacío; al ir a ella la rejilla se desplaza y la fija sigue arriba.
    const TRect oculta = g->CellRect(1, 11);
    EXPECT_EQ(oculta.Width() * oculta.Height(), 0);
    g->SetRow(11);
    EXPECT_GT(g->TopRow(), 1);
    const TRect vista = g->CellRect(1, 11);
    EXPECT_GT(vista.Height(), 0);
    EXPECT_LE(vista.Bottom, g->ClientHeight());
    const TRect fija = g->CellRect(1, 0);
    EXPECT_EQ(fija.Top, 0);
    int c, f2;
    g->MouseToCell(60, 30, c, f2);
    EXPECT_EQ(f2, g->TopRow());
}

TEST_F(Rejilla, FilasYColumnasCambiadasEnMarchaConservanLasCeldas) {
    g->SetRowCount(50);
    g->Cells[2][49] = QStringLiteral("fin");
    g->SetColCount(6);
    EXPECT_EQ(g->Cells[1][1], QStringLiteral("12"));
    EXPECT_EQ(g->Cells[2][49], QStringLiteral("fin"));
    g->SetRowCount(3);
    EXPECT_EQ(g->Cells[2][1], QStringLiteral("abc"));
    EXPECT_EQ(g->Cells[2][49], QString());
}

}  // namespace

// ---- Dibujo ----

namespace {

// Rejilla sin edición de 3 × 3 (una fila y una columna fijas), celdas vacías, y un edit para quitarle el foco.
class RejillaDibujo : public ::testing::Test {
public:
    TForm* f = nullptr;
    TStringGrid* g = nullptr;
    TEdit* e = nullptr;
    std::map<std::pair<int, int>, unsigned> estados;

    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = new TForm(nullptr);
        f->SetClientWidth(300);
        f->SetClientHeight(200);
        g = new TStringGrid(f);
        g->SetParent(f);
        g->SetBounds(8, 8, 200, 100);
        g->SetColCount(3);
        g->SetRowCount(3);
        g->SetDefaultColWidth(30);
        g->SetDefaultRowHeight(20);
        g->SetScrollBars(ssNone);
        g->SetFixedColor(clInfoBk);
        g->OnDrawCell = [this](TObject*, int c, int r, TRect, TGridDrawState s) { estados[{c, r}] = s.Bits(); };
        e = new TEdit(f);
        e->SetParent(f);
        e->SetBounds(8, 150, 100, 21);
        f->Show();
        AtenderEventos();
    }
    void TearDown() override { delete f; }

    // Color del píxel de cliente (x, y) en lo que se ve de la rejilla.
    static QColor Pixel(const QImage& im, const TStringGrid* g, int x, int y) {
        return QColor(im.pixel(x + g->Borde(), y + g->Borde()));
    }
};

struct CasoDibujo {
    const char* que;
    TGridOptions opciones;
    bool enfocada;
    TColor actual, vecina, linea;  // centro de (1,1), centro de (2,1), línea entre ambas
    unsigned estadoActual, estadoVecina;
};

TEST_F(RejillaDibujo, EstadosYColoresSegunLasOpciones) {
    const TGridOptions lineas = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    const CasoDibujo casos[] = {
        {"enfocada: la actual sin resaltar", lineas, true, clWindow, clWindow, clSilver, gdSelected | gdFocused, 0},
        {"goDrawFocusSelected resalta la enfocada", lineas | goDrawFocusSelected, true, clHighlight, clWindow, clSilver,
         gdSelected | gdFocused, 0},
        {"sin foco la actual se resalta", lineas, false, clHighlight, clWindow, clSilver, gdSelected, 0},
        {"goRowSelect resalta la fila, sin líneas verticales", goFixedHorzLine | goHorzLine | goRowSelect, true,
         clHighlight, clHighlight, clWindow, gdSelected | gdFocused, gdSelected},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        g->SetOptions(k.opciones);
        if (k.enfocada)
            g->SetFocus();
        else
            e->SetFocus();
        estados.clear();
        const QImage im = WidgetQt(g)->grab().toImage();
        const TRect a = g->CellRect(1, 1), v = g->CellRect(2, 1), fija = g->CellRect(0, 1);
        EXPECT_EQ(Pixel(im, g, (a.Left + a.Right) / 2, a.Top + 3), AColorQt(k.actual));
        EXPECT_EQ(Pixel(im, g, (v.Left + v.Right) / 2, v.Top + 3), AColorQt(k.vecina));
        EXPECT_EQ(Pixel(im, g, a.Right, a.Top + 3), AColorQt(k.linea));
        EXPECT_EQ(Pixel(im, g, (fija.Left + fija.Right) / 2, fija.Top + 3), AColorQt(clInfoBk));
        EXPECT_EQ(estados[std::make_pair(1, 1)], k.estadoActual);
        EXPECT_EQ(estados[std::make_pair(2, 1)], k.estadoVecina);
        EXPECT_EQ(estados[std::make_pair(0, 1)], unsigned(gdFixed));
    }
}

TEST_F(RejillaDibujo, ElTextoVaEnLaEsquinaMasDosYRecortado) {
    g->Cells[1][2] = QStringLiteral("MMMMMMMMMMMM");
    g->Font()->SetColor(clRed);
    const QImage im = WidgetQt(g)->grab().toImage();
    const TRect rc = g->CellRect(1, 2);
    bool tinta = false, antes = false, fuera = false;
    for (int y = rc.Top; y < rc.Bottom; ++y) {
        for (int x = rc.Left; x < rc.Left + 2; ++x) antes = antes || Pixel(im, g, x, y) == AColorQt(clRed);
        for (int x = rc.Left + 2; x < rc.Right; ++x) tinta = tinta || Pixel(im, g, x, y) == AColorQt(clRed);
        for (int x = rc.Right; x < rc.Right + 10; ++x) fuera = fuera || Pixel(im, g, x, y) == AColorQt(clRed);
    }
    EXPECT_TRUE(tinta);
    EXPECT_FALSE(antes);
    EXPECT_FALSE(fuera);
}

TEST_F(RejillaDibujo, UnaExcepcionDeOnDrawCellSePresentaTrasPintar) {
    g->OnDrawCell = [](TObject*, int c, int r, TRect, TGridDrawState) {
        if (c == 1 && r == 1) throw EConvertError(QStringLiteral("dibujo"));
    };
    (void)WidgetQt(g)->grab();
    EXPECT_TRUE(EntornoPruebas::registro->Tomar().isEmpty());
    AtenderEventos();
    EXPECT_EQ(EntornoPruebas::registro->Tomar(), QStringList({QStringLiteral("excepcion | dibujo.")}));
}

}  // namespace

namespace {

TEST(RejillaSinFijas, SinColumnaFijaLaPrimeraSeVeYEsLaActual) {
    EntornoPruebas::Reiniciar();
    std::unique_ptr<TForm> f(new TForm(nullptr));
    auto* g = new TStringGrid(f.get());
    g->SetParent(f.get());
    g->SetBounds(0, 0, 230, 100);
    g->SetColCount(3);
    g->SetFixedCols(0);
    g->SetScrollBars(ssNone);
    EXPECT_EQ(g->Col(), 0);
    EXPECT_EQ(g->LeftCol(), 0);
    EXPECT_EQ(g->CellRect(0, 1).Left, 0);
}

}  // namespace
