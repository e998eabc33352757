// Codificación Windows-1252 propia (independiente de la codificación del sistema).
#pragma once
#include <QByteArray>
#include <QString>

// Latin-1 más los caracteres 0x80..0x9F de Windows-1252; lo que no cabe se escribe como referencia &#nnnn;.
QByteArray CodificarWindows1252(const QString& texto);
// Lectura de bytes Windows-1252 (los cinco bytes sin asignar pasan a los controles C1 del mismo valor).
QString DecodificarWindows1252(const QByteArray& datos);
