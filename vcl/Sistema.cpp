#include "Sistema.h"
#include <QMimeDatabase>
#include <QRegularExpression>

namespace {
int gEmergentes = 0;
}

SistemaCajas& Sistema::Cajas() {
    if (!cajas_) cajas_ = CrearCajasQt();
    return *cajas_;
}

SistemaArchivos& Sistema::Archivos() {
    if (!archivos_) archivos_ = CrearArchivosQt();
    return *archivos_;
}

SistemaTiempo& Sistema::Tiempo() {
    if (!tiempo_) tiempo_ = CrearTiempoQt();
    return *tiempo_;
}

SistemaEscritorio& Sistema::Escritorio() {
    if (!escritorio_) escritorio_ = CrearEscritorioQt();
    return *escritorio_;
}

SistemaPortapapeles& Sistema::Portapapeles() {
    if (!portapapeles_) portapapeles_ = CrearPortapapelesQt();
    return *portapapeles_;
}

SistemaRegional& Sistema::Regional() {
    if (!regional_) regional_ = CrearRegionalQt();
    return *regional_;
}

QList<FiltroArchivos> LeerFiltro(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QList<FiltroArchivos> filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros.append({partes[i], partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    return filtros;
}

QString ExtensionAlGuardar(const FiltroArchivos& elegido, const QString& extensionPorOmision) {
    if (extensionPorOmision.isEmpty()) return QString();
    const QString primero = elegido.patrones.value(0).trimmed();
    const QString extension = primero.startsWith(QLatin1String("*.")) ? primero.mid(2) : QString();
    if (extension.isEmpty() || extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return extensionPorOmision;
    return extension;
}

QString NombreAlGuardar(const QString& tecleado, const FiltroArchivos& elegido, const QString& extensionPorOmision) {
    const QString extension = ExtensionAlGuardar(elegido, extensionPorOmision);
    const QString nombre = tecleado.section(QLatin1Char('/'), -1);
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    if (extension.isEmpty() || nombre.isEmpty() || punto == 0) return tecleado;
    // Un nombre acabado en punto no tiene extensión: lleva la del filtro en lugar de sus puntos ("x." da "x.html").
    qsizetype fin = nombre.size();
    while (fin > 0 && nombre.at(fin - 1) == QLatin1Char('.')) --fin;
    if (fin == 0) return tecleado;
    if (fin < nombre.size()) return tecleado.chopped(nombre.size() - fin) + QLatin1Char('.') + extension;
    if (punto > 0) {
        for (const QString& patron : elegido.patrones)
            if (QRegularExpression::fromWildcard(patron.trimmed(), Qt::CaseInsensitive).match(nombre).hasMatch())
                return tecleado;
        // Una extensión de un tipo de archivo que el escritorio conoce ("notas.txt") la eligió la persona.
        if (!QMimeDatabase().suffixForFileName(nombre).isEmpty()) return tecleado;
    }
    return tecleado + QLatin1Char('.') + extension;
}

Sistema& SO() {
    static Sistema s;
    return s;
}

int VentanasEmergentesAbiertas() { return gEmergentes; }
GuardaEmergente::GuardaEmergente() { ++gEmergentes; }
GuardaEmergente::~GuardaEmergente() { --gEmergentes; }
