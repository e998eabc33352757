/*
 * Test doubles for the system seam, each writing one pipe-separated line per call into the shared
 * diary and taking scripted answers from the front of the respuestas queue. InstalarRegistro hands
 * a single object to every subject through SO(), so all lines land in one list in call order.
 * Tests then drain that list with Tomar.
 */
#include "SistemaRegistro.h"
#include "CarpetaPrivada.h"
#include "Menus.h"

namespace {
// Escapes carriage returns and newlines so that a multi-line text stays on a single diary line;
// "a\nb" becomes a, backslash, n, b.
QString EscaparLinea(QString s) {
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return s;
}

// Any value not listed here, such as IconoCaja::Ninguno, is written as "ninguno".
const char* NombreIcono(IconoCaja i) {
    switch (i) {
    case IconoCaja::Informacion: return "informacion";
    case IconoCaja::Aviso: return "aviso";
    case IconoCaja::Error: return "error";
    case IconoCaja::Pregunta: return "pregunta";
    default: return "ninguno";
    }
}

}  // namespace

// The returned raw pointer is only the observer of the shared copy that InstalarTodo received.
SistemaRegistro* InstalarRegistro(std::unique_ptr<SistemaRegistro> r) {
    std::shared_ptr<SistemaRegistro> compartido(std::move(r));
    SO().InstalarTodo(compartido);
    return compartido.get();
}

// ---- Diario ----

QString DiarioRegistro::SiguienteRespuesta() {
    // An empty queue yields an empty string, which no caller maps to a specific answer.
    if (respuestas.empty()) return QString();
    const QString r = respuestas.front();
    respuestas.pop_front();
    return r;
}

// Copying and then clearing means each call returns only what was written since the previous call.
QStringList DiarioRegistro::Tomar() {
    QStringList r = registro;
    registro.clear();
    return r;
}

// ---- Cajas ----

int RegistroCajas::CajaMensaje(TForm*, const QString& texto, const QString& titulo, IconoCaja icono, unsigned botones) {
    registro << QStringLiteral("caja | %1 | %2 | %3")
                    .arg(EscaparLinea(titulo), EscaparLinea(texto), QLatin1String(NombreIcono(icono)));
    // The answer is taken after the line is written, so the line is recorded even when the queue
    // is empty.
    const QString r = SiguienteRespuesta();
    if (r == QLatin1String("Si")) return IDYES;
    if (r == QLatin1String("No")) return IDNO;
    if (r == QLatin1String("Cancelar")) return IDCANCEL;
    if (r == QLatin1String("Aceptar")) return IDOK;
    // With no recognised answer, botones 3 or 4 give IDYES and any other value gives IDOK.
    return (botones == 3 || botones == 4) ? IDYES : IDOK;
}

void RegistroCajas::MostrarMensaje(const QString&, const QString& texto) {
    registro << QStringLiteral("mensaje | %1").arg(EscaparLinea(texto));
    // One answer is consumed and discarded, so the queue stays in step when scripted answers are
    // interleaved with message boxes.
    SiguienteRespuesta();
}

void RegistroCajas::MostrarExcepcion(const QString&, const QString& texto) {
    registro << QStringLiteral("excepcion | %1").arg(EscaparLinea(texto));
}

void RegistroCajas::Pitido(unsigned) { registro << QStringLiteral("pitido"); }

void RegistroCajas::MenuEmergente(TPopupMenu* menu, int, int) {
    ++menusAbiertos;
    ultimoMenu.clear();
    if (menu)
        for (int i = 0; i < menu->Items()->Count(); ++i)
            ultimoMenu << qMakePair(menu->Items()->Items(i)->Caption(), menu->Items()->Items(i)->Enabled());
    // The captions are captured before the callback runs, so conElMenuAbierto sees ultimoMenu
    // already filled.
    if (conElMenuAbierto) conElMenuAbierto();
    if (!menu || ordenMenu.isEmpty()) return;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
        TMenuItem* item = menu->Items()->Items(i);
        // Only the first enabled item whose caption matches is clicked; a disabled or missing one
        // leaves the menu without a choice.
        if (item->Caption() == ordenMenu && item->Enabled()) {
            item->Click();
            return;
        }
    }
}

// ---- Archivos ----

QString RegistroArchivos::CarpetaTemporal() {
    return carpetaTemporal.isEmpty() ? CarpetaTemporalPrivada() : carpetaTemporal;
}

QString RegistroArchivos::DialogoGuardar(TForm*, const QString&, const QString& filtro, const QString&,
                                         const QString& extensionPorOmision) {
    const QString r = SiguienteRespuesta();
    // Any answer other than "Cancelar", including an empty one, goes through NombreAlGuardar.
    if (r == QLatin1String("Cancelar")) return QString();
    return NombreAlGuardar(r, LeerFiltro(filtro).value(0), extensionPorOmision);
}

bool RegistroArchivos::DialogoImprimir(TForm*) {
    registro << QStringLiteral("imprimir");
    const QString r = SiguienteRespuesta();
    // An empty queue counts as accepting.
    return r != QLatin1String("Cancelar") && r != QLatin1String("No");
}

void RegistroArchivos::ArchivoEscrito(const QString& ruta) { registro << QStringLiteral("archivo | %1").arg(ruta); }

// ---- Tiempo ----

void RegistroTiempo::Pausa(unsigned ms) { registro << QStringLiteral("pausa | %1").arg(ms); }

int RegistroTiempo::Aleatorio() {
    // A forced value is returned once, then the generator resumes.
    if (siguienteAleatorio >= 0) {
        const int r = siguienteAleatorio;
        siguienteAleatorio = -1;
        return r;
    }
    // Generador congruente del runtime C clásico.
    estadoAleatorio = estadoAleatorio * 22695477u + 1u;
    // Returns 0 to 32767; from state 1, the new state 22695478 shifted right by 16 gives 346.
    return int((estadoAleatorio >> 16) & 0x7FFF);
}

void RegistroTiempo::Semilla(unsigned s) {
    semilla = s;
    // siguienteAleatorio is left untouched, so a pending forced value still comes first.
    estadoAleatorio = s;
}

// ---- Escritorio ----

long RegistroEscritorio::AbrirDocumento(const QString& destino) {
    registro << QStringLiteral("abrir | %1").arg(EscaparLinea(destino));
    return resultadoAbrir;
}

long RegistroEscritorio::ArrancarPrograma(const QString& programa, const QStringList& argumentos) {
    // Program and arguments are joined with spaces under the same "abrir" tag as AbrirDocumento.
    registro
        << QStringLiteral("abrir | %1").arg(EscaparLinea((QStringList{programa} + argumentos).join(QLatin1Char(' '))));
    return resultadoArrancar;
}

QString RegistroEscritorio::BuscarPrograma(const QString& nombre) {
    // Only the name is checked against the list; nothing is looked up on disk.
    return programasEnPath.contains(nombre) ? QStringLiteral("/usr/bin/") + nombre : QString();
}
