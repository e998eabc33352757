// El guardado: todo archivo que escribe el programa, sea de la carpeta temporal privada (CarpetaPrivada.h) o el que
// elige la persona. Un guardado que elige la persona conserva el archivo que había: su dueño, grupo, permisos, ACL,
// atributos y nombres. Sus piezas están en los archivos Guardado*.cpp (GuardadoInterno.h las lista).
#pragma once
#include "Excepciones.h"
#include <QByteArray>

// Escribe 'datos' en 'ruta'. En la carpeta temporal de la costura comprueba antes la carpeta y reemplaza lo que
// ocupe el nombre por un temporal llevado al disco y renombrado. Fuera de ella escribe el archivo que la ruta nombra
// según el núcleo (los enlaces seguidos desde su carpeta real, en bytes): rechaza lo que no sea un archivo normal o
// un nombre nuevo (una tubería, un dispositivo, una carpeta), lo que la persona no puede escribir y un nombre que no
// se puede escribir tal cual; reemplaza por un temporal renombrado si conserva dueño, grupo, permisos, ACL,
// atributos y nombres, y si no escribe en su sitio, reservando antes el largo nuevo (en un sistema de archivos que
// copia al escribir, comprobando que cabe entero y, si la carpeta deja, escribiendo antes un temporal en ella cuyos
// bloques se clonan en el archivo, así una cuota lo corta sin tocarlo; si la carpeta no deja, hace de temporal la
// cola del archivo, reservada antes con fallocate, que rechaza toda cuota, se pueda leer o no). Los temporales no
// tienen nombre hasta que se renombran; el que lo tiene sigue bloqueado y anotado (ruta, dispositivo, inodo, fecha de
// creación, generación; sin ninguna de las dos, la huella de su contenido) en el registro de la carpeta de estado de
// la persona ($XDG_STATE_HOME/tolvan, si no ~/.local/state/tolvan) hasta que tiene su nombre final o se borra. Un
// guardado borra de su carpeta, sin listarla, sólo los anotados que aún son ese archivo, nadie tiene bloqueado (los de
// uno matado) y se prueba que son el temporal (la fecha de creación, la generación o el contenido entero coinciden,
// y el nombre, mirado otra vez tras probarlo, aún es suyo): nada que no pueda probar que creó; uno sin prueba se queda
// y se olvida. La carpeta de estado, y las de encima que falten, sólo se crean dentro de una carpeta de quien guarda;
// sin ella (no se puede crear, o es un enlace o de otro) guarda igual, sin anotar. Mientras el archivo no está como
// estaba ni entero, o hay un temporal con nombre, toda señal que acabaría el programa (SIGTERM, SIGINT, SIGHUP,
// SIGQUIT, SIGPIPE, SIGUSR1, las de tiempo real...: las que no ignora ni maneja; no los fallos de un error suyo) espera
// al final del guardado, y entonces lo acaba una vez; las que ignora o maneja siguen como siempre. Un nombre nuevo
// tiene los permisos y la ACL que el núcleo da a un archivo creado con 0666 en su carpeta (la máscara o la ACL por
// defecto). Un fallo antes de escribir (también el límite de tamaño, la falta de sitio o la cuota) deja el archivo
// anterior, con su fecha de modificación si es su dueño quien guarda (a quien no lo es, sin sitio para lo nuevo y sus
// metadatos, se le rechaza antes de tocarlo). Avisa a la costura del archivo escrito. Errores: EFCreateError o
// EWriteError con el nombre del archivo.
void EscribirArchivo(const QString& ruta, const QByteArray& datos);

// Clona en 'destino', desde 'hacia', 'largo' bytes de 'origen' desde 'desde' (FICLONERANGE). 0, o -1 con errno.
using FuncionClonarTramo = int (*)(int destino, int origen, long long desde, long long largo, long long hacia);
// La que usan los guardados; las pruebas la sustituyen para ver un clon que falla o una señal en medio.
extern FuncionClonarTramo ClonarTramo;
