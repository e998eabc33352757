#include "Conversor.h"
#include "Windows.h"
#include <cmath>

WideChar SeparadorUsuario() {
    char16_t buf[2] = {0, 0};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 2);
    return buf[0];
}

void FiltrarTeclaConversor(TObject* Sender, WideChar& Key) {
    DatosTecla datos;
    datos.Tecla = Key;
    datos.Edit = dynamic_cast<TCustomEdit*>(Sender);
    datos.SeparadorDecimal = SeparadorUsuario();
    Key = FiltrarTeclaNumerica(datos);
}

void TFormConversor::MarcarYFiltrar(TObject* Sender, WideChar& Key) {
    BloqueoRecalculo = false;
    EditActivo = EditDe(Sender);
    FiltrarTeclaConversor(Sender, Key);
}

void TFormConversor::MarcarConSupr(TObject* Sender, WORD& Key, TShiftState) {
    if (Key != VK_DELETE) return;
    BloqueoRecalculo = false;
    EditActivo = EditDe(Sender);
}

void TFormConversor::MarcarConTecla(TObject* Sender, WORD&, TShiftState) {
    BloqueoRecalculo = false;
    EditActivo = EditDe(Sender);
}

bool TFormConversor::TextoCompletoEn(TObject* probado) {
    switch (EstadoTextoDe(probado)) {
    case TextoIncompleto: return false;
    case TextoVacio: LimpiarEdits(); return false;
    case TextoCompleto: break;
    }
    return true;
}

bool TFormConversor::TextoCompletoEn(TObject* probado, WideChar separador) {
    switch (EstadoTextoDe(probado, separador)) {
    case TextoIncompleto: return false;
    case TextoVacio: LimpiarEdits(); return false;
    case TextoCompleto: break;
    }
    return true;
}

bool TFormConversor::LeerEditEnfocado(TEdit* edit, double& valor) {
    if (edit->Focused()) valor = TextoADouble(edit->Text(), ErrorConversion);
    if (ErrorConversion) {
        LimpiarEdits();
        ErrorConversion = false;
        return false;
    }
    return true;
}

bool TFormConversor::LeerEditUnidad(TObject* probado, TEdit* edit, double& valor) {
    return TextoCompletoEn(probado) && LeerEditEnfocado(edit, valor);
}

bool TFormConversor::LeerEditUnidad(TObject* probado, TEdit* edit, double& valor, WideChar separador) {
    return TextoCompletoEn(probado, separador) && LeerEditEnfocado(edit, valor);
}

TEdit* TFormConversor::EditEnfocadoCompleto(TObject* Sender) {
    TEdit* edit = EditDe(Sender);
    if (!edit || !edit->Focused()) return nullptr;
    if (!TextoCompletoEn(Sender)) return nullptr;
    return edit;
}

void TFormConversor::AvisoNumeroGrande(TEdit* edit, double v, const UnicodeString& titulo,
                                       const UnicodeString& despedida) {
    MessageBoxW(Handle(),
                QStringLiteral("\"") + FloatToStr(v) +
                    QStringLiteral("\" Es un número demasiado grande para poner aquí.\nPrueba con uno menor.\n") +
                    despedida,
                titulo, MB_OK | MB_ICONWARNING);
    edit->SelectAll();
}

EstadoTexto EstadoTextoDe(TObject* edit, WideChar separador) {
    DatosEdit datos;
    datos.Edit = dynamic_cast<TControl*>(edit);
    datos.SeparadorDecimal = separador;
    return EstadoTextoEdit(datos);
}

EstadoTexto EstadoTextoDe(TObject* edit) { return EstadoTextoDe(edit, SeparadorUsuario()); }

TEdit* EditDe(TObject* Sender) { return dynamic_cast<TEdit*>(Sender); }

void LimpiarEditsHasta(TComponent* duenio, int cota) {
    for (int i = 1; i <= cota; ++i) {
        auto* c = dynamic_cast<TControl*>(duenio->FindComponent(Sprintf("Edit%i", i)));
        if (c) c->SetText(UnicodeString());
    }
}

void LimpiarEditsSegunComponentes(TComponent* duenio) {
    for (int i = 1; i <= duenio->ComponentCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(duenio->FindComponent(Sprintf("Edit%i", i)));
        if (c) c->SetText(UnicodeString());
    }
}

UnicodeString TextoSinRedondeo(double x) { return FloatToStr(x); }

namespace {

double PotenciaDiez(int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= 10.0;  // exacta hasta 10^22
    return p;
}

// A partir de 2^52 / 10^k todo double es entero a la escala 10^k: no queda fracción que redondear.
bool SinFraccion(double x, double p) { return !(std::fabs(x) < 4503599627370496.0 / p); }

}  // namespace

double RedondearDecimales(double x, int k) {
    const double p = PotenciaDiez(k);
    if (SinFraccion(x, p)) return x;
    return std::floor(x * p + 0.5) / p;
}

double RedondearDecimalesSimetrico(double x, int k) {
    const double p = PotenciaDiez(k);
    if (SinFraccion(x, p)) return x;
    return std::round(x * p) / p;
}

UnicodeString TextoRedondeado(double x, int k) { return FloatToStr(RedondearDecimales(x, k)); }
UnicodeString TextoRedondeadoSimetrico(double x, int k) { return FloatToStr(RedondearDecimalesSimetrico(x, k)); }

UnicodeString TextoConImagen(const char* imagen, double x) { return FormatFloat(QString::fromUtf8(imagen), x); }

void TeclearTrasPausas(unsigned pausa, std::initializer_list<unsigned char> teclas) {
    for (unsigned char vk : teclas) {
        Sleep(pausa);
        keybd_event(vk, 0, 0, 0);
        keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    }
}
