/*
 * Converts a pressure typed into any of fifteen edits into all the others, with the atmosphere in
 * Edit1 as the hub. A unit edit's change handler writes Edit1 through CambioUnidadBase, and
 * Edit1Change then writes the unit edits from the atmosphere. Hectopascal and kilopascal go
 * through the pascal in Edit4. The value fields keep each unit's last number and feed the units
 * derived from them. BloqueoRecalculo and BloqueoSubbase stop writes from bouncing back: handlers
 * only raise them, and QuitarBloqueos lowers them on the next key event.
 */
#include "Unidadpresion.h"
#include "fields/VentanaConversora.h"
#include "Dialogs.h"
#include "Windows.h"

using namespace FactoresPresion;

REGISTRAR_VENTANA(TFormPresion);

namespace {
constexpr Formato Imagen = ConImagen("0.######");
}

const ListaPublicada& TFormPresion::Publicados() {
    using Clase = TFormPresion;
    static const ListaPublicada t = Publicar<Clase>("TFormPresion")
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label6)
                                        .CAMPO(Label7)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .CAMPO(Edit7)
                                        .CAMPO(Edit8)
                                        .CAMPO(Edit9)
                                        .CAMPO(Edit10)
                                        .CAMPO(Edit11)
                                        .CAMPO(Edit12)
                                        .CAMPO(Edit13)
                                        .CAMPO(Edit14)
                                        .CAMPO(Edit15)
                                        .Manejador("Edit1KeyPress", &TFormCaminoPropio::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &TFormCaminoPropio::MarcarConTecla)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit7Change)
                                        .MANEJADOR(Edit8Change)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit10Change)
                                        .MANEJADOR(Edit11Change)
                                        .MANEJADOR(Edit12Change)
                                        .MANEJADOR(Edit13Change)
                                        .MANEJADOR(Edit14Change)
                                        .MANEJADOR(Edit15Change);
    return t;
}

TFormPresion::TFormPresion(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadpresion.dfm"), Publicados());
    BloqueoRecalculo = false;
    BloqueoSubbase = false;
    ErrorConversion = false;
    // Edit1 starts as the active edit, so until EditActivo changes the base handlers never write
    // the atmosphere back.
    EditActivo = Edit1;
}

// Toda tecla abajo (MarcarConTecla) y cada pulsación (MarcarYFiltrar) bajan los dos bloqueos.
void TFormPresion::QuitarBloqueos() {
    BloqueoRecalculo = false;
    BloqueoSubbase = false;
}

void TFormPresion::LimpiarEdits() {
    // The flag is dropped before clearing, so any change handler run by the clearing finds it down
    // and LeerUnidad does not call LimpiarEdits again.
    ErrorConversion = false;
    LimpiarEditsSegunComponentes(this);
}

void TFormPresion::AvisoNumeroInvalido() {
    MessageBoxW(Handle(), QStringLiteral("\"") + EditActivo->Text() + QStringLiteral("\" no es un número válido."),
                QStringLiteral("Error"), MB_ICONERROR | MB_OK);
}

// Atmósfera: la base de todas menos hectopascal y kilopascal, que cuelgan del pascal.
void TFormPresion::Edit1Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    // The lock is raised before any write and is not lowered here. The unit handlers run by the
    // writes below see it and do not write Edit1 back, and a second Edit1Change in the same
    // keystroke returns at once.
    BloqueoRecalculo = true;
    try {
        // Only a focused Edit1 is parsed; otherwise the pass uses ValorAtm as the writer left it.
        // Returning on incomplete text leaves the lock raised until the next key event. StrToFloat
        // throws on text that is not a number, which the catch reports and clears.
        if (Edit1->Focused()) {
            if (!TextoCompletoEn(Sender)) return;
            ValorAtm = StrToFloat(Edit1->Text());
        }
        // El límite se mira sobre los pascales de esta pasada, antes de refrescar nada.
        const double pascales = EditActivo == Edit4 ? ValorPascal : ValorAtm * PascalPorAtm;
        // Example: 1e301 Pa typed in Edit4 passes the limit. ValorPascal and ValorAtm become zero,
        // Edit1 is emptied and refocused, and the pass goes on writing the other edits from zero.
        if (pascales > 1e+300) {
            ShowMessage(QStringLiteral("No, no; esto así no funciona...\n\n"));
            ValorPascal = 0.0;
            ValorAtm = 0.0;
            EditActivo = Edit1;
            Edit1->SetText(UnicodeString());
            Edit1->SetFocus();
            TeclearTrasPausas(300, "1");
        }
        const double A = ValorAtm;
        // Worked example with A = 1: Edit2 1.01325, Edit3 1013.25, Edit4 101325, Edit6 760, Edit7
        // ≈ 10.3323, Edit8 ≈ 29.9213, Edit9 ≈ 406.782, Edit10 ≈ 1.03323, Edit11 ≈ 14.6959, Edit12
        // ≈ 2116.22, Edit13 762, Edit14 28.075.
        EscribirSalvoActivo(Edit2, ValorBar, A * BarPorAtm, Imagen);
        // Edit3, Edit8, Edit9 and Edit12 are derived from the value field set one write earlier
        // (bar, mmHg, metre of water, psi), so those pairs must keep this order.
        EscribirSalvoActivo(Edit3, ValorMilibar, ValorBar * MilibarPorBar, Imagen);
        EscribirSalvoActivo(Edit4, ValorPascal, A * PascalPorAtm, Imagen);
        EscribirSalvoActivo(Edit6, ValorMmHg, A * MmHgPorAtm, Imagen);
        EscribirSalvoActivo(Edit7, ValorMetroAgua, A * MilibarPorAtm / MetroAguaHectopascal, Imagen);
        EscribirSalvoActivo(Edit8, ValorPulgadaHg, ValorMmHg / MmPorPulgada, Imagen);
        EscribirSalvoActivo(Edit9, ValorPulgadaAgua, ValorMetroAgua * CienMil / DosMilQuinientosCuarenta, Imagen);
        EscribirSalvoActivo(Edit10, ValorKgCm2, A * MilibarPorAtm / KgCm2Hectopascal, Imagen);
        EscribirSalvoActivo(Edit11, ValorPsi, A * PsiPorAtm, Imagen);
        EscribirSalvoActivo(Edit12, ValorLibraPie2, ValorPsi * PulgadasCuadradasPorPie, Imagen);
        EscribirSalvoActivo(Edit13, ValorMmHg15, A * MmHg15PorAtm, Imagen);
        EscribirSalvoActivo(Edit14, ValorPulgadaParis, A * PulgadaParisPorAtm, Imagen);
    } catch (...) {
        AvisoNumeroInvalido();
        LimpiarEdits();
    }
}

// A focused edit is parsed into valor. An unfocused one, written by another handler, keeps valor
// as that write left it, and it fails only if ErrorConversion is already set. Every failure clears
// the edits first.
bool TFormPresion::LeerUnidad(TEdit* edit, double& valor) {
    if (!TextoCompletoEn(edit)) return false;
    if (edit->Focused()) {
        valor = TextoADouble(edit->Text(), ErrorConversion);
        if (ErrorConversion) {
            LimpiarEdits();
            return false;
        }
    } else if (ErrorConversion) {
        LimpiarEdits();
        return false;
    }
    return true;
}

void TFormPresion::CambioUnidadBase(TEdit* edit, double& valor, double (*aAtm)(double), bool bloquea) {
    if (!LeerUnidad(edit, valor)) return;
    // Nothing is written while Edit1 is active, so a change that reached this edit from
    // Edit1Change never writes Edit1 back.
    if (EditActivo == Edit1) return;
    if (BloqueoRecalculo) return;
    // Example: 10.3323 in Edit7 gives 10.3323 / 1013.25 × 98.0665 ≈ 1 atm in Edit1.
    Escribir(Edit1, ValorAtm, aAtm(valor), Imagen);
    // Edit9 to Edit14 pass true, so the lock stays raised even if this write did not run
    // Edit1Change. Edit2 to Edit8 rely on Edit1Change raising it.
    if (bloquea) BloqueoRecalculo = true;
}

void TFormPresion::Edit2Change(TObject*) {
    CambioUnidadBase(
        Edit2, ValorBar, [](double v) { return v / BarPorAtm; }, false);
}
void TFormPresion::Edit3Change(TObject*) {
    CambioUnidadBase(
        Edit3, ValorMilibar, [](double v) { return v / MilibarPorAtm; }, false);
}
void TFormPresion::Edit6Change(TObject*) {
    CambioUnidadBase(
        Edit6, ValorMmHg, [](double v) { return v / MmHgPorAtm; }, false);
}
void TFormPresion::Edit7Change(TObject*) {
    CambioUnidadBase(
        Edit7, ValorMetroAgua, [](double v) { return v / MilibarPorAtm * MetroAguaHectopascal; }, false);
}
void TFormPresion::Edit8Change(TObject*) {
    CambioUnidadBase(
        Edit8, ValorPulgadaHg, [](double v) { return v / PulgadaHgPorAtm; }, false);
}
void TFormPresion::Edit9Change(TObject*) {
    // Example: 406.782 × 0.0254 = 10.3323 m of water, then / 1013.25 × 98.0665 ≈ 1 atm.
    CambioUnidadBase(
        Edit9, ValorPulgadaAgua, [](double v) { return v * PulgadaEnMetros / MilibarPorAtm * MetroAguaHectopascal; },
        true);
}
void TFormPresion::Edit10Change(TObject*) {
    CambioUnidadBase(
        Edit10, ValorKgCm2, [](double v) { return v / MilibarPorAtm * KgCm2Hectopascal; }, true);
}
void TFormPresion::Edit11Change(TObject*) {
    CambioUnidadBase(
        Edit11, ValorPsi, [](double v) { return v / PsiPorAtm; }, true);
}
void TFormPresion::Edit12Change(TObject*) {
    CambioUnidadBase(
        Edit12, ValorLibraPie2, [](double v) { return v / PsiPorAtm / PulgadasCuadradasPorPie; }, true);
}
void TFormPresion::Edit13Change(TObject*) {
    CambioUnidadBase(
        Edit13, ValorMmHg15, [](double v) { return v / MmHg15PorAtm; }, true);
}
void TFormPresion::Edit14Change(TObject*) {
    CambioUnidadBase(
        Edit14, ValorPulgadaParis, [](double v) { return v / PulgadaParisPorAtm; }, true);
}

// Pascal: sub-base del hectopascal y del kilopascal.
void TFormPresion::Edit4Change(TObject*) {
    // Once the lock is raised at the end, later Edit4 changes in the same keystroke return here,
    // and Edit5Change and Edit15Change stop writing Edit4.
    if (BloqueoSubbase) return;
    if (!LeerUnidad(Edit4, ValorPascal)) return;
    // The atmosphere is written only when this pascal change did not come from Edit1Change, which
    // holds the base lock raised.
    if (!BloqueoRecalculo) EscribirSalvoActivo(Edit1, ValorAtm, ValorPascal / PascalPorAtm, Imagen);
    // The lock is checked again before each write because the Edit1 write above can run handlers
    // that raise it. Example: 101325 Pa gives 1013.25 hPa and 101.325 kPa.
    if (!BloqueoSubbase) EscribirSalvoActivo(Edit5, ValorHectopascal, ValorPascal / PascalPorHectopascal, Imagen);
    if (!BloqueoSubbase) EscribirSalvoActivo(Edit15, ValorKilopascal, ValorPascal / PascalPorKilopascal, Imagen);
    BloqueoSubbase = true;
}

void TFormPresion::Edit5Change(TObject*) {
    if (!LeerUnidad(Edit5, ValorHectopascal)) return;
    // Hectopascal reaches the atmosphere only through the pascal: 1013.25 hPa writes 101325 to
    // Edit4, whose handler then writes Edit1 and Edit15.
    if (!BloqueoSubbase) EscribirSalvoActivo(Edit4, ValorPascal, ValorHectopascal * PascalPorHectopascal, Imagen);
}

void TFormPresion::Edit15Change(TObject*) {
    if (!LeerUnidad(Edit15, ValorKilopascal)) return;
    // The same path as the hectopascal: 101.325 kPa writes 101325 Pa.
    if (!BloqueoSubbase) EscribirSalvoActivo(Edit4, ValorPascal, ValorKilopascal * PascalPorKilopascal, Imagen);
}
