// Carpeta temporal privada de la persona.
// En Linux la carpeta temporal común (/tmp) es de todos: el programa usa una carpeta propia con permisos 0700, donde
// EscribirArchivo (Guardado.h) escribe cada archivo nuevo y lo renombra sobre el nombre final, así un enlace plantado
// se reemplaza y nunca se sigue.
#pragma once
#include "Excepciones.h"
#include <QByteArray>

// $XDG_RUNTIME_DIR/tolvan/ si esa carpeta del sistema es privada de la persona; si no, una carpeta
// "tolvan-<uid>" dentro de la temporal común. Termina en separador; no la crea.
QString CarpetaTemporalPrivada();

// Lo que lstat dice de una carpeta, lo único que decide si es privada.
struct EstadoCarpeta {
    bool esEnlace = false;
    bool esCarpeta = false;
    unsigned dueno = 0;
    unsigned modo = 0;  // bits de permisos
};

// Por qué la carpeta no es privada de 'usuario' ("es un enlace", "pertenece a otro usuario"...); vacío si lo es.
QString MotivoCarpetaNoPrivada(const EstadoCarpeta& e, unsigned usuario);

// Comprueba con lstat la carpeta (la crea con 0700 si no existe). Si no es privada no escribe nada y lanza
// EInOutError con la carpeta y el motivo; si no se puede crear, EFCreateError con 'archivo'.
void AsegurarCarpetaPrivada(const QString& carpeta, const QString& archivo);
