#include "Unidadvel.h"
#include "Conversor.h"
#include "Dialogs.h"
#include "Windows.h"

using namespace FactoresVel;

REGISTRAR_VENTANA(TFormVel);

const TablaPublicada& TFormVel::Publicados() {
    using Clase = TFormVel;
    static const TablaPublicada t = Publicar<Clase>("TFormVel")
        .CAMPO(BitBtn1).CAMPO(Panel1)
        .CAMPO(Label1).CAMPO(Label2).CAMPO(Label3).CAMPO(Label4).CAMPO(Label5).CAMPO(Label6).CAMPO(Label7)
        .CAMPO(Label8).CAMPO(Label9)
        .CAMPO(Edit1).CAMPO(Edit2).CAMPO(Edit3).CAMPO(Edit4).CAMPO(Edit5).CAMPO(Edit6).CAMPO(Edit7).CAMPO(Edit8)
        .CAMPO(Edit9)
        .MANEJADOR(Edit1KeyPress).Manejador("Edit1KeyDown", &Clase::MarcarConTecla).MANEJADOR(Edit1Change).MANEJADOR(Edit2Change)
        .MANEJADOR(Edit3Change).MANEJADOR(Edit4Change).MANEJADOR(Edit5Change).MANEJADOR(Edit6Change)
        .MANEJADOR(Edit7Change).MANEJADOR(Edit8Change).MANEJADOR(Edit9Change);
    return t;
}

TFormVel::TFormVel(TComponent* Owner) : TFormConversor(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadvel.dfm"), Publicados());
    BloqueoRecalculo = false;
    ErrorConversion = false;
    EditActivo = Edit1;
}

// La tecla sólo se filtra; el edit lo marca el KeyDown.
void TFormVel::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    try {
        FiltrarTeclaConversor(Sender, Key);
    } catch (...) {
        ShowMessage(EditActivo->Text() + QStringLiteral("\nno es un número válido."));
    }
}

void TFormVel::LimpiarEdits() {
    ErrorConversion = false;
    LimpiarEditsSegunComponentes(this);
}

void TFormVel::Edit1Change(TObject*) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    switch (EstadoTextoDe(Edit1)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit1->Focused()) ValorKmHora = TextoADouble(Edit1->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (ValorKmHora > 1e300) {
        // Reinicio: se vuelve a teclear 100 en km/hora y se sigue refrescando desde cero.
        ShowMessage(QStringLiteral("Este número excede la capacidad de cálculo"));
        ValorKmHora = 0.0;
        EditActivo = Edit1;
        Edit1->SetFocus();
        Edit1->SetText(UnicodeString());
        TeclearTrasPausas(100, {VK_NUMPAD1, VK_NUMPAD0, VK_NUMPAD0});
    }
    if (EditActivo != Edit2) {
        ValorKmSeg = ComprobarDouble(ValorKmHora / SegundosHora);
        Edit2->SetText(TextoRedondeado(ValorKmSeg, 6));
    }
    if (EditActivo != Edit3) {
        ValorMSeg = ComprobarDouble(ValorKmSeg * MetrosKm);
        Edit3->SetText(TextoConImagen("0.######", ValorMSeg));
    }
    if (EditActivo != Edit4) {
        ValorMach = ComprobarDouble(ValorKmHora / KmHoraPorMach);
        Edit4->SetText(TextoRedondeado(ValorMach, 6));
    }
    if (EditActivo != Edit5) {
        ValorLuz = ComprobarDouble(ValorKmSeg / KmSegPorLuz);
        Edit5->SetText(TextoSinRedondeo(ValorLuz));
    }
    if (EditActivo != Edit6) {
        ValorMillaHora = ComprobarDouble(ValorKmHora / KmPorMilla);
        Edit6->SetText(TextoRedondeado(ValorMillaHora, 6));
    }
    if (EditActivo != Edit7) {
        ValorPieSeg = ComprobarDouble(ValorMillaHora / SegundosHora * PiesPorMilla);
        Edit7->SetText(TextoRedondeado(ValorPieSeg, 6));
    }
    if (EditActivo != Edit8) {
        ValorNudo = ComprobarDouble(ValorKmHora / KmHoraPorNudo);
        Edit8->SetText(TextoRedondeado(ValorNudo, 6));
    }
    if (EditActivo != Edit9) {
        ValorMillaSeg = ComprobarDouble(ValorMillaHora / SegundosHora);
        Edit9->SetText(TextoRedondeado(ValorMillaSeg, 6));
    }
}

void TFormVel::Edit2Change(TObject*) {
    switch (EstadoTextoDe(Edit2)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit2->Focused()) ValorKmSeg = TextoADouble(Edit2->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorKmSeg * SegundosHora);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit3Change(TObject*) {
    switch (EstadoTextoDe(Edit3)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit3->Focused()) ValorMSeg = TextoADouble(Edit3->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMSeg * KmHoraPorMSeg);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit4Change(TObject*) {
    switch (EstadoTextoDe(Edit4)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit4->Focused()) ValorMach = TextoADouble(Edit4->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMach * KmHoraPorMach);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

// Desde la velocidad de la luz km/hora se escribe sin redondear.
void TFormVel::Edit5Change(TObject*) {
    switch (EstadoTextoDe(Edit5)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit5->Focused()) ValorLuz = TextoADouble(Edit5->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorLuz * KmSegPorLuz * SegundosHora);
    Edit1->SetText(TextoSinRedondeo(ValorKmHora));
}

void TFormVel::Edit6Change(TObject*) {
    switch (EstadoTextoDe(Edit6)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit6->Focused()) ValorMillaHora = TextoADouble(Edit6->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMillaHora * KmPorMilla);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit7Change(TObject*) {
    switch (EstadoTextoDe(Edit7)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit7->Focused()) ValorPieSeg = TextoADouble(Edit7->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorPieSeg * KmPorMilla * SegundosHora / PiesPorMilla);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit8Change(TObject*) {
    switch (EstadoTextoDe(Edit8)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit8->Focused()) ValorNudo = TextoADouble(Edit8->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorNudo * KmHoraPorNudo);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit9Change(TObject*) {
    switch (EstadoTextoDe(Edit9)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit9->Focused()) ValorMillaSeg = TextoADouble(Edit9->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        return;
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMillaSeg * SegundosHora * KmPorMilla);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}
