// Archivos de las pruebas: leer uno entero y dejar otro con un contenido dado.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// El contenido entero, o un texto que no puede confundirse con él si no se puede leer.
inline QByteArray LeerEntero(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<no se pudo leer>");
    return f.readAll();
}

inline void EscribirEntero(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    ASSERT_EQ(f.write(datos), datos.size());
}
