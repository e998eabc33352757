#include "UnidadPeso.h"
#include "fields/VentanaConversora.h"
#include "Windows.h"

using namespace FactoresPeso;

REGISTRAR_VENTANA(TFormPeso);

namespace {
// Seis o siete decimales; sin redondeo, el texto general.
constexpr Formato Seis = Decimales(6), Siete = Decimales(7), SinRedondeo = General;
}  // namespace

const ListaPublicada& TFormPeso::Publicados() {
    using Clase = TFormPeso;
    static const ListaPublicada t = Publicar<Clase>("TFormPeso")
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
                                        .Manejador("Edit1KeyPress", &TFormCaminoPropio::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &TFormCaminoPropio::MarcarConSupr)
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

TFormPeso::TFormPeso(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadPeso.dfm"), Publicados());
    BloqueoMetrico = false;
    BloqueoRecalculo = false;
    EditActivo = Edit1;
}

// Una pulsación (MarcarYFiltrar) o Supr, que no pasa por ella (MarcarConSupr), bajan los dos bloqueos.
void TFormPeso::QuitarBloqueos() {
    BloqueoMetrico = false;
    BloqueoRecalculo = false;
}

void TFormPeso::Edit12Enter(TObject* Sender) { EditActivo = EditDe(Sender); }

void TFormPeso::LimpiarEdits() { VaciarEdits(this, 18); }

void TFormPeso::AvisoNumeroInvalido() {
    MessageBoxW(Handle(), QStringLiteral("\"") + EditActivo->Text() + QStringLiteral("\"\nno es un número válido."),
                QStringLiteral("Oh oh!"), MB_ICONHAND | MB_OK);
    EditActivo->SelectAll();
}

// Libra: escribe todas las demás desde el valor guardado (el tecleado si la libra tiene el foco).
void TFormPeso::Edit8Change(TObject*) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Edit8)) return;
    if (Edit8->Focused()) {
        try {
            ValorLibra = StrToFloat(Edit8->Text());
        } catch (...) {
            AvisoNumeroInvalido();
        }
    }
    const double P = ValorLibra;
    EscribirSalvoActivo(Edit14, ValorDecanewton, P / LibrasPorDecanewton, Seis);
    EscribirSalvoActivo(Edit17, ValorNewton, P / LibrasPorNewton, Seis);
    EscribirSalvoActivo(Edit18, ValorDina, P / LibrasPorDina, Seis);
    EscribirSalvoActivo(Edit4, ValorGrano, P * GranosPorLibra, Seis);
    EscribirSalvoActivo(Edit5, ValorOnza, P * OnzasPorLibra, Seis);
    EscribirSalvoActivo(Edit15, ValorStone, P / LibrasPorStone, Seis);
    EscribirSalvoActivo(Edit9, ValorArroba, P / LibrasPorArroba, Seis);
    EscribirSalvoActivo(Edit10, ValorQuintal, P / LibrasPorQuintal, Seis);
    EscribirSalvoActivo(Edit6, ValorOnzaTroy, P / LibrasPorOnzaTroy, Seis);
    EscribirSalvoActivo(Edit7, ValorLibraTroy, ValorOnzaTroy / OnzasTroyPorLibraTroy, Seis);
    EscribirSalvoActivo(Edit11, ValorToneladaCorta, P / LibrasPorToneladaCorta, Siete);
    EscribirSalvoActivo(Edit12, ValorToneladaLarga, P / LibrasPorToneladaLarga, Siete);
    if (!BloqueoMetrico) {
        EscribirSalvoActivo(Edit3, ValorGramo, P * GramosPorLibra, Seis);
        EscribirSalvoActivo(Edit2, ValorKilogramo, P * KilogramosPorLibra, Seis);
        EscribirSalvoActivo(Edit1, ValorTonelada, P * ToneladasPorLibra, Siete);
    }
    EscribirSalvoActivo(Edit13, ValorMiligramo, P * MiligramosPorLibra, SinRedondeo);
}

bool TFormPeso::Leer(TEdit* edit, double& v) {
    if (!TextoCompletoEn(edit)) return false;
    try {
        v = StrToFloat(edit->Text());
    } catch (...) {
        AvisoNumeroInvalido();
        return false;
    }
    return true;
}

void TFormPeso::EscribirLibra(bool espera, double libra, const Formato& formato) {
    if (EditActivo == Edit8) return;
    if (espera && BloqueoRecalculo) return;
    ValorLibra = ComprobarDouble(libra);
    const UnicodeString texto = TextoConFormato(formato, ValorLibra);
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
    EscribirLibra(false, v / ToneladasPorLibra, Seis);
    EscribirSalvoActivo(Edit2, ValorKilogramo, v * Mil, Seis);
    EscribirSalvoActivo(Edit3, ValorGramo, ValorKilogramo * Mil, Seis);
    EscribirSalvoActivo(Edit13, ValorMiligramo, ValorGramo * Mil, Seis);
}

void TFormPeso::Edit2Change(TObject*) {
    if (!Edit2->Focused()) return;
    if (!Leer(Edit2, ValorKilogramo)) return;
    const double v = ValorKilogramo;
    if (v > 1e290) {
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(true, v / KilogramosPorLibra, Seis);
    EscribirSalvoActivo(Edit1, ValorTonelada, v / Mil, Seis);
    EscribirSalvoActivo(Edit3, ValorGramo, v * Mil, Seis);
    EscribirSalvoActivo(Edit13, ValorMiligramo, ValorGramo * Mil, Seis);
}

void TFormPeso::Edit3Change(TObject*) {
    if (!Edit3->Focused()) return;
    if (BloqueoMetrico) return;
    BloqueoMetrico = true;
    if (!Leer(Edit3, ValorGramo)) return;
    const double v = ValorGramo;
    EscribirLibra(false, v / GramosPorLibra, Seis);
    EscribirSalvoActivo(Edit1, ValorTonelada, v / Millon, Siete);
    EscribirSalvoActivo(Edit2, ValorKilogramo, v / Mil, Seis);
    EscribirSalvoActivo(Edit13, ValorMiligramo, v * Mil, Seis);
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
    EscribirLibra(true, v / GranosPorLibra, Seis);
}

void TFormPeso::Edit5Change(TObject*) {
    if (!Edit5->Focused()) return;
    if (!Leer(Edit5, ValorOnza)) return;
    EscribirLibra(true, ValorOnza * LibrasPorOnza, Seis);
}

void TFormPeso::Edit6Change(TObject*) {
    if (!Edit6->Focused()) return;
    if (!Leer(Edit6, ValorOnzaTroy)) return;
    EscribirLibra(true, ValorOnzaTroy * LibrasPorOnzaTroy, Siete);
}

void TFormPeso::Edit7Change(TObject*) {
    if (!Edit7->Focused()) return;
    if (!Leer(Edit7, ValorLibraTroy)) return;
    const double v = ValorLibraTroy;
    EscribirLibra(false, v * OnzasTroyPorLibraTroy * LibrasPorOnzaTroy, Siete);
    EscribirSalvoActivo(Edit6, ValorOnzaTroy, v * OnzasTroyPorLibraTroy, Siete);
}

void TFormPeso::Edit9Change(TObject*) {
    if (!Edit9->Focused()) return;
    if (!Leer(Edit9, ValorArroba)) return;
    EscribirLibra(true, ValorArroba * LibrasPorArroba, Seis);
}

void TFormPeso::Edit10Change(TObject*) {
    if (!Edit10->Focused()) return;
    if (!Leer(Edit10, ValorQuintal)) return;
    EscribirLibra(true, ValorQuintal * LibrasPorQuintal, Seis);
}

void TFormPeso::Edit11Change(TObject*) {
    if (!Edit11->Focused()) return;
    if (!Leer(Edit11, ValorToneladaCorta)) return;
    EscribirLibra(true, ValorToneladaCorta * LibrasPorToneladaCorta, Seis);
}

void TFormPeso::Edit12Change(TObject*) {
    if (!Edit12->Focused()) return;
    if (!Leer(Edit12, ValorToneladaLarga)) return;
    EscribirLibra(true, ValorToneladaLarga * LibrasPorToneladaLarga, Seis);
}

void TFormPeso::Edit13Change(TObject*) {
    if (!Edit13->Focused()) return;
    if (!Leer(Edit13, ValorMiligramo)) return;
    if (ValorMiligramo > 1e290) {
        EditActivo = Edit13;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(true, ValorMiligramo / MiligramosPorLibra, SinRedondeo);
}

void TFormPeso::Edit14Change(TObject*) {
    if (!Edit14->Focused()) return;
    if (!Leer(Edit14, ValorDecanewton)) return;
    if (ValorDecanewton > 1e285) {
        EditActivo = Edit14;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(false, ValorDecanewton * LibrasPorDecanewton, SinRedondeo);
}

void TFormPeso::Edit15Change(TObject*) {
    if (!Edit15->Focused()) return;
    if (!Leer(Edit15, ValorStone)) return;
    EscribirLibra(true, ValorStone * LibrasPorStone, Seis);
}

void TFormPeso::Edit17Change(TObject*) {
    if (!Edit17->Focused()) return;
    if (!Leer(Edit17, ValorNewton)) return;
    if (ValorNewton > 1e285) {
        EditActivo = Edit17;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(false, ValorNewton * LibrasPorNewton, SinRedondeo);
}

void TFormPeso::Edit18Change(TObject*) {
    if (!Edit18->Focused()) return;
    if (!Leer(Edit18, ValorDina)) return;
    if (ValorDina > 1e300) {
        EditActivo = Edit18;
        AvisoNumeroInvalido();
        return;
    }
    EscribirLibra(false, ValorDina * LibrasPorDina, SinRedondeo);
}
