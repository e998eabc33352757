// Las piezas del guardado, repartidas por archivos con su nombre: GuardadoComun (errores y escrituras),
// GuardadoTemporales, GuardadoRegistro (el de los temporales), GuardadoRenombrando, GuardadoEnSuSitio, GuardadoClon
// (el clon y la cola), GuardadoSitioYCuota y GuardadoSenales. Sus reglas las dice EscribirArchivo (Guardado.h). Sólo
// las usan esos archivos (y CarpetaPrivada, sus errores).
#pragma once
#include "Excepciones.h"
#include <QByteArray>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <vector>

namespace guardado {

// GuardadoComun

QString ErrorDelSistema(int codigo);

[[noreturn]] void ErrorCrear(const QString& ruta, int codigo);

[[noreturn]] void ErrorEscribir(const QString& ruta, int codigo);

// Lleva al disco una carpeta (el nombre recién renombrado en ella). Una carpeta que no se puede abrir para leer o
// un sistema de archivos que no sabe llevarla al disco no son un fallo del guardado.
void CarpetaAlDisco(const QByteArray& carpeta, const QString& ruta);

// Errores de la carpeta que no dejan crear o renombrar un temporal junto al archivo, pero sí escribirlo en su sitio
// (EBUSY: un archivo montado sobre el nombre).
bool SoloEnSuSitio(int codigo);

// El límite de tamaño de archivo del proceso: pasarlo escribiendo lo cortaría a medias (y mataría el proceso con
// SIGXFSZ), así que se comprueba antes de tocar nada.
bool CabeEnElLimite(qsizetype largo);

void ComprobarLimite(qsizetype largo, const QString& ruta);

// Escribe todo 'datos' en 'fd' desde 'desde', reintentando las interrupciones.
bool EscribirTodoEn(int fd, const QByteArray& datos, off_t desde);

// Corta el archivo a 'n'. Donde se copia al escribir, cortar dentro de un bloque lo reescribe, y una cuota o la falta
// de sitio puede impedirlo hasta que se confirma la transacción, que libera los bloques viejos: se reintenta después
// de confirmarla. 0 o el error.
int Cortar(int fd, off_t n);

// GuardadoSenales

// Mientras vive, ninguna señal que al empezar acabaría el proceso (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1,
// las de tiempo real...: las que el programa no ignora ni maneja) lo acaba, llegue a donde llegue (a cualquiera de
// sus hilos): se anotan, y al final se devuelve a cada una lo que hacía y la que llegó se manda otra vez, una vez, al
// proceso. Las que el programa ignora o maneja siguen como están. Así una escritura en su sitio acaba entera aunque
// la persona cierre el programa en medio; sólo SIGKILL o un fallo del programa la cortan.
class SenalesEnEspera {
public:
    SenalesEnEspera();
    ~SenalesEnEspera();
    SenalesEnEspera(const SenalesEnEspera&) = delete;
    SenalesEnEspera& operator=(const SenalesEnEspera&) = delete;
};

// La espera de un guardado, que empieza donde la pide la primera de sus piezas (crear un temporal con nombre,
// reservar, clonar) y acaba con el guardado.
using Espera = std::optional<SenalesEnEspera>;

inline void Esperar(Espera& espera) {
    if (!espera) espera.emplace();
}

// Un guardado rechazado deja la fecha de modificación que tenía el archivo abierto en 'fd' (de 'st'): fallocate y
// ftruncate la cambian aunque no cambien un byte. El núcleo sólo deja ponerla a su dueño (y a root); a los demás les
// queda la nueva.
void DevolverFecha(int fd, const struct stat& st);

// GuardadoRenombrando

// Un atributo extendido: nombre y valor.
struct Atributo {
    QByteArray nombre;
    QByteArray valor;
};

// El archivo que reemplaza un temporal: su estado y sus atributos extendidos.
struct Anterior {
    struct stat st {};
    std::vector<Atributo> atributos;
};

// Los atributos extendidos que hacen a un archivo el mismo: su ACL de acceso y los de la persona (user.*). Los
// security.* los pone el sistema a cada archivo nuevo (una capacidad no ha de pasar a otro contenido). false si
// alguno no se puede leer o es de otra clase, que un temporal no sabría conservar.
bool LeerAtributos(const QByteArray& archivo, std::vector<Atributo>& atributos);

// Deja en el temporal los atributos del archivo que reemplaza: los de la persona y la ACL, o ninguna ACL (la que
// heredara de la carpeta no es la del archivo). La ACL, con los permisos que lleva (el grupo, su máscara), se pone
// antes que el modo: así el temporal nunca da más acceso que el archivo; fchmod con el modo del archivo deja esa
// misma máscara y añade los bits especiales.
bool PonerAtributos(int fd, const std::vector<Atributo>& atributos);

// Archivo nuevo en 'carpeta': se escribe entero, se lleva al disco y sólo entonces se renombra sobre 'final', y se
// lleva al disco la carpeta. Un fallo borra el temporal y deja el archivo anterior como estaba. 'modo': los permisos
// que tendrá; si no es 'exacto', el temporal se crea con él y se queda con lo que el núcleo le dé (así un nombre
// nuevo tiene lo mismo que cualquier archivo creado en su carpeta). Con 'anterior' (el archivo que se reemplaza), el
// temporal toma su dueño, su grupo y sus atributos; si no puede, o la carpeta no deja crear o renombrar el temporal,
// devuelve false sin dejar nada.
bool EscribirRenombrando(const QByteArray& carpeta, const QString& ruta, const QByteArray& final,
                         const QByteArray& datos, mode_t modo, bool exacto, const Anterior* anterior);

// GuardadoTemporales

// Lo que tendrá un temporal entero: 'datos' y, hasta 'largo' si es mayor, ceros. Con ello el registro prueba, donde
// no hay otra prueba, que un temporal que quedó es el que creó el guardado.
struct ContenidoDelTemporal {
    const QByteArray& datos;
    long long largo = 0;
};

// Si 'nombre' (sin carpeta) es de los que da un guardado a sus temporales: ".tolvan-<cifras>-XXXXXX".
bool EsNombreDeTemporal(const QByteArray& nombre);

// Un temporal sin nombre en 'carpeta' (O_TMPFILE), que desaparece con el proceso pase lo que pase; con 'modo', la
// máscara o la ACL por defecto como cualquier archivo creado allí. Si el sistema de archivos no los tiene (NFS,
// FUSE), uno con nombre (y 'nombre' no queda vacío), nuevo (O_EXCL, sin seguir enlaces), bloqueado y anotado en el
// registro con 'contenido'; 'espera' empieza antes de crearlo, y mientras el guardado la tenga, una señal que acabaría
// el programa no lo deja a medias.
int CrearTemporalSinNombre(const QByteArray& carpeta, mode_t modo, QByteArray& nombre,
                           const ContenidoDelTemporal& contenido, Espera& espera, int acceso = O_WRONLY);

// Da a un temporal sin nombre, ya con 'contenido', uno de temporal en su carpeta, anotado en el registro, justo antes
// de renombrarlo; 'espera' empieza antes. 0 o el error.
int NombrarTemporal(int fd, const QByteArray& carpeta, QByteArray& nombre, const ContenidoDelTemporal& contenido,
                    Espera& espera);

// Borra el temporal 'nombre' si lo tiene (vacío: sin nombre), lo quita del registro y sólo entonces cierra 'fd', que
// lo tiene bloqueado.
void DescartarTemporal(int fd, const QByteArray& nombre);

// GuardadoRegistro

// El registro de los temporales con nombre, en la carpeta de estado de la persona ($XDG_STATE_HOME/tolvan, si no
// ~/.local/state/tolvan): uno por línea, con su ruta y lo que lo hace ese archivo (dispositivo, inodo, fecha de
// creación, generación y, sin ninguna de las dos, la huella de su contenido), bajo un bloqueo del registro. La carpeta
// de estado y las de encima que faltan sólo se crean dentro de una carpeta de quien guarda. Una carpeta de estado que
// no se puede crear o que no es sólo de quien guarda (un enlace, de otro, con escritura de otros) deja sin registro, y
// un registro ilegible o estropeado cuenta como vacío en lo que no se entiende: el guardado sigue igual, y sólo lo que
// no se anotó no se podrá limpiar. Guarda los últimos mil.

// Anota el temporal 'ruta' (abierto en 'fd', bloqueado), que tiene o tendrá 'contenido'.
void RegistrarTemporal(int fd, const QByteArray& ruta, const ContenidoDelTemporal& contenido);

// Lo quita del registro, ya renombrado o borrado.
void OlvidarTemporal(const QByteArray& ruta);

// Borra de 'carpeta' los temporales anotados que dejaron guardados que acabaron sin quitarlos (matados): los que
// tienen aún su nombre y su archivo, nadie tiene bloqueados (en otro espacio de pids el número de proceso no dice
// nada, el bloqueo sí) y se prueba que son el temporal: su fecha de creación o su generación coinciden o, sin ellas,
// su contenido entero. No lista la carpeta: sólo mira lo anotado. Un anotado cuyo nombre ya no es de su archivo, o
// que no se puede probar, se olvida sin tocarlo.
void BorrarTemporalesHuerfanos(const QByteArray& carpeta);

// GuardadoSitioYCuota

// Sistemas de archivos que copian siempre al escribir: reescribir un bloque con datos pide uno nuevo, y fallocate
// sobre bloques que ya tienen datos no reserva ninguno.
bool CopiaAlEscribir(const struct statfs& sf);

// En un sistema que copia siempre al escribir, el largo nuevo entero se escribe en bloques nuevos (los viejos sólo
// se liberan después): ENOSPC si el sitio libre no da para él, 0 si da. Ninguno de ellos guarda bloques para root:
// f_bavail vale para todos (en btrfs, f_bfree cuenta también el sitio de los metadatos, que los datos no pueden
// usar). No ve las cuotas.
int SitioParaCopia(int fd, const struct statfs& sf, off_t n);

// Escribir en su sitio o en la cola del archivo donde se copia al escribir pide bloques nuevos para los 'n' bytes, y
// mientras el archivo tiene aún los viejos, cortarlo o quitar la cola pide a la cuota sitio para metadatos: sin él,
// un archivo a medias no se podría devolver ni cortar (medido: unos 50 KB con nodos de 16 KB; se piden cuatro
// nodos). EDQUOT si la cuota del subvolumen no da para todo, contada otra vez tras confirmar la transacción (que
// suelta lo reservado y lo liberado); si no, 0.
int SitioEnLaCuota(int fd, const struct statfs& sf, off_t n);

// Quien no puede devolver la fecha al archivo no puede dejar que una reserva sin sitio la cambie: sin sitio libre
// para lo que el largo nuevo pide además de lo que el archivo ya ocupa y para los metadatos de reservarlo, ENOSPC
// antes de tocarlo; si no, 0.
int SitioSinTocar(int fd, const struct stat& st, off_t n);

// En btrfs, reserva con fallocate, sin cambiar el largo, la cola [desde, desde + largo) del archivo de 'st' abierto en
// 'fd': la cuota de todo grupo que contiene su subvolumen, también los padres que no se pueden leer, la rechaza con
// EDQUOT. Los grupos con límite que se ven en /sys y crecen con la reserva han de dejar aún el sitio de metadatos
// de SitioEnLaCuota. 0, o el error con lo reservado devuelto.
int ReservarLaCola(int fd, const struct stat& st, const struct statfs& sf, off_t desde, off_t largo);

// GuardadoClon

constexpr int kSinClon = -1;

// En un sistema que copia al escribir, reescribir el archivo pide bloques nuevos, y una cuota (que statfs no ve) puede
// cortar la escritura a medias. Así que lo nuevo se escribe antes en un temporal sin nombre de la carpeta, donde da el
// error de sitio o de cuota sin tocar el archivo, y pasa al archivo (de 'st', abierto en 'fd') clonando sus bloques
// (FICLONERANGE). El clon no acorta: a un archivo más largo se le clona el temporal alargado con un hueco hasta su
// largo (un clon que acaba en medio de un bloque sólo se admite al final de los dos archivos), y después se corta.
// Hasta el clon el archivo está como estaba; después tiene lo nuevo (y ceros hasta su largo anterior mientras no se
// corta), y las señales de cerrar el programa esperan desde justo antes del clon hasta que está cortado. Si la carpeta
// no deja crear el temporal, el temporal es la cola del archivo ('archivo', su ruta comprobada). 0 si lo puso;
// kSinClon si aquí no se puede (no hay clon, el límite de tamaño no deja alargar el temporal), sin tocar el archivo;
// si no, el error, y 'tocado' dice si el archivo ya tiene lo nuevo.
int PonerPorClon(const QByteArray& carpeta, const QByteArray& archivo, int fd, const struct stat& st,
                 const struct statfs& sf, const QByteArray& datos, bool& tocado);

// GuardadoEnSuSitio

// El archivo que nombra una ruta tal como lo resuelve el núcleo: su carpeta real (realpath) y su último nombre; un
// enlace del final se sigue desde la carpeta real en la que está, como hace el núcleo con "..". Todo en los bytes
// que da el núcleo: un nombre que no es UTF-8 no cabe exacto en un QString.
struct Destino {
    QByteArray carpeta;  // real, sin separador final
    QByteArray archivo;  // la carpeta real y el último nombre
    bool existe = false;
    struct stat st {};
};

// Escribe sobre el mismo archivo comprobado, sin seguir enlaces ni esperar: antes de tocar un byte se comprueba el
// límite de tamaño y se reserva el largo nuevo entero, huecos y bloques compartidos incluidos (sin sitio, el archivo
// queda como estaba); después se escribe, se corta al largo nuevo y se lleva al disco, con las señales de cerrar el
// programa en espera. Donde se copia al escribir, se pone por un clon si se puede.
void EscribirEnSuSitio(const Destino& d, const QString& ruta, const QByteArray& datos);
}  // namespace guardado
