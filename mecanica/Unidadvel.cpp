#include "Unidadvel.h"
#include "fields/Conversor.h"
#include "Dialogs.h"
#include "Windows.h"

using namespace FactoresVel;

REGISTRAR_VENTANA(TFormVel);

const TablaPublicada& TFormVel::Publicados() {
    using Clase = TFormVel;
    static const TablaPublicada t = Publicar<Clase>("TFormVel")
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Panel1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Label7)
                                        .CAMPO(Label8)
                                        .CAMPO(Label9)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .CAMPO(Edit7)
                                        .CAMPO(Edit8)
                                        .CAMPO(Edit9)
                                        .MANEJADOR(Edit1KeyPress)
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit7Change)
                                        .MANEJADOR(Edit8Change)
                                        .MANEJADOR(Edit9Change);
    return t;
}

TFormVel::TFormVel(TComponent* Owner) : TFormCaminoPropio(Owner) {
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
    if (!LeerEditUnidad(Edit1, Edit1, ValorKmHora)) return;
    if (ValorKmHora > 1e300) {
        // Reinicio: se vuelve a teclear 100 en km/hora y se sigue refrescando desde cero.
        ShowMessage(QStringLiteral("Este número excede la capacidad de cálculo"));
        ValorKmHora = 0.0;
        EditActivo = Edit1;
        Edit1->SetFocus();
        Edit1->SetText(UnicodeString());
        TeclearTrasPausas(100, "100");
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
    if (!LeerEditUnidad(Edit2, Edit2, ValorKmSeg)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorKmSeg * SegundosHora);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit3Change(TObject*) {
    if (!LeerEditUnidad(Edit3, Edit3, ValorMSeg)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMSeg * KmHoraPorMSeg);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit4Change(TObject*) {
    if (!LeerEditUnidad(Edit4, Edit4, ValorMach)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMach * KmHoraPorMach);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

// Desde la velocidad de la luz km/hora se escribe sin redondear.
void TFormVel::Edit5Change(TObject*) {
    if (!LeerEditUnidad(Edit5, Edit5, ValorLuz)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorLuz * KmSegPorLuz * SegundosHora);
    Edit1->SetText(TextoSinRedondeo(ValorKmHora));
}

void TFormVel::Edit6Change(TObject*) {
    if (!LeerEditUnidad(Edit6, Edit6, ValorMillaHora)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMillaHora * KmPorMilla);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit7Change(TObject*) {
    if (!LeerEditUnidad(Edit7, Edit7, ValorPieSeg)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorPieSeg * KmPorMilla * SegundosHora / PiesPorMilla);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit8Change(TObject*) {
    if (!LeerEditUnidad(Edit8, Edit8, ValorNudo)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorNudo * KmHoraPorNudo);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}

void TFormVel::Edit9Change(TObject*) {
    if (!LeerEditUnidad(Edit9, Edit9, ValorMillaSeg)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKmHora = ComprobarDouble(ValorMillaSeg * SegundosHora * KmPorMilla);
    Edit1->SetText(TextoRedondeado(ValorKmHora, 6));
}
