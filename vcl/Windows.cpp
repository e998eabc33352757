#include "Windows.h"
#include "Dialogs.h"
#include "Forms.h"
#include "Sistema.h"
#include "VistasForms.h"

namespace {
// La ventana de la capa que tiene esa vista (nullptr si no es de ninguna).
TForm* FormaDeVentana(HWND v) { return v ? dynamic_cast<TForm*>(v->Ligado()) : nullptr; }
}  // namespace

int MessageBoxW(HWND dueno, const UnicodeString& texto, const UnicodeString& titulo, unsigned tipo) {
    IconoCaja icono = IconoCaja::Ninguno;
    switch (tipo & 0xF0) {
    case MB_ICONHAND: icono = IconoCaja::Error; break;
    case MB_ICONQUESTION: icono = IconoCaja::Pregunta; break;
    case MB_ICONEXCLAMATION: icono = IconoCaja::Aviso; break;
    case MB_ICONASTERISK: icono = IconoCaja::Informacion; break;
    default: break;
    }
    GuardaEmergente g;
    return SO().Cajas().CajaMensaje(FormaDeVentana(dueno), texto, titulo, icono, tipo & 0xF);
}

bool MessageBeep(unsigned tipo) {
    SO().Cajas().Pitido(tipo);
    return true;
}

void Sleep(unsigned ms) { SO().Tiempo().Pausa(ms); }

void keybd_event(unsigned char vk, unsigned char, unsigned flags, unsigned long) {
    if (Application) Application->EncolarTecla(vk, (flags & KEYEVENTF_KEYUP) == 0);
}

int GetLocaleInfoW(int, int tipo, char16_t* buffer, int tamano) {
    if (tipo != LOCALE_SDECIMAL || tamano < 2 || !buffer) return 0;
    buffer[0] = SO().Regional().SeparadorDecimal().unicode();
    buffer[1] = 0;
    return 2;
}

long ShellExecuteW(HWND, const UnicodeString&, const UnicodeString& archivo, const UnicodeString&, const UnicodeString&,
                   int) {
    return SO().Escritorio().AbrirDocumento(archivo);
}

HWND FindWindowW(const UnicodeString& clase, const UnicodeString& titulo) {
    if (!clase.isEmpty()) return nullptr;
    for (VistaVentana* v : VentanasDePrimerNivel())
        if (v->Titulo() == titulo) return v->Nativa();
    return nullptr;
}

bool ShowWindow(HWND ventana, int mostrar) {
    if (!ventana) return false;
    const bool eraVisible = ventana->EnPantalla();
    switch (mostrar) {
    case SW_HIDE: ventana->PonerVisible(false); break;
    case SW_SHOW: ventana->PonerVisible(true); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        if (auto* v = dynamic_cast<VistaVentana*>(ventana)) {
            v->Restaurar();
        } else {
            ventana->PonerVisible(true);
            ventana->AlFrente();
        }
        break;
    default: break;
    }
    return eraVisible;
}

unsigned GetTempPathW(unsigned tamano, char16_t* buffer) {
    const QString ruta = SO().Archivos().CarpetaTemporal();
    if (unsigned(ruta.size()) + 1 > tamano) return unsigned(ruta.size()) + 1;
    for (int i = 0; i < ruta.size(); ++i) buffer[i] = ruta[i].unicode();
    buffer[ruta.size()] = 0;
    return unsigned(ruta.size());
}

int Rand() { return SO().Tiempo().Aleatorio(); }
void Srand(unsigned semilla) { SO().Tiempo().Semilla(semilla); }

UnicodeString TextoDeBufer(const char16_t* buffer) {
    int n = 0;
    while (buffer[n]) ++n;
    return QString::fromUtf16(buffer, n);
}

void ShowMessage(const UnicodeString& texto) {
    GuardaEmergente g;
    SO().Cajas().MostrarMensaje(Application ? Application->Title : QString(), texto);
}

bool TSaveDialog::Execute() {
    GuardaEmergente g;
    auto* dueno = dynamic_cast<TForm*>(Owner());
    QString inicial = FileName;
    if (!InitialDir.isEmpty() && !inicial.isEmpty()) inicial = InitialDir + QLatin1Char('/') + inicial;
    const QString r = SO().Archivos().DialogoGuardar(dueno, Title, Filter, inicial, DefaultExt);
    if (r.isEmpty()) return false;
    FileName = r;
    return true;
}
