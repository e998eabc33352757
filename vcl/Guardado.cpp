#include "Guardado.h"
#include "CarpetaPrivada.h"
#include "GuardadoInterno.h"
#include "Sistema.h"
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

using namespace guardado;

namespace {

QByteArray CarpetaReal(const QByteArray& carpeta, const QString& ruta) {
    char* real = ::realpath(carpeta.constData(), nullptr);
    if (!real) ErrorCrear(ruta, errno);
    const QByteArray r(real);
    std::free(real);
    return r;
}

QByteArray LeerEnlace(const QByteArray& enlace, const QString& ruta) {
    QByteArray destino(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(enlace.constData(), destino.data(), size_t(destino.size()));
    if (n < 0) ErrorCrear(ruta, errno);
    if (n >= destino.size()) ErrorCrear(ruta, ENAMETOOLONG);
    destino.truncate(n);
    return destino;
}

[[noreturn]] void NombreInexacto(const QString& ruta) {
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". El nombre no se puede escribir tal cual").arg(ruta));
}

Destino Resolver(const QString& ruta) {
    QByteArray actual = QFile::encodeName(ruta);
    // Un QString que no pasa a bytes y vuelve igual (un sustituto suelto) no nombra ningún archivo exacto.
    if (QFile::decodeName(actual) != ruta) NombreInexacto(ruta);
    for (int saltos = 0; saltos <= 40; ++saltos) {
        const qsizetype barra = actual.lastIndexOf('/');
        const QByteArray carpeta = barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : actual.left(barra);
        Destino d;
        d.carpeta = CarpetaReal(carpeta, ruta);
        const QByteArray base = d.carpeta == "/" ? QByteArray() : d.carpeta;
        d.archivo = base + '/' + actual.mid(barra + 1);
        if (::lstat(d.archivo.constData(), &d.st) != 0) {
            if (errno != ENOENT) ErrorCrear(ruta, errno);
            return d;
        }
        if (!S_ISLNK(d.st.st_mode)) {
            d.existe = true;
            return d;
        }
        const QByteArray destino = LeerEnlace(d.archivo, ruta);
        actual = destino.startsWith('/') ? destino : base + '/' + destino;
    }
    ErrorCrear(ruta, ELOOP);
}

// Un guardado que elige la persona escribe el archivo que nombra su ruta, resuelta por el núcleo. Sólo sobre un
// archivo normal que la persona puede escribir (con sus ids efectivos) o un nombre nuevo: un dispositivo, una
// tubería (abrirla para escribir esperaría a un lector) o una carpeta se rechazan sin abrirlos. Se reemplaza por
// un temporal renombrado si así conserva dueño, grupo, permisos, atributos y nombres; si no (otros nombres del
// mismo archivo, otro dueño, un atributo que no se puede copiar, una carpeta donde no se pueden crear archivos, un
// archivo montado sobre el nombre), se escribe en su sitio.
void EscribirFuera(const QString& ruta, const QByteArray& datos) {
    const Destino d = Resolver(ruta);
    BorrarTemporalesHuerfanos(d.carpeta);
    if (!d.existe) {
        // U+FFFD es lo que queda de un nombre que no era UTF-8 (el diálogo lo da así): crearlo sería otro archivo.
        if (ruta.contains(QChar::ReplacementCharacter)) NombreInexacto(ruta);
        EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, 0666, false, nullptr);
        return;
    }
    if (S_ISDIR(d.st.st_mode)) ErrorCrear(ruta, EISDIR);
    if (!S_ISREG(d.st.st_mode))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". No es un archivo normal").arg(ruta));
    if (::faccessat(AT_FDCWD, d.archivo.constData(), W_OK, AT_EACCESS) != 0) ErrorCrear(ruta, errno);
    Anterior anterior{d.st, {}};
    if (d.st.st_nlink > 1 || !LeerAtributos(d.archivo, anterior.atributos) ||
        !EscribirRenombrando(d.carpeta, ruta, d.archivo, datos, d.st.st_mode & 07777, true, &anterior))
        EscribirEnSuSitio(d, ruta, datos);
}
}  // namespace

void EscribirArchivo(const QString& ruta, const QByteArray& datos) {
    const QString carpeta = SO().Archivos().CarpetaTemporal();
    const bool enTemporal = ruta.startsWith(carpeta) && !ruta.mid(carpeta.size()).contains(QLatin1Char('/'));
    if (enTemporal) {
        AsegurarCarpetaPrivada(carpeta, ruta);
        const QByteArray nativa = QFile::encodeName(carpeta.chopped(1));
        BorrarTemporalesHuerfanos(nativa);
        EscribirRenombrando(nativa, ruta, QFile::encodeName(ruta), datos, 0600, true, nullptr);
    } else {
        EscribirFuera(ruta, datos);
    }
    SO().Archivos().ArchivoEscrito(ruta);
}
