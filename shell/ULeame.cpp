#include "ULeame.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFLeame);

// Compilado sin números de versión, el programa se comporta como uno sin recurso de versión.
const NumerosVersion* VersionDeCompilacion() {
#if defined(TOLVAN_VERSION_MAYOR) && defined(TOLVAN_VERSION_MENOR) && defined(TOLVAN_VERSION_REVISION) && \
    defined(TOLVAN_VERSION_COMPILACION)
    // A function-local static, so the returned pointer stays valid for the rest of the program.
    static const NumerosVersion v{TOLVAN_VERSION_MAYOR, TOLVAN_VERSION_MENOR, TOLVAN_VERSION_REVISION,
                                  TOLVAN_VERSION_COMPILACION};
    return &v;
#else
    return nullptr;
#endif
}

InfoVersion::InfoVersion() { Llenar(VersionDeCompilacion()); }

InfoVersion::InfoVersion(const NumerosVersion* recurso) { Llenar(recurso); }

void InfoVersion::Llenar(const NumerosVersion* recurso) {
    // Every field is reset first, so a null recurso leaves zeros and empty text, and VersionCorta
    // then gives "0.0".
    Texto.clear();
    Handle = 0;
    Tamano = 0;
    Mayor = Menor = Revision = Compilacion = 0;

    // Ruta del ejecutable, recortada a lo que cabe en el búfer.
    const UnicodeString ruta = Application ? Application->ExeName() : UnicodeString();
    // At most 259 UTF-16 units are copied, plus the terminating zero written at index n, so
    // RutaPrograma must hold at least 260. A longer path is cut, and a missing Application leaves
    // only the terminator.
    const int n = int(qMin<qsizetype>(ruta.size(), 259));
    for (int i = 0; i < n; ++i) RutaPrograma[i] = ruta.at(i).unicode();
    RutaPrograma[n] = 0;

    // Sin números de versión no hay nada más que leer.
    if (!recurso) return;
    Tamano = DWORD(sizeof(NumerosVersion));

    // Cada número es una palabra de 16 bits de la versión de archivo.
    Mayor = recurso->Mayor & 0xFFFF;
    Menor = recurso->Menor & 0xFFFF;
    Revision = recurso->Revision & 0xFFFF;
    Compilacion = recurso->Compilacion & 0xFFFF;

    Texto = QStringLiteral("Versión: ") + QString::number(Mayor) + QLatin1Char('.') + QString::number(Menor) +
            QStringLiteral("  Build: ") + QString::number(Revision) + QLatin1Char('.') + QString::number(Compilacion);
}

// Only the first two numbers, as in "2.5".
std::string InfoVersion::VersionCorta() const { return std::to_string(Mayor) + "." + std::to_string(Menor); }

UnicodeString TextoLeame(const std::string& versionCorta) {
    static const char* const lineas[] = {
        ") © 2006-2024 Ramiro Tolosa Vidal",
        "----------------------------------------",
        "",
        "Tolvan es un programa gratuito (freeware): cualquier persona o institución puede usarlo y "
        "distribuirlo sin coste alguno.",
        "",
        "Una forma de apoyar el programa y a su autor es encargar una edición personalizada, con la ventana "
        "principal y la barra de direcciones de la página de conversión de divisas a su nombre, para ofrecerla "
        "a sus clientes como programa de cortesía. La personalización tiene un coste; encontrará el precio en "
        "la página web del programa.",
        "",
        "Por un precio convenido se pueden añadir, a petición, otras unidades o funciones; la tabla de hierros "
        "de construcción y el cálculo de mallas electrosoldadas se incluyen como ejemplo.",
        "",
        "Autor:\t\tRamiro Tolosa Vidal",
        "E-mail:\t\tramiro@tolvan.example.com",
        "",
        "",
        "Aclaración:",
        "El programa se entrega en su estado actual. Como con cualquier otro programa, el usuario es el único "
        "responsable de comprobar sus datos y resultados antes de aplicarlos a cualquier proceso en el que "
        "pudieran causar el menor perjuicio.",
    };
    // The first entry is appended with no line break, so its leading ")" closes the parenthesis
    // opened after the version. Later entries are joined with CRLF.
    UnicodeString texto =
        QStringLiteral("Tolvan - conversor de unidades (versión ") + QString::fromLatin1(versionCorta);
    bool primera = true;
    for (const char* l : lineas) {
        if (!primera) texto += QStringLiteral("\r\n");
        texto += QString::fromUtf8(l);
        primera = false;
    }
    return texto;
}

const ListaPublicada& TFLeame::Publicados() {
    using Clase = TFLeame;
    static const ListaPublicada t =
        Publicar<Clase>("TFLeame").CAMPO(Memo1).CAMPO(BitBtn1).CAMPO(LinkLabel1).MANEJADOR(LinkLabel1LinkClick);
    return t;
}

// The default constructor reads the build's own numbers; the second lets a caller pass any
// InfoVersion.
TFLeame::TFLeame(TComponent* Owner) : TForm(Owner) { Preparar(InfoVersion()); }

TFLeame::TFLeame(TComponent* Owner, const InfoVersion& version) : TForm(Owner) { Preparar(version); }

void TFLeame::Preparar(const InfoVersion& version) {
    // Loaded first, because Memo1 stays nullptr until the definition sets it.
    CargarDefinicion(this, QStringLiteral("ULeame.dfm"), Publicados());
    Memo1->SetText(TextoLeame(version.VersionCorta()));
}

void TFLeame::LinkLabel1LinkClick(TObject*, const UnicodeString& Link, TSysLinkType) {
    // Opens the target of the clicked link with the shell's "open" verb.
    ShellExecuteW(Handle(), QStringLiteral("open"), Link, UnicodeString(), UnicodeString(), SW_SHOW);
}
