/*
 * Implements a text grid control: each cell holds a string and an object pointer, stored by column
 * then row, with per-column widths, per-row heights, a current cell, scroll positions and an
 * in-place editor that edits the current cell. Any change of size or counts goes through
 * Redimensionar, which resizes storage, clamps every index, asks the view to recompute geometry
 * and repaint, and then places the editor. Moving the current cell, whether by property, key,
 * wheel or click, goes through MoverA, which asks OnSelectCell, repaints the old and new
 * selection, scrolls with Desplazar and reloads the editor. Text typed in the editor comes back
 * through TInplaceEdit::Change to TextoEditado, which stores it and raises OnSetEditText.
 */
#include "Grids.h"
#include "Forms.h"

// ---- TInplaceEdit ----

TInplaceEdit::TInplaceEdit(TStringGrid* rejilla) : TCustomEdit(rejilla), rejilla_(rejilla) {
    // The editor is not a tab stop and starts hidden; it becomes visible only when ColocarEditor
    // decides the current cell is being edited.
    SetTabStop(false);
    AutoSelect = false;
    SetVisible(false);
    SetParent(rejilla);
}

TWinControl* TInplaceEdit::Anfitrion() { return rejilla_; }

void TInplaceEdit::Cargar(const UnicodeString& s) {
    // cargando_ stays true while the text, editing state and selection are set, so the Change this
    // triggers returns early and loading a cell is not reported back to the grid as an edit.
    cargando_ = true;
    GuardarLinea(s);
    ReiniciarEdicion();
    SelectAll();
    cargando_ = false;
}

bool TInplaceEdit::EnExtremoIzquierdo() const {
    // True with the caret and anchor both at 0 or with the whole non-empty text selected; for
    // "abc" fully selected SelLength is 3 == n, so Left leaves the editor and moves the grid to
    // the previous cell.
    const int n = int(texto_.size());
    return (PosicionCursor() == 0 && PosicionAncla() == 0) || (SelLength() == n && n > 0);
}

bool TInplaceEdit::EnExtremoDerecho() const {
    // Mirror of the left-end test: for "abc" with caret and anchor at 3 it is true, so Right or
    // End moves to the next cell instead of moving the caret.
    const int n = int(texto_.size());
    return (PosicionCursor() == n && PosicionAncla() == n) || (SelLength() == n && n > 0);
}

void TInplaceEdit::Change() {
    if (cargando_) return;
    rejilla_->TextoEditado(texto_);
}

// ---- TStringGrid ----

TStringGrid::TStringGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    VistaNativa* nativa = nullptr;
    // The view is created first because Redimensionar and ColocarEditor use vista_; storage is
    // sized before the editor exists.
    vista_ = CrearVistaRejilla(this, nativa);
    FijarVista(nativa);
    SetTabStop(true);
    SetColor(clWindow);
    Redimensionar();
    editor_ = new TInplaceEdit(this);
    // Calls the base SetBounds directly, not the grid's override, for the initial 320 by 120 size.
    TControl::SetBounds(0, 0, 320, 120);
}

TStringGrid::~TStringGrid() {
    // editor_ is set to null so ColocarEditor, which checks it, returns early if reached after
    // this point.
    delete editor_;
    editor_ = nullptr;
}

void TStringGrid::Redimensionar() {
    // resize keeps existing values, so only added columns and rows get the default sizes; cells
    // are indexed [column][row].
    anchos_.resize(size_t(colCount_), defColWidth_);
    altos_.resize(size_t(rowCount_), defRowHeight_);
    celdas_.resize(size_t(colCount_));
    objetos_.resize(size_t(colCount_));
    for (auto& c : celdas_) c.resize(size_t(rowCount_));
    for (auto& c : objetos_) c.resize(size_t(rowCount_), nullptr);
    // Indices are clamped into the non-fixed range after the counts change; for example row_ 7
    // with rowCount_ cut to 5 and one fixed row becomes 4. qMax keeps the upper bound at least the
    // lower one.
    col_ = qBound(fixedCols_, col_, qMax(fixedCols_, colCount_ - 1));
    row_ = qBound(fixedRows_, row_, qMax(fixedRows_, rowCount_ - 1));
    topRow_ = qBound(fixedRows_, topRow_, qMax(fixedRows_, rowCount_ - 1));
    leftCol_ = qBound(fixedCols_, leftCol_, qMax(fixedCols_, colCount_ - 1));
    if (vista_) {
        vista_->Geometria();
        vista_->RepintarTodo();
    }
    ColocarEditor();
}

void TStringGrid::SetColCount(int v) {
    // At least one column remains, and the fixed count drops to keep one non-fixed column: two
    // fixed columns with a new count of 2 leave one fixed.
    colCount_ = qMax(1, v);
    if (fixedCols_ >= colCount_) fixedCols_ = colCount_ - 1;
    Redimensionar();
}

void TStringGrid::SetRowCount(int v) {
    rowCount_ = qMax(1, v);
    if (fixedRows_ >= rowCount_) fixedRows_ = rowCount_ - 1;
    Redimensionar();
}

void TStringGrid::SetFixedCols(int v) {
    // Out-of-range values throw instead of being clamped, unlike SetColCount.
    if (v < 0 || v >= colCount_)
        throw EInvalidOperation(QStringLiteral("Fixed column count must be less than column count"));
    // La celda actual y la primera columna desplazada pasan a la primera no fija.
    fixedCols_ = col_ = leftCol_ = v;
    Redimensionar();
}

void TStringGrid::SetFixedRows(int v) {
    if (v < 0 || v >= rowCount_) throw EInvalidOperation(QStringLiteral("Fixed row count must be less than row count"));
    fixedRows_ = row_ = topRow_ = v;
    Redimensionar();
}

void TStringGrid::SetDefaultColWidth(int v) {
    defColWidth_ = v;
    // Overwrites every custom width, not only those of columns added later.
    std::fill(anchos_.begin(), anchos_.end(), v);
    Redimensionar();
}

void TStringGrid::SetDefaultRowHeight(int v) {
    defRowHeight_ = v;
    std::fill(altos_.begin(), altos_.end(), v);
    Redimensionar();
}

int TStringGrid::ColWidth(int c) const {
    // Any index outside the vector yields the default width, so callers may ask for columns that
    // do not exist.
    return c >= 0 && size_t(c) < anchos_.size() ? anchos_[size_t(c)] : defColWidth_;
}

void TStringGrid::SetColWidth(int c, int w) {
    // An out-of-range column is ignored silently.
    if (c < 0 || c >= colCount_) return;
    anchos_[size_t(c)] = w;
    Redimensionar();
}

int TStringGrid::RowHeight(int r) const {
    return r >= 0 && size_t(r) < altos_.size() ? altos_[size_t(r)] : defRowHeight_;
}

void TStringGrid::SetRowHeight(int r, int h) {
    if (r < 0 || r >= rowCount_) return;
    altos_[size_t(r)] = h;
    Redimensionar();
}

void TStringGrid::SetFixedColor(TColor c) {
    fixedColor_ = c;
    if (vista_) vista_->RepintarTodo();
}

void TStringGrid::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    Redimensionar();
}

void TStringGrid::SetOptions(TGridOptions o) {
    options_ = o;
    // Without both goEditing and goAlwaysShowEditor the editor is hidden; with both it is shown
    // now only if the view is on screen, otherwise VistaMostrada shows it later.
    if (!Opcion(goEditing) || !Opcion(goAlwaysShowEditor)) {
        editorVisible_ = false;
        ColocarEditor();
    } else if (vista_ && vista_->EnPantalla()) {
        MostrarEditor();
    }
    if (vista_) vista_->RepintarTodo();
}

// ---- Contenido ----

UnicodeString TStringGrid::Celda(int c, int r) const {
    // Reading outside the grid gives an empty string, while PonerCelda throws for the same
    // indices.
    if (!Dentro(c, r)) return UnicodeString();
    return celdas_[size_t(c)][size_t(r)];
}

void TStringGrid::PonerCelda(int c, int r, const UnicodeString& s) {
    if (!Dentro(c, r)) throw EInvalidOperation(QStringLiteral("Grid index out of range"));
    UnicodeString& actual = celdas_[size_t(c)][size_t(r)];
    // Writing the same text does nothing: no repaint, no editor reload and no event.
    if (actual == s) return;
    actual = s;
    RepintarCelda(c, r);
    if (c == col_ && r == row_ && EditorActivo()) {
        // Cargar suppresses the editor's own change notice, so OnSetEditText is raised once here,
        // and not at all while EnLectura is true.
        editor_->Cargar(s);
        if (!EnLectura() && OnSetEditText) OnSetEditText(this, c, r, s);
    }
}

TObject* TStringGrid::Objeto(int c, int r) const {
    if (!Dentro(c, r)) return nullptr;
    return objetos_[size_t(c)][size_t(r)];
}

void TStringGrid::PonerObjeto(int c, int r, TObject* o) {
    if (!Dentro(c, r)) throw EInvalidOperation(QStringLiteral("Grid index out of range"));
    // Only the pointer is stored; the destructor frees only the editor.
    objetos_[size_t(c)][size_t(r)] = o;
    RepintarCelda(c, r);
}

void TStringGrid::TextoEditado(const UnicodeString& s) {
    // No bounds check: col_ and row_ are kept inside the grid by Redimensionar and MoverA.
    const int c = col_, r = row_;
    UnicodeString& actual = celdas_[size_t(c)][size_t(r)];
    if (actual == s) return;
    actual = s;
    RepintarCelda(c, r);
    if (OnSetEditText) OnSetEditText(this, c, r, s);
}

// ---- Celda actual ----

TGridRect TStringGrid::Selection() const {
    // With row select the selection spans the whole row from the first non-fixed column; with 5
    // columns, 1 fixed and row 3 it is {1, 3, 4, 3}.
    if (Opcion(goRowSelect)) return TGridRect{fixedCols_, row_, colCount_ - 1, row_};
    return TGridRect{col_, row_, col_, row_};
}

void TStringGrid::SetCol(int c) {
    if (c == col_) return;
    // Setting the current column again is a no-op even before the range check; the move can still
    // be refused by OnSelectCell.
    if (c < fixedCols_ || c >= colCount_) throw EInvalidOperation(QStringLiteral("Grid index out of range"));
    MoverA(c, row_);
}

void TStringGrid::SetRow(int r) {
    if (r == row_) return;
    if (r < fixedRows_ || r >= rowCount_) throw EInvalidOperation(QStringLiteral("Grid index out of range"));
    MoverA(col_, r);
}

bool TStringGrid::MoverA(int c, int r) {
    // Targets are clamped, then OnSelectCell may veto the move (false is returned); the handler is
    // skipped while EnLectura is true.
    c = qBound(fixedCols_, c, colCount_ - 1);
    r = qBound(fixedRows_, r, rowCount_ - 1);
    bool puede = true;
    if (OnSelectCell && !EnLectura()) OnSelectCell(this, c, r, puede);
    if (!puede) return false;
    if (c == col_ && r == row_) return true;
    // The selection is repainted before and after col_ and row_ change, so both the old and the
    // new cells are redrawn.
    RepintarSeleccion();
    col_ = c;
    row_ = r;
    Desplazar(c, r);
    RepintarSeleccion();
    if (EditorActivo()) MostrarEditor();
    MostrarCeldaActual();
    return true;
}

void TStringGrid::MostrarCeldaActual() {
    TForm* f = GetParentForm(this);
    // Scrolling the form happens only while this grid holds the form's focus.
    if (!f || f->Foco() != this) return;
    const TRect c = CellRect(col_, row_);
    const int b = Borde();
    // Con su columna y su fila fijas, que no se desplazan dentro de la rejilla, donde quepan con ella.
    const int izquierda = fixedCols_ > 0 ? 0 : c.Left, arriba = fixedRows_ > 0 ? 0 : c.Top;
    // Cell coordinates are client-relative, so the border is added to turn them into control
    // coordinates; with one fixed column and a cell at Left 80 the second rectangle starts at 0,
    // taking in the fixed column.
    f->ScrollInView(this, TRect{c.Left + b, c.Top + b, c.Right + b, c.Bottom + b},
                    TRect{izquierda + b, arriba + b, c.Right + b, c.Bottom + b});
}

void TStringGrid::Desplazar(int c, int r) {
    bool cambio = false;
    // Scrolls as little as possible. With topRow_ 1, five visible rows and r 8, topRow_ grows
    // until 8 < topRow_ + VisibleRowCount(); the count is re-read each pass because it depends on
    // topRow_ and the row heights.
    if (r < topRow_) {
        topRow_ = r;
        cambio = true;
    } else {
        // topRow_ < r stops the loop at the target row even when no row fits.
        while (r >= topRow_ + VisibleRowCount() && topRow_ < r) {
            ++topRow_;
            cambio = true;
        }
    }
    if (c < leftCol_) {
        leftCol_ = c;
        cambio = true;
    } else {
        while (c >= leftCol_ + VisibleColCount() && leftCol_ < c) {
            ++leftCol_;
            cambio = true;
        }
    }
    if (cambio) Desplazada();
}

void TStringGrid::Desplazada() {
    // Geometry and a full repaint follow any change of scroll position, and the editor is moved to
    // follow its cell.
    if (vista_) {
        vista_->Geometria();
        vista_->RepintarTodo();
    }
    ColocarEditor();
}

void TStringGrid::SetTopRow(int r) {
    // Out-of-range values are clamped here, not thrown.
    r = qBound(fixedRows_, r, qMax(fixedRows_, rowCount_ - 1));
    if (r == topRow_) return;
    topRow_ = r;
    Desplazada();
}

void TStringGrid::SetLeftCol(int c) {
    c = qBound(fixedCols_, c, qMax(fixedCols_, colCount_ - 1));
    if (c == leftCol_) return;
    leftCol_ = c;
    Desplazada();
}

int TStringGrid::VisibleRowCount() const {
    int alto = ClientHeight();
    // Fixed rows and their lines are subtracted first, then scrolled rows are counted while they
    // fit; a row whose trailing line is cut off still counts.
    for (int r = 0; r < fixedRows_; ++r) alto -= RowHeight(r) + GridLineWidth();
    int n = 0;
    for (int r = topRow_; r < rowCount_; ++r) {
        alto -= RowHeight(r) + GridLineWidth();
        // With ClientHeight 100, no fixed rows, height 24 and line width 1: four rows bring alto
        // to 0 and count, the fifth gives -25 + 1 < 0 and stops, so 4 rows; at least 1 is returned
        // even if none fits.
        if (alto + GridLineWidth() < 0) break;
        ++n;
    }
    return qMax(1, n);
}

int TStringGrid::VisibleColCount() const {
    int ancho = ClientWidth();
    for (int c = 0; c < fixedCols_; ++c) ancho -= ColWidth(c) + GridLineWidth();
    int n = 0;
    for (int c = leftCol_; c < colCount_; ++c) {
        ancho -= ColWidth(c) + GridLineWidth();
        if (ancho + GridLineWidth() < 0) break;
        ++n;
    }
    return qMax(1, n);
}

// ---- Geometría ----

int TStringGrid::ClientWidth() const {
    int w = Width() - 2 * Borde();
    // 17 pixels are taken off only when the total height of rows and lines exceeds the inner
    // height; the test uses Height, not ClientHeight, so it does not depend on the other bar.
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) {
        int total = 0;
        for (int r = 0; r < rowCount_; ++r) total += RowHeight(r) + GridLineWidth();
        if (total > Height() - 2 * Borde()) w -= 17;
    }
    return qMax(0, w);
}

int TStringGrid::ClientHeight() const {
    int h = Height() - 2 * Borde();
    if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) {
        int total = 0;
        for (int c = 0; c < colCount_; ++c) total += ColWidth(c) + GridLineWidth();
        if (total > Width() - 2 * Borde()) h -= 17;
    }
    return qMax(0, h);
}

namespace {
// Posición de cada línea o columna visible: fijas primero y luego desde la primera desplazada.
template <class Medida>
bool Tramo(int indice, int fijas, int primera, int cuenta, int limite, Medida medida, int& ini, int& fin) {
    // Walks the fixed entries and then those from primera, each followed by a 1-pixel line; with
    // widths 64, one fixed column and primera 3, column 4 gets ini 130 and fin 194. False for a
    // scrolled-off index or one starting at or past limit.
    int x = 0;
    auto visitar = [&](int i) {
        const int a = x;
        x += medida(i) + 1;
        if (i == indice) {
            ini = a;
            fin = a + medida(i);
            return true;
        }
        return false;
    };
    for (int i = 0; i < fijas && i < cuenta; ++i)
        if (visitar(i)) return ini < limite;
    if (indice < primera) return false;
    for (int i = primera; i < cuenta && x < limite; ++i)
        if (visitar(i)) return ini < limite;
    return false;
}
}  // namespace

TRect TStringGrid::CellRect(int ACol, int ARow) const {
    // An empty rect means out of range or not visible; the right and bottom are clipped to the
    // client area.
    if (!Dentro(ACol, ARow)) return TRect{};
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const bool vx = Tramo(
        ACol, fixedCols_, leftCol_, colCount_, ClientWidth(), [this](int i) { return ColWidth(i); }, x0, x1);
    const bool vy = Tramo(
        ARow, fixedRows_, topRow_, rowCount_, ClientHeight(), [this](int i) { return RowHeight(i); }, y0, y1);
    if (!vx || !vy) return TRect{};
    return TRect{x0, y0, qMin(x1, ClientWidth()), qMin(y1, ClientHeight())};
}

void TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    // Both results are -1 when the point is outside the client area or beyond the last cell.
    ACol = ARow = -1;
    if (X < 0 || Y < 0 || X >= ClientWidth() || Y >= ClientHeight()) return;
    auto buscar = [](int p, int fijas, int primera, int cuenta, auto medida) {
        int x = 0;
        for (int i = 0; i < fijas && i < cuenta; ++i) {
            // The 1-pixel line after a cell belongs to that cell: with widths 64, X 64 is still
            // column 0 because 64 < 65.
            x += medida(i) + 1;
            if (p < x) return i;
        }
        for (int i = primera; i < cuenta; ++i) {
            x += medida(i) + 1;
            if (p < x) return i;
        }
        return -1;
    };
    const int c = buscar(X, fixedCols_, leftCol_, colCount_, [this](int i) { return ColWidth(i); });
    const int r = buscar(Y, fixedRows_, topRow_, rowCount_, [this](int i) { return RowHeight(i); });
    if (c < 0 || r < 0) return;
    ACol = c;
    ARow = r;
}

void TStringGrid::RepintarRect(const TRect& r) {
    if (vista_) vista_->RepintarYa(r);
}

void TStringGrid::Invalidate() {
    if (vista_) vista_->RepintarTodo();
}

void TStringGrid::Repaint() {
    if (vista_) vista_->RepintarYa(TRect{0, 0, ClientWidth(), ClientHeight()});
}

void TStringGrid::RepintarCelda(int c, int r) {
    if (!vista_) return;
    const TRect rc = CellRect(c, r);
    if (rc.Width() <= 0 || rc.Height() <= 0) return;
    // The rectangle grows by one pixel to take in the lines drawn to the right of and below the
    // cell.
    vista_->Repintar(TRect{rc.Left, rc.Top, rc.Right + 1, rc.Bottom + 1});
}

void TStringGrid::RepintarSeleccion() {
    if (!Opcion(goRowSelect)) {
        RepintarCelda(col_, row_);
        return;
    }
    // With row select every column of the row is repainted, fixed ones included.
    for (int c = 0; c < colCount_; ++c) RepintarCelda(c, row_);
}

void TStringGrid::SetBounds(int l, int t, int w, int h) {
    TCustomControl::SetBounds(l, t, w, h);
    // Visible counts and cell rects depend on the size, so geometry and the editor position are
    // refreshed.
    if (vista_) vista_->Geometria();
    ColocarEditor();
}

void TStringGrid::Loaded() {
    TCustomControl::Loaded();
    Redimensionar();
}

// ---- Editor ----

void TStringGrid::MostrarEditor() {
    // Only goEditing is required; the flag is set and the current cell's text loaded before
    // placing.
    if (!Opcion(goEditing)) return;
    editorVisible_ = true;
    editor_->Cargar(Celda(col_, row_));
    ColocarEditor();
}

void TStringGrid::ColocarEditor() {
    if (!editor_) return;
    const TRect r = CellRect(col_, row_);
    // The editor shows only when requested, active and its cell has area, so scrolling the cell
    // out of view hides it.
    const bool ver = editorVisible_ && EditorActivo() && r.Width() > 0 && r.Height() > 0;
    // Offset by the border because cell rects are relative to the client area.
    if (ver) editor_->SetBounds(r.Left + Borde(), r.Top + Borde(), r.Width(), r.Height());
    if (editor_->Visible() != ver) editor_->SetVisible(ver);
    if (vista_) vista_->EditorVisible(ver ? editor_->Widget() : nullptr);
}

void TStringGrid::VistaMostrada() {
    // Completes a show deferred by SetOptions while the view was not on screen.
    if (Opcion(goEditing) && Opcion(goAlwaysShowEditor) && !editorVisible_) MostrarEditor();
    ColocarEditor();
}

// ---- Dibujo ----

bool TStringGrid::Enfocada() const { return Focused(); }

void TStringGrid::PintarCeldas(const TRect& zona) {
    for (int r = 0; r < rowCount_; ++r)
        for (int c = 0; c < colCount_; ++c) {
            const TRect rc = CellRect(c, r);
            if (rc.Width() <= 0 || rc.Height() <= 0) continue;
            // Cells that do not overlap the zone, counting their right and bottom lines, are
            // skipped.
            if (rc.Right + 1 <= zona.Left || rc.Left >= zona.Right || rc.Bottom + 1 <= zona.Top ||
                rc.Top >= zona.Bottom)
                continue;
            PintarCelda(c, r, rc);
        }
}

void TStringGrid::PintarCelda(int c, int r, const TRect& rc) {
    const bool fija = c < fixedCols_ || r < fixedRows_;
    const bool vert = Opcion(fija ? goFixedVertLine : goVertLine);
    const bool horz = Opcion(fija ? goFixedHorzLine : goHorzLine);
    // Líneas a la derecha y debajo de la celda; sin línea, el fondo de la rejilla.
    Canvas()->Brush()->SetStyle(bsSolid);
    // Lines are gray on fixed cells and silver elsewhere; when the option for a line is off, the
    // strip takes the grid colour.
    Canvas()->Brush()->SetColor(vert ? (fija ? clGray : clSilver) : Color());
    Canvas()->FillRect(TRect{rc.Right, rc.Top, rc.Right + 1, rc.Bottom + 1});
    Canvas()->Brush()->SetColor(horz ? (fija ? clGray : clSilver) : Color());
    Canvas()->FillRect(TRect{rc.Left, rc.Bottom, rc.Right + 1, rc.Bottom + 1});
    const TGridDrawState estado = EstadoCelda(c, r);
    if (DefaultDrawing) {
        const bool resaltada = !fija && Resaltada(c, r);
        Canvas()->Font()->Assign(*Font());
        Canvas()->Brush()->SetColor(fija ? fixedColor_ : resaltada ? clHighlight : Color());
        if (resaltada) Canvas()->Font()->SetColor(clHighlightText);
        Canvas()->TextRect(rc, rc.Left + 2, rc.Top + 2, Celda(c, r));
        // The dotted focus frame is drawn only without an active editor and without row select.
        if (estado.Contains(gdFocused) && !EditorActivo() && !Opcion(goRowSelect)) {
            Canvas()->Brush()->SetStyle(bsClear);
            Canvas()->Pen()->SetColor(clBlack);
            Canvas()->Pen()->SetStyle(psDot);
            Canvas()->Rectangle(rc);
            Canvas()->Pen()->SetStyle(psSolid);
            Canvas()->Brush()->SetStyle(bsSolid);
        }
    }
    // OnDrawCell runs after the default drawing and also when DefaultDrawing is false, so it can
    // draw over or replace it.
    if (OnDrawCell) OnDrawCell(this, c, r, rc, estado);
}

TGridDrawState TStringGrid::EstadoCelda(int c, int r) const {
    TGridDrawState e;
    // Fixed cells get only gdFixed, never selected or focused.
    if (c < fixedCols_ || r < fixedRows_) {
        e << gdFixed;
        return e;
    }
    const TGridRect s = Selection();
    const bool enSeleccion = c >= s.Left && c <= s.Right && r >= s.Top && r <= s.Bottom;
    const bool actual = c == col_ && r == row_;
    if (enSeleccion) e << gdSelected;
    if (actual && Enfocada()) e << gdFocused;
    return e;
}

bool TStringGrid::Resaltada(int c, int r) const {
    const TGridDrawState e = EstadoCelda(c, r);
    if (!e.Contains(gdSelected)) return false;
    // A selected cell is highlighted unless it is the focused one, except when goDrawFocusSelected
    // or goRowSelect asks for it anyway.
    return !e.Contains(gdFocused) || Opcion(goDrawFocusSelected) || Opcion(goRowSelect);
}

// ---- Teclas ----

void TStringGrid::AccionCaracter(WideChar c) {
    // Characters go only to an active editor; otherwise they are dropped.
    if (EditorActivo()) editor_->AccionCaracter(c);
}

bool TStringGrid::AccionTecla(WORD vk, TShiftState shift) {
    const bool ctrl = shift.Contains(ssCtrl);
    // Left, Right, Home and End stay in the editor until the caret reaches that end or Ctrl is
    // held; Delete and Insert always go to it.
    if (EditorActivo() && !Opcion(goRowSelect)) {
        switch (vk) {
        case VK_LEFT:
        case VK_HOME:
            if (!ctrl && !editor_->EnExtremoIzquierdo()) return editor_->AccionTecla(vk, shift);
            break;
        case VK_RIGHT:
        case VK_END:
            if (!ctrl && !editor_->EnExtremoDerecho()) return editor_->AccionTecla(vk, shift);
            break;
        case VK_DELETE:
        case VK_INSERT: return editor_->AccionTecla(vk, shift);
        default: break;
        }
    }
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    // Navigation keys return true as handled; any other key returns false.
    case VK_TAB: Navegar(vk, shift); return true;
    default: return false;
    }
}

void TStringGrid::Navegar(WORD vk, TShiftState shift) {
    const bool ctrl = shift.Contains(ssCtrl);
    const bool filas = Opcion(goRowSelect);
    const int primeraC = fixedCols_, ultimaC = colCount_ - 1;
    const int primeraF = fixedRows_, ultimaF = rowCount_ - 1;
    int c = col_, r = row_;
    switch (vk) {
    case VK_UP: --r; break;
    case VK_DOWN: ++r; break;
    // With row select Left and Right move between rows, as Up and Down do.
    case VK_LEFT:
        if (filas)
            --r;
        else
            --c;
        break;
    case VK_RIGHT:
        if (filas)
            ++r;
        else
            ++c;
        break;
    case VK_PRIOR: r -= VisibleRowCount(); break;
    case VK_NEXT: r += VisibleRowCount(); break;
    case VK_HOME:
        if (ctrl) {
            c = primeraC;
            r = primeraF;
        } else if (filas) {
            r = primeraF;
        } else {
            c = primeraC;
        }
        break;
    case VK_END:
        if (ctrl) {
            c = ultimaC;
            r = ultimaF;
        } else if (filas) {
            r = ultimaF;
        } else {
            c = ultimaC;
        }
        break;
    case VK_TAB:
        if (!shift.Contains(ssShift)) {
            // Tab wraps: with 4 columns, 1 fixed, from column 3 of row 2 it goes to column 1 of
            // row 3, and past the last row back to the first non-fixed row.
            if (++c > ultimaC) {
                c = primeraC;
                if (++r > ultimaF) r = primeraF;
            }
        } else if (--c < primeraC) {
            c = ultimaC;
            if (--r < primeraF) r = ultimaF;
        }
        break;
    default: return;
    }
    c = qBound(primeraC, c, ultimaC);
    r = qBound(primeraF, r, ultimaF);
    // Unchanged targets, such as Up on the first row, skip MoverA and so never raise OnSelectCell.
    if (c == col_ && r == row_) return;
    MoverA(c, r);
}

bool TStringGrid::Rueda(int pasos) {
    if (pasos == 0) return false;
    // Positive steps move up: row 5 with 3 steps gives row 2, but never above the first non-fixed
    // row.
    const int r = qBound(fixedRows_, row_ - pasos, rowCount_ - 1);
    if (r == row_) return false;
    MoverA(col_, r);
    return true;
}

void TStringGrid::AlEntrar(bool seleccionar) {
    (void)seleccionar;
    // Brings the current cell into view, selects the editor text and repaints the selection to
    // show the focus.
    MostrarCeldaActual();
    if (EditorActivo()) editor_->SelectAll();
    RepintarSeleccion();
}

// ---- Ratón ----

void TStringGrid::RatonAbajo(TMouseButton b, TShiftState s, int x, int y) {
    // Converted to client coordinates before hit-testing and before the base handler; the focus
    // moves first.
    x -= Borde();
    y -= Borde();
    if (TForm* f = GetParentForm(this); f && CanFocus() && f->Foco() != this) f->CambiarFoco(this, false);
    int c = -1, r = -1;
    MouseToCell(x, y, c, r);
    // Only left clicks on non-fixed cells move; with row select and no editing the column stays.
    if (b == mbLeft && c >= fixedCols_ && r >= fixedRows_) {
        if (Opcion(goEditing))
            MoverA(c, r);
        else if (Opcion(goRowSelect))
            MoverA(col_, r);
        else
            MoverA(c, r);
    }
    TCustomControl::RatonAbajo(b, s, x, y);
}

void TStringGrid::RatonArriba(TMouseButton b, TShiftState s, int x, int y) {
    // The same client conversion as on button down.
    TCustomControl::RatonArriba(b, s, x - Borde(), y - Borde());
}

void TStringGrid::RatonMovido(TShiftState s, int x, int y) { TCustomControl::RatonMovido(s, x - Borde(), y - Borde()); }

// ---- Registro para el lector de definiciones ----
