#include "Codificacion.h"
#include <QList>

namespace {
// Caracteres Unicode de los bytes 0x80..0x9F (0 = sin asignar).
const char16_t kAltos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                             0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                             0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QByteArray CodificarWindows1252(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size());
    const auto ucs4 = texto.toUcs4();
    for (char32_t c : ucs4) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r.append(char(c));
            continue;
        }
        int byte = -1;
        for (int i = 0; i < 32; ++i)
            if (kAltos[i] != 0 && kAltos[i] == c) byte = 0x80 + i;
        if (byte >= 0)
            r.append(char(byte));
        else
            r.append("&#" + QByteArray::number(uint(c)) + ";");
    }
    return r;
}

QString DecodificarWindows1252(const QByteArray& datos) {
    QString r;
    r.reserve(datos.size());
    for (char b : datos) {
        const auto u = uchar(b);
        if (u >= 0x80 && u <= 0x9F && kAltos[u - 0x80] != 0)
            r.append(QChar(kAltos[u - 0x80]));
        else
            r.append(QChar(u));
    }
    return r;
}
