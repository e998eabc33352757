// Lectura de definiciones de ventana: registro de clases con sus propiedades y enlace por nombre
// de campos y manejadores publicados.
#pragma once
#include "Forms.h"
#include "LectorDfm.h"
#include <any>
#include <map>
#include <optional>
#include <type_traits>

class ListaPublicada;

// Estado de una lectura en curso.
class ContextoLectura {
public:
    TForm* forma = nullptr;
    UnicodeString archivo;
    const ListaPublicada* publicados = nullptr;
    UnicodeString objetoActual;
    std::vector<std::function<void()>> pendientes;        // referencias a otros componentes
    const std::map<QString, QImage>* imagenes = nullptr;  // ya decodificadas, por nombre de archivo

    [[noreturn]] void Error(int linea, const UnicodeString& motivo) const;
    int Entero(const ValorDfm& v) const;
    double Real(const ValorDfm& v) const;
    bool Logico(const ValorDfm& v) const;
    UnicodeString Texto(const ValorDfm& v) const;
    TColor Color(const ValorDfm& v) const;
    QStringList Lista(const ValorDfm& v) const;
    // Valor de una enumeración por su identificador.
    int Enumerado(const ValorDfm& v, const std::vector<std::pair<const char*, int>>& valores) const;
    unsigned Conjunto(const ValorDfm& v, const std::vector<std::pair<const char*, int>>& valores) const;
    std::any Manejador(const ValorDfm& v) const;
    // Carga una imagen vecina de la definición.
    void Imagen(TPicture* p, const ValorDfm& v) const;
    TComponent* Componente(const UnicodeString& nombre, int linea) const;
};

using AsignadorPropiedad = std::function<void(TComponent*, const ValorDfm&, ContextoLectura&)>;

class PropiedadesClase {
public:
    void Poner(const QString& nombre, AsignadorPropiedad a) { props_[nombre.toLower()] = std::move(a); }
    const AsignadorPropiedad* Buscar(const QString& nombre) const {
        auto it = props_.find(nombre.toLower());
        return it == props_.end() ? nullptr : &it->second;
    }

    template <class C>
    void Entero(const char* n, std::function<void(C*, int)> set) {
        Poner(QLatin1String(n),
              [set](TComponent* c, const ValorDfm& v, ContextoLectura& k) { set(static_cast<C*>(c), k.Entero(v)); });
    }
    template <class C>
    void Real(const char* n, std::function<void(C*, double)> set) {
        Poner(QLatin1String(n),
              [set](TComponent* c, const ValorDfm& v, ContextoLectura& k) { set(static_cast<C*>(c), k.Real(v)); });
    }
    template <class C>
    void Logico(const char* n, std::function<void(C*, bool)> set) {
        Poner(QLatin1String(n),
              [set](TComponent* c, const ValorDfm& v, ContextoLectura& k) { set(static_cast<C*>(c), k.Logico(v)); });
    }
    template <class C>
    void Texto(const char* n, std::function<void(C*, const UnicodeString&)> set) {
        Poner(QLatin1String(n),
              [set](TComponent* c, const ValorDfm& v, ContextoLectura& k) { set(static_cast<C*>(c), k.Texto(v)); });
    }
    template <class C>
    void Color(const char* n, std::function<void(C*, TColor)> set) {
        Poner(QLatin1String(n),
              [set](TComponent* c, const ValorDfm& v, ContextoLectura& k) { set(static_cast<C*>(c), k.Color(v)); });
    }
    template <class C>
    void Lista(const char* n, std::function<void(C*, const QStringList&)> set) {
        Poner(QLatin1String(n),
              [set](TComponent* c, const ValorDfm& v, ContextoLectura& k) { set(static_cast<C*>(c), k.Lista(v)); });
    }
    template <class C>
    void Enumerado(const char* n, std::vector<std::pair<const char*, int>> valores, std::function<void(C*, int)> set) {
        Poner(QLatin1String(n), [set, valores](TComponent* c, const ValorDfm& v, ContextoLectura& k) {
            set(static_cast<C*>(c), k.Enumerado(v, valores));
        });
    }
    template <class C>
    void Conjunto(const char* n, std::vector<std::pair<const char*, int>> valores,
                  std::function<void(C*, unsigned)> set) {
        Poner(QLatin1String(n), [set, valores](TComponent* c, const ValorDfm& v, ContextoLectura& k) {
            set(static_cast<C*>(c), k.Conjunto(v, valores));
        });
    }
    template <class C, class E>
    void Evento(const char* n, E C::*miembro) {
        Poner(QLatin1String(n), [miembro, n](TComponent* c, const ValorDfm& v, ContextoLectura& k) {
            const std::any a = k.Manejador(v);
            const E* f = std::any_cast<E>(&a);
            if (!f)
                k.Error(v.linea, QStringLiteral("el manejador '%1' no sirve para %2").arg(v.texto, QLatin1String(n)));
            static_cast<C*>(c)->*miembro = *f;
        });
    }
    template <class C, class T>
    void Referencia(const char* n, std::function<void(C*, T*)> set) {
        Poner(QLatin1String(n), [set](TComponent* c, const ValorDfm& v, ContextoLectura& k) {
            const UnicodeString nombre = k.Texto(v);
            const int linea = v.linea;
            k.pendientes.push_back([&k, c, nombre, linea, set] {
                auto* t = dynamic_cast<T*>(k.Componente(nombre, linea));
                if (!t) k.Error(linea, QStringLiteral("'%1' no es del tipo esperado").arg(nombre));
                set(static_cast<C*>(c), t);
            });
        });
    }
    template <class C>
    void Imagen(const char* n, std::function<TPicture*(C*)> get) {
        Poner(QLatin1String(n),
              [get](TComponent* c, const ValorDfm& v, ContextoLectura& k) { k.Imagen(get(static_cast<C*>(c)), v); });
    }
    // Propiedad de diseño que no tiene efecto aquí.
    void Ignorar(const char* n) {
        Poner(QLatin1String(n), [](TComponent*, const ValorDfm&, ContextoLectura&) {});
    }

private:
    std::map<QString, AsignadorPropiedad> props_;
};

using FabricaComponente = std::function<TComponent*(TComponent* duenio)>;

struct ClaseVcl {
    QString nombre;
    QString base;
    FabricaComponente crear;
    // Las propiedades se ponen al buscar la primera: al arrancar sólo se pagan las clases que se usan.
    std::function<void(PropiedadesClase&)> llenar;
    mutable std::optional<PropiedadesClase> propiedades;
    const PropiedadesClase& Propiedades() const;
};

// Registra una clase de componente; 'llenar' pone sus propiedades propias (las de la base se heredan).
void RegistrarClaseVcl(const QString& nombre, const QString& base, FabricaComponente crear,
                       const std::function<void(PropiedadesClase&)>& llenar);
const ClaseVcl* BuscarClaseVcl(const QString& nombre);
const AsignadorPropiedad* BuscarPropiedad(const ClaseVcl* clase, const QString& propiedad);

struct RegistroClaseVcl {
    RegistroClaseVcl(const QString& nombre, const QString& base, FabricaComponente crear,
                     const std::function<void(PropiedadesClase&)>& llenar) {
        RegistrarClaseVcl(nombre, base, std::move(crear), llenar);
    }
};

// Las clases de la capa se registran así, todas en ClasesVcl.cpp: la clase C, su base B (de la que hereda las
// propiedades) y, si tiene, una función que pone sus propiedades propias. Una base que ninguna definición crea
// (TControl...) se registra con REGISTRAR_BASE_VCL: sólo aporta propiedades.
#define REGISTRAR_CLASE_VCL(C, B, ...)              \
    static_assert(std::is_base_of_v<B, C>);         \
    static const RegistroClaseVcl registroClase##C( \
        QStringLiteral(#C), QStringLiteral(#B), [](TComponent* d) -> TComponent* { return new C(d); }, __VA_ARGS__)
#define REGISTRAR_BASE_VCL(C, B, ...)       \
    static_assert(std::is_base_of_v<B, C>); \
    static const RegistroClaseVcl registroClase##C(QStringLiteral(#C), QStringLiteral(#B), nullptr, __VA_ARGS__)

// ---- Campos y manejadores publicados de una ventana ----

class ListaPublicada {
public:
    QString clase;
    std::map<QString, std::function<bool(TForm*, TComponent*)>> campos;  // clave en minúsculas
    std::map<QString, std::function<std::any(TForm*)>> manejadores;      // clave tal cual
    std::vector<QString> nombresCampos;
};

template <class F>
class Publicar {
public:
    explicit Publicar(const char* clase) { t_.clase = QLatin1String(clase); }
    template <class C>
    Publicar& Campo(const char* nombre, C* F::*campo) {
        t_.campos[QString::fromLatin1(nombre).toLower()] = [campo](TForm* f, TComponent* c) {
            auto* x = dynamic_cast<C*>(c);
            if (!x) return false;
            static_cast<F*>(f)->*campo = x;
            return true;
        };
        t_.nombresCampos.push_back(QLatin1String(nombre));
        return *this;
    }
    // Un método de F (o de una base suya), publicado con el nombre que usa la definición.
    template <class B, class... A>
    requires std::is_base_of_v<B, F> Publicar& Manejador(const char* nombre, void (B::*m)(A...)) {
        return Ligar<A...>(nombre, [m](F* v, A... a) { (v->*m)(std::forward<A>(a)...); });
    }
    // Manejador con un dato ligado (el número de una rejilla, la fila de una tabla, la descripción de una página):
    // el método recibe el dato por delante de los argumentos del evento, que son los que le siguen; así
    // `void TeclaRejilla(int n, TObject*, WideChar&)` publicado con su número es un TKeyPressEvent. Un dato por
    // referencia (constante) ha de vivir lo que la lista publicada.
    template <class B, class D, class... A>
    requires std::is_base_of_v<B, F> Publicar& Orden(const char* nombre, void (B::*m)(D, A...),
                                                     const std::remove_cvref_t<D>& dato) {
        if constexpr (std::is_reference_v<D>) {
            static_assert(std::is_const_v<std::remove_reference_t<D>>, "un dato ligado por referencia es constante");
            return Ligar<A...>(nombre, [m, p = &dato](F* v, A... a) { (v->*m)(*p, std::forward<A>(a)...); });
        } else {
            return Ligar<A...>(nombre, [m, dato](F* v, A... a) { (v->*m)(dato, std::forward<A>(a)...); });
        }
    }
    // Manejador de un evento de notificación escrito como dato (p. ej. una fila de una tabla de órdenes).
    Publicar& Orden(const char* nombre, std::function<void(F*)> accion) {
        return Ligar<TObject*>(nombre, [accion](F* v, TObject*) { accion(v); });
    }
    operator const ListaPublicada&() const { return t_; }
    const ListaPublicada& Lista() const { return t_; }

private:
    // El manejador de la ventana que se lee es un evento de argumentos A que llama a `accion(ventana, A...)`.
    template <class... A, class L>
    Publicar& Ligar(const char* nombre, L accion) {
        t_.manejadores[QLatin1String(nombre)] = [accion](TForm* f) -> std::any {
            F* v = static_cast<F*>(f);
            return std::function<void(A...)>([v, accion](A... a) { accion(v, std::forward<A>(a)...); });
        };
        return *this;
    }

    ListaPublicada t_;
};

#define CAMPO(nombre) Campo(#nombre, &Clase::nombre)
#define MANEJADOR(nombre) Manejador(#nombre, &Clase::nombre)

// Construye los controles de 'forma' desde su definición embebida (":/forms/<archivo>"), enlaza campos y
// manejadores, y al final ejecuta OnCreate. La ventana posee todos los componentes; un objeto sin campo publicado
// sólo se encuentra por su nombre. Son errores con archivo y línea: una clase, propiedad o manejador desconocidos,
// un campo de otra clase y un campo publicado que falta en la definición.
void CargarDefinicion(TForm* forma, const QString& archivo, const ListaPublicada& publicados);
// Lo mismo con el texto de la definición ya leído ('archivo' sólo nombra los errores).
void CargarDefinicionDeTexto(TForm* forma, const QString& texto, const QString& archivo,
                             const ListaPublicada& publicados);
// Lee en otro hilo la definición embebida y decodifica sus imágenes; la próxima CargarDefinicion de ese archivo usa
// lo leído, o da el mismo error que habría dado leyéndolo ella. Adelanta la ventana principal mientras se abre la
// conexión con el servidor gráfico: se puede llamar antes de crear la aplicación (el hilo no crea QObject).
void PrecargarDefinicion(const QString& archivo);
// Lo que hace la lectura adelantada: el árbol de la definición embebida y sus imágenes decodificadas con los lectores
// propios (por nombre de archivo). No crea ningún QObject.
struct DefinicionLeida {
    ObjetoDfm raiz;
    std::map<QString, QImage> imagenes;
};
DefinicionLeida LeerDefinicionEmbebida(const QString& archivo);

// ---- Registro de ventanas por nombre de clase ----

using FabricaVentana = std::function<TForm*(TComponent* duenio)>;
void RegistrarVentana(const QString& clase, FabricaVentana f);
// Crea una ventana por su nombre de clase; EClassNotFound si no está registrada.
TForm* CrearVentana(const QString& clase, TComponent* duenio);
QStringList VentanasRegistradas();
// Archivos de definición embebidos.
QStringList DefinicionesEmbebidas();

struct RegistroVentana {
    RegistroVentana(const QString& clase, FabricaVentana f) { RegistrarVentana(clase, std::move(f)); }
};
#define REGISTRAR_VENTANA(Clase)                                         \
    static const RegistroVentana registro##Clase(QStringLiteral(#Clase), \
                                                 [](TComponent* d) -> TForm* { return new Clase(d); })
