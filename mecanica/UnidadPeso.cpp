#include "UnidadPeso.h"
#include "fields/AyudasCamino.h"
#include "Windows.h"

using namespace FactoresPeso;

REGISTRAR_VENTANA(TFormPeso);

namespace {
UnicodeString Texto(double v, int decimales) { return decimales == 0 ? FloatToStr(v) : TextoRedondeado(v, decimales); }
}  // namespace

const TablaPublicada& TFormPeso::Publicados() {
    using Clase = TFormPeso;
    static const TablaPublicada t = Publicar<Clase>("TFormPeso")
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label12)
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
                                        .CAMPO(Edit17)
                                        .CAMPO(Edit18)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit1KeyDown)
                                        .MANEJADOR(Edit12Enter)
                                        .MANEJADOR(Edit8Change)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit7Change)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit10Change)
                                        .MANEJADOR(Edit11Change)
                                        .MANEJADOR(Edit12Change)
                                        .MANEJADOR(Edit13Change)
                                        .MANEJADOR(Edit14Change)
                                        .MANEJADOR(Edit15Change)
                                        .MANEJADOR(Edit17Change)
                                        .MANEJADOR(Edit18Change);
    return t;
}

TFormPeso::TFormPeso(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadPeso.dfm"), Publicados());
    BloqueoMetrico = 0;
    BloqueoRecalculo = 0;
    EditActivo = Edit1;
}

void TFormPeso::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    EditActivo = EditDe(Sender);
    FiltrarTeclaConversor(Sender, Key);
    BloqueoMetrico = 0;
    BloqueoRecalculo = 0;
}

// Supr no pasa por el KeyPress: sin esto, borrar con Supr no refrescaría.
void TFormPeso::Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState) {
    if (Key != VK_DELETE) return;
    BloqueoMetrico = 0;
    BloqueoRecalculo = 0;
    EditActivo = EditDe(Sender);
}

void TFormPeso::Edit12Enter(TObject* Sender) { EditActivo = EditDe(Sender); }

void TFormPeso::LimpiarEdits() { VaciarEdits(this, 18); }

void TFormPeso::AvisoNumeroInvalido() {
    MessageBoxW(Handle(), QStringLiteral("\"") + EditActivo->Text() + QStringLiteral("\"\nno es un número válido."),
                QStringLiteral("Oh oh!"), MB_ICONHAND | MB_OK);
    EditActivo->SelectAll();
}

void TFormPeso::Poner(TEdit* edit, double& valor, double nuevo, int decimales) {
    if (edit == EditActivo) return;
    valor = ComprobarDouble(nuevo);
    edit->SetText(Texto(valor, decimales));
}

// Libra: escribe todas las demás desde el valor guardado (el tecleado si la libra tiene el foco).
void TFormPeso::Edit8Change(TObject*) {
    if (BloqueoRecalculo == 1) return;
    BloqueoRecalculo = 1;
    switch (EstadoTextoDe(Edit8)) {
    case TextoIncompleto: return;
    case TextoVacio: LimpiarEdits(); return;
    case TextoCompleto: break;
    }
    if (Edit8->Focused()) {
        try {
            ValorLibra = StrToFloat(Edit8->Text());
        } catch (...) {
            AvisoNumeroInvalido();
        }
    }
    const double P = ValorLibra;
    Poner(Edit14, ValorDecanewton, P / LibrasPorDecanewton, 6);
    Poner(Edit17, ValorNewton, P / LibrasPorNewton, 6);
    Poner(Edit18, ValorDina, P / LibrasPorDina, 6);
    Poner(Edit4, ValorGrano, P * GranosPorLibra, 6);
    Poner(Edit5, ValorOnza, P * OnzasPorLibra, 6);
    Poner(Edit15, ValorStone, P / LibrasPorStone, 6);
    Poner(Edit9, ValorArroba, P / LibrasPorArroba, 6);
    Poner(Edit10, ValorQuintal, P / LibrasPorQuintal, 6);
    Poner(Edit6, ValorOnzaTroy, P / LibrasPorOnzaTroy, 6);
    Poner(Edit7, ValorLibraTroy, ValorOnzaTroy / OnzasTroyPorLibraTroy, 6);
    Poner(Edit11, ValorToneladaCorta, P / LibrasPorToneladaCorta, 7);
    Poner(Edit12, ValorToneladaLarga, P / LibrasPorToneladaLarga, 7);
    if (BloqueoMetrico == 0) {
        Poner(Edit3, ValorGramo, P * GramosPorLibra, 6);
        Poner(Edit2, ValorKilogramo, P * KilogramosPorLibra, 6);
        Poner(Edit1, ValorTonelada, P * ToneladasPorLibra, 7);
    }
    Poner(Edit13, ValorMiligramo, P * MiligramosPorLibra, 0);
}

bool TFormPeso::Leer(TEdit* edit, double& v) {
    switch (EstadoTextoDe(edit)) {
    case TextoIncompleto: return false;
    case TextoVacio: LimpiarEdits(); return false;
    case TextoCompleto: break;
    }
    try {
        v = StrToFloat(edit->Text());
    } catch (...) {
        AvisoNumeroInvalido();
        return false;
    }
    return true;
}

void TFormPeso::EscribirLibra(bool espera, double libra, int decimales) {
    if (EditActivo == Edit8) return;
    if (espera && BloqueoRecalculo == 1) return;
    ValorLibra = ComprobarDouble(libra);
    const UnicodeString texto = Texto(ValorLibra, decimales);
    // Con el mismo texto no hay evento de cambio, pero la libra guardada sí cambió: se refresca igual.
    if (Edit8->Text() == texto)
        Edit8Change(Edit8);
    else
        Edit8->SetText(texto);
}

void TFormPeso::Edit1Change(TObject*) {
    if (!Edit1->Focused()) return;
    if (!Leer(Edit1, ValorTonelada)) return;
    const double v = ValorTonelada;
    if (v > 1e285) {
        EditActivo = Edit1;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(false, v / ToneladasPorLibra, 6);
    Poner(Edit2, ValorKilogramo, v * Mil, 6);
    Poner(Edit3, ValorGramo, ValorKilogramo * Mil, 6);
    Poner(Edit13, ValorMiligramo, ValorGramo * Mil, 6);
}

void TFormPeso::Edit2Change(TObject*) {
    if (!Edit2->Focused()) return;
    if (!Leer(Edit2, ValorKilogramo)) return;
    const double v = ValorKilogramo;
    if (v > 1e290) {
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(true, v / KilogramosPorLibra, 6);
    Poner(Edit1, ValorTonelada, v / Mil, 6);
    Poner(Edit3, ValorGramo, v * Mil, 6);
    Poner(Edit13, ValorMiligramo, ValorGramo * Mil, 6);
}

void TFormPeso::Edit3Change(TObject*) {
    if (!Edit3->Focused()) return;
    if (BloqueoMetrico == 1) return;
    BloqueoMetrico = 1;
    if (!Leer(Edit3, ValorGramo)) return;
    const double v = ValorGramo;
    EscribirLibra(false, v / GramosPorLibra, 6);
    Poner(Edit1, ValorTonelada, v / Millon, 7);
    Poner(Edit2, ValorKilogramo, v / Mil, 6);
    Poner(Edit13, ValorMiligramo, v * Mil, 6);
}

void TFormPeso::Edit4Change(TObject*) {
    if (!Edit4->Focused()) return;
    if (!Leer(Edit4, ValorGrano)) return;
    const double v = ValorGrano;
    if (v > 1e300) {
        // Reinicio: todo vacío y una tonelada tecleada de nuevo.
        MessageBoxW(Handle(), QStringLiteral("¿Dónde quieres llegar hoy...?"), QStringLiteral("Es mucho..."),
                    MB_ICONEXCLAMATION | MB_OK);
        EditActivo = Edit1;
        Edit1->SetFocus();
        Edit1->SetText(UnicodeString());
        TeclearTrasPausas(100, "1");
    }
    EscribirLibra(true, v / GranosPorLibra, 6);
}

void TFormPeso::Edit5Change(TObject*) {
    if (!Edit5->Focused()) return;
    if (!Leer(Edit5, ValorOnza)) return;
    EscribirLibra(true, ValorOnza * LibrasPorOnza, 6);
}

void TFormPeso::Edit6Change(TObject*) {
    if (!Edit6->Focused()) return;
    if (!Leer(Edit6, ValorOnzaTroy)) return;
    EscribirLibra(true, ValorOnzaTroy * LibrasPorOnzaTroy, 7);
}

void TFormPeso::Edit7Change(TObject*) {
    if (!Edit7->Focused()) return;
    if (!Leer(Edit7, ValorLibraTroy)) return;
    const double v = ValorLibraTroy;
    EscribirLibra(false, v * OnzasTroyPorLibraTroy * LibrasPorOnzaTroy, 7);
    Poner(Edit6, ValorOnzaTroy, v * OnzasTroyPorLibraTroy, 7);
}

void TFormPeso::Edit9Change(TObject*) {
    if (!Edit9->Focused()) return;
    if (!Leer(Edit9, ValorArroba)) return;
    EscribirLibra(true, ValorArroba * LibrasPorArroba, 6);
}

void TFormPeso::Edit10Change(TObject*) {
    if (!Edit10->Focused()) return;
    if (!Leer(Edit10, ValorQuintal)) return;
    EscribirLibra(true, ValorQuintal * LibrasPorQuintal, 6);
}

void TFormPeso::Edit11Change(TObject*) {
    if (!Edit11->Focused()) return;
    if (!Leer(Edit11, ValorToneladaCorta)) return;
    EscribirLibra(true, ValorToneladaCorta * LibrasPorToneladaCorta, 6);
}

void TFormPeso::Edit12Change(TObject*) {
    if (!Edit12->Focused()) return;
    if (!Leer(Edit12, ValorToneladaLarga)) return;
    EscribirLibra(true, ValorToneladaLarga * LibrasPorToneladaLarga, 6);
}

void TFormPeso::Edit13Change(TObject*) {
    if (!Edit13->Focused()) return;
    if (!Leer(Edit13, ValorMiligramo)) return;
    if (ValorMiligramo > 1e290) {
        EditActivo = Edit13;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(true, ValorMiligramo / MiligramosPorLibra, 0);
}

void TFormPeso::Edit14Change(TObject*) {
    if (!Edit14->Focused()) return;
    if (!Leer(Edit14, ValorDecanewton)) return;
    if (ValorDecanewton > 1e285) {
        EditActivo = Edit14;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(false, ValorDecanewton * LibrasPorDecanewton, 0);
}

void TFormPeso::Edit15Change(TObject*) {
    if (!Edit15->Focused()) return;
    if (!Leer(Edit15, ValorStone)) return;
    EscribirLibra(true, ValorStone * LibrasPorStone, 6);
}

void TFormPeso::Edit17Change(TObject*) {
    if (!Edit17->Focused()) return;
    if (!Leer(Edit17, ValorNewton)) return;
    if (ValorNewton > 1e285) {
        EditActivo = Edit17;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(false, ValorNewton * LibrasPorNewton, 0);
}

void TFormPeso::Edit18Change(TObject*) {
    if (!Edit18->Focused()) return;
    if (!Leer(Edit18, ValorDina)) return;
    if (ValorDina > 1e300) {
        EditActivo = Edit18;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(false, ValorDina * LibrasPorDina, 0);
}
