// Controles estándar (unidad StdCtrls).
#pragma once
#include "Controls.h"
#include "LineaEditable.h"
#include "RanuraTexto.h"

class VistaEdit;
class VistaEtiqueta;
class VistaBoton;
class VistaCasilla;
class VistaGrupo;
class VistaMemo;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

// Edit de una línea: el texto, el cursor y la selección son nuestros; el widget sólo los muestra.
class TCustomEdit : public TWinControl, public RanuraTexto, public LineaEditable {
public:
    explicit TCustomEdit(TComponent* AOwner);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    bool AutoSelect = true;
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    // Sin borde sencillo el edit no lleva marco.
    bool BordeSencillo() const { return bordeSencillo_; }
    void SetBordeSencillo(bool v);
    // La lectura de derecha a izquierda (salvo bdRightToLeftNoAlign) se muestra alineada a la derecha; el texto
    // sigue de izquierda a derecha.
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode m);
    // La alineación con la que se ve el texto.
    TAlignment AlineacionVisible() const;

    void Clear() { SetText(QString()); }
    bool Modified = false;

    TNotifyEvent OnChange;

    // Ranura de texto del motor de conversión.
    UnicodeString TextoRanura() const override { return Text(); }
    void EscribirRanura(const UnicodeString& s) override { SetText(s); }
    bool RanuraEnfocada() const override { return Focused(); }
    void SeleccionarRanura() override { SelectAll(); }

    bool AccionTecla(WORD vk, TShiftState shift) override;
    void AccionCaracter(WideChar c) override;
    void AlEntrar(bool seleccionar) override;
    // Menú contextual propio del edit (sin PopupMenu) en coordenadas de pantalla.
    void MenuContextual(int x, int y);
    // Ejecuta una orden del menú contextual por el camino de su tecla (la hace él si un manejador se la traga).
    void OrdenContextual(WORD vk, TShiftState shift, WideChar c);

protected:
    void SetTexto(const UnicodeString& s) override;
    virtual void Change();
    virtual void MostrarEstado();
    UnicodeString Convertir(const UnicodeString& s) const;
    UnicodeString TextoLinea() const override { return texto_; }
    void GuardarLinea(const UnicodeString& s) override { texto_ = s; }
    bool LineaSoloLectura() const override { return readOnly_; }
    UnicodeString ConvertirLinea(const UnicodeString& s) const override { return Convertir(s); }
    void MostrarLinea() override { MostrarEstado(); }
    void LineaEditada() override { Change(); }
    TEditCharCase charCase_ = ecNormal;
    bool readOnly_ = false;
    TAlignment alignment_ = taLeftJustify;
    bool bordeSencillo_ = true;
    TBiDiMode biDiMode_ = bdLeftToRight;

private:
    VistaEdit* vistaEdit_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner);
};

// Memo: las líneas, el cursor, la selección y el deshacer son nuestros (como en el edit, sobre el texto con las
// líneas unidas por '\n'); el widget sólo los muestra. Intro parte la línea, Inicio y Fin van al principio y al
// final de la línea (con Ctrl, del texto), arriba, abajo, re-pág y av-pág cambian de línea en la misma columna.
class TMemo : public TWinControl, public LineaEditable {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;
    TStringList* Lines() const { return lineas_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    TScrollStyle ScrollBars() const { return scroll_; }
    void SetScrollBars(TScrollStyle s);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    // Marco: con borde sencillo (bsSingle) o sin él (bsNone); el bisel se dibuja aparte.
    bool BordeSencillo() const { return bordeSencillo_; }
    void SetBordeSencillo(bool v);
    TBevelKind BevelKind() const { return bevelKind_; }
    void SetBevelKind(TBevelKind k);
    // Con HideSelection la selección no se ve mientras el memo no tiene el foco.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v);
    TAlignment Alignment = taLeftJustify;
    TNotifyEvent OnChange;
    void Clear() { SetText(QString()); }
    bool AccionTecla(WORD vk, TShiftState shift) override;
    void AccionCaracter(WideChar c) override;
    bool QuiereTecla(WORD vk) const override { return vk == VK_RETURN && !readOnly_; }
    // Menú contextual de edición, en coordenadas de pantalla.
    void MenuContextual(int x, int y);

protected:
    UnicodeString GetTexto() const override;
    void SetTexto(const UnicodeString& s) override;
    UnicodeString TextoLinea() const override { return lineas_->Lista().join(QLatin1Char('\n')); }
    void GuardarLinea(const UnicodeString& s) override;
    bool LineaSoloLectura() const override { return readOnly_; }
    void MostrarLinea() override;
    void LineaEditada() override;
    // Al portapapeles con saltos \r\n; al pegar, cualquier salto parte la línea.
    UnicodeString TextoCopiado(const UnicodeString& seleccion) const override;
    UnicodeString TextoPegado(const UnicodeString& portapapeles) const override;

private:
    void Cambiado();
    TStringList* lineas_ = nullptr;
    bool readOnly_ = false;
    bool bordeSencillo_ = true;
    TBevelKind bevelKind_ = bkNone;
    bool hideSelection_ = true;
    bool wordWrap_ = true;
    TScrollStyle scroll_ = ssNone;
    bool actualizando_ = false;
    VistaMemo* vistaMemo_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout l);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool ShowAccelChar = true;
    TWinControl* FocusControl = nullptr;
    void AplicarEstilo() override;
    void Loaded() override;

protected:
    void TextoCambiado() override;

private:
    void Ajustar();
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    VistaEtiqueta* etiqueta_ = nullptr;
};
using TCustomLabel = TLabel;

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    bool Default = false;
    bool Cancel = false;
    int ModalResult = 0;
    void Click() override;
    void AccionCaracter(WideChar c) override;
    void AplicarEstilo() override;
    // La señal de foco aparece y se va con el foco.
    void AlEntrar(bool seleccionar) override;
    void AlSalir() override;

protected:
    void TextoCambiado() override;
    VistaBoton* boton_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    TCheckBoxState State() const { return checked_ ? cbChecked : cbUnchecked; }
    TAlignment Alignment = taRightJustify;
    void Click() override;
    void AccionCaracter(WideChar c) override;
    void AplicarEstilo() override;

protected:
    void TextoCambiado() override;

private:
    bool checked_ = false;
    VistaCasilla* casilla_ = nullptr;
};

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    bool Checked() const { return checked_; }
    // Marcar uno desmarca a sus hermanos; OnClick corre cuando pasa a marcado.
    void SetChecked(bool v);
    TAlignment Alignment = taRightJustify;
    bool AccionTecla(WORD vk, TShiftState shift) override;
    void AccionCaracter(WideChar c) override;
    void AplicarEstilo() override;
    void Loaded() override;

protected:
    void TextoCambiado() override;

private:
    bool checked_ = false;
    VistaCasilla* casilla_ = nullptr;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    void AplicarEstilo() override;

protected:
    void TextoCambiado() override;

private:
    VistaGrupo* grupo_ = nullptr;
};
