// Clases de la biblioteca que las definiciones pueden nombrar, con sus propiedades: todas se registran aquí.
#include "Buttons.h"
#include "ComCtrls.h"
#include "Combos.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Grids.h"
#include "GrupoRadio.h"
#include "Menus.h"
#include "Navegador.h"
#include "Paginas.h"
#include "StdCtrls.h"

namespace {

// Name-to-constant tables shared by several registrations. Each pair links the identifier a
// definition writes to the integer passed to the setter. For example, kAlignment serves TEdit,
// TMemo, TLabel, TCheckBox, TRadioButton, TPanel and the status panels read by LeerPaneles.
const std::vector<std::pair<const char*, int>> kAlign = {
    {"alNone", alNone},   {"alTop", alTop},       {"alBottom", alBottom}, {"alLeft", alLeft},
    {"alRight", alRight}, {"alClient", alClient}, {"alCustom", alCustom}};
// Used through Conjunto for Anchors; the lambda in PropiedadesControl turns the resulting unsigned
// back into a TAnchors set.
const std::vector<std::pair<const char*, int>> kAnchors = {
    {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
const std::vector<std::pair<const char*, int>> kAlignment = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
// Font style names, used only by Fuente for Font.Style.
const std::vector<std::pair<const char*, int>> kEstilos = {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
// Cursor names for the Cursor property of every TControl; the chosen value reaches SetCursor as a
// plain int.
const std::vector<std::pair<const char*, int>> kCursores = {
    {"crDefault", crDefault}, {"crNone", crNone},     {"crArrow", crArrow},
    {"crCross", crCross},     {"crIBeam", crIBeam},   {"crSizeAll", crSizeAll},
    {"crSizeNS", crSizeNS},   {"crSizeWE", crSizeWE}, {"crHourGlass", crHourGlass},
    {"crNo", crNo},           {"crHelp", crHelp},     {"crHandPoint", crHandPoint},
    {"crDrag", crDrag}};
// Shared by TMemo and TPanel for BevelKind.
const std::vector<std::pair<const char*, int>> kBevelKind = {
    {"bkNone", bkNone}, {"bkTile", bkTile}, {"bkSoft", bkSoft}, {"bkFlat", bkFlat}};
// Shared by TMemo and TStringGrid for ScrollBars.
const std::vector<std::pair<const char*, int>> kScrollBars = {
    {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}};
// Used twice by TPanel, for BevelOuter and BevelInner.
const std::vector<std::pair<const char*, int>> kBevelCut = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};

// Registers the Font.* properties on class C, which needs a Font() whose object offers SetName,
// SetHeight, SetSize, SetColor and SetStyle. In this file it is instantiated only for TControl.
// Charset, Pitch and Quality are named without a setter, so their values change nothing.
template <class C>
void Fuente(PropiedadesClase& t) {
    t.Texto<C>("Font.Name", [](C* c, const UnicodeString& v) { c->Font()->SetName(v); });
    t.Entero<C>("Font.Height", [](C* c, int v) { c->Font()->SetHeight(v); });
    t.Entero<C>("Font.Size", [](C* c, int v) { c->Font()->SetSize(v); });
    t.Color<C>("Font.Color", [](C* c, TColor v) { c->Font()->SetColor(v); });
    t.Conjunto<C>("Font.Style", kEstilos, [](C* c, unsigned v) { c->Font()->SetStyle(v); });
    t.Ignorar("Font.Charset");
    t.Ignorar("Font.Pitch");
    t.Ignorar("Font.Quality");
}

// Properties common to all controls, registered against TControl. Tag is written straight into the
// field; every other value goes through a Set method of the control.
void PropiedadesControl(PropiedadesClase& t) {
    t.Entero<TControl>("Left", [](TControl* c, int v) { c->SetLeft(v); });
    t.Entero<TControl>("Top", [](TControl* c, int v) { c->SetTop(v); });
    t.Entero<TControl>("Width", [](TControl* c, int v) { c->SetWidth(v); });
    t.Entero<TControl>("Height", [](TControl* c, int v) { c->SetHeight(v); });
    t.Entero<TControl>("ClientWidth", [](TControl* c, int v) { c->SetClientWidth(v); });
    t.Entero<TControl>("ClientHeight", [](TControl* c, int v) { c->SetClientHeight(v); });
    t.Entero<TControl>("Tag", [](TControl* c, int v) { c->Tag = v; });
    t.Texto<TControl>("Caption", [](TControl* c, const UnicodeString& v) { c->SetCaption(v); });
    t.Texto<TControl>("Text", [](TControl* c, const UnicodeString& v) { c->SetText(v); });
    t.Texto<TControl>("Hint", [](TControl* c, const UnicodeString& v) { c->SetHint(v); });
    t.Logico<TControl>("ShowHint", [](TControl* c, bool v) { c->SetShowHint(v); });
    t.Logico<TControl>("ParentShowHint", [](TControl* c, bool v) { c->SetParentShowHint(v); });
    t.Logico<TControl>("Visible", [](TControl* c, bool v) { c->SetVisible(v); });
    t.Logico<TControl>("Enabled", [](TControl* c, bool v) { c->SetEnabled(v); });
    t.Color<TControl>("Color", [](TControl* c, TColor v) { c->SetColor(v); });
    t.Logico<TControl>("ParentColor", [](TControl* c, bool v) { c->SetParentColor(v); });
    t.Logico<TControl>("ParentFont", [](TControl* c, bool v) { c->SetParentFont(v); });
    t.Enumerado<TControl>("Cursor", kCursores, [](TControl* c, int v) { c->SetCursor(v); });
    t.Enumerado<TControl>("Align", kAlign, [](TControl* c, int v) { c->SetAlign(TAlign(v)); });
    // Conjunto delivers the whole set as one unsigned. The loop tests each of the four anchor
    // kinds against it, using that kind's own value as the mask, and appends the ones that match.
    // SetAnchors then replaces the control's anchors in a single call.
    t.Conjunto<TControl>("Anchors", kAnchors, [](TControl* c, unsigned v) {
        TAnchors a;
        for (const TAnchorKind k : {akLeft, akTop, akRight, akBottom})
            if ((v & unsigned(k)) != 0) a << k;
        c->SetAnchors(a);
    });
    // The second template argument of Referencia is the type the referenced component arrives as;
    // here the control receives a TPopupMenu pointer.
    t.Referencia<TControl, TPopupMenu>("PopupMenu", [](TControl* c, TPopupMenu* p) { c->SetPopupMenu(p); });
    // Each Evento pairs a property name with the event member it fills. These members belong to
    // TControl, so they apply to every control class.
    t.Evento("OnClick", &TControl::OnClick);
    t.Evento("OnDblClick", &TControl::OnDblClick);
    t.Evento("OnMouseDown", &TControl::OnMouseDown);
    t.Evento("OnMouseUp", &TControl::OnMouseUp);
    t.Evento("OnMouseMove", &TControl::OnMouseMove);
    t.Evento("OnMouseEnter", &TControl::OnMouseEnter);
    t.Evento("OnMouseLeave", &TControl::OnMouseLeave);
    t.Evento("OnContextPopup", &TControl::OnContextPopup);
    // Fonts are registered once, at TControl level; no other registration in this file calls
    // Fuente.
    Fuente<TControl>(t);
    // Names that any control may carry but that get no setter. They cover design-time sizes
    // (DesignSize, Explicit*), bidirectional and double-buffering flags, style elements, help
    // context and size constraints.
    for (const char* n :
         {"DesignSize", "ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight", "ParentBiDiMode", "BiDiMode",
          "ParentDoubleBuffered", "DoubleBuffered", "StyleElements", "HelpContext", "Constraints.MinWidth",
          "Constraints.MinHeight", "Constraints.MaxWidth", "Constraints.MaxHeight"})
        t.Ignorar(n);
}

// Additions for windowed controls: tab order, tab stop, and focus and keyboard events. The last
// four names are registered without a setter.
void PropiedadesWin(PropiedadesClase& t) {
    t.Entero<TWinControl>("TabOrder", [](TWinControl* c, int v) { c->SetTabOrder(v); });
    t.Logico<TWinControl>("TabStop", [](TWinControl* c, bool v) { c->SetTabStop(v); });
    t.Evento("OnEnter", &TWinControl::OnEnter);
    t.Evento("OnExit", &TWinControl::OnExit);
    t.Evento("OnKeyDown", &TWinControl::OnKeyDown);
    t.Evento("OnKeyUp", &TWinControl::OnKeyUp);
    t.Evento("OnKeyPress", &TWinControl::OnKeyPress);
    t.Ignorar("ParentBackground");
    t.Ignorar("Ctl3D");
    t.Ignorar("ParentCtl3D");
    t.Ignorar("ImeName");
}

// Form-level properties. Their tables are written inline because no other class uses them.
void PropiedadesForma(PropiedadesClase& t) {
    // BorderStyle for forms maps to TFormBorderStyle. TEdit and TMemo register their own two-entry
    // BorderStyle that ends in a bool, because each registration carries its own table.
    t.Enumerado<TForm>("BorderStyle",
                       {{"bsNone", bsNone},
                        {"bsSingle", bsSingle},
                        {"bsSizeable", bsSizeable},
                        {"bsDialog", bsDialog},
                        {"bsToolWindow", bsToolWindow},
                        {"bsSizeToolWin", bsSizeToolWin}},
                       [](TForm* f, int v) { f->SetBorderStyle(TFormBorderStyle(v)); });
    // BorderIcons is a set, but unlike Anchors the raw unsigned from Conjunto goes straight to
    // SetBorderIcons without being converted into a set type.
    t.Conjunto<TForm>(
        "BorderIcons",
        {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp}},
        [](TForm* f, unsigned v) { f->SetBorderIcons(v); });
    t.Enumerado<TForm>("Position",
                       {{"poDesigned", poDesigned},
                        {"poDefault", poDefault},
                        {"poDefaultPosOnly", poDefaultPosOnly},
                        {"poDefaultSizeOnly", poDefaultSizeOnly},
                        {"poScreenCenter", poScreenCenter},
                        {"poDesktopCenter", poDesktopCenter},
                        {"poMainFormCenter", poMainFormCenter},
                        {"poOwnerFormCenter", poOwnerFormCenter}},
                       [](TForm* f, int v) { f->SetPosition(TPosition(v)); });
    // KeyPreview is a plain field on TForm, so it is assigned without a setter.
    t.Logico<TForm>("KeyPreview", [](TForm* f, bool v) { f->KeyPreview = v; });
    t.Entero<TForm>("BorderWidth", [](TForm* f, int v) { f->SetBorderWidth(v); });
    // ActiveControl accepts any TWinControl, while Menu accepts only a TMainMenu.
    t.Referencia<TForm, TWinControl>("ActiveControl", [](TForm* f, TWinControl* c) { f->SetActiveControl(c); });
    t.Referencia<TForm, TMainMenu>("Menu", [](TForm* f, TMainMenu* m) { f->SetMenu(m); });
    // Imagen takes a getter instead of a setter: the lambda returns the form's Icon() object,
    // which is what the Icon.Archivo value is applied to.
    t.Imagen<TForm>("Icon.Archivo", [](TForm* f) { return f->Icon(); });
    t.Evento("OnCreate", &TForm::OnCreate);
    t.Evento("OnShow", &TForm::OnShow);
    t.Evento("OnHide", &TForm::OnHide);
    t.Evento("OnActivate", &TForm::OnActivate);
    t.Evento("OnDestroy", &TForm::OnDestroy);
    t.Evento("OnResize", &TForm::OnResize);
    t.Evento("OnPaint", &TForm::OnPaint);
    t.Evento("OnMouseWheel", &TForm::OnMouseWheel);
    t.Evento("OnClose", &TForm::OnClose);
    t.Evento("OnCloseQuery", &TForm::OnCloseQuery);
    t.Evento("OnShortCut", &TForm::OnShortCut);
    t.Evento("OnCanResize", &TForm::OnCanResize);
    t.Logico<TForm>("AutoScroll", [](TForm* f, bool v) { f->SetAutoScroll(v); });
    // Form names registered without a setter: the scaling values (PixelsPerInch, Scaled,
    // TextHeight), FormStyle, WindowState, and scroll bar visibility.
    for (const char* n : {"PixelsPerInch", "TextHeight", "OldCreateOrder", "FormStyle", "WindowState", "Scaled",
                          "HorzScrollBar.Visible", "VertScrollBar.Visible"})
        t.Ignorar(n);
}

// Base classes. Each line names the class, its parent and the function that fills its property
// table; TComponent passes nullptr and adds nothing. The chain TComponent, TControl, TWinControl,
// TForm follows the C++ inheritance that the setter lambdas rely on.
REGISTRAR_BASE_VCL(TComponent, TObject, nullptr);
REGISTRAR_BASE_VCL(TControl, TComponent, PropiedadesControl);
REGISTRAR_BASE_VCL(TWinControl, TControl, PropiedadesWin);
REGISTRAR_BASE_VCL(TForm, TWinControl, PropiedadesForma);

// TEdit is registered with TWinControl as its parent, but its setters take TCustomEdit*, the class
// that owns MaxLength, ReadOnly and the others. Left, TabOrder and the like are not repeated here.
REGISTRAR_CLASE_VCL(TEdit, TWinControl, [](PropiedadesClase& t) {
    t.Entero<TCustomEdit>("MaxLength", [](TCustomEdit* e, int v) { e->MaxLength = v; });
    t.Logico<TCustomEdit>("ReadOnly", [](TCustomEdit* e, bool v) { e->SetReadOnly(v); });
    t.Logico<TCustomEdit>("AutoSelect", [](TCustomEdit* e, bool v) { e->AutoSelect = v; });
    t.Enumerado<TCustomEdit>("CharCase",
                             {{"ecNormal", ecNormal}, {"ecUpperCase", ecUpperCase}, {"ecLowerCase", ecLowerCase}},
                             [](TCustomEdit* e, int v) { e->SetCharCase(TEditCharCase(v)); });
    t.Enumerado<TCustomEdit>("Alignment", kAlignment, [](TCustomEdit* e, int v) { e->SetAlignment(TAlignment(v)); });
    t.Evento("OnChange", &TCustomEdit::OnChange);
    // Local two-entry table: bsNone is 0 and bsSingle is 1, and the lambda turns the number into a
    // bool. bsSingle calls SetBordeSencillo(true), bsNone calls it with false, and the other form
    // BorderStyle names are not in this table.
    t.Enumerado<TCustomEdit>("BorderStyle", {{"bsNone", 0}, {"bsSingle", 1}},
                             [](TCustomEdit* e, int v) { e->SetBordeSencillo(v == 1); });
    // Edits register BiDiMode with their own setter, while PropiedadesControl lists the same name
    // among the names without a setter.
    t.Enumerado<TCustomEdit>("BiDiMode",
                             {{"bdLeftToRight", bdLeftToRight},
                              {"bdRightToLeft", bdRightToLeft},
                              {"bdRightToLeftNoAlign", bdRightToLeftNoAlign},
                              {"bdRightToLeftReadingOnly", bdRightToLeftReadingOnly}},
                             [](TCustomEdit* e, int v) { e->SetBiDiMode(TBiDiMode(v)); });
    t.Ignorar("AutoSize");
    t.Ignorar("NumbersOnly");
});

REGISTRAR_CLASE_VCL(TMemo, TWinControl, [](PropiedadesClase& t) {
    // Lines.Strings arrives as a whole list and replaces the memo's lines through one Assign call.
    t.Lista<TMemo>("Lines.Strings", [](TMemo* m, const QStringList& l) { m->Lines()->Assign(l); });
    t.Logico<TMemo>("ReadOnly", [](TMemo* m, bool v) { m->SetReadOnly(v); });
    t.Logico<TMemo>("WordWrap", [](TMemo* m, bool v) { m->SetWordWrap(v); });
    t.Entero<TMemo>("MaxLength", [](TMemo* m, int v) { m->MaxLength = v; });
    t.Enumerado<TMemo>("ScrollBars", kScrollBars, [](TMemo* m, int v) { m->SetScrollBars(TScrollStyle(v)); });
    // On TMemo, Alignment is a plain field; on TCustomEdit the same property goes through
    // SetAlignment.
    t.Enumerado<TMemo>("Alignment", kAlignment, [](TMemo* m, int v) { m->Alignment = TAlignment(v); });
    t.Evento("OnChange", &TMemo::OnChange);
    t.Enumerado<TMemo>("BorderStyle", {{"bsNone", 0}, {"bsSingle", 1}},
                       [](TMemo* m, int v) { m->SetBordeSencillo(v == 1); });
    t.Enumerado<TMemo>("BevelKind", kBevelKind, [](TMemo* m, int v) { m->SetBevelKind(TBevelKind(v)); });
    t.Logico<TMemo>("HideSelection", [](TMemo* m, bool v) { m->SetHideSelection(v); });
});

// TLabel descends from TControl, not TWinControl, so it gets no TabOrder or keyboard events.
// FocusControl is a plain field that stores the referenced TWinControl.
REGISTRAR_CLASE_VCL(TLabel, TControl, [](PropiedadesClase& t) {
    t.Enumerado<TLabel>("Alignment", kAlignment, [](TLabel* l, int v) { l->SetAlignment(TAlignment(v)); });
    t.Enumerado<TLabel>("Layout", {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}},
                        [](TLabel* l, int v) { l->SetLayout(TTextLayout(v)); });
    t.Logico<TLabel>("AutoSize", [](TLabel* l, bool v) { l->SetAutoSize(v); });
    t.Logico<TLabel>("WordWrap", [](TLabel* l, bool v) { l->SetWordWrap(v); });
    t.Logico<TLabel>("Transparent", [](TLabel* l, bool v) { l->SetTransparent(v); });
    t.Logico<TLabel>("ShowAccelChar", [](TLabel* l, bool v) { l->ShowAccelChar = v; });
    t.Referencia<TLabel, TWinControl>("FocusControl", [](TLabel* l, TWinControl* c) { l->FocusControl = c; });
});

// Default, Cancel and ModalResult are plain fields of TButton. TBitBtn is registered with TButton
// as its parent, and according to its header SetKind sets these same roles for each kind.
void PropiedadesBoton(PropiedadesClase& t) {
    t.Logico<TButton>("Default", [](TButton* b, bool v) { b->Default = v; });
    t.Logico<TButton>("Cancel", [](TButton* b, bool v) { b->Cancel = v; });
    t.Entero<TButton>("ModalResult", [](TButton* b, int v) { b->ModalResult = v; });
    t.Ignorar("WordWrap");
}

REGISTRAR_CLASE_VCL(TButton, TWinControl, PropiedadesBoton);

// Layout names shared by TBitBtn and TSpeedButton.
const std::vector<std::pair<const char*, int>> kLayoutBoton = {{"blGlyphLeft", blGlyphLeft},
                                                               {"blGlyphRight", blGlyphRight},
                                                               {"blGlyphTop", blGlyphTop},
                                                               {"blGlyphBottom", blGlyphBottom}};

// Kind goes through SetKind. Layout, Spacing, Margin and NumGlyphs are plain fields, and
// Glyph.Archivo is applied to the picture returned by Glyph().
REGISTRAR_CLASE_VCL(TBitBtn, TButton, [](PropiedadesClase& t) {
    t.Enumerado<TBitBtn>("Kind",
                         {{"bkCustom", bkCustom},
                          {"bkOK", bkOK},
                          {"bkCancel", bkCancel},
                          {"bkHelp", bkHelp},
                          {"bkYes", bkYes},
                          {"bkNo", bkNo},
                          {"bkClose", bkClose},
                          {"bkAbort", bkAbort},
                          {"bkRetry", bkRetry},
                          {"bkIgnore", bkIgnore},
                          {"bkAll", bkAll}},
                         [](TBitBtn* b, int v) { b->SetKind(TBitBtnKind(v)); });
    t.Imagen<TBitBtn>("Glyph.Archivo", [](TBitBtn* b) { return b->Glyph(); });
    t.Enumerado<TBitBtn>("Layout", kLayoutBoton, [](TBitBtn* b, int v) { b->Layout = TButtonLayout(v); });
    t.Entero<TBitBtn>("Spacing", [](TBitBtn* b, int v) { b->Spacing = v; });
    t.Entero<TBitBtn>("Margin", [](TBitBtn* b, int v) { b->Margin = v; });
    t.Entero<TBitBtn>("NumGlyphs", [](TBitBtn* b, int v) { b->NumGlyphs = v; });
});

// TSpeedButton derives from TControl, so it has no TabOrder or TabStop. Flat goes through SetFlat;
// GroupIndex, Down, AllowAllUp and the layout values are plain fields.
REGISTRAR_CLASE_VCL(TSpeedButton, TControl, [](PropiedadesClase& t) {
    t.Logico<TSpeedButton>("Flat", [](TSpeedButton* b, bool v) { b->SetFlat(v); });
    t.Imagen<TSpeedButton>("Glyph.Archivo", [](TSpeedButton* b) { return b->Glyph(); });
    t.Entero<TSpeedButton>("GroupIndex", [](TSpeedButton* b, int v) { b->GroupIndex = v; });
    t.Logico<TSpeedButton>("Down", [](TSpeedButton* b, bool v) { b->Down = v; });
    t.Logico<TSpeedButton>("AllowAllUp", [](TSpeedButton* b, bool v) { b->AllowAllUp = v; });
    t.Enumerado<TSpeedButton>("Layout", kLayoutBoton, [](TSpeedButton* b, int v) { b->Layout = TButtonLayout(v); });
    t.Entero<TSpeedButton>("Spacing", [](TSpeedButton* b, int v) { b->Spacing = v; });
    t.Entero<TSpeedButton>("Margin", [](TSpeedButton* b, int v) { b->Margin = v; });
    t.Entero<TSpeedButton>("NumGlyphs", [](TSpeedButton* b, int v) { b->NumGlyphs = v; });
});

// State is named without a setter, so only Checked determines whether the box starts checked.
REGISTRAR_CLASE_VCL(TCheckBox, TWinControl, [](PropiedadesClase& t) {
    t.Logico<TCheckBox>("Checked", [](TCheckBox* c, bool v) { c->SetChecked(v); });
    t.Enumerado<TCheckBox>("Alignment", kAlignment, [](TCheckBox* c, int v) { c->Alignment = TAlignment(v); });
    t.Ignorar("State");
    t.Ignorar("WordWrap");
});

REGISTRAR_CLASE_VCL(TRadioButton, TWinControl, [](PropiedadesClase& t) {
    t.Logico<TRadioButton>("Checked", [](TRadioButton* c, bool v) { c->SetChecked(v); });
    t.Enumerado<TRadioButton>("Alignment", kAlignment, [](TRadioButton* c, int v) { c->Alignment = TAlignment(v); });
    t.Ignorar("WordWrap");
});

// TGroupBox adds no properties beyond those of TWinControl.
REGISTRAR_CLASE_VCL(TGroupBox, TWinControl, nullptr);

// BevelOuter and BevelInner share kBevelCut. Alignment and ParentBackground are plain fields, and
// BevelWidth, BorderStyle and FullRepaint have no setter.
REGISTRAR_CLASE_VCL(TPanel, TWinControl, [](PropiedadesClase& t) {
    t.Enumerado<TPanel>("BevelOuter", kBevelCut, [](TPanel* p, int v) { p->SetBevelOuter(TBevelCut(v)); });
    t.Enumerado<TPanel>("BevelInner", kBevelCut, [](TPanel* p, int v) { p->SetBevelInner(TBevelCut(v)); });
    t.Entero<TPanel>("BorderWidth", [](TPanel* p, int v) { p->SetBorderWidth(v); });
    t.Enumerado<TPanel>("Alignment", kAlignment, [](TPanel* p, int v) { p->Alignment = TAlignment(v); });
    t.Logico<TPanel>("ParentBackground", [](TPanel* p, bool v) { p->ParentBackground = v; });
    t.Enumerado<TPanel>("BevelKind", kBevelKind, [](TPanel* p, int v) { p->SetBevelKind(TBevelKind(v)); });
    t.Ignorar("BevelWidth");
    t.Ignorar("BorderStyle");
    t.Ignorar("FullRepaint");
});

// The Shape and Style tables reuse the bs prefix of the form BorderStyle names but are separate
// tables with their own constants.
REGISTRAR_CLASE_VCL(TBevel, TControl, [](PropiedadesClase& t) {
    t.Enumerado<TBevel>("Shape",
                        {{"bsBox", bsBox},
                         {"bsFrame", bsFrame},
                         {"bsTopLine", bsTopLine},
                         {"bsBottomLine", bsBottomLine},
                         {"bsLeftLine", bsLeftLine},
                         {"bsRightLine", bsRightLine},
                         {"bsSpacer", bsSpacer}},
                        [](TBevel* b, int v) { b->SetShape(TBevelShape(v)); });
    t.Enumerado<TBevel>("Style", {{"bsLowered", bsLowered}, {"bsRaised", bsRaised}},
                        [](TBevel* b, int v) { b->SetStyle(TBevelStyle(v)); });
});

// Picture.Archivo is applied to the object returned by Picture(), in the same getter style as Icon
// and Glyph.
REGISTRAR_CLASE_VCL(TImage, TControl, [](PropiedadesClase& t) {
    t.Imagen<TImage>("Picture.Archivo", [](TImage* i) { return i->Picture(); });
    t.Logico<TImage>("Stretch", [](TImage* i, bool v) { i->SetStretch(v); });
    t.Logico<TImage>("Center", [](TImage* i, bool v) { i->SetCenter(v); });
    t.Logico<TImage>("Proportional", [](TImage* i, bool v) { i->SetProportional(v); });
    t.Logico<TImage>("Transparent", [](TImage* i, bool v) { i->SetTransparent(v); });
    t.Ignorar("AutoSize");
});

REGISTRAR_CLASE_VCL(TLinkLabel, TWinControl, [](PropiedadesClase& t) {
    t.Evento("OnLinkClick", &TLinkLabel::OnLinkClick);
    t.Ignorar("UseVisualStyle");
});

// Menu items are components, not controls, so they register Caption, Visible and Enabled
// themselves rather than getting them from TControl. Hint and Break are plain fields.
REGISTRAR_CLASE_VCL(TMenuItem, TComponent, [](PropiedadesClase& t) {
    t.Texto<TMenuItem>("Caption", [](TMenuItem* i, const UnicodeString& v) { i->SetCaption(v); });
    t.Logico<TMenuItem>("Visible", [](TMenuItem* i, bool v) { i->SetVisible(v); });
    t.Logico<TMenuItem>("Enabled", [](TMenuItem* i, bool v) { i->SetEnabled(v); });
    t.Logico<TMenuItem>("Checked", [](TMenuItem* i, bool v) { i->SetChecked(v); });
    t.Logico<TMenuItem>("Default", [](TMenuItem* i, bool v) { i->SetDefault(v); });
    t.Texto<TMenuItem>("Hint", [](TMenuItem* i, const UnicodeString& v) { i->Hint = v; });
    t.Enumerado<TMenuItem>("Break", {{"mbNone", mbNone}, {"mbBreak", mbBreak}, {"mbBarBreak", mbBarBreak}},
                           [](TMenuItem* i, int v) { i->Break = TMenuBreak(v); });
    t.Imagen<TMenuItem>("Bitmap.Archivo", [](TMenuItem* i) { return i->Bitmap(); });
    t.Evento("OnClick", &TMenuItem::OnClick);
    t.Ignorar("ShortCut");
    t.Ignorar("ImageIndex");
    t.Ignorar("GroupIndex");
    t.Ignorar("RadioItem");
});

// Menus and dialogs are not controls, so Left and Top are registered for them without a setter.
REGISTRAR_CLASE_VCL(TMainMenu, TComponent, [](PropiedadesClase& t) {
    t.Ignorar("Left");
    t.Ignorar("Top");
    t.Ignorar("AutoHotkeys");
});

// Registered for TSavePictureDialog, but the setters are typed to TSaveDialog, which owns Options,
// DefaultExt and Filter. Options is stored as the raw unsigned.
REGISTRAR_CLASE_VCL(TSavePictureDialog, TComponent, [](PropiedadesClase& t) {
    t.Conjunto<TSaveDialog>("Options",
                            {{"ofReadOnly", ofReadOnly},
                             {"ofOverwritePrompt", ofOverwritePrompt},
                             {"ofHideReadOnly", ofHideReadOnly},
                             {"ofNoChangeDir", ofNoChangeDir},
                             {"ofPathMustExist", ofPathMustExist},
                             {"ofFileMustExist", ofFileMustExist},
                             {"ofEnableSizing", ofEnableSizing}},
                            [](TSaveDialog* d, unsigned v) { d->Options = v; });
    t.Texto<TSaveDialog>("DefaultExt", [](TSaveDialog* d, const UnicodeString& v) { d->DefaultExt = v; });
    t.Texto<TSaveDialog>("Filter", [](TSaveDialog* d, const UnicodeString& v) { d->Filter = v; });
    t.Ignorar("Left");
    t.Ignorar("Top");
});

REGISTRAR_CLASE_VCL(TPopupMenu, TComponent, [](PropiedadesClase& t) {
    t.Logico<TPopupMenu>("AutoPopup", [](TPopupMenu* p, bool v) { p->AutoPopup = v; });
    t.Evento("OnPopup", &TPopupMenu::OnPopup);
    t.Ignorar("Left");
    t.Ignorar("Top");
    t.Ignorar("AutoHotkeys");
});
// Items.Strings replaces every item in one Assign call; ItemIndex and Columns go through setters.
REGISTRAR_CLASE_VCL(TRadioGroup, TWinControl, [](PropiedadesClase& t) {
    t.Lista<TRadioGroup>("Items.Strings", [](TRadioGroup* g, const QStringList& l) { g->Items()->Assign(l); });
    t.Entero<TRadioGroup>("ItemIndex", [](TRadioGroup* g, int v) { g->SetItemIndex(v); });
    t.Entero<TRadioGroup>("Columns", [](TRadioGroup* g, int v) { g->SetColumns(v); });
});

// Style, Items, ItemIndex, DropDownCount and Sorted go through setters, while MaxLength and
// ItemHeight are plain fields.
REGISTRAR_CLASE_VCL(TComboBox, TWinControl, [](PropiedadesClase& t) {
    t.Enumerado<TComboBox>("Style",
                           {{"csDropDown", csDropDown},
                            {"csSimple", csSimple},
                            {"csDropDownList", csDropDownList},
                            {"csOwnerDrawFixed", csOwnerDrawFixed},
                            {"csOwnerDrawVariable", csOwnerDrawVariable}},
                           [](TComboBox* c, int v) { c->SetStyle(TComboBoxStyle(v)); });
    t.Lista<TComboBox>("Items.Strings", [](TComboBox* c, const QStringList& l) { c->Items()->Assign(l); });
    t.Entero<TComboBox>("ItemIndex", [](TComboBox* c, int v) { c->SetItemIndex(v); });
    t.Entero<TComboBox>("DropDownCount", [](TComboBox* c, int v) { c->SetDropDownCount(v); });
    t.Entero<TComboBox>("MaxLength", [](TComboBox* c, int v) { c->MaxLength = v; });
    t.Logico<TComboBox>("Sorted", [](TComboBox* c, bool v) { c->SetSorted(v); });
    t.Evento("OnChange", &TComboBox::OnChange);
    t.Evento("OnSelect", &TComboBox::OnSelect);
    t.Evento("OnDropDown", &TComboBox::OnDropDown);
    t.Evento("OnCloseUp", &TComboBox::OnCloseUp);
    t.Evento("OnDrawItem", &TComboBox::OnDrawItem);
    t.Entero<TComboBox>("ItemHeight", [](TComboBox* c, int v) { c->ItemHeight = v; });
    t.Ignorar("AutoComplete");
    t.Ignorar("AutoDropDown");
    t.Ignorar("CharCase");
});

// BorderStyle, Columns, MultiSelect, ExtendedSelect and IntegralHeight are named without a setter.
REGISTRAR_CLASE_VCL(TListBox, TWinControl, [](PropiedadesClase& t) {
    t.Lista<TListBox>("Items.Strings", [](TListBox* c, const QStringList& l) { c->Items()->Assign(l); });
    t.Entero<TListBox>("ItemIndex", [](TListBox* c, int v) { c->SetItemIndex(v); });
    t.Entero<TListBox>("ItemHeight", [](TListBox* c, int v) { c->ItemHeight = v; });
    t.Enumerado<TListBox>("Style",
                          {{"lbStandard", lbStandard},
                           {"lbOwnerDrawFixed", lbOwnerDrawFixed},
                           {"lbOwnerDrawVariable", lbOwnerDrawVariable}},
                          [](TListBox* c, int v) { c->SetStyle(TListBoxStyle(v)); });
    t.Evento("OnDrawItem", &TListBox::OnDrawItem);
    t.Logico<TListBox>("Sorted", [](TListBox* c, bool v) { c->SetSorted(v); });
    t.Ignorar("BorderStyle");
    t.Ignorar("Columns");
    t.Ignorar("MultiSelect");
    t.Ignorar("ExtendedSelect");
    t.Ignorar("IntegralHeight");
});

REGISTRAR_CLASE_VCL(TStringGrid, TWinControl, [](PropiedadesClase& t) {
    t.Entero<TStringGrid>("ColCount", [](TStringGrid* g, int v) { g->SetColCount(v); });
    t.Entero<TStringGrid>("RowCount", [](TStringGrid* g, int v) { g->SetRowCount(v); });
    t.Entero<TStringGrid>("FixedCols", [](TStringGrid* g, int v) { g->SetFixedCols(v); });
    t.Entero<TStringGrid>("FixedRows", [](TStringGrid* g, int v) { g->SetFixedRows(v); });
    t.Entero<TStringGrid>("DefaultColWidth", [](TStringGrid* g, int v) { g->SetDefaultColWidth(v); });
    t.Entero<TStringGrid>("DefaultRowHeight", [](TStringGrid* g, int v) { g->SetDefaultRowHeight(v); });
    // Entry i of the list is the width of column i, converted with toInt, which yields 0 for text
    // that is not a number. For example, a list of "64" and "30" sets column 0 to 64 and column 1
    // to 30.
    t.Lista<TStringGrid>("ColWidths", [](TStringGrid* g, const QStringList& l) {
        for (int i = 0; i < l.size(); ++i) g->SetColWidth(i, l[i].toInt());
    });
    // Same scheme for rows: entry i becomes the height of row i.
    t.Lista<TStringGrid>("RowHeights", [](TStringGrid* g, const QStringList& l) {
        for (int i = 0; i < l.size(); ++i) g->SetRowHeight(i, l[i].toInt());
    });
    t.Color<TStringGrid>("FixedColor", [](TStringGrid* g, TColor c) { g->SetFixedColor(c); });
    t.Enumerado<TStringGrid>("ScrollBars", kScrollBars,
                             [](TStringGrid* g, int v) { g->SetScrollBars(TScrollStyle(v)); });
    t.Logico<TStringGrid>("DefaultDrawing", [](TStringGrid* g, bool v) { g->DefaultDrawing = v; });
    // All the grid options arrive as one unsigned and go straight to SetOptions.
    t.Conjunto<TStringGrid>("Options",
                            {{"goFixedVertLine", goFixedVertLine},
                             {"goFixedHorzLine", goFixedHorzLine},
                             {"goVertLine", goVertLine},
                             {"goHorzLine", goHorzLine},
                             {"goRangeSelect", goRangeSelect},
                             {"goDrawFocusSelected", goDrawFocusSelected},
                             {"goRowSizing", goRowSizing},
                             {"goColSizing", goColSizing},
                             {"goRowMoving", goRowMoving},
                             {"goColMoving", goColMoving},
                             {"goEditing", goEditing},
                             {"goTabs", goTabs},
                             {"goRowSelect", goRowSelect},
                             {"goAlwaysShowEditor", goAlwaysShowEditor},
                             {"goThumbTracking", goThumbTracking}},
                            [](TStringGrid* g, unsigned v) { g->SetOptions(v); });
    t.Evento("OnSetEditText", &TStringGrid::OnSetEditText);
    t.Evento("OnSelectCell", &TStringGrid::OnSelectCell);
    t.Evento("OnDrawCell", &TStringGrid::OnDrawCell);
    t.Ignorar("GridLineWidth");
    t.Ignorar("BorderStyle");
});

// ActivePage must refer to a TTabSheet. MultiLine, HotTrack, TabPosition and Style are written
// straight into fields.
REGISTRAR_CLASE_VCL(TPageControl, TWinControl, [](PropiedadesClase& t) {
    t.Referencia<TPageControl, TTabSheet>("ActivePage", [](TPageControl* p, TTabSheet* h) { p->SetActivePage(h); });
    t.Logico<TPageControl>("MultiLine", [](TPageControl* p, bool v) { p->MultiLine = v; });
    t.Logico<TPageControl>("HotTrack", [](TPageControl* p, bool v) { p->HotTrack = v; });
    // TabHeight and TabWidth call AjustarAlineado after writing the field, which the other plain
    // fields of TPageControl do not.
    t.Entero<TPageControl>("TabHeight", [](TPageControl* p, int v) {
        p->TabHeight = v;
        p->AjustarAlineado();
    });
    t.Entero<TPageControl>("TabWidth", [](TPageControl* p, int v) {
        p->TabWidth = v;
        p->AjustarAlineado();
    });
    t.Enumerado<TPageControl>("TabPosition",
                              {{"tpTop", tpTop}, {"tpBottom", tpBottom}, {"tpLeft", tpLeft}, {"tpRight", tpRight}},
                              [](TPageControl* p, int v) { p->TabPosition = TTabPosition(v); });
    t.Enumerado<TPageControl>("Style", {{"tsTabs", tsTabs}, {"tsButtons", tsButtons}, {"tsFlatButtons", tsFlatButtons}},
                              [](TPageControl* p, int v) { p->Style = TTabStyle(v); });
    t.Evento("OnChange", &TPageControl::OnChange);
    t.Evento("OnChanging", &TPageControl::OnChanging);
    t.Ignorar("TabIndex");
    t.Ignorar("Images");
    t.Ignorar("RaggedRight");
    t.Ignorar("ScrollOpposite");
});

// TabVisible and PageIndex go through setters, while ImageIndex and Highlighted are plain fields.
REGISTRAR_CLASE_VCL(TTabSheet, TWinControl, [](PropiedadesClase& t) {
    t.Logico<TTabSheet>("TabVisible", [](TTabSheet* h, bool v) { h->SetTabVisible(v); });
    t.Entero<TTabSheet>("PageIndex", [](TTabSheet* h, int v) { h->SetPageIndex(v); });
    t.Entero<TTabSheet>("ImageIndex", [](TTabSheet* h, int v) { h->ImageIndex = v; });
    t.Logico<TTabSheet>("Highlighted", [](TTabSheet* h, bool v) { h->Highlighted = v; });
    t.Evento("OnShow", &TTabSheet::OnShow);
    t.Evento("OnHide", &TTabSheet::OnHide);
});

// ControlData, the only property named for TWebBrowser, has no setter, and TCppWebBrowser below
// passes nullptr, so it adds none.
REGISTRAR_CLASE_VCL(TWebBrowser, TWinControl, [](PropiedadesClase& t) { t.Ignorar("ControlData"); });

REGISTRAR_CLASE_VCL(TCppWebBrowser, TWebBrowser, nullptr);

// ButtonWidth, ButtonHeight and Flat are plain fields; the ten names in the loop are registered
// without a setter.
REGISTRAR_CLASE_VCL(TToolBar, TWinControl, [](PropiedadesClase& t) {
    t.Entero<TToolBar>("ButtonWidth", [](TToolBar* b, int v) { b->ButtonWidth = v; });
    t.Entero<TToolBar>("ButtonHeight", [](TToolBar* b, int v) { b->ButtonHeight = v; });
    t.Logico<TToolBar>("Flat", [](TToolBar* b, bool v) { b->Flat = v; });
    for (const char* n : {"EdgeBorders", "EdgeInner", "EdgeOuter", "Images", "Indent", "ShowCaptions", "Wrapable",
                          "List", "Transparent", "AutoSize"})
        t.Ignorar(n);
});

// TToolButton derives from TControl; only Style has a setter, and ImageIndex has none.
REGISTRAR_CLASE_VCL(TToolButton, TControl, [](PropiedadesClase& t) {
    t.Enumerado<TToolButton>("Style",
                             {{"tbsButton", tbsButton},
                              {"tbsCheck", tbsCheck},
                              {"tbsDropDown", tbsDropDown},
                              {"tbsSeparator", tbsSeparator},
                              {"tbsDivider", tbsDivider}},
                             [](TToolButton* b, int v) { b->SetStyle(TToolButtonStyle(v)); });
    t.Ignorar("ImageIndex");
});

// Reader for the Panels collection. It is installed only in TStatusBar's registration, which is
// why c is cast straight to TStatusBar. Existing panels are cleared first, and then one
// TStatusPanel is added per item, in file order. Within an item, names are compared without regard
// to case: Width, Text and Alignment are applied, and any unknown name goes to k.Error with the
// line of that property.
void LeerPaneles(TComponent* c, const ValorDfm& v, ContextoLectura& k) {
    if (v.tipo != ValorDfm::Coleccion) k.Error(v.linea, QStringLiteral("se esperaba una colección"));
    TStatusPanels* ps = static_cast<TStatusBar*>(c)->Panels();
    ps->Clear();
    // For example, two items, the first with Width = 120 and the second with Text = 'Ready',
    // produce two panels: the first gets width 120 and the second gets the text Ready.
    for (const auto& item : v.items) {
        TStatusPanel* pa = ps->Add();
        for (const PropiedadDfm& p : item) {
            if (p.nombre.compare(QLatin1String("Width"), Qt::CaseInsensitive) == 0)
                pa->SetWidth(k.Entero(p.valor));
            else if (p.nombre.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
                pa->SetText(k.Texto(p.valor));
            else if (p.nombre.compare(QLatin1String("Alignment"), Qt::CaseInsensitive) == 0)
                pa->SetAlignment(TAlignment(k.Enumerado(p.valor, kAlignment)));
            else if (p.nombre.compare(QLatin1String("Bevel"), Qt::CaseInsensitive) == 0 ||
                     p.nombre.compare(QLatin1String("Style"), Qt::CaseInsensitive) == 0)
                continue;
            else
                k.Error(p.linea, QStringLiteral("propiedad desconocida '%1' de TStatusPanel").arg(p.nombre));
        }
    }
}

// Min, Max, Position and Frequency go through setters, while LineSize and PageSize are plain
// fields.
REGISTRAR_CLASE_VCL(TTrackBar, TWinControl, [](PropiedadesClase& t) {
    t.Entero<TTrackBar>("Min", [](TTrackBar* b, int v) { b->SetMin(v); });
    t.Entero<TTrackBar>("Max", [](TTrackBar* b, int v) { b->SetMax(v); });
    t.Entero<TTrackBar>("Position", [](TTrackBar* b, int v) { b->SetPosition(v); });
    t.Entero<TTrackBar>("Frequency", [](TTrackBar* b, int v) { b->SetFrequency(v); });
    t.Entero<TTrackBar>("LineSize", [](TTrackBar* b, int v) { b->LineSize = v; });
    t.Entero<TTrackBar>("PageSize", [](TTrackBar* b, int v) { b->PageSize = v; });
    t.Enumerado<TTrackBar>("Orientation", {{"trHorizontal", trHorizontal}, {"trVertical", trVertical}},
                           [](TTrackBar* b, int v) { b->SetOrientation(TTrackBarOrientation(v)); });
    t.Enumerado<TTrackBar>("TickMarks",
                           {{"tmBottomRight", tmBottomRight}, {"tmTopLeft", tmTopLeft}, {"tmBoth", tmBoth}},
                           [](TTrackBar* b, int v) { b->SetTickMarks(TTickMark(v)); });
    t.Enumerado<TTrackBar>("TickStyle", {{"tsNone", tsNone}, {"tsAuto", tsAuto}, {"tsManual", tsManual}},
                           [](TTrackBar* b, int v) { b->SetTickStyle(TTickStyle(v)); });
    t.Evento("OnChange", &TTrackBar::OnChange);
    t.Ignorar("ThumbLength");
    t.Ignorar("SelStart");
    t.Ignorar("SelEnd");
    t.Ignorar("ShowSelRange");
    t.Ignorar("SliderVisible");
});

REGISTRAR_CLASE_VCL(TStatusBar, TWinControl, [](PropiedadesClase& t) {
    // Panels is registered through Poner with a reader function rather than a typed helper,
    // because its value is a collection of items, not a single value.
    t.Poner(QStringLiteral("Panels"), LeerPaneles);
    t.Texto<TStatusBar>("SimpleText", [](TStatusBar* b, const UnicodeString& v) { b->SetSimpleText(v); });
    t.Logico<TStatusBar>("SimplePanel", [](TStatusBar* b, bool v) { b->SetSimplePanel(v); });
    t.Logico<TStatusBar>("AutoHint", [](TStatusBar* b, bool v) { b->SetAutoHint(v); });
    t.Logico<TStatusBar>("SizeGrip", [](TStatusBar* b, bool v) { b->SizeGrip = v; });
    t.Ignorar("UseSystemFont");
});

}  // namespace
