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
