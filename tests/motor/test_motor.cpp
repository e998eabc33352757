// El motor solo, sin ventana: por cada bandera de la tabla y cada paso de un reinicio, lo que escribe en las
// ranuras y lo que pide a los servicios, en orden, y su estado al final. Una tabla pequeña de tres ranuras
// (Edit1 la base, Edit2 = 2 × base, Edit3 = 4 × base) con lo que cada caso cambia.
#include "Falsos.h"
#include <gtest/gtest.h>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Declared at namespace scope so the pointer that the "formatoBaseDesdeAqui" case stores in a
// FilaUnidad still points to a live object while the motor runs.
constexpr Formato kTresDecimales = Decimales(3);

// Table setup that each case edits before the motor is built. The limits point to tope and tope
// points to reinicio, all inside the Mesa. The motor's change lambdas also capture the table by
// reference, so the Mesa must outlive the MotorEntreFalsos, as it does in the test body.
struct Mesa {
    // Edit1 is the base. Typing 8 in Edit1 writes 8/2 = 4 to Edit2 and 8/4 = 2 to Edit3. Typing 3
    // in Edit2 writes 3×2 = 6 to the base and 6/4 = 1,5 to Edit3.
    std::vector<FilaUnidad> filas{
        {.n = 1}, {.n = 2, .aBase = Por(2), .desde = Entre(2)}, {.n = 3, .aBase = Por(4), .desde = Entre(4)}};
    // Copied into reinicio.pasos by Tabla(), so an ajuste that wants other steps must change this
    // vector; a change made to reinicio.pasos directly would be overwritten.
    std::vector<Paso> pasos{Paso::Avisar};
    // The reset works on ranura 1, which is why Enfocar and Vaciar log Edit1. The 200 and "1" come
    // back as the pause and digits of "Teclear 200 \"1\"". The empty step list is filled in by
    // Tabla().
    Reinicio reinicio{{Aviso::Dialogo, "Demasiado"}, 1, {}, 200, "1"};
    // A limit of 100 tied to the reset above. Cases opt in by pointing a limit field at &m.tope,
    // so 200 in a unit or 800 in the base (Edit3 = 200) goes past it.
    Tope tope{100, &reinicio};
    // Rows stay empty here; Tabla() copies filas in after the ajuste has run.
    TablaConversor tabla{.base = 1, .filas = {}};
    WideChar separador = 0;  // guardado; 0: se lee en cada prueba
    // Applied to ErrorConversion only after the "antes" step and the diary clear, so the
    // preparatory typing cannot overwrite it.
    bool error = false;      // ErrorConversion antes de la acción

    // Looks rows up by number rather than by position, because some ajustes reorder the rows. An
    // unknown number throws, which gtest reports as a failed test.
    FilaUnidad& Fila(int n) {
        for (FilaUnidad& f : filas)
            if (f.n == n) return f;
        throw std::out_of_range("fila");
    }
    // Must run after the ajuste, since it snapshots the edited rows and steps into the table the
    // motor keeps a reference to.
    const TablaConversor& Tabla() {
        tabla.filas = filas;
        reinicio.pasos = pasos;
        return tabla;
    }
};

struct Tecleo {
    // Hacer reads 0 as doing nothing, -1 as calling Limpiar and a positive value as the ranura to
    // type into.
    int n = 0;  // 0: nada; -1: Limpiar
    // UTF-8 text, converted with QString::fromUtf8 before typing.
    const char* texto = "";
};

struct Caso {
    const char* nombre;
    // A plain function pointer; the captureless lambdas in the table convert to it.
    void (*ajuste)(Mesa&);
    Tecleo antes;  // su diario no cuenta
    Tecleo accion;
    // Diary lines in order. The last entry must match Estado(), which the test appends after the
    // action.
    std::vector<const char*> esperado;  // escrituras y llamadas, y el estado final
};

// Only n matters; Hacer compares against kLimpiar.n to call Limpiar instead of typing.
constexpr Tecleo kLimpiar{-1};

void Nada(Mesa&) {}

// Built once as a function-local static and handed to ValuesIn, which copies each Caso into the
// parameter list.
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> c = {
        // ---- El camino ----
        {"la base refresca cada unidad en el orden de la tabla",
         Nada,
         {},
         {1, "8"},
         {"ConvertirTexto \"8\"", "Edit2 := \"4\"", "convertida 2", "Edit3 := \"2\"", "convertida 3",
          "activa Edit1, bloqueo sí, error no"}},
        {"la unidad escribe la base y la base refresca las demás salvo la activa",
         Nada,
         {},
         {2, "3"},
         {"ConvertirTexto \"3\"", "Edit1 := \"6\"", "Edit3 := \"1,5\"", "convertida 3", "convertida 2",
          "activa Edit2, bloqueo sí, error no"}},
        {"un signo solo no hace nada", Nada, {}, {2, "-"}, {"activa Edit2, bloqueo no, error no"}},
        {"un separador final no hace nada", Nada, {}, {2, "3,"}, {"activa Edit2, bloqueo no, error no"}},
        {"el separador guardado es el que manda",
         [](Mesa& m) { m.separador = u'.'; },
         {},
         {2, "3."},
         {"activa Edit2, bloqueo no, error no"}},
        {"vacío vacía en orden de número (no el de la tabla) y cada vaciado corre su cambio antes del siguiente",
         [](Mesa& m) {
             // Rows listed as 1, 3, 2, yet the expected clearing writes run by ranura number. Each
             // cleared edit's change handler fires and clears again before the next write, which
             // is why Edit1 and Edit2 repeat.
             m.filas = {
                 {.n = 1}, {.n = 3, .aBase = Por(4), .desde = Entre(4)}, {.n = 2, .aBase = Por(2), .desde = Entre(2)}};
         },
         {1, "8"},
         {3, ""},
         {"Edit1 := \"\"", "Edit1 := \"\"", "Edit2 := \"\"", "Edit1 := \"\"", "Edit2 := \"\"", "Edit3 := \"\"",
          "Edit3 := \"\"", "Edit2 := \"\"", "Edit3 := \"\"", "activa Edit3, bloqueo sí, error no"}},
        {"vacioNoLimpia: la unidad vacía no vacía la ventana",
         [](Mesa& m) { m.Fila(3).vacioNoLimpia = true; },
         {1, "8"},
         {3, ""},
         {"activa Edit3, bloqueo no, error no"}},
        {"unidadIgnoraBloqueo: la unidad refrescada vuelve a escribir la base",
         [](Mesa& m) { m.tabla.unidadIgnoraBloqueo = true; },
         {},
         {2, "3"},
         {"ConvertirTexto \"3\"", "Edit1 := \"6\"", "Edit3 := \"1,5\"", "Edit1 := \"6\"", "convertida 3",
          "convertida 3", "convertida 2", "activa Edit2, bloqueo sí, error no"}},
        {"baseLiberaBloqueo: el refresco completo deja libre el bloqueo",
         [](Mesa& m) { m.tabla.baseLiberaBloqueo = true; },
         {},
         {2, "3"},
         {"ConvertirTexto \"3\"", "Edit1 := \"6\"", "Edit3 := \"1,5\"", "convertida 3", "convertida 2",
          "activa Edit2, bloqueo no, error no"}},
        {"origen: una unidad sale de otra ya refrescada, en el orden de la tabla",
         [](Mesa& m) {
             // Row 2 is computed from row 3 (origen 3, times 2), so row 3 must be refreshed first.
             // With base 8: Edit3 = 2, then Edit2 = 2×2 = 4.
             m.filas = {{.n = 1},
                        {.n = 3, .aBase = Por(4), .desde = Entre(4)},
                        {.n = 2, .aBase = Por(2), .desde = Por(2), .origen = 3}};
         },
         {},
         {1, "8"},
         {"ConvertirTexto \"8\"", "Edit3 := \"2\"", "convertida 3", "Edit2 := \"4\"", "convertida 2",
          "activa Edit1, bloqueo sí, error no"}},
        {"formato de cada unidad: decimales, simétrico e imagen",
         [](Mesa& m) {
             // With base -1: Edit2 = -1/3 at two decimals gives -0,33. Edit3 = -0,125 with
             // Simetrico(2) gives -0,13. Edit4 with the picture "0.0000" gives -0,1250, printed
             // with the comma set in SetUp.
             m.filas = {{.n = 1},
                        {.n = 2, .aBase = Por(3), .desde = Entre(3), .formato = Decimales(2)},
                        {.n = 3, .aBase = Por(8), .desde = Entre(8), .formato = Simetrico(2)},
                        {.n = 4, .aBase = Por(8), .desde = Entre(8), .formato = ConImagen("0.0000")}};
         },
         {},
         {1, "-1"},
         {"ConvertirTexto \"-1\"", "Edit2 := \"-0,33\"", "convertida 2", "Edit3 := \"-0,13\"", "convertida 3",
          "Edit4 := \"-0,1250\"", "convertida 4", "activa Edit1, bloqueo sí, error no"}},
        {"formatoBaseDesdeAqui: la base escrita desde esa unidad lleva su formato",
         [](Mesa& m) {
             // Typing 1 in Edit2 gives a base of 1/3. The base is written with three decimals
             // ("0,333"), while Edit3 gets (1/3)/4 in the unit's default format.
             m.Fila(2) = {.n = 2, .aBase = Entre(3), .desde = Por(3), .formatoBaseDesdeAqui = &kTresDecimales};
         },
         {},
         {2, "1"},
         {"ConvertirTexto \"1\"", "Edit1 := \"0,333\"", "Edit3 := \"0,0833333333333333\"", "convertida 3",
          "convertida 2", "activa Edit2, bloqueo sí, error no"}},
        {"sinComprobar: el infinito se escribe como texto",
         [](Mesa& m) { m.Fila(3) = {.n = 3, .desde = Por(1e300), .sinComprobar = true}; },
         {},
         {1, "1E10"},
         {"ConvertirTexto \"1E10\"", "Edit2 := \"5000000000\"", "convertida 2", "Edit3 := \"INF\"", "convertida 3",
          "activa Edit1, bloqueo sí, error no"}},
        {"sin captura, el desborde del refresco sigue hacia la aplicación",
         [](Mesa& m) { m.Fila(3) = {.n = 3, .desde = Por(1e300)}; },
         {},
         {1, "1E10"},
         {"ConvertirTexto \"1E10\"", "Edit2 := \"5000000000\"", "convertida 2", "excepción \"Floating point overflow\"",
          "activa Edit1, bloqueo sí, error no"}},

        // ---- Lectura y captura ----
        {"ConvertirTexto: el texto que no es número vacía la ventana y baja el error",
         Nada,
         {},
         {2, "x"},
         {"ConvertirTexto \"x\"", "Edit1 := \"\"", "Edit2 := \"\"", "Edit1 := \"\"", "Edit2 := \"\"", "Edit3 := \"\"",
          "Edit3 := \"\"", "activa Edit2, bloqueo no, error no"}},
        {"Limpiar deja el error como estaba",
         [](Mesa& m) { m.error = true; },
         {},
         kLimpiar,
         {"Edit1 := \"\"", "Edit2 := \"\"", "Edit3 := \"\"", "activa Edit1, bloqueo no, error sí"}},
        {"limpiarBajaError: Limpiar baja el error",
         [](Mesa& m) {
             // Both set together: the error starts raised and Limpiar is expected to leave it
             // lowered, unlike the previous case.
             m.error = true;
             m.tabla.limpiarBajaError = true;
         },
         {},
         kLimpiar,
         {"Edit1 := \"\"", "Edit2 := \"\"", "Edit3 := \"\"", "activa Edit1, bloqueo no, error no"}},
        {"StrToFloatCaptura con NumeroNoValido",
         [](Mesa& m) {
             // No ConvertirTexto line is expected with this reading mode, so the text never
             // reaches the fake service's conversion; only the capture call is logged.
             m.tabla.lectura = Lectura::StrToFloatCaptura;
             m.tabla.captura = Captura::NumeroNoValido;
         },
         {},
         {2, "x"},
         {"NumeroNoValido Edit2", "activa Edit2, bloqueo no, error no"}},
        {"NumeroNoValidoYVaciar",
         [](Mesa& m) {
             // Same capture call as above, followed by the same clearing sequence the default mode
             // produces for "x".
             m.tabla.lectura = Lectura::StrToFloatCaptura;
             m.tabla.captura = Captura::NumeroNoValidoYVaciar;
         },
         {},
         {2, "x"},
         {"NumeroNoValido Edit2", "Edit1 := \"\"", "Edit2 := \"\"", "Edit1 := \"\"", "Edit2 := \"\"", "Edit3 := \"\"",
          "Edit3 := \"\"", "activa Edit2, bloqueo no, error no"}},
        {"AvisoPropio",
         [](Mesa& m) {
             // The own-warning capture reports through AvisoNumeroInvalido instead of
             // NumeroNoValido.
             m.tabla.lectura = Lectura::StrToFloatCaptura;
             m.tabla.captura = Captura::AvisoPropio;
         },
         {},
         {2, "x"},
         {"AvisoNumeroInvalido Edit2", "activa Edit2, bloqueo no, error no"}},
        {"AvisoPropioYVaciar",
         [](Mesa& m) {
             m.tabla.lectura = Lectura::StrToFloatCaptura;
             m.tabla.captura = Captura::AvisoPropioYVaciar;
         },
         {},
         {2, "x"},
         {"AvisoNumeroInvalido Edit2", "Edit1 := \"\"", "Edit2 := \"\"", "Edit1 := \"\"", "Edit2 := \"\"",
          "Edit3 := \"\"", "Edit3 := \"\"", "activa Edit2, bloqueo no, error no"}},

        // ---- Límites y pasos de un reinicio (tope 100, reinicio sobre Edit1, pausa 200, tecla "1") ----
        {"limiteBase: la base que pasa del tope se reinicia antes del refresco",
         [](Mesa& m) { m.tabla.limiteBase = &m.tope; },
         {},
         {1, "200"},
         {"ConvertirTexto \"200\"", "Avisar \"Demasiado\" Edit1", "activa Edit1, bloqueo sí, error no"}},
        {"limiteRefresco: el refresco se para en la unidad que pasa del tope",
         [](Mesa& m) { m.Fila(3).limiteRefresco = &m.tope; },
         {},
         {1, "800"},
         {"ConvertirTexto \"800\"", "Edit2 := \"400\"", "convertida 2", "Avisar \"Demasiado\" Edit1",
          "activa Edit1, bloqueo sí, error no"}},
        {"limiteRefresco con desborde: el desborde al calcular cuenta como tope",
         [](Mesa& m) {
             // 1E10 × 1e300 overflows a double. With desborde set, the overflow is treated as
             // going past the limit, so Avisar replaces the "Floating point overflow" exception
             // seen in the uncaught case.
             m.tope.desborde = true;
             m.Fila(3) = {.n = 3, .desde = Por(1e300), .limiteRefresco = &m.tope};
         },
         {},
         {1, "1E10"},
         {"ConvertirTexto \"1E10\"", "Edit2 := \"5000000000\"", "convertida 2", "Avisar \"Demasiado\" Edit1",
          "activa Edit1, bloqueo sí, error no"}},
        {"limiteUnidad: la unidad que pasa del tope no escribe la base",
         [](Mesa& m) { m.Fila(2).limiteUnidad = &m.tope; },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Avisar \"Demasiado\" Edit2", "activa Edit2, bloqueo no, error no"}},
        {"sigue: tras el reinicio el manejador sigue con su valor",
         [](Mesa& m) {
             // No steps and sigue set: the reset is invisible and the handler carries on with 200,
             // giving a base of 400 and Edit3 = 100.
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {};
             m.reinicio.sigue = true;
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Edit1 := \"400\"", "Edit3 := \"100\"", "convertida 3", "convertida 2",
          "activa Edit2, bloqueo sí, error no"}},
        {"paso ValorACero",
         [](Mesa& m) {
             // The value is zeroed before the handler continues, so the base and Edit3 both
             // receive 0.
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::ValorACero};
             m.reinicio.sigue = true;
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Edit1 := \"0\"", "Edit3 := \"0\"", "convertida 3", "convertida 2",
          "activa Edit2, bloqueo sí, error no"}},
        {"paso ProcesarMensajes",
         [](Mesa& m) {
             // Replaces the default Avisar step, so the only logged call is ProcesarMensajes and
             // nothing is written.
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::ProcesarMensajes};
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "ProcesarMensajes", "activa Edit2, bloqueo no, error no"}},
        {"paso BajarBloqueo",
         [](Mesa& m) {
             // Refresh stops at Edit3 after Edit2 = 400 is written. Lowering the lock shows up
             // only in the final state, since no Avisar step remains.
             m.Fila(3).limiteRefresco = &m.tope;
             m.pasos = {Paso::BajarBloqueo};
         },
         {},
         {1, "800"},
         {"ConvertirTexto \"800\"", "Edit2 := \"400\"", "convertida 2", "activa Edit1, bloqueo no, error no"}},
        {"paso Activar",
         [](Mesa& m) {
             // The reset's ranura (Edit1) becomes the active one, although Edit2 was typed into.
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::Activar};
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "activa Edit1, bloqueo no, error no"}},
        {"paso Vaciar",
         [](Mesa& m) {
             // Clears only the reset's ranura; its change handler writes nothing further.
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::Vaciar};
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Edit1 := \"\"", "activa Edit2, bloqueo no, error no"}},
        {"paso VaciarTodas",
         [](Mesa& m) {
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::VaciarTodas};
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Edit1 := \"\"", "Edit2 := \"\"", "Edit1 := \"\"", "Edit2 := \"\"", "Edit3 := \"\"",
          "Edit3 := \"\"", "activa Edit2, bloqueo no, error no"}},
        {"paso Enfocar",
         [](Mesa& m) {
             // Goes through ServiciosFalsos::Enfocar, whose AlEnfocar hook updates the fake focus
             // flags.
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::Enfocar};
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Enfocar Edit1", "activa Edit2, bloqueo no, error no"}},
        {"los pasos van en el orden del reinicio",
         [](Mesa& m) {
             // Steps listed out of their enum order to prove they run in list order.
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::Teclear, Paso::Enfocar, Paso::Avisar};
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Teclear 200 \"1\"", "Enfocar Edit1", "Avisar \"Demasiado\" Edit2",
          "activa Edit2, bloqueo no, error no"}},
        {"paso Teclear",
         [](Mesa& m) {
             m.Fila(2).limiteUnidad = &m.tope;
             m.pasos = {Paso::Teclear};
         },
         {},
         {2, "200"},
         {"ConvertirTexto \"200\"", "Teclear 200 \"1\"", "activa Edit2, bloqueo no, error no"}},

        // ---- Manejador compartido ----
        {"compartido: convierte la unidad enfocada; la base se reescribe en cada cambio del refresco",
         [](Mesa& m) { m.tabla.manejo = Manejo::Compartido; },
         {},
         {2, "3"},
         {"Edit1 := \"6\"", "Edit3 := \"1,5\"", "Edit1 := \"6\"", "convertida 3",
          "activa Edit2, bloqueo sí, error no"}},
        {"compartido sin unidad enfocada: la base enfocada no se escribe",
         [](Mesa& m) { m.tabla.manejo = Manejo::Compartido; },
         {},
         {1, "8"},
         {"ConvertirTexto \"8\"", "Edit2 := \"4\"", "convertida 2", "Edit3 := \"2\"", "convertida 3",
          "activa Edit1, bloqueo sí, error no"}},
        {"compartidoSoloConFoco: el cambio de una unidad sin foco no hace nada",
         [](Mesa& m) {
             // Typing focuses Edit2, so the refresh write to the unfocused Edit3 does not rewrite
             // the base. Compare the first shared case, where Edit1 := "6" appears twice.
             m.tabla.manejo = Manejo::Compartido;
             m.tabla.compartidoSoloConFoco = true;
         },
         {},
         {2, "3"},
         {"Edit1 := \"6\"", "Edit3 := \"1,5\"", "convertida 3", "activa Edit2, bloqueo sí, error no"}},
        {"compartidoMiraActivaYBloqueo: durante el refresco no se escribe la base",
         [](Mesa& m) {
             // During the refresh Edit2 is still active and the lock is up, so Edit3's change
             // skips the base write.
             m.tabla.manejo = Manejo::Compartido;
             m.tabla.compartidoMiraActivaYBloqueo = true;
         },
         {},
         {2, "3"},
         {"Edit1 := \"6\"", "Edit3 := \"1,5\"", "convertida 3", "activa Edit2, bloqueo sí, error no"}},
        {"compartidoEscribeBaseSiempre: también con la base enfocada",
         [](Mesa& m) {
             // Typing 8 in the focused base: each refreshed unit rewrites "8" into Edit1 before
             // its "convertida" line.
             m.tabla.manejo = Manejo::Compartido;
             m.tabla.compartidoEscribeBaseSiempre = true;
         },
         {},
         {1, "8"},
         {"ConvertirTexto \"8\"", "Edit2 := \"4\"", "Edit1 := \"8\"", "convertida 2", "Edit3 := \"2\"",
          "Edit1 := \"8\"", "convertida 3", "activa Edit1, bloqueo sí, error no"}},
        {"compartido: la escritura de la base queda dentro de la captura",
         [](Mesa& m) {
             // 1E10 in Edit2 makes a base of 2E10. Edit3's overflow is swallowed by the capture
             // around the base write, so there is no exception line and no "convertida".
             m.tabla.manejo = Manejo::Compartido;
             m.Fila(3) = {.n = 3, .desde = Por(1e300)};
         },
         {},
         {2, "1E10"},
         {"Edit1 := \"20000000000\"", "activa Edit2, bloqueo sí, error no"}},
        {"compartidoBaseEnCaptura falso: el desborde de la base sigue hacia la aplicación",
         [](Mesa& m) {
             // Same overflow as above, but here it escapes to the catch in
             // MotorEntreFalsos::Teclear, which logs it.
             m.tabla.manejo = Manejo::Compartido;
             m.tabla.compartidoBaseEnCaptura = false;
             m.Fila(3) = {.n = 3, .desde = Por(1e300)};
         },
         {},
         {2, "1E10"},
         {"Edit1 := \"20000000000\"", "excepción \"Floating point overflow\"", "activa Edit2, bloqueo sí, error no"}},
        {"compartido: el texto que no es número va a la captura",
         [](Mesa& m) {
             m.tabla.manejo = Manejo::Compartido;
             m.tabla.captura = Captura::NumeroNoValido;
         },
         {},
         {2, "x"},
         {"NumeroNoValido Edit2", "activa Edit2, bloqueo no, error no"}},
        {"compartidoUmbral: el número demasiado grande lo avisa con título y despedida",
         [](Mesa& m) {
             // 200 exceeds the threshold of 100, so the title and farewell set here are passed to
             // NumeroGrande.
             m.tabla.manejo = Manejo::Compartido;
             m.tabla.compartidoUmbral = 100;
             m.tabla.compartidoTitulo = "Grande";
             m.tabla.compartidoDespedida = "Adiós";
         },
         {},
         {2, "200"},
         {"NumeroGrande Edit2 \"Grande\" \"Adiós\"", "activa Edit2, bloqueo no, error no"}},
    };
    return c;
}

class MotorSolo : public ::testing::TestWithParam<Caso> {
protected:
    // Fixes the comma as the decimal separator before each case, so the expected texts such as
    // "1,5" do not depend on the machine's locale.
    void SetUp() override { FormatSettings().DecimalSeparator = QLatin1Char(','); }
};

// Limpiar is called directly, without focus or a key mark. Typing goes through
// MotorEntreFalsos::Teclear, which focuses, marks and catches.
void Hacer(MotorEntreFalsos& m, const Tecleo& t) {
    if (t.n == kLimpiar.n)
        m.motor.Limpiar();
    else if (t.n > 0)
        m.Teclear(t.n, QString::fromUtf8(t.texto));
}

TEST_P(MotorSolo, EscriturasYLlamadasEnOrden) {
    const Caso& c = GetParam();
    Mesa mesa;
    c.ajuste(mesa);
    MotorEntreFalsos m(mesa.Tabla());
    // A zero separator means none is stored, and the motor uses the one set in SetUp.
    if (mesa.separador) m.motor.GuardarSeparador(mesa.separador);
    Hacer(m, c.antes);
    // Keeps only what the action itself writes and asks for.
    m.diario.clear();
    m.motor.ErrorConversion = mesa.error;
    Hacer(m, c.accion);
    QStringList esperado;
    for (const char* e : c.esperado) esperado << QString::fromUtf8(e);
    // The final state goes in as the last diary line, so one comparison checks both order and
    // state.
    m.diario << m.Estado();
    // Both sides are joined with newlines and compared as strings, so a mismatch prints the full
    // sequence, with the case name attached.
    EXPECT_EQ(m.diario.join(u'\n').toStdString(), esperado.join(u'\n').toStdString()) << c.nombre;
}

// Nombre de la prueba: el del caso hasta los dos puntos, sin tildes, con '_' entre palabras.
std::string NombreCaso(const ::testing::TestParamInfo<Caso>& i) {
    // The index prefix keeps names unique when cases share the text before the colon, and it
    // guarantees that s.back() below is never called on an empty string.
    std::string s = std::to_string(i.index) + "_";
    // Only the text before the first colon counts, e.g. "compartido: ..." becomes "compartido".
    const QString nombre = QString::fromUtf8(i.param.nombre).section(u':', 0, 0);
    // NFD splits an accented letter into its base letter and a combining mark (code 0x80 or
    // above), which is then dropped, so "vacío" keeps "vacio".
    for (QChar c : nombre.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() >= 0x80) continue;
        const char x = char(c.unicode());
        // Each run of spaces or punctuation collapses into a single '_'.
        if (std::isalnum(static_cast<unsigned char>(x)))
            s += x;
        else if (s.back() != '_')
            s += '_';
    }
    return s;
}

// Lets gtest print a failing parameter by its case name instead of as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

INSTANTIATE_TEST_SUITE_P(Banderas, MotorSolo, ::testing::ValuesIn(Casos()), NombreCaso);

}  // namespace
