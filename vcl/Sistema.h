// Costura con el sistema operativo: todo lo que sale del proceso o espera a una persona pasa por aquí.
// Cada asunto es una interfaz propia; la implementación real usa Qt (vcl/qt) y las pruebas instalan
// dobles que anotan las llamadas y las contestan (tests/soporte/SistemaRegistro.h).
#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class TForm;
class TPopupMenu;

// Iconos de las cajas de mensaje (los valores MB_ICON* de Windows).
enum class IconoCaja { Ninguno, Informacion, Aviso, Error, Pregunta };

// Respuestas de las cajas (los valores ID* de Windows).
enum RespuestaCaja { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Cajas, mensajes, pitidos y menús emergentes: lo que se muestra a una persona y espera su respuesta.
class SistemaCajas {
public:
    virtual ~SistemaCajas() = default;
    // Caja de mensaje modal; 'botones' son los MB_OK, MB_YESNO... de Windows. Devuelve un ID*.
    virtual int CajaMensaje(TForm* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                            unsigned botones) = 0;
    // Diálogo simple de mensaje (sin icono).
    virtual void MostrarMensaje(const QString& titulo, const QString& texto) = 0;
    // Presentación estándar de excepciones de la aplicación.
    virtual void MostrarExcepcion(const QString& titulo, const QString& texto) = 0;
    virtual void Pitido(unsigned tipo) = 0;
    // Menú emergente en coordenadas de pantalla (la real lo abre y espera; la de pruebas sólo lo anota).
    virtual void MenuEmergente(TPopupMenu* menu, int x, int y) = 0;
};

// Página que se manda a la impresora: su título, su HTML y la ruta de la que se leyó (para las imágenes).
struct PaginaImprimible {
    QString titulo;
    QString html;
    QString ruta;
};

// Un par del filtro de los diálogos de archivo ("descripción|patrón;patrón|..."): lo que se lee y los patrones.
struct FiltroArchivos {
    QString descripcion;
    QStringList patrones;
};
QList<FiltroArchivos> LeerFiltro(const QString& filtro);
// Extensión que el diálogo de guardar añade a un nombre tecleado: la del primer patrón del filtro elegido ("*.html" da
// "html") o, si ese patrón no nombra una ("*.*"), la extensión por omisión. Sin extensión por omisión, ninguna.
QString ExtensionAlGuardar(const FiltroArchivos& elegido, const QString& extensionPorOmision);
// Nombre que guarda el diálogo con el filtro elegido: el tecleado y, si su último componente no tiene extensión o la
// que tiene no casa con ningún patrón del filtro ni es de un tipo de archivo que el escritorio conoce, la extensión de
// ExtensionAlGuardar: "v1.2" da "v1.2.html"; "prueba.htm" y "notas.txt" quedan. Un nombre acabado en punto no tiene
// extensión: "x." da "x.html". Los patrones casan sin distinguir mayúsculas, como los aplica la lista del diálogo. Un
// nombre sin nombre base (vacío, acabado en '/', sólo puntos o que empieza por su único punto) queda tal cual: no se le
// inventa un archivo oculto.
QString NombreAlGuardar(const QString& tecleado, const FiltroArchivos& elegido, const QString& extensionPorOmision);

// Archivos, diálogos de guardar e imprimir, y la carpeta temporal.
class SistemaArchivos {
public:
    virtual ~SistemaArchivos() = default;
    // Carpeta temporal privada de la persona, terminada en separador (ver CarpetaPrivada.h).
    virtual QString CarpetaTemporal() = 0;
    // Diálogo de guardar: devuelve la ruta elegida o vacío si se cancela. El nombre tecleado pasa por NombreAlGuardar
    // con el filtro elegido antes de preguntar si se sobrescribe.
    virtual QString DialogoGuardar(TForm* dueno, const QString& titulo, const QString& filtro,
                                   const QString& nombreInicial, const QString& extensionPorOmision) = 0;
    // Diálogo de impresión: true si la persona acepta imprimir.
    virtual bool DialogoImprimir(TForm* dueno) = 0;
    // Imprime la página en la impresora del último diálogo aceptado.
    virtual void ImprimirPagina(const PaginaImprimible& pagina) = 0;
    // Aviso de un archivo escrito por el programa (la implementación real no hace nada).
    virtual void ArchivoEscrito(const QString& ruta) = 0;
};

// Tiempo: pausas y el generador rand()/srand() del runtime C.
class SistemaTiempo {
public:
    virtual ~SistemaTiempo() = default;
    virtual void Pausa(unsigned ms) = 0;
    virtual int Aleatorio() = 0;  // rand()
    virtual void Semilla(unsigned semilla) = 0;
};

// Escritorio: documentos y enlaces con su manejador, y programas externos.
class SistemaEscritorio {
public:
    virtual ~SistemaEscritorio() = default;
    // Abre un documento o URL con el manejador del escritorio. Devuelve un código al estilo de ShellExecute (>32 =
    // bien).
    virtual long AbrirDocumento(const QString& destino) = 0;
    // Arranca un programa separado; devuelve un código al estilo de ShellExecute (>32 = bien).
    virtual long ArrancarPrograma(const QString& programa, const QStringList& argumentos) = 0;
    // Busca un programa en el PATH; vacío si no está.
    virtual QString BuscarPrograma(const QString& nombre) = 0;
};

class SistemaPortapapeles {
public:
    virtual ~SistemaPortapapeles() = default;
    // Su texto; vacío si no tiene ninguno (nada, o sólo una imagen).
    virtual QString Portapapeles() = 0;
    virtual void PonerPortapapeles(const QString& texto) = 0;
};

// Configuración regional de la persona.
class SistemaRegional {
public:
    virtual ~SistemaRegional() = default;
    virtual QChar SeparadorDecimal() = 0;
    // Idioma con el que se ordenan los textos.
    virtual QLocale IdiomaOrden() = 0;
};

// Los asuntos instalados. Uno que nadie instaló se crea real (Qt) al primer uso.
class Sistema {
public:
    SistemaCajas& Cajas();
    SistemaArchivos& Archivos();
    SistemaTiempo& Tiempo();
    SistemaEscritorio& Escritorio();
    SistemaPortapapeles& Portapapeles();
    SistemaRegional& Regional();

    void Instalar(std::shared_ptr<SistemaCajas> s) { cajas_ = std::move(s); }
    void Instalar(std::shared_ptr<SistemaArchivos> s) { archivos_ = std::move(s); }
    void Instalar(std::shared_ptr<SistemaTiempo> s) { tiempo_ = std::move(s); }
    void Instalar(std::shared_ptr<SistemaEscritorio> s) { escritorio_ = std::move(s); }
    void Instalar(std::shared_ptr<SistemaPortapapeles> s) { portapapeles_ = std::move(s); }
    void Instalar(std::shared_ptr<SistemaRegional> s) { regional_ = std::move(s); }
    // Instala de una vez todos los asuntos de un objeto que los implementa todos.
    template <class T>
    void InstalarTodo(const std::shared_ptr<T>& s) {
        cajas_ = s;
        archivos_ = s;
        tiempo_ = s;
        escritorio_ = s;
        portapapeles_ = s;
        regional_ = s;
    }

private:
    std::shared_ptr<SistemaCajas> cajas_;
    std::shared_ptr<SistemaArchivos> archivos_;
    std::shared_ptr<SistemaTiempo> tiempo_;
    std::shared_ptr<SistemaEscritorio> escritorio_;
    std::shared_ptr<SistemaPortapapeles> portapapeles_;
    std::shared_ptr<SistemaRegional> regional_;
};

// Implementación real de cada asunto: la crea vcl/qt; Sistema la pone la primera vez que se pide un asunto sin doble.
std::shared_ptr<SistemaCajas> CrearCajasQt();
std::shared_ptr<SistemaArchivos> CrearArchivosQt();
std::shared_ptr<SistemaTiempo> CrearTiempoQt();
std::shared_ptr<SistemaEscritorio> CrearEscritorioQt();
std::shared_ptr<SistemaPortapapeles> CrearPortapapelesQt();
std::shared_ptr<SistemaRegional> CrearRegionalQt();

Sistema& SO();

// Cuenta de cajas o diálogos abiertos: mientras haya uno, ningún control tiene el foco.
int VentanasEmergentesAbiertas();

class GuardaEmergente {
public:
    GuardaEmergente();
    ~GuardaEmergente();
};
