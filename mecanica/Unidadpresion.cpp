#include "Unidadpresion.h"
#include "fields/AyudasCamino.h"
#include "Dialogs.h"
#include "Windows.h"

using namespace FactoresPresion;

REGISTRAR_VENTANA(TFormPresion);

namespace {
const char* const Imagen = "0.######";
}

const TablaPublicada& TFormPresion::Publicados() {
    using Clase = TFormPresion;
    static const TablaPublicada t = Publicar<Clase>("TFormPresion")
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
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit1KeyDown)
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

TFormPresion::TFormPresion(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadpresion.dfm"), Publicados());
    BloqueoRecalculo = false;
    BloqueoSubbase = false;
    ErrorConversion = false;
    EditActivo = Edit1;
}

void TFormPresion::Edit1KeyDown(TObject* Sender, WORD&, TShiftState) {
    BloqueoRecalculo = false;
    BloqueoSubbase = false;
    EditActivo = EditDe(Sender);
}

void TFormPresion::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    BloqueoRecalculo = false;
    BloqueoSubbase = false;
    EditActivo = EditDe(Sender);
    FiltrarTeclaConversor(Sender, Key);
}

void TFormPresion::LimpiarEdits() {
    ErrorConversion = false;
    LimpiarEditsSegunComponentes(this);
}

void TFormPresion::AvisoNumeroInvalido() {
    MessageBoxW(Handle(), QStringLiteral("\"") + EditActivo->Text() + QStringLiteral("\" no es un número válido."),
                QStringLiteral("Error"), MB_ICONERROR | MB_OK);
}

void TFormPresion::Escribir(TEdit* edit, double& valor, double nuevo) {
    if (edit == EditActivo) return;
    valor = ComprobarDouble(nuevo);
    edit->SetText(TextoConImagen(Imagen, valor));
}

// Atmósfera: la base de todas menos hectopascal y kilopascal, que cuelgan del pascal.
void TFormPresion::Edit1Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    try {
        if (Edit1->Focused()) {
            switch (EstadoTextoDe(Sender)) {
            case TextoVacio: LimpiarEdits(); return;
            case TextoIncompleto: return;
            case TextoCompleto: break;
            }
            ValorAtm = StrToFloat(Edit1->Text());
        }
        // El límite se mira sobre los pascales de esta pasada, antes de refrescar nada.
        const double pascales = EditActivo == Edit4 ? ValorPascal : ValorAtm * PascalPorAtm;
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
        Escribir(Edit2, ValorBar, A * BarPorAtm);
        Escribir(Edit3, ValorMilibar, ValorBar * MilibarPorBar);
        Escribir(Edit4, ValorPascal, A * PascalPorAtm);
        Escribir(Edit6, ValorMmHg, A * MmHgPorAtm);
        Escribir(Edit7, ValorMetroAgua, A * MilibarPorAtm / MetroAguaHectopascal);
        Escribir(Edit8, ValorPulgadaHg, ValorMmHg / MmPorPulgada);
        Escribir(Edit9, ValorPulgadaAgua, ValorMetroAgua * CienMil / DosMilQuinientosCuarenta);
        Escribir(Edit10, ValorKgCm2, A * MilibarPorAtm / KgCm2Hectopascal);
        Escribir(Edit11, ValorPsi, A * PsiPorAtm);
        Escribir(Edit12, ValorLibraPie2, ValorPsi * PulgadasCuadradasPorPie);
        Escribir(Edit13, ValorMmHg15, A * MmHg15PorAtm);
        Escribir(Edit14, ValorPulgadaParis, A * PulgadaParisPorAtm);
    } catch (...) {
        AvisoNumeroInvalido();
        LimpiarEdits();
    }
}

bool TFormPresion::LeerUnidad(TEdit* edit, double& valor) {
    switch (EstadoTextoDe(edit)) {
    case TextoIncompleto: return false;
    case TextoVacio: LimpiarEdits(); return false;
    case TextoCompleto: break;
    }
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
    if (EditActivo == Edit1) return;
    if (BloqueoRecalculo) return;
    ValorAtm = ComprobarDouble(aAtm(valor));
    Edit1->SetText(TextoConImagen(Imagen, ValorAtm));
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
    if (BloqueoSubbase) return;
    if (!LeerUnidad(Edit4, ValorPascal)) return;
    if (EditActivo != Edit1 && !BloqueoRecalculo) {
        ValorAtm = ComprobarDouble(ValorPascal / PascalPorAtm);
        Edit1->SetText(TextoConImagen(Imagen, ValorAtm));
    }
    if (EditActivo != Edit5 && !BloqueoSubbase) {
        ValorHectopascal = ComprobarDouble(ValorPascal / PascalPorHectopascal);
        Edit5->SetText(TextoConImagen(Imagen, ValorHectopascal));
    }
    if (EditActivo != Edit15 && !BloqueoSubbase) {
        ValorKilopascal = ComprobarDouble(ValorPascal / PascalPorKilopascal);
        Edit15->SetText(TextoConImagen(Imagen, ValorKilopascal));
    }
    BloqueoSubbase = true;
}

void TFormPresion::Edit5Change(TObject*) {
    if (!LeerUnidad(Edit5, ValorHectopascal)) return;
    if (EditActivo == Edit4 || BloqueoSubbase) return;
    ValorPascal = ComprobarDouble(ValorHectopascal * PascalPorHectopascal);
    Edit4->SetText(TextoConImagen(Imagen, ValorPascal));
}

void TFormPresion::Edit15Change(TObject*) {
    if (!LeerUnidad(Edit15, ValorKilopascal)) return;
    if (EditActivo == Edit4 || BloqueoSubbase) return;
    ValorPascal = ComprobarDouble(ValorKilopascal * PascalPorKilopascal);
    Edit4->SetText(TextoConImagen(Imagen, ValorPascal));
}
