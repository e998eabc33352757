/*
 * Keeps two registries: one of VCL-style classes, keyed by lower-case name and linked to a base by
 * name, and one of form factories. It turns parsed DFM values into typed values and raises read
 * errors that carry the file, line and object. It builds a form from a parsed definition tree: it
 * creates each component owned by the form, binds it to its published field, hangs it on its
 * parent and applies its properties. It then runs the pending steps, applies tab order, clears the
 * loading flags, calls Loaded and finally OnCreate. Definitions come from the ":/forms/"
 * resources; PrecargarDefinicion can parse one ahead on another thread, and CargarDefinicion uses
 * that result once or else reads synchronously.
 */
#include "Formularios.h"
#include "Numeros.h"
#include "Menus.h"
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <future>
#include <mutex>

namespace {
// A function-local static is built on first use, so registering works whatever order static
// initializers run in.
std::map<QString, ClaseVcl>& Clases() {
    static std::map<QString, ClaseVcl> m;
    return m;
}
std::map<QString, FabricaVentana>& Ventanas() {
    static std::map<QString, FabricaVentana> m;
    return m;
}
}  // namespace

// The key is lower-cased, so later lookups ignore case; registering the same name again replaces
// the earlier entry.
void RegistrarClaseVcl(const QString& nombre, const QString& base, FabricaComponente crear,
                       const std::function<void(PropiedadesClase&)>& llenar) {
    ClaseVcl c;
    c.nombre = nombre;
    c.base = base;
    c.crear = std::move(crear);
    c.llenar = llenar;
    Clases()[nombre.toLower()] = std::move(c);
}

// The table is filled by llenar on the first request and cached in the optional; without llenar it
// stays empty but still exists.
const PropiedadesClase& ClaseVcl::Propiedades() const {
    if (!propiedades) {
        propiedades.emplace();
        if (llenar) llenar(*propiedades);
    }
    return *propiedades;
}

const ClaseVcl* BuscarClaseVcl(const QString& nombre) {
    auto it = Clases().find(nombre.toLower());
    return it == Clases().end() ? nullptr : &it->second;
}

// Walks from the class up through its bases by name, stopping at an empty base or an unregistered
// one; the first match wins, so a derived class's entry hides the base's.
const AsignadorPropiedad* BuscarPropiedad(const ClaseVcl* clase, const QString& propiedad) {
    for (const ClaseVcl* c = clase; c; c = c->base.isEmpty() ? nullptr : BuscarClaseVcl(c->base))
        if (const auto* a = c->Propiedades().Buscar(propiedad)) return a;
    return nullptr;
}

// Unlike the class registry, this key keeps its case, so CrearVentana needs the exact class name.
void RegistrarVentana(const QString& clase, FabricaVentana f) { Ventanas()[clase] = std::move(f); }

TForm* CrearVentana(const QString& clase, TComponent* duenio) {
    auto it = Ventanas().find(clase);
    if (it == Ventanas().end()) throw EClassNotFound(QStringLiteral("Class %1 not found").arg(clase));
    return it->second(duenio);
}

// Names come out in map order, that is, sorted by QString comparison.
QStringList VentanasRegistradas() {
    QStringList r;
    for (const auto& [k, v] : Ventanas()) r << k;
    return r;
}

// Lists only the file names (last path segment) of *.dfm files directly under :/forms, without
// recursing, sorted.
QStringList DefinicionesEmbebidas() {
    QStringList r;
    QDirIterator it(QStringLiteral(":/forms"), {QStringLiteral("*.dfm")}, QDir::Files);
    while (it.hasNext()) r << it.next().section(QLatin1Char('/'), -1);
    r.sort();
    return r;
}

// ---- ContextoLectura ----

void ContextoLectura::Error(int linea, const UnicodeString& motivo) const {
    // Produces "file:line: object: reason", dropping the object part when objetoActual is empty,
    // e.g. "main.dfm:12: Button1: se esperaba un entero". It always throws, which is why the
    // converters below need no return after calling it.
    throw EReadError(QStringLiteral("%1:%2: %3%4")
                         .arg(archivo)
                         .arg(linea)
                         .arg(objetoActual.isEmpty() ? QString() : QStringLiteral("%1: ").arg(objetoActual), motivo));
}

int ContextoLectura::Entero(const ValorDfm& v) const {
    if (v.tipo != ValorDfm::Entero) Error(v.linea, QStringLiteral("se esperaba un entero"));
    return int(v.entero);
}

// Integers are accepted too and widened to double.
double ContextoLectura::Real(const ValorDfm& v) const {
    if (v.tipo == ValorDfm::Entero) return double(v.entero);
    if (v.tipo != ValorDfm::Real) Error(v.linea, QStringLiteral("se esperaba un número"));
    return v.real;
}

// Only identifiers count, compared without case; a quoted string "True" is rejected.
bool ContextoLectura::Logico(const ValorDfm& v) const {
    if (v.tipo == ValorDfm::Identificador) {
        if (v.texto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (v.texto.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    Error(v.linea, QStringLiteral("se esperaba True o False"));
}

// Identifiers are accepted as text as well as quoted strings.
UnicodeString ContextoLectura::Texto(const ValorDfm& v) const {
    if (v.tipo != ValorDfm::Cadena && v.tipo != ValorDfm::Identificador)
        Error(v.linea, QStringLiteral("se esperaba un texto"));
    return v.texto;
}

// An integer is taken as the raw color value; an identifier must be a name that IdentAColor knows.
TColor ContextoLectura::Color(const ValorDfm& v) const {
    if (v.tipo == ValorDfm::Entero) return TColor(v.entero);
    TColor c = 0;
    if (v.tipo == ValorDfm::Identificador && IdentAColor(v.texto, c)) return c;
    Error(v.linea, QStringLiteral("color desconocido '%1'").arg(v.texto));
}

// Integer elements become their decimal text; every other element must be a string or identifier,
// otherwise Texto raises the error.
QStringList ContextoLectura::Lista(const ValorDfm& v) const {
    if (v.tipo != ValorDfm::Lista) Error(v.linea, QStringLiteral("se esperaba una lista"));
    QStringList r;
    for (const auto& e : v.lista) r << (e.tipo == ValorDfm::Entero ? QString::number(e.entero) : Texto(e));
    return r;
}

// Only identifiers are matched, without case; the first name in 'valores' that matches gives the
// value.
int ContextoLectura::Enumerado(const ValorDfm& v, const std::vector<std::pair<const char*, int>>& valores) const {
    if (v.tipo == ValorDfm::Identificador)
        for (const auto& [n, x] : valores)
            if (v.texto.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return x;
    Error(v.linea, QStringLiteral("valor desconocido '%1'").arg(v.texto));
}

// Each element's value is OR-ed in, so an empty set gives 0; a single unknown element fails the
// whole property.
unsigned ContextoLectura::Conjunto(const ValorDfm& v, const std::vector<std::pair<const char*, int>>& valores) const {
    if (v.tipo != ValorDfm::Conjunto) Error(v.linea, QStringLiteral("se esperaba un conjunto"));
    unsigned r = 0;
    for (const auto& e : v.conjunto) {
        bool hallado = false;
        for (const auto& [n, x] : valores)
            if (e.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) {
                r |= unsigned(x);
                hallado = true;
            }
        if (!hallado) Error(v.linea, QStringLiteral("elemento desconocido '%1'").arg(e));
    }
    return r;
}

// Looks up the handler name exactly in the published list and calls its factory with the form; the
// property setter receives the result type-erased in std::any.
std::any ContextoLectura::Manejador(const ValorDfm& v) const {
    if (v.tipo != ValorDfm::Identificador) Error(v.linea, QStringLiteral("se esperaba el nombre de un manejador"));
    auto it = publicados->manejadores.find(v.texto);
    if (it == publicados->manejadores.end())
        Error(v.linea, QStringLiteral("manejador desconocido '%1' en %2").arg(v.texto, publicados->clase));
    return it->second(forma);
}

// An image already decoded during preloading is used first; otherwise it is loaded from the
// resource, and a load failure is raised again as a read error at this line.
void ContextoLectura::Imagen(TPicture* p, const ValorDfm& v) const {
    if (imagenes)
        if (const auto it = imagenes->find(Texto(v)); it != imagenes->end()) return p->Asignar(it->second);
    const QString ruta = QStringLiteral(":/forms/") + Texto(v);
    if (!QFile::exists(ruta)) Error(v.linea, QStringLiteral("falta la imagen '%1'").arg(v.texto));
    try {
        p->LoadFromFile(ruta);
    } catch (const Exception& e) {
        Error(v.linea, e.Message);
    }
}

// The form's own name matches without case; any other name must be a component the form owns.
TComponent* ContextoLectura::Componente(const UnicodeString& nombre, int linea) const {
    if (forma->Name.compare(nombre, Qt::CaseInsensitive) == 0) return forma;
    TComponent* c = forma->FindComponent(nombre);
    if (!c) Error(linea, QStringLiteral("componente desconocido '%1'").arg(nombre));
    return c;
}

// ---- Lectura ----

namespace {

// Properties are applied in file order through the class's inherited table; an unknown name aborts
// the read before it is used.
void AplicarPropiedades(TComponent* c, const ClaseVcl* clase, const std::vector<PropiedadDfm>& props,
                        ContextoLectura& k) {
    for (const auto& p : props) {
        const AsignadorPropiedad* a = BuscarPropiedad(clase, p.nombre);
        if (!a) k.Error(p.linea, QStringLiteral("propiedad desconocida '%1' de %2").arg(p.nombre, clase->nombre));
        (*a)(c, p.valor, k);
    }
}

// A control is parented only when the parent is a windowed control; a menu item goes under a
// menu's Items or under another item. Other components stay only owned by the form.
void Colgar(TComponent* hijo, TComponent* padre) {
    if (auto* ctl = dynamic_cast<TControl*>(hijo)) {
        if (auto* wc = dynamic_cast<TWinControl*>(padre)) ctl->SetParent(wc);
        return;
    }
    if (auto* item = dynamic_cast<TMenuItem*>(hijo)) {
        if (auto* m = dynamic_cast<TMenu*>(padre))
            m->Items()->Add(item);
        else if (auto* pi = dynamic_cast<TMenuItem*>(padre))
            pi->Add(item);
    }
}

// objetoActual is saved and restored so errors name the innermost object being read. Names must be
// unique among the form's components.
void CrearObjeto(const ObjetoDfm& o, TComponent* padre, ContextoLectura& k, std::vector<TComponent*>& creados) {
    const QString previo = k.objetoActual;
    k.objetoActual = o.nombre;
    const ClaseVcl* clase = BuscarClaseVcl(o.clase);
    if (!clase) k.Error(o.linea, QStringLiteral("clase desconocida '%1'").arg(o.clase));
    if (!clase->crear) k.Error(o.linea, QStringLiteral("la clase '%1' no se puede crear").arg(o.clase));
    if (k.forma->FindComponent(o.nombre)) k.Error(o.linea, QStringLiteral("nombre repetido"));
    // La ventana posee el componente; sólo los que usa el código tienen campo publicado.
    TComponent* c = clase->crear(k.forma);
    // The loading flag stays set until Construir has created everything, and the component is
    // recorded so it later gets FijarCargando(false) and Loaded.
    c->Name = o.nombre;
    c->FijarCargando(true);
    creados.push_back(c);
    // Published fields are keyed in lower case; the binder returns false when the component is not
    // of the field's type.
    auto campo = k.publicados->campos.find(o.nombre.toLower());
    if (campo != k.publicados->campos.end() && !campo->second(k.forma, c))
        k.Error(o.linea, QStringLiteral("el campo '%1' no es de la clase %2").arg(o.nombre, o.clase));
    // The component is hung on its parent before its own properties are applied, and its children
    // are created only after those properties.
    Colgar(c, padre);
    AplicarPropiedades(c, clase, o.propiedades, k);
    for (const auto& h : o.hijos) CrearObjeto(h, c, k, creados);
    k.objetoActual = previo;
}

// Con QResource y no con QFile: la lectura adelantada corre en otro hilo antes de que exista la aplicación, y un
// QObject creado allí haría de ese hilo el principal de Qt.
QString TextoDefinicion(const QString& archivo) {
    // The content is decoded as UTF-8; a missing resource raises EReadError naming the file.
    const QResource r(QStringLiteral(":/forms/") + archivo);
    if (!r.isValid()) throw EReadError(QStringLiteral("%1: no se encuentra la definición").arg(archivo));
    return QString::fromUtf8(r.uncompressedData());
}

// Decodifica las imágenes que nombran las propiedades "<algo>.Archivo" con los lectores propios; las que no
// reconocen se leen luego al asignarlas, con su error si lo hay.
void DecodificarImagenes(const ObjetoDfm& o, std::map<QString, QImage>& imagenes) {
    // Only string values are considered, and a file named twice is decoded once. Missing
    // resources, and data for which LeerImagenPropia returns a null image, are skipped. The text
    // after the last '.' picks the reader.
    for (const auto& p : o.propiedades) {
        if (!p.nombre.endsWith(QLatin1String(".Archivo")) || p.valor.tipo != ValorDfm::Cadena) continue;
        if (imagenes.count(p.valor.texto)) continue;
        const QResource r(QStringLiteral(":/forms/") + p.valor.texto);
        if (!r.isValid()) continue;
        QImage imagen = LeerImagenPropia(r.uncompressedData(), p.valor.texto.section(QLatin1Char('.'), -1));
        if (!imagen.isNull()) imagenes.emplace(p.valor.texto, std::move(imagen));
    }
    for (const auto& h : o.hijos) DecodificarImagenes(h, imagenes);
}

// Guards the preload map, which PrecargarDefinicion and CargarDefinicion may touch from different
// threads.
std::mutex& MutexPrecargas() {
    static std::mutex m;
    return m;
}
std::map<QString, std::future<DefinicionLeida>>& Precargas() {
    static std::map<QString, std::future<DefinicionLeida>> m;
    return m;
}

// The root must be of the published class, yet its properties are read through the TForm class
// table. If anything throws, the form's loading flag is cleared and the error rethrown.
void Construir(TForm* forma, const ObjetoDfm& raiz, const QString& archivo, const ListaPublicada& publicados,
               const std::map<QString, QImage>* imagenes) {
    ContextoLectura k;
    k.forma = forma;
    k.archivo = archivo;
    k.publicados = &publicados;
    k.imagenes = imagenes;
    k.objetoActual = raiz.nombre;
    if (raiz.clase != publicados.clase)
        k.Error(raiz.linea, QStringLiteral("la definición es de %1, no de %2").arg(raiz.clase, publicados.clase));
    const ClaseVcl* claseForma = BuscarClaseVcl(QStringLiteral("TForm"));
    forma->FijarCargando(true);
    forma->Name = raiz.nombre;
    std::vector<TComponent*> creados;
    try {
        AplicarPropiedades(forma, claseForma, raiz.propiedades, k);
        for (const auto& h : raiz.hijos) CrearObjeto(h, forma, k, creados);
        // Steps queued by setters in k.pendientes run only after every object exists; then each
        // published field name must have been created.
        for (auto& p : k.pendientes) p();
        for (const auto& n : publicados.nombresCampos)
            if (!forma->FindComponent(n))
                k.Error(raiz.linea, QStringLiteral("el campo '%1' no está en la definición").arg(n));
    } catch (...) {
        forma->FijarCargando(false);
        throw;
    }
    forma->AplicarOrdenTabLeido();
    for (TComponent* c : creados)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->AplicarOrdenTabLeido();
    // Loading flags are cleared on the children first, then on the form. Loaded runs in creation
    // order, parents before their children, then on the form, and OnCreate comes last.
    for (TComponent* c : creados) c->FijarCargando(false);
    forma->FijarCargando(false);
    for (TComponent* c : creados) c->Loaded();
    forma->Loaded();
    if (forma->OnCreate) forma->OnCreate(forma);
}
}  // namespace

void PrecargarDefinicion(const QString& archivo) {
    std::lock_guard<std::mutex> cerrojo(MutexPrecargas());
    // Preloading the same file again replaces the earlier future; a future from std::async blocks
    // on release until its task ends.
    Precargas()[archivo] = std::async(std::launch::async, [archivo] { return LeerDefinicionEmbebida(archivo); });
}

// Runs either on the preload thread or on the caller; the images decoded here let Imagen skip
// loading them later.
DefinicionLeida LeerDefinicionEmbebida(const QString& archivo) {
    DefinicionLeida d;
    d.raiz = LeerDfm(TextoDefinicion(archivo), archivo);
    DecodificarImagenes(d.raiz, d.imagenes);
    return d;
}

void CargarDefinicion(TForm* forma, const QString& archivo, const ListaPublicada& publicados) {
    std::future<DefinicionLeida> precarga;
    {
        std::lock_guard<std::mutex> cerrojo(MutexPrecargas());
        // The future is taken out under the lock, so a preload is used at most once; a second load
        // of the same file reads synchronously.
        if (const auto it = Precargas().find(archivo); it != Precargas().end()) {
            precarga = std::move(it->second);
            Precargas().erase(it);
        }
    }
    if (precarga.valid()) {
        // get waits outside the lock and rethrows any exception raised while parsing on the other
        // thread.
        const DefinicionLeida d = precarga.get();
        Construir(forma, d.raiz, archivo, publicados, &d.imagenes);
    } else {
        Construir(forma, LeerDfm(TextoDefinicion(archivo), archivo), archivo, publicados, nullptr);
    }
}

// Text given directly gets no image cache, so images are loaded from the resources when assigned.
void CargarDefinicionDeTexto(TForm* forma, const QString& texto, const QString& archivo,
                             const ListaPublicada& publicados) {
    Construir(forma, LeerDfm(texto, archivo), archivo, publicados, nullptr);
}
