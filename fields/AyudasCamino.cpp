/*
 * Helpers that build the data structs for the shared numeric-field routines from an event sender
 * and the separator read now, clear numbered edits, warn about oversized numbers, synthesize
 * numpad keystrokes, and format rounded text through TextoConFormato.
 */
#include "AyudasCamino.h"
#include "Windows.h"

void FiltrarTeclaConversor(TObject* Sender, WideChar& Key) {
    DatosTecla datos;
    datos.Tecla = Key;
    datos.Edit = dynamic_cast<TCustomEdit*>(Sender);
    datos.SeparadorDecimal = LeerSeparadorDecimal();
    Key = FiltrarTeclaNumerica(datos);
}

void FiltrarSoloCifras(WideChar& Key) {
    // Backspace arrives as character 8 and is kept, and every other non-digit becomes 0.
    if (!((Key >= u'0' && Key <= u'9') || Key == 8)) Key = 0;
}

EstadoTexto EstadoTextoDe(TObject* edit, WideChar separador) {
    DatosEdit datos;
    datos.Edit = dynamic_cast<TControl*>(edit);
    datos.SeparadorDecimal = separador;
    return EstadoTextoEdit(datos);
}

EstadoTexto EstadoTextoDe(TObject* edit) { return EstadoTextoDe(edit, LeerSeparadorDecimal()); }

TEdit* EditDe(TObject* Sender) { return dynamic_cast<TEdit*>(Sender); }

RanuraTexto* RanuraDe(TObject* Sender) { return dynamic_cast<RanuraTexto*>(Sender); }

void LimpiarEditsSegunComponentes(TComponent* duenio) {
    // Each pass clears only Edit<i>, and ComponentCount is read again before each pass, so an
    // OnChange that adds or removes components changes how far the loop goes.
    for (int i = 1; i <= duenio->ComponentCount(); ++i) VaciarEdits(duenio, i, i);
}

void AvisoNumeroGrande(TForm* ventana, RanuraTexto* edit, const UnicodeString& titulo, const UnicodeString& despedida) {
    MessageBoxW(ventana->Handle(),
                QStringLiteral("\"") + edit->TextoRanura() +
                    QStringLiteral("\" Es un número demasiado grande para poner aquí.\nPrueba con uno menor.\n") +
                    despedida,
                titulo, MB_OK | MB_ICONWARNING);
    // The text is selected after the box closes, so the next keystroke replaces the rejected
    // number.
    edit->SeleccionarRanura();
}

void TeclearTrasPausas(unsigned pausa, const char* cifras) {
    for (const char* c = cifras; *c; ++c) {
        Sleep(pausa);
        // Each digit becomes an offset from VK_NUMPAD0, so '7' gives VK_NUMPAD0 + 7.
        const auto vk = static_cast<unsigned char>(VK_NUMPAD0 + (*c - '0'));
        keybd_event(vk, 0, 0, 0);
        keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    }
}

UnicodeString TextoRedondeado(double x, int k) { return TextoConFormato(Decimales(k), x); }
UnicodeString TextoRedondeadoSimetrico(double x, int k) { return TextoConFormato(Simetrico(k), x); }
UnicodeString TextoConImagen(const char* imagen, double x) { return TextoConFormato(ConImagen(imagen), x); }
