#include "GuardadoInterno.h"
#include <QList>
#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace guardado {
namespace {

const char kAcl[] = "system.posix_acl_access";
}  // namespace

bool LeerAtributos(const QByteArray& archivo, std::vector<Atributo>& atributos) {
    const ssize_t largo = ::llistxattr(archivo.constData(), nullptr, 0);
    if (largo < 0) return errno == ENOTSUP;  // un sistema de archivos sin atributos no tiene nada que conservar
    QByteArray nombres(largo, '\0');
    const ssize_t n = ::llistxattr(archivo.constData(), nombres.data(), size_t(nombres.size()));
    if (n < 0) return false;
    nombres.truncate(n);
    for (const QByteArray& nombre : nombres.split('\0')) {
        if (nombre.isEmpty() || nombre.startsWith("security.")) continue;
        if (nombre != kAcl && !nombre.startsWith("user.")) return false;
        const ssize_t t = ::lgetxattr(archivo.constData(), nombre.constData(), nullptr, 0);
        if (t < 0) return false;
        QByteArray valor(t, '\0');
        const ssize_t leido = ::lgetxattr(archivo.constData(), nombre.constData(), valor.data(), size_t(valor.size()));
        if (leido != t) return false;
        atributos.push_back({nombre, valor});
    }
    return true;
}

bool PonerAtributos(int fd, const std::vector<Atributo>& atributos) {
    bool conAcl = false;
    for (const Atributo& a : atributos) {
        if (a.nombre == kAcl) {
            conAcl = true;
            continue;
        }
        if (::fsetxattr(fd, a.nombre.constData(), a.valor.constData(), size_t(a.valor.size()), 0) != 0) return false;
    }
    for (const Atributo& a : atributos) {
        if (a.nombre == kAcl && ::fsetxattr(fd, kAcl, a.valor.constData(), size_t(a.valor.size()), 0) != 0)
            return false;
    }
    return conAcl || ::fremovexattr(fd, kAcl) == 0 || errno == ENODATA || errno == ENOTSUP;
}

bool EscribirRenombrando(const QByteArray& carpeta, const QString& ruta, const QByteArray& final,
                         const QByteArray& datos, mode_t modo, bool exacto, const Anterior* anterior) {
    ComprobarLimite(datos.size(), ruta);
    QByteArray plantilla;
    const ContenidoDelTemporal contenido{datos, datos.size()};
    // Desde que el temporal tiene nombre, una señal que acabaría el programa lo dejaría detrás: espera al final.
    Espera espera;
    const int fd = CrearTemporalSinNombre(carpeta, exacto ? 0600 : modo, plantilla, contenido, espera);
    if (fd < 0) {
        if (anterior && SoloEnSuSitio(errno)) return false;
        ErrorCrear(ruta, errno);
    }
    const auto descartar = [&] { DescartarTemporal(fd, plantilla); };
    if (anterior) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            const int codigo = errno;
            descartar();
            ErrorCrear(ruta, codigo);
        }
        const uid_t dueno = st.st_uid == anterior->st.st_uid ? uid_t(-1) : anterior->st.st_uid;
        const gid_t grupo = st.st_gid == anterior->st.st_gid ? gid_t(-1) : anterior->st.st_gid;
        if (((dueno != uid_t(-1) || grupo != gid_t(-1)) && ::fchown(fd, dueno, grupo) != 0) ||
            !PonerAtributos(fd, anterior->atributos)) {
            descartar();
            return false;
        }
    }
    const auto fallo = [&](int codigo, bool crear) {
        descartar();
        if (crear) ErrorCrear(ruta, codigo);
        ErrorEscribir(ruta, codigo);
    };
    // Después de fchown, que quita los bits de usuario y grupo efectivos.
    if (exacto && ::fchmod(fd, modo) != 0) fallo(errno, true);
    if (!EscribirTodoEn(fd, datos, 0) || ::fsync(fd) != 0) fallo(errno, false);
    // Un temporal sin nombre lo toma sólo ahora, entero, para renombrarlo.
    if (plantilla.isEmpty()) {
        if (const int codigo = NombrarTemporal(fd, carpeta, plantilla, contenido, espera)) {
            ::close(fd);
            if (anterior && SoloEnSuSitio(codigo)) return false;
            ErrorCrear(ruta, codigo);
        }
    }
    // rename no sigue un enlace en el destino: lo reemplaza. El temporal sigue abierto, y bloqueado, hasta tener su
    // nombre final: hasta entonces nadie lo da por abandonado. Los errores de escritura ya los dio fsync.
    if (::rename(plantilla.constData(), final.constData()) != 0) {
        const int codigo = errno;
        descartar();
        if (anterior && SoloEnSuSitio(codigo)) return false;
        ErrorCrear(ruta, codigo);
    }
    OlvidarTemporal(plantilla);
    ::close(fd);
    CarpetaAlDisco(carpeta, ruta);
    return true;
}
}  // namespace guardado
