#include "VentanaConversora.h"
#include "Dialogs.h"
#include "Windows.h"

// ---- Costura del motor ----

WideChar ServiciosVentana::Separador() { return LeerSeparadorDecimal(); }

double ServiciosVentana::ConvertirTexto(const UnicodeString& texto, bool& error) { return TextoADouble(texto, error); }

void ServiciosVentana::NumeroNoValido(RanuraTexto* activa) {
    MostrarNumeroNoValido(dynamic_cast<TCustomEdit*>(activa));
}

void ServiciosVentana::AvisoNumeroInvalido(RanuraTexto* activa) {
    if (AvisoPropio) AvisoPropio(activa);
}

void ServiciosVentana::NumeroGrande(RanuraTexto* r, const UnicodeString& titulo, const UnicodeString& despedida) {
    AvisoNumeroGrande(ventana_, r, titulo, despedida);
}

void ServiciosVentana::Avisar(const Aviso& a, RanuraTexto* activa) {
    UnicodeString texto = QString::fromUtf8(a.texto);
    if (a.anteponeActiva) texto.prepend(activa->TextoRanura());
    if (a.forma == Aviso::Dialogo) return ShowMessage(texto);
    unsigned icono = 0;
    switch (a.icono) {
    case IconoAviso::Ninguno: break;
    case IconoAviso::Informacion: icono = MB_ICONINFORMATION; break;
    case IconoAviso::Advertencia: icono = MB_ICONWARNING; break;
    case IconoAviso::Error: icono = MB_ICONERROR; break;
    }
    MessageBoxW(ventana_->Handle(), texto, QString::fromUtf8(a.titulo), MB_OK | icono);
}

void ServiciosVentana::ProcesarMensajes() { Application->ProcessMessages(); }

void ServiciosVentana::Enfocar(RanuraTexto* r) {
    if (auto* c = dynamic_cast<TWinControl*>(r)) c->SetFocus();
}

void ServiciosVentana::Teclear(unsigned pausa, const char* cifras) { TeclearTrasPausas(pausa, cifras); }

// ---- Base de las ventanas con motor ----

TFormConversor::TFormConversor(TComponent* Owner, const TablaConversor& tabla)
    : TForm(Owner), Servicios(this), Motor(tabla, Servicios) {}

void TFormConversor::EnlazarEdits(int activa) {
    Motor.EnlazarTodas([this](int n) { return RanuraDe(FindComponent(Sprintf("Edit%i", n))); });
    Motor.Activar(activa);
    Motor.BloqueoRecalculo = false;
    Motor.ErrorConversion = false;
}

void TFormConversor::MarcarYFiltrar(TObject* Sender, WideChar& Key) {
    Motor.Marcar(RanuraDe(Sender));
    FiltrarTeclaConversor(Sender, Key);
}

void TFormConversor::MarcarConSupr(TObject* Sender, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) Motor.Marcar(RanuraDe(Sender));
}

void TFormConversor::MarcarConTecla(TObject* Sender, WORD&, TShiftState) { Motor.Marcar(RanuraDe(Sender)); }

// ---- Base de las ventanas con el camino escrito a mano ----

void TFormCaminoPropio::MarcarYFiltrar(TObject* Sender, WideChar& Key) {
    QuitarBloqueos();
    EditActivo = EditDe(Sender);
    FiltrarTeclaConversor(Sender, Key);
}

void TFormCaminoPropio::MarcarConSupr(TObject* Sender, WORD& Key, TShiftState) {
    if (Key != VK_DELETE) return;
    QuitarBloqueos();
    EditActivo = EditDe(Sender);
}

void TFormCaminoPropio::MarcarConTecla(TObject* Sender, WORD&, TShiftState) {
    QuitarBloqueos();
    EditActivo = EditDe(Sender);
}

bool TFormCaminoPropio::TextoCompletoEn(TObject* probado) {
    return CompletoOVaciar(EstadoTextoDe(probado), [this] { LimpiarEdits(); });
}

bool TFormCaminoPropio::TextoCompletoEn(TObject* probado, WideChar separador) {
    return CompletoOVaciar(EstadoTextoDe(probado, separador), [this] { LimpiarEdits(); });
}

bool TFormCaminoPropio::LeerEditEnfocado(TEdit* edit, double& valor) {
    if (edit->Focused()) valor = TextoADouble(edit->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        ErrorConversion = false;
        return false;
    }
    return true;
}

bool TFormCaminoPropio::LeerEditUnidad(TObject* probado, TEdit* edit, double& valor) {
    return TextoCompletoEn(probado) && LeerEditEnfocado(edit, valor);
}

bool TFormCaminoPropio::LeerEditUnidad(TObject* probado, TEdit* edit, double& valor, WideChar separador) {
    return TextoCompletoEn(probado, separador) && LeerEditEnfocado(edit, valor);
}

void TFormCaminoPropio::Escribir(TEdit* edit, double& valor, double nuevo, const Formato& formato) {
    valor = ComprobarDouble(nuevo);
    edit->SetText(TextoConFormato(formato, valor));
}

void TFormCaminoPropio::EscribirSalvoActivo(TEdit* edit, double& valor, double nuevo, const Formato& formato) {
    if (edit != EditActivo) Escribir(edit, valor, nuevo, formato);
}

bool TFormCaminoPropio::TextoSalvoActivo(TEdit* edit, double& valor, double nuevo, const Formato& formato,
                                         UnicodeString& texto) {
    if (edit == EditActivo) return false;
    valor = ComprobarDouble(nuevo);
    texto = TextoConFormato(formato, valor);
    return true;
}
