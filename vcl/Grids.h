// Rejillas (unidad Grids): TStringGrid, con su estado, sus eventos y su editor en la celda.
// La rejilla guarda textos, celda actual, anchos y opciones; la vista (vcl/qt) sólo la muestra y le
// devuelve las entradas de la persona.
#pragma once
#include "StdCtrls.h"
#include <memory>
#include <vector>

class TStringGrid;
class VistaNativa;

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goRowSizing = 1u << 6,
    goColSizing = 1u << 7,
    goRowMoving = 1u << 8,
    goColMoving = 1u << 9,
    goEditing = 1u << 10,
    goTabs = 1u << 11,
    goRowSelect = 1u << 12,
    goAlwaysShowEditor = 1u << 13,
    goThumbTracking = 1u << 14
};
using TGridOptions = unsigned;

enum TGridDrawStateItem : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

// Estado de una celda al dibujarla.
class TGridDrawState {
public:
    TGridDrawState() = default;
    TGridDrawState(std::initializer_list<TGridDrawStateItem> l) {
        for (auto i : l) bits_ |= i;
    }
    bool Contains(TGridDrawStateItem i) const { return (bits_ & i) != 0; }
    TGridDrawState& operator<<(TGridDrawStateItem i) {
        bits_ |= i;
        return *this;
    }
    bool operator==(const TGridDrawState& o) const { return bits_ == o.bits_; }
    unsigned Bits() const { return bits_; }

private:
    unsigned bits_ = 0;
};

struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const UnicodeString& Value)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;

// Lo que la rejilla pide a su vista.
class VistaRejilla {
public:
    virtual ~VistaRejilla() = default;
    // Programa el repintado de un rectángulo (coordenadas de cliente).
    virtual void Repintar(const TRect& r) = 0;
    // Repinta el rectángulo ahora mismo.
    virtual void RepintarYa(const TRect& r) = 0;
    virtual void RepintarTodo() = 0;
    // Cambió el tamaño, el desplazamiento o las barras.
    virtual void Geometria() = 0;
    virtual bool EnPantalla() const = 0;
    // La vista reenvía el foco de teclado al editor mientras se muestra.
    virtual void EditorVisible(VistaNativa* editor) = 0;
};
// Crea la vista de Qt de una rejilla (vcl/qt); devuelve también su vista nativa.
std::unique_ptr<VistaRejilla> CrearVistaRejilla(TStringGrid* rejilla, VistaNativa*& nativa);

// Editor de la celda actual: un edit de la capa, hijo de la rejilla. Sus teclas y su foco son los de
// la rejilla; cada cambio de su texto se guarda en la celda y se avisa con OnSetEditText.
class TInplaceEdit : public TCustomEdit {
public:
    explicit TInplaceEdit(TStringGrid* rejilla);
    TWinControl* Anfitrion() override;
    // Pone el texto de la celda, todo seleccionado, sin avisar.
    void Cargar(const UnicodeString& s);
    // Extremos del texto desde los que las flechas, Inicio y Fin pasan a la rejilla.
    bool EnExtremoIzquierdo() const;
    bool EnExtremoDerecho() const;

protected:
    void Change() override;

private:
    TStringGrid* rejilla_;
    bool cargando_ = false;
};

class TStringGrid : public TCustomControl {
public:
    explicit TStringGrid(TComponent* AOwner);
    ~TStringGrid() override;

    // ---- Dimensiones ----
    int ColCount() const { return colCount_; }
    void SetColCount(int v);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int v);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int v);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int v);
    int DefaultColWidth() const { return defColWidth_; }
    void SetDefaultColWidth(int v);
    int DefaultRowHeight() const { return defRowHeight_; }
    void SetDefaultRowHeight(int v);
    int GridLineWidth() const { return 1; }
    int ColWidth(int c) const;
    void SetColWidth(int c, int w);
    int RowHeight(int r) const;
    void SetRowHeight(int r, int h);

    // ---- Aspecto ----
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor c);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    bool DefaultDrawing = true;
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions o);
    bool Opcion(TGridOption o) const { return (options_ & o) != 0; }

    // ---- Contenido ----
    UnicodeString Celda(int c, int r) const;
    // Escritura desde código: un texto distinto repinta la celda; en la celda del editor lo reemplaza,
    // lo selecciona y lo avisa una vez con OnSetEditText.
    void PonerCelda(int c, int r, const UnicodeString& s);
    TObject* Objeto(int c, int r) const;
    void PonerObjeto(int c, int r, TObject* o);

    // Cells[c][r], Objects[c][r], ColWidths[i], RowHeights[i] como en la biblioteca.
    template <class T, T (TStringGrid::*Leer)(int, int) const, void (TStringGrid::*Poner)(int, int, T)>
    class Indice2 {
    public:
        class Entrada {
        public:
            Entrada(TStringGrid* g, int c, int r) : g_(g), c_(c), r_(r) {}
            operator T() const { return (g_->*Leer)(c_, r_); }
            Entrada& operator=(T v) {
                (g_->*Poner)(c_, r_, v);
                return *this;
            }
            Entrada& operator=(const Entrada& o) { return *this = T(o); }

        private:
            TStringGrid* g_;
            int c_, r_;
        };
        class Columna {
        public:
            Columna(TStringGrid* g, int c) : g_(g), c_(c) {}
            Entrada operator[](int r) const { return Entrada(g_, c_, r); }

        private:
            TStringGrid* g_;
            int c_;
        };
        explicit Indice2(TStringGrid* g) : g_(g) {}
        Columna operator[](int c) const { return Columna(g_, c); }

    private:
        TStringGrid* g_;
    };
    template <int (TStringGrid::*Leer)(int) const, void (TStringGrid::*Poner)(int, int)>
    class Indice1 {
    public:
        class Entrada {
        public:
            Entrada(TStringGrid* g, int i) : g_(g), i_(i) {}
            operator int() const { return (g_->*Leer)(i_); }
            Entrada& operator=(int v) {
                (g_->*Poner)(i_, v);
                return *this;
            }

        private:
            TStringGrid* g_;
            int i_;
        };
        explicit Indice1(TStringGrid* g) : g_(g) {}
        Entrada operator[](int i) const { return Entrada(g_, i); }

    private:
        TStringGrid* g_;
    };

private:
    void PonerCeldaRef(int c, int r, UnicodeString s) { PonerCelda(c, r, s); }

public:
    const Indice2<UnicodeString, &TStringGrid::Celda, &TStringGrid::PonerCeldaRef> Cells{this};
    const Indice2<TObject*, &TStringGrid::Objeto, &TStringGrid::PonerObjeto> Objects{this};
    const Indice1<&TStringGrid::ColWidth, &TStringGrid::SetColWidth> ColWidths{this};
    const Indice1<&TStringGrid::RowHeight, &TStringGrid::SetRowHeight> RowHeights{this};

    // ---- Celda actual y selección ----
    int Col() const { return col_; }
    // Escribir otra columna o fila mueve la celda actual como una persona (OnSelectCell puede vetarlo).
    void SetCol(int c);
    int Row() const { return row_; }
    void SetRow(int r);
    TGridRect Selection() const;
    int TopRow() const { return topRow_; }
    void SetTopRow(int r);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int c);
    int VisibleRowCount() const;
    int VisibleColCount() const;

    // ---- Geometría ----
    int ClientWidth() const override;
    int ClientHeight() const override;
    // Celda bajo un punto de cliente; -1, -1 fuera de las celdas.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // Rectángulo de la celda sin sus líneas, en coordenadas de cliente; vacío si no se ve.
    TRect CellRect(int ACol, int ARow) const;
    // Repinta ya un rectángulo de cliente.
    void RepintarRect(const TRect& r);
    void Invalidate();
    void Repaint();

    // ---- Editor ----
    TInplaceEdit* InplaceEditor() const { return editor_; }
    bool EditorMode() const { return editorVisible_; }
    // Muestra el editor sobre la celda actual con su texto todo seleccionado (sin avisar).
    void MostrarEditor();

    // ---- Dibujo ----
    // Pinta con el lienzo (ya sobre su superficie) las celdas que tocan 'zona', en coordenadas de cliente:
    // líneas, dibujo por omisión y después OnDrawCell.
    void PintarCeldas(const TRect& zona);
    // Estado de una celda tal como se dibuja.
    TGridDrawState EstadoCelda(int c, int r) const;
    // El dibujo por omisión la resalta: seleccionada y, la enfocada, sólo con goDrawFocusSelected o goRowSelect.
    bool Resaltada(int c, int r) const;
    bool Enfocada() const;

    // ---- Eventos ----
    TSetEditEvent OnSetEditText;
    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;

    // ---- Entradas desde la vista ----
    bool AccionTecla(WORD vk, TShiftState shift) override;
    void AccionCaracter(WideChar c) override;
    bool QuiereTecla(WORD vk) const override { return vk == VK_TAB && Opcion(goTabs); }
    void AlEntrar(bool seleccionar) override;
    void RatonAbajo(TMouseButton b, TShiftState s, int x, int y) override;
    void RatonArriba(TMouseButton b, TShiftState s, int x, int y) override;
    void RatonMovido(TShiftState s, int x, int y) override;
    // Un giro de la rueda mueve la fila actual; false si ya no podía moverse (la rueda sigue hacia la ventana).
    bool Rueda(int pasos);
    // La vista se vio en pantalla por primera vez o cambió de tamaño.
    void VistaMostrada();
    void SetBounds(int l, int t, int w, int h) override;
    void Loaded() override;
    // Borde de la vista alrededor del área de cliente.
    int Borde() const { return 2; }
    // El editor cambió su texto: se guarda en la celda actual y se avisa.
    void TextoEditado(const UnicodeString& s);
    VistaRejilla* Vista() const { return vista_.get(); }

private:
    bool EnLectura() const { return Cargando() || (Owner() && Owner()->Cargando()); }
    bool Dentro(int c, int r) const { return c >= 0 && r >= 0 && c < colCount_ && r < rowCount_; }
    void Redimensionar();
    // Mueve la celda actual: OnSelectCell, cambio, desplazamiento para verla, repintado y editor.
    bool MoverA(int c, int r);
    void Desplazar(int c, int r);
    // La primera fila o columna desplazada cambió: vista y editor.
    void Desplazada();
    // Con el foco, la ventana sigue a la celda actual: la desplaza hasta verla, con su columna y su fila fijas
    // donde quepan.
    void MostrarCeldaActual();
    void RepintarCelda(int c, int r);
    void RepintarSeleccion();
    void ColocarEditor();
    void Navegar(WORD vk, TShiftState shift);
    bool EditorActivo() const { return editorVisible_ && Opcion(goEditing); }

    void PintarCelda(int c, int r, const TRect& rc);
    std::unique_ptr<VistaRejilla> vista_;
    TInplaceEdit* editor_ = nullptr;
    bool editorVisible_ = false;
    int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    int defColWidth_ = 64, defRowHeight_ = 24;
    std::vector<int> anchos_, altos_;
    std::vector<std::vector<UnicodeString>> celdas_;  // [columna][fila]
    std::vector<std::vector<TObject*>> objetos_;
    TColor fixedColor_ = clBtnFace;
    TScrollStyle scrollBars_ = ssBoth;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    int col_ = 1, row_ = 1, topRow_ = 1, leftCol_ = 1;
};
