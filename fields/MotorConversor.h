// Motor de las ventanas conversoras: el camino de una tecla sobre una tabla de unidades.
//
// Cómo se escribe la tabla de una ventana (ejemplo completo en mecanica/TablaMasa.cpp):
// - Una FilaUnidad por unidad, en el orden en que el refresco de la base las escribe (lo que ve la persona).
//   `n` es el número de su ranura ("Edit<n>" en un formulario): su identidad, y el orden de vaciado.
// - `aBase` lleva el valor de la unidad a la base (manejador de la unidad); `desde` lleva el valor guardado
//   de `origen` a la unidad (refresco; origen 0 es la base, otro número es una subbase ya calculada o
//   tecleada). Ambas son Por(k), Entre(k) o Con(fórmula), con las operaciones en el orden de la ventana.
// - `formato` es el texto que se escribe: General (FloatToStr), Decimales(k), Simetrico(k) o Imagen("0.##").
// - La fila de la base va también en la tabla (su formato es el de la base); TablaConversor::base la nombra.
// - Lo que una ventana hace distinto del camino es una bandera o un registro de la tabla, nunca un arreglo
//   escondido: límites (Tope con su Reinicio), lectura (TextoADouble o StrToFloat con captura), manejador
//   compartido, bloqueo, avisos. Los efectos fuera de las ranuras (cajas, foco, pausas, teclas, separador)
//   los pone la ventana con ServiciosCamino.
#pragma once
#include "Excepciones.h"
#include "RanuraTexto.h"
#include <functional>
#include <span>
#include <vector>

// Conversión de un valor: hasta tres pasos (por un factor, entre un factor o una fórmula propia), hechos
// de izquierda a derecha: Entre(3).Por(0.906) divide y luego multiplica, en ese orden.
class Conversion {
public:
    constexpr Conversion Por(double k) const { return Mas({Multiplica, k, nullptr}); }
    constexpr Conversion Entre(double k) const { return Mas({Divide, k, nullptr}); }
    constexpr Conversion Con(double (*f)(double)) const { return Mas({Formula, 1.0, f}); }
    double operator()(double v) const {
        for (int i = 0; i < n_; ++i) {
            const Paso& p = pasos_[i];
            v = p.tipo == Multiplica ? v * p.k : p.tipo == Divide ? v / p.k : p.f(v);
        }
        return v;
    }

private:
    enum Tipo { Multiplica, Divide, Formula };
    struct Paso {
        Tipo tipo = Multiplica;
        double k = 1.0;
        double (*f)(double) = nullptr;
    };
    constexpr Conversion Mas(Paso p) const {
        Conversion c = *this;
        c.pasos_[c.n_++] = p;
        return c;
    }
    Paso pasos_[3] = {};
    int n_ = 0;
};
constexpr Conversion Por(double k) { return Conversion().Por(k); }
constexpr Conversion Entre(double k) { return Conversion().Entre(k); }
constexpr Conversion Con(double (*f)(double)) { return Conversion().Con(f); }
// Sin paso: el valor tal cual.
constexpr Conversion Igual{};

// Texto de salida de una unidad; el valor guardado es siempre el completo.
struct Formato {
    enum Tipo { General, Decimales, Simetrico, Imagen } tipo = General;
    int k = 0;
    const char* imagen = nullptr;
    // Decimales y Simetrico: x·10^k se comprueba (EOverflow si no cabe) y se redondea siempre, también
    // sin fracción que quitar (cascadas a mano de volumen y superficie).
    bool escalaComprobada = false;
};
constexpr Formato General{};
constexpr Formato Decimales(int k) { return {Formato::Decimales, k, nullptr}; }
// Como Decimales, con las mitades lejos de cero (simétrico con los negativos).
constexpr Formato Simetrico(int k) { return {Formato::Simetrico, k, nullptr}; }
constexpr Formato ConImagen(const char* imagen) { return {Formato::Imagen, 0, imagen}; }
constexpr Formato ConEscalaComprobada(Formato f) {
    f.escalaComprobada = true;
    return f;
}

// floor(x·10^k + 0.5) / 10^k; con |x| >= 2^52 / 10^k no queda fracción y se devuelve x: nunca desborda.
double RedondearDecimales(double x, int k);
// Igual con round: las mitades se alejan del cero.
double RedondearDecimalesSimetrico(double x, int k);
UnicodeString TextoConFormato(const Formato& f, double x);

// ---- Avisos y reinicios ----

enum class IconoAviso { Ninguno, Informacion, Advertencia, Error };

struct Aviso {
    enum Forma { Dialogo, Caja } forma = Dialogo;  // ShowMessage, o caja con título e icono
    const char* texto = "";
    const char* titulo = "";
    IconoAviso icono = IconoAviso::Ninguno;
    bool anteponeActiva = false;  // el texto va detrás del de la ranura activa
};

// Pasos de un reinicio por desborde, en el orden de la tabla.
enum class Paso {
    Avisar,
    ProcesarMensajes,
    ValorACero,    // sólo el valor probado a 0; si el manejador sigue, la base sale de él
    BajarBloqueo,  // BloqueoRecalculo = false
    Activar,       // la ranura `fila` pasa a ser la activa
    Vaciar,        // texto vacío en la ranura `fila`
    VaciarTodas,   // LimpiarEdits
    Enfocar,       // foco a la ranura `fila`
    Teclear,       // pausa y tecla del teclado numérico por cada cifra de `teclas`
};

struct Reinicio {
    Aviso aviso;
    int fila = 0;  // número de la ranura que recibe el valor de nuevo
    std::span<const Paso> pasos;
    unsigned pausa = 0;
    const char* teclas = "";
    bool sigue = false;  // tras el reinicio, el manejador sigue (refresca desde el cero)
};

// Límite de una unidad: valor > umbral (NaN pasa). `desborde`: un desborde al calcularla cuenta como límite.
struct Tope {
    double umbral = 0.0;
    const Reinicio* reinicio = nullptr;
    bool desborde = false;
};

struct FilaUnidad {
    int n = 0;
    Conversion aBase = Igual;
    Conversion desde = Igual;
    int origen = 0;
    Formato formato = General;
    // Límite probado en el refresco, antes de escribir la unidad (el refresco se para o sigue según el reinicio).
    const Tope* limiteRefresco = nullptr;
    // Límite probado en el manejador de la unidad, tras leerla y antes de escribir la base.
    const Tope* limiteUnidad = nullptr;
    // Formato de la base cuando la escribe esta unidad (si no, el de la fila de la base).
    const Formato* formatoBaseDesdeAqui = nullptr;
    // La unidad mira su texto ella misma: vacío no vacía la ventana.
    bool vacioNoLimpia = false;
    // El refresco escribe su valor sin comprobar el desborde (un infinito se escribe como texto).
    bool sinComprobar = false;
};

enum class Lectura {
    TextoADouble,       // con ErrorConversion: caja, vaciado y la bandera baja
    StrToFloatCaptura,  // StrToFloat dentro de un captura-todo
};

enum class Manejo {
    PorUnidad,   // un manejador de cambio por unidad
    Compartido,  // un manejador para todas las unidades: convierte la enfocada
};

// Reacción de una captura-todo (lectura StrToFloatCaptura, o la de la ventana en torno a su camino).
enum class Captura {
    Ninguna,                // la excepción sigue hacia la aplicación
    NumeroNoValido,         // MostrarNumeroNoValido con la ranura activa
    NumeroNoValidoYVaciar,  // lo mismo y LimpiarEdits
    AvisoPropio,            // la caja AvisoNumeroInvalido de la ventana
    AvisoPropioYVaciar,
};

struct TablaConversor {
    int base = 1;
    std::span<const FilaUnidad> filas;
    Lectura lectura = Lectura::TextoADouble;
    Manejo manejo = Manejo::PorUnidad;
    Captura captura = Captura::Ninguna;
    // Límite del valor de la base, antes del refresco.
    const Tope* limiteBase = nullptr;
    // LimpiarEdits baja ErrorConversion antes de vaciar.
    bool limpiarBajaError = false;
    // El manejador de unidad escribe la base aunque haya un refresco en curso.
    bool unidadIgnoraBloqueo = false;
    // La base deja libre el bloqueo al terminar un refresco completo.
    bool baseLiberaBloqueo = false;
    // Manejador compartido: sólo actúa si la ranura que cambia tiene el foco (y el texto se prueba en ella).
    bool compartidoSoloConFoco = false;
    // Manejador compartido: la base se escribe si no es la activa y no hay refresco en curso (si no: si no
    // tiene el foco). `escribeBaseSiempre`: se escribe siempre.
    bool compartidoMiraActivaYBloqueo = false;
    bool compartidoEscribeBaseSiempre = false;
    // La escritura de la base del manejador compartido queda dentro de la captura.
    bool compartidoBaseEnCaptura = true;
    // Límite de la unidad del manejador compartido: "Es un número demasiado grande..." con este título y
    // despedida; 0 sin límite.
    double compartidoUmbral = 0.0;
    const char* compartidoTitulo = "";
    const char* compartidoDespedida = "";
};

// Lo que el motor pide a la ventana: la costura del sistema y los controles.
class ServiciosCamino {
public:
    virtual ~ServiciosCamino() = default;
    virtual WideChar Separador() = 0;
    // Conversión con la caja de TextoADouble; `error` queda puesto si el texto no es número.
    virtual double ConvertirTexto(const UnicodeString& texto, bool& error) = 0;
    virtual void NumeroNoValido(RanuraTexto* activa) = 0;
    virtual void AvisoNumeroInvalido(RanuraTexto* activa) = 0;
    virtual void NumeroGrande(RanuraTexto* r, const UnicodeString& titulo, const UnicodeString& despedida) = 0;
    virtual void Avisar(const Aviso& a, RanuraTexto* activa) = 0;
    virtual void ProcesarMensajes() = 0;
    virtual void Enfocar(RanuraTexto* r) = 0;
    virtual void Teclear(unsigned pausa, const char* cifras) = 0;
};

// Estado de un texto: vacío, a medias ("-" solo o separador final) o completo.
enum EstadoTexto { TextoVacio = 0, TextoIncompleto = 1, TextoCompleto = 2 };
EstadoTexto EstadoDeTexto(const UnicodeString& t, WideChar separador);
// La prueba de cada manejador de cambio: con el texto vacío, 'vaciar'; a medias, nada. Cierto sólo completo.
template <class Vaciar>
bool CompletoOVaciar(EstadoTexto estado, Vaciar&& vaciar) {
    if (estado == TextoVacio) vaciar();
    return estado == TextoCompleto;
}

class MotorConversor {
public:
    MotorConversor(const TablaConversor& tabla, ServiciosCamino& servicios);

    // Enlaza, tras leer la definición, cada fila con lo que devuelva `buscar` para su número.
    void EnlazarTodas(const std::function<RanuraTexto*(int n)>& buscar);
    // Separador guardado una vez (ventanas que lo leen al crearse); sin él se lee en cada prueba.
    void GuardarSeparador(WideChar s);

    // ---- Manejadores ----
    // Tecla en una ranura: baja el bloqueo y la marca como activa.
    void Marcar(RanuraTexto* r);
    void CambioBase();
    void CambioUnidad(RanuraTexto* r);
    void CambioCompartido(RanuraTexto* r);
    // Vacía las ranuras en orden de número; cada vaciado corre su cambio antes del siguiente.
    void Limpiar();

    // Tras convertir o escribir la fila n (refresco, o manejador de la unidad tras escribir la base).
    std::function<void(int n)> AlConvertir;

    // ---- Estado ----
    RanuraTexto* Activa() const { return activa_; }
    void Activar(int n) { activa_ = Ranura(n); }
    bool BloqueoRecalculo = false;
    bool ErrorConversion = false;
    double& Valor(int n);
    RanuraTexto* Ranura(int n) const;
    const TablaConversor& Tabla() const { return tabla_; }
    // Fila de una ranura, o -1.
    int FilaDe(const RanuraTexto* r) const;

private:
    struct Unidad {
        const FilaUnidad* fila;
        RanuraTexto* ranura = nullptr;
        double valor = 0.0;
    };

    Unidad& U(int n);
    Unidad& Base() { return U(tabla_.base); }
    WideChar SeparadorAhora();
    // Prueba del texto: sigue sólo con texto completo; vacío limpia.
    bool Completo(RanuraTexto* r);
    bool Leer(Unidad& u);
    // Aplica un reinicio; devuelve si el manejador sigue.
    bool Reiniciar(const Reinicio& r, Unidad& probada);
    bool Supera(const Tope* l, double v) const { return l && v > l->umbral; }
    void Capturada();
    void CambioBaseSinCaptura();
    void CambioUnidadSinCaptura(Unidad& u);
    void EscribirBaseDesde(Unidad& u);

    const TablaConversor& tabla_;
    ServiciosCamino& servicios_;
    std::vector<Unidad> unidades_;    // en el orden de la tabla (escritura)
    std::vector<Unidad*> porNumero_;  // en el orden de vaciado
    std::vector<int> indice_;         // número → posición en unidades_
    RanuraTexto* activa_ = nullptr;
    bool separadorGuardado_ = false;
    WideChar separador_ = u',';
};
