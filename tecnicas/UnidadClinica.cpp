#include "UnidadClinica.h"
#include "Codificacion.h"
#include "Forms.h"
#include "Numeros.h"
#include "TablaClinica.h"
#include "Windows.h"
#include "fields/AyudasCamino.h"

REGISTRAR_VENTANA(TFormClinic);

int ColumnaPulsada = 0;

namespace {

constexpr int EstiloBotonOrden = 2;
// Zona de la cabecera que atiende una pulsación y tira que se dibuja como botón, desde el borde derecho.
constexpr int AnchoZonaBoton = 22;
constexpr int AnchoBoton = 18;

const TColor FondoElegida = TColor(0x02C08080);
const TColor MarcoElegidaArriba = TColor(0x02A26262);
const TColor MarcoElegidaAbajo = TColor(0x02DE9E9E);
const TColor ColorHintAviso = TColor(0x00FFC1C1);

const char* const TextoAviso =
    "Como con cualquier otro software, verifique los datos\ny los resultados de los procesos antes de "
    "aplicarlos;\nen particular si se trata de cuestiones de salud.";

TCellObject* BotonDe(TStringGrid* g, int c, int r) {
    if (c < 0 || r < 0 || c >= g->ColCount() || r >= g->RowCount()) return nullptr;
    return dynamic_cast<TCellObject*>(g->Objeto(c, r));
}

// Los 100 primeros caracteres del texto.
UnicodeString Principio(const UnicodeString& s) { return s.left(100); }

// Escribe las filas con los nombres dados, busca la entrada que estaba elegida y la elige.
template <class Nombres>
void Rellenar(TFormClinic* f, Nombres nombres) {
    TStringGrid* g = f->StringGrid1;
    const int r0 = g->Selection().Top;
    const UnicodeString elegida = g->Cells[1][r0];
    for (int i = 0; i < CuentaClinica; ++i) {
        const auto [espanol, ingles] = nombres(i);
        g->Cells[0][i + 1] = espanol;
        g->Cells[1][i + 1] = ingles;
    }
    int r = r0;
    for (int i = 1; i <= CuentaClinica; ++i)
        if (g->Cells[1][i] == elegida) {
            r = i;
            break;
        }
    g->SetRow(r);
}

}  // namespace

// ---- TCellObject ----

TCellObject::TCellObject(TStringGrid* grid, int col, int row)
    : FGrid(grid), FStyle(EstiloBotonOrden), FCol(col), FRow(row) {
    FGrid->Objects[FCol][FRow] = this;
}

void TCellObject::SetStyle(int style) {
    if (style == FStyle) return;
    FGrid->Objects[FCol][FRow] = this;
    FStyle = style;
}

QByteArray TCellObject::GetCellText() { return CodificarWindows1252(FGrid->Cells[FCol][FRow]); }

void TCellObject::SetCellText(const QByteArray& texto) { FGrid->Cells[FCol][FRow] = DecodificarWindows1252(texto); }

// ---- Relleno de la rejilla ----

void LlenarGrilla(TFormClinic* f) {
    OrdenarEspanol();
    Rellenar(f, [](int i) {
        const UnicodeString espanol = ListaEspanol()[i];
        const auto it = InglesDeEspanol().find(espanol);
        return std::pair{espanol, it != InglesDeEspanol().end() ? it->second : UnicodeString()};
    });
    f->ColumnaOrden = 0;
}

void LlenarGrillaIngles(TFormClinic* f) {
    Rellenar(f, [](int i) { return std::pair{TextoClinico(NombreEspanol[i]), TextoClinico(NombreIngles[i])}; });
    f->ColumnaOrden = 1;
}

// ---- Ventana ----

const ListaPublicada& TFormClinic::Publicados() {
    using Clase = TFormClinic;
    static const ListaPublicada t = Publicar<Clase>("TFormClinic")
                                        .CAMPO(StringGrid1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .MANEJADOR(StringGrid1SelectCell)
                                        .MANEJADOR(StringGrid1DrawCell)
                                        .MANEJADOR(StringGrid1MouseDown)
                                        .MANEJADOR(StringGrid1MouseUp)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit1KeyDown)
                                        .MANEJADOR(Edit2KeyDown)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit2KeyPress)
                                        .MANEJADOR(Label6MouseMove)
                                        .Lista();
    return t;
}

TFormClinic::TFormClinic(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadClinica.dfm"), Publicados());
    BotonPulsado = true;
    BloqueoRecalculoEdit1 = BloqueoRecalculoEdit2 = false;
    HintHidePauseInicial = Application->HintHidePause;
    HintPauseInicial = Application->HintPause;
    HintColorInicial = Application->HintColor();
    ColumnaPulsada = 0;
    StringGrid1->SetRowCount(CuentaClinica + 1);
    Label1->SetCaption(QStringLiteral("1-antitripsina"));
    StringGrid1->Cells[0][0] = QStringLiteral("Componente");
    StringGrid1->Cells[1][0] = QStringLiteral("Component");
    LlenarListasClinicas();
    (new TCellObject(StringGrid1, 0, 0))->SetStyle(EstiloBotonOrden);
    (new TCellObject(StringGrid1, 1, 0))->SetStyle(EstiloBotonOrden);
    LlenarInglesDeEspanol();
    LlenarGrilla(this);
    bool puede = true;
    StringGrid1SelectCell(StringGrid1, 0, 1, puede);
}

TFormClinic::~TFormClinic() {
    // Los botones de las cabeceras son nuestros: se destruyen y la rejilla se queda sin ellos.
    for (int c = 0; c < 2; ++c)
        if (TCellObject* b = BotonDe(StringGrid1, c, 0)) {
            StringGrid1->Objects[c][0] = nullptr;
            delete b;
        }
    Application->SetHintColor(HintColorInicial);
    Application->HintHidePause = HintHidePauseInicial;
    Application->HintPause = HintPauseInicial;
}

void TFormClinic::StringGrid1SelectCell(TObject* Sender, int, int ARow, bool&) {
    if (ARow <= 0) return;
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (!g) return;
    try {
        int k = IndiceIngles(g->Cells[1][ARow]);
        if (k < 0) k = 1;
        Label1->SetCaption(g->Cells[0][ARow]);
        Edit1->SetText(QStringLiteral("1"));
        Edit2->SetText(FloatToStr(FactorSI[k]));
        Label3->SetCaption(TextoClinico(UnidadComun[k]));
        Label5->SetCaption(TextoClinico(UnidadSI[k]));
    } catch (const EConvertError&) {
        LimpiarEdits(this);
        Label3->SetCaption(QStringLiteral("..."));
        Label5->SetCaption(QStringLiteral("..."));
        MessageBoxW(Handle(),
                    QStringLiteral("Error en la conversión.\nEste componente no tiene una conversión asociada."),
                    QStringLiteral("Error"), MB_OK | MB_ICONWARNING);
    } catch (const Exception& e) {
        MostrarUltimoError(Handle(), e);
        LimpiarEdits(this);
    }
}

// ---- Conversiones ----

void TFormClinic::Convertir(TEdit* origen, TEdit* destino, bool haciaSI) {
    try {
        const int k = IndiceIngles(StringGrid1->Cells[1][StringGrid1->Row()]);
        if (k < 0) return;
        const double v = StrToFloat(origen->Text());
        const double x = ComprobarDouble(haciaSI ? v * FactorSI[k] : v / FactorSI[k]);
        // El redondeo escala el valor: también ese producto debe caber en un double.
        ComprobarDouble(x * 100000);
        destino->SetText(TextoRedondeado(x, 5));
    } catch (const EConvertError&) {
        const UnicodeString cola =
            haciaSI ? QStringLiteral("\nNo es un número válido.") : QStringLiteral(" no es un número válido.");
        MessageBoxW(Handle(), Principio(origen->Text()) + cola, QStringLiteral("Error de conversión"),
                    MB_OK | MB_ICONWARNING);
        LimpiarEdits(this);
    } catch (const EOverflow&) {
        MessageBoxW(Handle(), Principio(origen->Text()) + QStringLiteral("\nNo es un número válido."),
                    QStringLiteral("Error de conversión"), MB_OK | MB_ICONWARNING);
        LimpiarEdits(this);
    } catch (const Exception& e) {
        MostrarUltimoError(Handle(), e);
        LimpiarEdits(this);
        LimpiarEdits(this);
    }
}

void TFormClinic::CambioEdit(TObject* Sender, TEdit* edit, bool& bloqueo, TEdit* otro, bool haciaSI) {
    if (bloqueo) return;
    bloqueo = true;
    if (!CompletoOVaciar(EstadoTextoDe(Sender), [this] { LimpiarEdits(this); })) return;
    if (!edit->Focused()) return;
    Convertir(edit, otro, haciaSI);
}

void TFormClinic::Edit1Change(TObject* Sender) { CambioEdit(Sender, Edit1, BloqueoRecalculoEdit1, Edit2, true); }

void TFormClinic::Edit2Change(TObject* Sender) { CambioEdit(Sender, Edit2, BloqueoRecalculoEdit2, Edit1, false); }

void TFormClinic::Edit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) BloqueoRecalculoEdit1 = false;
}

void TFormClinic::Edit2KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) BloqueoRecalculoEdit2 = false;
}

void TFormClinic::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    BloqueoRecalculoEdit1 = false;
    FiltrarTeclaConversor(Sender, Key);
}

void TFormClinic::Edit2KeyPress(TObject* Sender, WideChar& Key) {
    BloqueoRecalculoEdit2 = false;
    FiltrarTeclaConversor(Sender, Key);
}

void TFormClinic::Label6MouseMove(TObject*, TShiftState, int, int) {
    Label6->SetHint(QString::fromUtf8(TextoAviso));
    Application->HintHidePause = -1;
    Application->HintPause = 0;
    Application->SetHintColor(ColorHintAviso);
}

// ---- Dibujo ----

void TFormClinic::StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State) {
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (!g) return;
    TCanvas* cv = g->Canvas();
    // La fuente de la rejilla en cada celda: los estilos de una no pasan a la siguiente.
    cv->Font()->Assign(*g->Font());
    TRect texto = Rect;
    const UnicodeString s = StringGrid1->Cells[ACol][ARow];
    if (!State.Contains(gdFixed)) {
        if (State.Contains(gdSelected)) {
            cv->Brush()->SetColor(FondoElegida);
            cv->Font()->SetColor(clWhite);
            cv->Font()->SetStyle(cv->Font()->Style() | fsItalic | fsBold);
            cv->FillRect(Rect);
            Frame3D(cv, Rect, MarcoElegidaArriba, MarcoElegidaAbajo, 3);
        } else {
            cv->Brush()->SetColor(clInfoBk);
            cv->Font()->SetColor(g->Font()->Color());
            cv->FillRect(Rect);
        }
    } else {
        cv->Brush()->SetColor(g->FixedColor());
        cv->Font()->SetColor(clBtnText);
        cv->Font()->SetStyle(cv->Font()->Style() | fsBold);
        cv->FillRect(Rect);
        Frame3D(cv, Rect, clBtnHighlight, clBtnShadow, 1);
        texto.Right -= AnchoBoton;
        if (TCellObject* b = BotonDe(g, ACol, ARow)) DibujarBotonOrden(cv, Rect, b->FStyle, State, BotonPulsado, ACol);
    }
    texto.Left += 2;
    texto.Top += 2;
    cv->DrawText(texto, s);
}

void DibujarBotonOrden(TCanvas* canvas, const TRect& r, int estilo, TGridDrawState estado, bool pulsado, int col) {
    const TColor brocha = canvas->Brush()->Color(), lapiz = canvas->Pen()->Color();
    canvas->Brush()->SetColor(clBtnFace);
    bool hundido = false;
    if (estado.Contains(gdFixed)) {
        TRect boton{r.Right - AnchoBoton, r.Top, r.Right, r.Bottom};
        canvas->FillRect(boton);
        hundido = ColumnaPulsada == col && pulsado;
        if (hundido) {
            Frame3D(canvas, boton, clBtnShadow, clBtnHighlight, 1);
            canvas->Pen()->SetColor(clRed);
            canvas->Brush()->SetColor(clRed);
        } else {
            Frame3D(canvas, boton, clBtnHighlight, clBtnShadow, 2);
            canvas->Brush()->SetColor(clBlack);
            canvas->Pen()->SetColor(clBlack);
        }
    }
    if (estilo == EstiloBotonOrden) {
        // Triángulo de 8 × 4 hacia abajo, un píxel más bajo si está hundido.
        const int y = int((r.Bottom - r.Top) * 0.5 + r.Top - 3) + (hundido ? 1 : 0);
        canvas->Polygon({TPoint{r.Right - 13, y}, TPoint{r.Right - 5, y}, TPoint{r.Right - 9, y + 4}});
    }
    canvas->Brush()->SetColor(brocha);
    canvas->Pen()->SetColor(lapiz);
}

// ---- Botones de ordenación ----

void TFormClinic::StringGrid1MouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (!g || Button != mbLeft) return;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (r != 0 || c == UltimaColumnaPulsada) return;
    if (c == -1 || c >= g->ColCount() || g->RowCount() <= 0) return;
    TCellObject* b = BotonDe(g, c, r);
    if (!b) return;
    const TRect celda = g->CellRect(c, r);
    const bool acierto = X >= celda.Right - AnchoZonaBoton && X < celda.Right && Y >= celda.Top && Y < celda.Bottom;
    BotonPulsado = acierto;
    if (!acierto) return;
    UltimaColumnaPulsada = c;
    ColumnaPulsada = c;
    // El aspecto hundido se ve ya, mientras se mantiene el botón.
    const TRect propia = g->CellRect(b->FCol, b->FRow);
    g->RepintarRect(TRect{propia.Right - AnchoBoton, propia.Top, propia.Right, propia.Bottom});
}

void TFormClinic::StringGrid1MouseUp(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (!g || Button != mbLeft || !BotonPulsado) return;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c == ColumnaOrden || r != 0) return;
    if (c == -1 || c >= g->ColCount() || g->RowCount() <= 0) return;
    TCellObject* b = BotonDe(g, c, r);
    if (!b || b->FStyle != EstiloBotonOrden) return;
    BotonPulsado = true;
    ColumnaPulsada = c;
    if (c == 0)
        LlenarGrilla(this);
    else
        LlenarGrillaIngles(this);
    g->Invalidate();
}

// ---- Avisos ----

void LimpiarEdits(TForm* f) { LimpiarEditsSegunComponentes(f); }

void MostrarUltimoError(HWND dueno, const Exception& e) {
    const UnicodeString texto = e.Message.isEmpty() ? QStringLiteral("Error message not found.") : e.Message;
    MessageBoxW(dueno, texto, QStringLiteral("Error"), MB_OK | MB_ICONERROR);
}
