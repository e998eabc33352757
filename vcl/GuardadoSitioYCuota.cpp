#include "GuardadoInterno.h"
#include <QUuid>
#include <algorithm>
#include <dirent.h>
#include <cerrno>
#include <linux/btrfs.h>
#include <linux/btrfs_tree.h>
#include <linux/falloc.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace guardado {
namespace {

// Los nodos de metadatos que se dejan libres en la cuota (SitioEnLaCuota).
constexpr long long kNodosDeMargen = 4;

// En un btrfs con datos y metadatos en los mismos bloques (mixed), f_bavail cuenta también la reserva global de los
// metadatos y lo que reservan los de la escritura misma (sumas de comprobación, árboles): lo que hay que añadir al
// largo para escribir 'n' bytes. 0 en los demás.
unsigned long long MetadatosMezclados(int fd, const struct statfs& sf, off_t n) {
    if (static_cast<unsigned long>(sf.f_type) != BTRFS_SUPER_MAGIC) return 0;
    btrfs_ioctl_space_args cuantos{};
    if (::ioctl(fd, BTRFS_IOC_SPACE_INFO, &cuantos) != 0 || cuantos.total_spaces == 0) return 0;
    const size_t palabras =
        (sizeof(btrfs_ioctl_space_args) + cuantos.total_spaces * sizeof(btrfs_ioctl_space_info) + sizeof(__u64) - 1) /
        sizeof(__u64);
    std::vector<__u64> memoria(palabras);
    auto* args = reinterpret_cast<btrfs_ioctl_space_args*>(memoria.data());
    args->space_slots = cuantos.total_spaces;
    if (::ioctl(fd, BTRFS_IOC_SPACE_INFO, args) != 0) return 0;
    bool mezclados = false;
    unsigned long long reserva = 0;
    for (__u64 i = 0; i < std::min(args->total_spaces, args->space_slots); ++i) {
        const __u64 f = args->spaces[i].flags;
        if ((f & BTRFS_BLOCK_GROUP_DATA) && (f & BTRFS_BLOCK_GROUP_METADATA)) mezclados = true;
        if (f & BTRFS_SPACE_INFO_GLOBAL_RSV) reserva = args->spaces[i].total_bytes;
    }
    // Holgado: las sumas de comprobación de 'n' bytes y sus hojas piden menos de n/64, y el resto, menos de 1 MB.
    return mezclados ? reserva + (1ull << 20) + static_cast<unsigned long long>(n) / 64 : 0;
}

// Un número de un archivo de /sys; -1 si no se puede leer.
long long NumeroDeSys(const QByteArray& ruta) {
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char texto[32] = {};
    const ssize_t n = ::read(fd, texto, sizeof texto - 1);
    ::close(fd);
    bool ok = false;
    const long long valor = n > 0 ? QByteArray(texto, n).trimmed().toLongLong(&ok) : -1;
    return ok ? valor : -1;
}

// Lo que aún deja escribir un grupo de cuota, según su carpeta en /sys (con '/' final), que cualquiera puede leer: el
// límite menos lo que usa y los datos que tiene reservados; -1 si no tiene límite o no se puede leer. En 'usado', lo
// que usa con lo reservado (0 si no se puede leer).
long long LibreEnElGrupo(const QByteArray& grupo, long long& usado) {
    usado = 0;
    const long long limites = NumeroDeSys(grupo + "limit_flags");
    if (limites <= 0) return -1;
    const long long reservado = std::max(NumeroDeSys(grupo + "rsv_data"), 0ll);
    long long libre = -1;
    const auto limitar = [&](const char* maximo, const char* cuenta) {
        const long long m = NumeroDeSys(grupo + maximo), u = NumeroDeSys(grupo + cuenta);
        if (m < 0 || u < 0) return;
        usado = std::max(usado, u + reservado);
        const long long queda = std::max(m - u - reservado, 0ll);
        libre = libre < 0 ? queda : std::min(libre, queda);
    };
    if (limites & BTRFS_QGROUP_LIMIT_MAX_RFER) limitar("max_referenced", "referenced");
    if (limites & BTRFS_QGROUP_LIMIT_MAX_EXCL) limitar("max_exclusive", "exclusive");
    return libre;
}

// Los grupos de cuota del btrfs del archivo abierto en 'fd': su carpeta en /sys ("/sys/fs/btrfs/<fsid>/qgroups/") y
// el del subvolumen del archivo ("0_<subvolumen>/"). false si no se pueden saber. En 'nodo', el tamaño de sus nodos.
bool GruposDeCuota(int fd, QByteArray& carpeta, QByteArray& propio, long long& nodo) {
    btrfs_ioctl_fs_info_args sistema{};
    btrfs_ioctl_ino_lookup_args subvolumen{};
    subvolumen.objectid = BTRFS_FIRST_FREE_OBJECTID;  // sólo su subvolumen: no pide privilegios
    if (::ioctl(fd, BTRFS_IOC_FS_INFO, &sistema) != 0 || ::ioctl(fd, BTRFS_IOC_INO_LOOKUP, &subvolumen) != 0)
        return false;
    nodo = sistema.nodesize;
    carpeta = "/sys/fs/btrfs/" +
              QUuid::fromRfc4122(QByteArrayView(sistema.fsid, BTRFS_FSID_SIZE)).toByteArray(QUuid::WithoutBraces) +
              "/qgroups/";
    propio = "0_" + QByteArray::number(quint64(subvolumen.treeid)) + '/';
    return true;
}

// Lo que aún deja escribir la cuota del subvolumen del archivo abierto en 'fd' (btrfs), según su grupo de cuota:
// -1 si no hay límite o no se puede saber. En 'nodo', el tamaño de sus nodos.
long long LibreEnLaCuota(int fd, long long& nodo) {
    QByteArray carpeta, propio;
    long long usado = 0;
    return GruposDeCuota(fd, carpeta, propio, nodo) ? LibreEnElGrupo(carpeta + propio, usado) : -1;
}

// Un grupo de cuota con límite: su carpeta en /sys, lo que usa y lo que aún deja escribir.
struct Grupo {
    QByteArray carpeta;
    long long usado = 0;
    long long libre = 0;
};

// Los grupos de cuota con límite de todo el volumen (el núcleo no dice aquí de qué grupos es miembro un
// subvolumen). Vacío si no hay o /sys no los muestra.
std::vector<Grupo> GruposConLimite(const QByteArray& carpeta) {
    std::vector<Grupo> grupos;
    DIR* d = ::opendir(carpeta.constData());
    if (!d) return grupos;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray nombre(e->d_name);
        if (!nombre.contains('_')) continue;
        Grupo g{carpeta + nombre + '/'};
        g.libre = LibreEnElGrupo(g.carpeta, g.usado);
        if (g.libre >= 0) grupos.push_back(g);
    }
    ::closedir(d);
    return grupos;
}
}  // namespace

bool CopiaAlEscribir(const struct statfs& sf) {
    constexpr unsigned long kZfs = 0x2fc12fc1, kBcachefs = 0xca451a4e;
    const auto tipo = static_cast<unsigned long>(sf.f_type);
    return tipo == BTRFS_SUPER_MAGIC || tipo == kZfs || tipo == kBcachefs;
}

int SitioParaCopia(int fd, const struct statfs& sf, off_t n) {
    const auto bloque = static_cast<unsigned long long>(std::max<long>(sf.f_bsize, 1));
    return static_cast<unsigned long long>(sf.f_bavail) * bloque <
                   (static_cast<unsigned long long>(n) + bloque - 1) / bloque * bloque + MetadatosMezclados(fd, sf, n)
               ? ENOSPC
               : 0;
}

int SitioEnLaCuota(int fd, const struct statfs& sf, off_t n) {
    if (static_cast<unsigned long>(sf.f_type) != BTRFS_SUPER_MAGIC) return 0;
    const long long bloque = std::max<long long>(sf.f_bsize, 1);
    long long nodo = 0;
    const auto cabe = [&] {
        const long long libre = LibreEnLaCuota(fd, nodo);
        return libre < 0 || libre >= (n + bloque - 1) / bloque * bloque + kNodosDeMargen * nodo;
    };
    if (cabe()) return 0;
    ::syncfs(fd);
    return cabe() ? 0 : EDQUOT;
}

int SitioSinTocar(int fd, const struct stat& st, off_t n) {
    struct statvfs sv {};
    if (::fstatvfs(fd, &sv) != 0) return errno;
    const auto bloque = static_cast<unsigned long long>(std::max<unsigned long>(sv.f_frsize, 1));
    const unsigned long long pide = (static_cast<unsigned long long>(n) + bloque - 1) / bloque * bloque;
    const unsigned long long ocupa = static_cast<unsigned long long>(st.st_blocks) * 512;
    if (pide <= ocupa) return 0;
    // Los metadatos de la reserva: con el sitio libre troceado, un bloque del árbol de extensiones por cada pocas
    // decenas de trozos (ext4 con bloques de 1 KB: 84); y lo que XFS no da aunque statfs lo cuente libre (medido:
    // entre 270 y 350 KB, sea cual sea el largo).
    const unsigned long long margen = (pide - ocupa) / 64 + std::max(32 * bloque, 1ull << 20);
    return static_cast<unsigned long long>(sv.f_bavail) * bloque < pide - ocupa + margen ? ENOSPC : 0;
}

int ReservarLaCola(int fd, const struct stat& st, const struct statfs& sf, off_t desde, off_t largo) {
    if (static_cast<unsigned long>(sf.f_type) != BTRFS_SUPER_MAGIC) return 0;
    QByteArray carpeta, propio;
    long long nodo = 0;
    const bool legibles = GruposDeCuota(fd, carpeta, propio, nodo);
    const std::vector<Grupo> antes = legibles ? GruposConLimite(carpeta) : std::vector<Grupo>();
    // Lo reservado se devuelve: cortar al mismo largo suelta los bloques tras el final.
    const auto devolver = [&](int codigo) {
        struct stat ahora {};
        if (::fstat(fd, &ahora) != 0 || ahora.st_size != st.st_size || ahora.st_blocks != st.st_blocks)
            Cortar(fd, st.st_size);
        return codigo;
    };
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, desde, largo) != 0) return errno == EOPNOTSUPP ? 0 : devolver(errno);
    if (antes.empty()) return 0;
    // Un grupo que ha crecido con la reserva contiene el subvolumen: ha de dejar aún sitio para los metadatos de
    // escribir, clonar y cortar (SitioEnLaCuota).
    for (const Grupo& g : GruposConLimite(carpeta)) {
        const auto previo =
            std::find_if(antes.begin(), antes.end(), [&](const Grupo& a) { return a.carpeta == g.carpeta; });
        if (previo != antes.end() && g.usado > previo->usado && g.libre < kNodosDeMargen * nodo)
            return devolver(EDQUOT);
    }
    return 0;
}
}  // namespace guardado
