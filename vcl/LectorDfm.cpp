// Analizador de las definiciones de ventana en formato de texto.
#include "LectorDfm.h"

#include <cmath>

namespace {

enum class TipoToken { Fin, Identificador, Entero, Real, Cadena, Simbolo };

struct Token {
    TipoToken tipo = TipoToken::Fin;
    QString texto;  // identificador, cadena ya decodificada o texto original del número
    long long entero = 0;
    double real = 0.0;
    QChar simbolo;
    int linea = 1;
};

// Límite de anidamiento de objetos, listas y colecciones: evita agotar la pila con entradas dañadas.
constexpr int ProfundidadMaxima = 200;

bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }

int ValorHex(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

bool EsInicioIdent(QChar c) { return c == u'_' || c.isLetter(); }
bool EsParteIdent(QChar c) { return EsInicioIdent(c) || EsDigito(c); }

class Lector {
public:
    Lector(const QString& texto, const QString& archivo) : t(texto), archivo(archivo) {
        if (!t.isEmpty() && t.at(0) == QChar(0xFEFF)) pos = 1;  // marca de orden de bytes
    }

    ObjetoDfm Leer() {
        Avanzar();
        if (!EsCabeceraObjeto()) Error(tok.linea, QStringLiteral("se esperaba 'object'"));
        ObjetoDfm raiz = LeerObjeto();
        if (tok.tipo != TipoToken::Fin) Error(tok.linea, QStringLiteral("texto sobrante tras el 'end' final"));
        return raiz;
    }

private:
    const QString& t;
    const QString& archivo;
    qsizetype pos = 0;
    int linea = 1;
    int lineaUltimoToken = 1;
    bool lineaSinTexto = true;  // desde el último salto de línea sólo hubo blancos
    int profundidad = 0;
    Token tok;

    struct Nivel {
        Lector& l;
        Nivel(Lector& lector, int lineaApertura) : l(lector) {
            if (++l.profundidad > ProfundidadMaxima) l.Error(lineaApertura, QStringLiteral("anidamiento excesivo"));
        }
        ~Nivel() { --l.profundidad; }
    };

    [[noreturn]] void Error(int lin, const QString& motivo) const {
        throw EReadError(archivo + u':' + QString::number(lin) + QStringLiteral(": ") + motivo);
    }

    static QString Entrecomillado(const QString& s) { return u'\'' + s + u'\''; }

    // ---- Análisis léxico ----

    void SaltarBlancos() {
        const qsizetype n = t.size();
        while (pos < n) {
            const QChar c = t.at(pos);
            if (c == u'\n') {
                ++linea;
                ++pos;
                lineaSinTexto = true;
            } else if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\f' || c == u'\v') {
                ++pos;
            } else if (c == u'/' && lineaSinTexto && pos + 1 < n && t.at(pos + 1) == u'/') {
                while (pos < n && t.at(pos) != u'\n') ++pos;
            } else {
                break;
            }
        }
    }

    void Avanzar() {
        SaltarBlancos();
        tok = Token();
        if (pos >= t.size()) {
            tok.linea = lineaUltimoToken;
            return;
        }
        tok.linea = linea;
        lineaUltimoToken = linea;
        lineaSinTexto = false;

        const QChar c = t.at(pos);
        const QChar sig = pos + 1 < t.size() ? t.at(pos + 1) : QChar();
        if (EsInicioIdent(c)) {
            LeerIdentificador();
        } else if (EsDigito(c) || c == u'$' || (c == u'-' && (EsDigito(sig) || sig == u'$'))) {
            LeerNumero();
        } else if (c == u'\'' || c == u'#') {
            LeerCadena();
        } else if (QStringView(u"=:[](){}<>,+").contains(c)) {
            tok.tipo = TipoToken::Simbolo;
            tok.simbolo = c;
            ++pos;
        } else {
            Error(linea, QStringLiteral("carácter inesperado ") + Entrecomillado(QString(c)));
        }
    }

    void LeerIdentificador() {
        const qsizetype ini = pos;
        for (;;) {
            ++pos;
            while (pos < t.size() && EsParteIdent(t.at(pos))) ++pos;
            if (pos + 1 < t.size() && t.at(pos) == u'.' && EsInicioIdent(t.at(pos + 1))) {
                ++pos;
                continue;
            }
            break;
        }
        tok.tipo = TipoToken::Identificador;
        tok.texto = t.mid(ini, pos - ini);
    }

    void NumeroNoValido(qsizetype ini) {
        while (pos < t.size() && (EsParteIdent(t.at(pos)) || t.at(pos) == u'.')) ++pos;
        Error(linea, QStringLiteral("número no válido ") + Entrecomillado(t.mid(ini, pos - ini)));
    }

    void LeerNumero() {
        const qsizetype ini = pos;
        const bool negativo = t.at(pos) == u'-';
        if (negativo) ++pos;

        if (t.at(pos) == u'$') {
            ++pos;
            const qsizetype iniHex = pos;
            while (pos < t.size() && ValorHex(t.at(pos)) >= 0) ++pos;
            if (pos == iniHex || (pos < t.size() && (EsParteIdent(t.at(pos)) || t.at(pos) == u'.')))
                NumeroNoValido(ini);
            if (pos - iniHex > 16)
                Error(linea, QStringLiteral("entero fuera de rango ") + Entrecomillado(t.mid(ini, pos - ini)));
            const unsigned long long v = t.mid(iniHex, pos - iniHex).toULongLong(nullptr, 16);
            tok.tipo = TipoToken::Entero;
            tok.entero = static_cast<long long>(negativo ? 0ULL - v : v);
            return;
        }

        while (pos < t.size() && EsDigito(t.at(pos))) ++pos;
        bool esReal = false;
        if (pos + 1 < t.size() && t.at(pos) == u'.' && EsDigito(t.at(pos + 1))) {
            esReal = true;
            ++pos;
            while (pos < t.size() && EsDigito(t.at(pos))) ++pos;
        }
        if (pos < t.size() && (t.at(pos) == u'e' || t.at(pos) == u'E')) {
            qsizetype p = pos + 1;
            if (p < t.size() && (t.at(p) == u'+' || t.at(p) == u'-')) ++p;
            if (p < t.size() && EsDigito(t.at(p))) {
                esReal = true;
                pos = p;
                while (pos < t.size() && EsDigito(t.at(pos))) ++pos;
            }
        }
        if (pos < t.size() && (EsParteIdent(t.at(pos)) || t.at(pos) == u'.')) NumeroNoValido(ini);

        tok.texto = t.mid(ini, pos - ini);
        bool ok = false;
        if (esReal) {
            tok.tipo = TipoToken::Real;
            tok.real = tok.texto.toDouble(&ok);
            if (!ok || !std::isfinite(tok.real))
                Error(linea, QStringLiteral("número real fuera de rango ") + Entrecomillado(tok.texto));
        } else {
            tok.tipo = TipoToken::Entero;
            tok.entero = tok.texto.toLongLong(&ok, 10);
            if (!ok) Error(linea, QStringLiteral("entero fuera de rango ") + Entrecomillado(tok.texto));
            tok.texto.clear();
        }
    }

    // Segmentos 'texto' y #nnn pegados entre sí forman una sola cadena.
    void LeerCadena() {
        QString valor;
        while (pos < t.size() && (t.at(pos) == u'\'' || t.at(pos) == u'#')) {
            if (t.at(pos) == u'\'') {
                ++pos;
                for (;;) {
                    if (pos >= t.size() || t.at(pos) == u'\n' || t.at(pos) == u'\r')
                        Error(linea, QStringLiteral("cadena sin cerrar"));
                    const QChar c = t.at(pos);
                    if (c == u'\'') {
                        if (pos + 1 < t.size() && t.at(pos + 1) == u'\'') {
                            valor += u'\'';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    valor += c;
                    ++pos;
                }
            } else {
                ++pos;
                const qsizetype ini = pos;
                while (pos < t.size() && EsDigito(t.at(pos))) ++pos;
                if (pos == ini) Error(linea, QStringLiteral("'#' sin número"));
                bool ok = false;
                const uint codigo = t.mid(ini, pos - ini).toUInt(&ok, 10);
                if (!ok || codigo > 0xFFFF)
                    Error(linea, QStringLiteral("código de carácter fuera de rango #") + t.mid(ini, pos - ini));
                valor += QChar(static_cast<char16_t>(codigo));
            }
        }
        tok.tipo = TipoToken::Cadena;
        tok.texto = valor;
    }

    // Pares de dígitos hexadecimales hasta '}'; pos está justo detrás de '{'.
    QByteArray LeerBinario(int lineaApertura) {
        QByteArray datos;
        for (;;) {
            while (pos < t.size()) {
                const QChar c = t.at(pos);
                if (c == u'\n') {
                    ++linea;
                    ++pos;
                } else if (c == u' ' || c == u'\t' || c == u'\r') {
                    ++pos;
                } else {
                    break;
                }
            }
            if (pos >= t.size())
                Error(linea,
                      QStringLiteral("falta '}' de los datos binarios de la línea ") + QString::number(lineaApertura));
            const QChar c = t.at(pos);
            if (c == u'}') {
                ++pos;
                break;
            }
            const int alto = ValorHex(c);
            if (alto < 0)
                Error(linea, QStringLiteral("carácter no válido en datos binarios ") + Entrecomillado(QString(c)));
            const QChar c2 = pos + 1 < t.size() ? t.at(pos + 1) : QChar();
            const int bajo = ValorHex(c2);
            if (bajo < 0) {
                if (c2 == u'}' || c2 == u' ' || c2 == u'\t' || c2 == u'\r' || c2 == u'\n' || c2.isNull())
                    Error(linea, QStringLiteral("número impar de dígitos en datos binarios"));
                Error(linea, QStringLiteral("carácter no válido en datos binarios ") + Entrecomillado(QString(c2)));
            }
            datos.append(static_cast<char>(alto * 16 + bajo));
            pos += 2;
        }
        lineaUltimoToken = linea;
        lineaSinTexto = false;
        return datos;
    }

    // ---- Análisis sintáctico ----

    bool EsPalabra(const char16_t* palabra) const {
        return tok.tipo == TipoToken::Identificador &&
               tok.texto.compare(QStringView(palabra), Qt::CaseInsensitive) == 0;
    }

    bool EsSimbolo(char16_t c) const { return tok.tipo == TipoToken::Simbolo && tok.simbolo == QChar(c); }

    bool EsCabeceraObjeto() const { return EsPalabra(u"object") || EsPalabra(u"inherited") || EsPalabra(u"inline"); }

    // Palabras que no pueden ser valor ni nombre: su aparición indica que falta algo antes.
    bool EsReservada() const { return EsCabeceraObjeto() || EsPalabra(u"end"); }

    QString Describir() const {
        switch (tok.tipo) {
        case TipoToken::Fin: return QStringLiteral("fin del texto");
        case TipoToken::Simbolo: return Entrecomillado(QString(tok.simbolo));
        case TipoToken::Identificador: return Entrecomillado(tok.texto);
        case TipoToken::Cadena: return QStringLiteral("una cadena");
        case TipoToken::Entero:
        case TipoToken::Real: return QStringLiteral("un número");
        }
        return QString();
    }

    ObjetoDfm LeerObjeto() {
        ObjetoDfm obj;
        obj.linea = tok.linea;
        obj.heredado = EsPalabra(u"inherited");
        Nivel nivel(*this, obj.linea);

        Avanzar();
        if (tok.tipo != TipoToken::Identificador || EsReservada() || tok.texto.contains(u'.'))
            Error(tok.linea, QStringLiteral("se esperaba el nombre del objeto"));
        obj.nombre = tok.texto;
        Avanzar();
        if (!EsSimbolo(u':'))
            Error(tok.linea, QStringLiteral("se esperaba ':' tras el nombre del objeto ") + Entrecomillado(obj.nombre));
        Avanzar();
        if (tok.tipo != TipoToken::Identificador || EsReservada())
            Error(tok.linea, QStringLiteral("se esperaba la clase del objeto ") + Entrecomillado(obj.nombre));
        obj.clase = tok.texto;
        Avanzar();

        for (;;) {
            if (tok.tipo == TipoToken::Fin)
                Error(tok.linea, QStringLiteral("falta 'end' del objeto ") + Entrecomillado(obj.nombre) +
                                     QStringLiteral(" (línea ") + QString::number(obj.linea) + u')');
            if (EsPalabra(u"end")) {
                Avanzar();
                break;
            }
            if (EsCabeceraObjeto())
                obj.hijos.push_back(LeerObjeto());
            else
                obj.propiedades.push_back(LeerPropiedad(QStringLiteral("se esperaba una propiedad, 'object' o 'end'")));
        }
        return obj;
    }

    PropiedadDfm LeerPropiedad(const QString& siNoEsNombre) {
        if (tok.tipo != TipoToken::Identificador || EsCabeceraObjeto())
            Error(tok.linea, siNoEsNombre + QStringLiteral(" y se encontró ") + Describir());
        PropiedadDfm prop;
        prop.nombre = tok.texto;
        prop.linea = tok.linea;
        Avanzar();
        if (!EsSimbolo(u'='))
            Error(prop.linea, QStringLiteral("se esperaba '=' tras la propiedad ") + Entrecomillado(prop.nombre));
        Avanzar();
        if (tok.tipo == TipoToken::Fin || EsReservada())
            Error(prop.linea, QStringLiteral("falta el valor de la propiedad ") + Entrecomillado(prop.nombre));
        prop.valor = LeerValor();
        return prop;
    }

    ValorDfm LeerValor() {
        ValorDfm v;
        v.linea = tok.linea;
        switch (tok.tipo) {
        case TipoToken::Entero:
            v.tipo = ValorDfm::Entero;
            v.entero = tok.entero;
            Avanzar();
            return v;
        case TipoToken::Real:
            v.tipo = ValorDfm::Real;
            v.real = tok.real;
            v.texto = tok.texto;
            Avanzar();
            return v;
        case TipoToken::Cadena:
            v.tipo = ValorDfm::Cadena;
            v.texto = tok.texto;
            Avanzar();
            while (EsSimbolo(u'+')) {
                Avanzar();
                if (tok.tipo != TipoToken::Cadena)
                    Error(tok.linea, QStringLiteral("se esperaba una cadena tras '+' y se encontró ") + Describir());
                v.texto += tok.texto;
                Avanzar();
            }
            return v;
        case TipoToken::Identificador:
            if (EsReservada()) break;
            v.tipo = ValorDfm::Identificador;
            v.texto = tok.texto;
            Avanzar();
            return v;
        case TipoToken::Simbolo:
            if (EsSimbolo(u'[')) {
                LeerConjunto(v);
                return v;
            }
            if (EsSimbolo(u'(')) {
                LeerLista(v);
                return v;
            }
            if (EsSimbolo(u'{')) {
                v.tipo = ValorDfm::Binario;
                v.binario = LeerBinario(v.linea);
                Avanzar();
                return v;
            }
            if (EsSimbolo(u'<')) {
                LeerColeccion(v);
                return v;
            }
            break;
        case TipoToken::Fin: break;
        }
        Error(tok.linea, QStringLiteral("valor inesperado ") + Describir());
    }

    void LeerConjunto(ValorDfm& v) {
        v.tipo = ValorDfm::Conjunto;
        Avanzar();
        if (EsSimbolo(u']')) {
            Avanzar();
            return;
        }
        for (;;) {
            if (tok.tipo != TipoToken::Identificador || EsReservada())
                Error(tok.linea,
                      QStringLiteral("se esperaba un identificador en el conjunto y se encontró ") + Describir());
            v.conjunto.append(tok.texto);
            Avanzar();
            if (EsSimbolo(u',')) {
                Avanzar();
                continue;
            }
            if (EsSimbolo(u']')) {
                Avanzar();
                return;
            }
            Error(tok.linea, QStringLiteral("se esperaba ',' o ']' en el conjunto y se encontró ") + Describir());
        }
    }

    void LeerLista(ValorDfm& v) {
        v.tipo = ValorDfm::Lista;
        Nivel nivel(*this, v.linea);
        Avanzar();
        while (!EsSimbolo(u')')) {
            if (tok.tipo == TipoToken::Fin || EsReservada())
                Error(tok.linea, QStringLiteral("falta ')' de la lista de la línea ") + QString::number(v.linea));
            v.lista.push_back(LeerValor());
        }
        Avanzar();
    }

    void LeerColeccion(ValorDfm& v) {
        v.tipo = ValorDfm::Coleccion;
        Nivel nivel(*this, v.linea);
        Avanzar();
        while (!EsSimbolo(u'>')) {
            if (tok.tipo == TipoToken::Fin)
                Error(tok.linea, QStringLiteral("falta '>' de la colección de la línea ") + QString::number(v.linea));
            if (!EsPalabra(u"item"))
                Error(tok.linea,
                      QStringLiteral("se esperaba 'item' o '>' en la colección y se encontró ") + Describir());
            const int lineaItem = tok.linea;
            Avanzar();
            std::vector<PropiedadDfm> props;
            for (;;) {
                if (tok.tipo == TipoToken::Fin)
                    Error(tok.linea, QStringLiteral("falta 'end' del elemento de colección de la línea ") +
                                         QString::number(lineaItem));
                if (EsPalabra(u"end")) {
                    Avanzar();
                    break;
                }
                props.push_back(LeerPropiedad(QStringLiteral("se esperaba una propiedad o 'end'")));
            }
            v.items.push_back(std::move(props));
        }
        Avanzar();
    }
};

}  // namespace

ObjetoDfm LeerDfm(const UnicodeString& texto, const UnicodeString& archivo) {
    Lector lector(texto, archivo);
    return lector.Leer();
}
