// Lectores propios de BMP e ICO: dan la misma imagen que el lector general de Qt, y nada (imagen nula) ante lo que
// no reconocen, para que el llamador pruebe con el general.
#include "Graphics.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

// Dos imágenes son iguales si lo son sus píxeles premultiplicados: un píxel transparente no tiene color.
void Iguales(const QImage& nuestra, const QImage& referencia, const std::string& caso) {
    ASSERT_FALSE(nuestra.isNull()) << caso;
    ASSERT_FALSE(referencia.isNull()) << caso;
    EXPECT_EQ(nuestra.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              referencia.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << caso;
}

QByteArray Bmp(const QImage& imagen) {
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    QImageWriter(&b, "bmp").write(imagen);
    return datos;
}

// Una imagen de 7x3 con colores distintos por píxel (la anchura no es múltiplo de 4: las filas llevan relleno).
QImage Muestra(QImage::Format formato, int colores) {
    QImage i(7, 3, formato);
    if (colores > 0) {
        i.setColorCount(colores);
        for (int k = 0; k < colores; ++k) i.setColor(k, qRgb(k * 13 % 256, 255 - k * 7 % 256, k * 29 % 256));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x) i.setPixel(x, y, uint((x + 7 * y) % colores));
    } else {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x) i.setPixel(x, y, qRgb(x * 30, y * 80, 255 - x * 20));
    }
    return i;
}

}  // namespace

TEST(Decodificadores, LosMapasYLosIconosDeLasVentanasSeLeenComoLosLeeQt) {
    for (const char* nombre :
         {"UnidadPresentacion_Calculadora1.bmp", "UnidadPresentacion_SpeedButton2.bmp", "UnidadPresentacion_Icono.ico",
          "UnidadAbout_Image1.ico", "UnidadPersonalizar_Icono.ico"}) {
        const QString ruta = QStringLiteral(":/forms/") + QLatin1String(nombre);
        const QByteArray datos = Leer(ruta);
        const bool icono = ruta.endsWith(QLatin1String(".ico"));
        Iguales(icono ? LeerIco(datos) : LeerBmp(datos), QImage::fromData(datos, icono ? "ICO" : "BMP"), nombre);
    }
}

TEST(Decodificadores, ProfundidadesDeMapaDeBits) {
    const struct {
        const char* caso;
        QImage imagen;
        int bits;
    } casos[] = {
        {"1 bit", Muestra(QImage::Format_Mono, 2), 1},
        {"4 bits", Muestra(QImage::Format_Indexed8, 16), 4},
        {"8 bits", Muestra(QImage::Format_Indexed8, 200), 8},
        {"24 bits", Muestra(QImage::Format_RGB32, 0), 24},
    };
    for (const auto& c : casos) {
        const QByteArray datos = Bmp(c.imagen);
        ASSERT_EQ(uchar(datos[28]), c.bits) << c.caso;  // el escritor de Qt eligió esa profundidad
        Iguales(LeerBmp(datos), c.imagen, c.caso);
    }
}

TEST(Decodificadores, UnIconoConPngDentroDaElPng) {
    QImage png(5, 4, QImage::Format_ARGB32);
    png.fill(qRgba(10, 200, 30, 128));
    png.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const QByteArray datosPng = EscribirPng(png);
    // Cabecera de icono con una entrada de 5x4 que empieza tras ella (6 + 16 bytes).
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico += QByteArray("\5\4\0\0\1\0\x20\0", 8);
    const quint32 tam = quint32(datosPng.size()), desde = 22;
    for (quint32 v : {tam, desde})
        for (int k = 0; k < 4; ++k) ico += char((v >> (8 * k)) & 0xFF);
    ico += datosPng;
    Iguales(LeerIco(ico), png, "icono con PNG");
}

TEST(Decodificadores, LoQueNoReconocenDaUnaImagenNula) {
    const QByteArray bmp = Bmp(Muestra(QImage::Format_Indexed8, 16));
    const QByteArray ico = Leer(QStringLiteral(":/forms/UnidadPresentacion_Icono.ico"));
    QByteArray comprimido = bmp;
    comprimido[30] = 2;  // RLE4
    QByteArray dieciseisBits = Bmp(Muestra(QImage::Format_RGB32, 0));
    dieciseisBits[28] = 16;
    QByteArray indiceFuera = Bmp(Muestra(QImage::Format_Indexed8, 16));
    indiceFuera[46] = 2;  // la paleta declara dos colores y los píxeles usan dieciséis
    indiceFuera[47] = 0;
    QByteArray icoFuera = ico;
    icoFuera[18] = char(0xF0);  // la imagen empezaría tras el final del archivo
    const struct {
        const char* caso;
        QByteArray datos;
        bool icono;
    } casos[] = {
        {"vacío", QByteArray(), false},
        {"sin firma BM", QByteArray("XX") + bmp.mid(2), false},
        {"sólo la cabecera de archivo", bmp.left(14), false},
        {"píxeles cortados", bmp.left(bmp.size() - 4), false},
        {"comprimido", comprimido, false},
        {"16 bits", dieciseisBits, false},
        {"índice fuera de la paleta", indiceFuera, false},
        {"icono vacío", QByteArray(), true},
        {"icono sin imágenes", QByteArray("\0\0\1\0\0\0", 6) + QByteArray(16, '\0'), true},
        {"cursor, no icono", QByteArray("\0\0\2\0", 4) + ico.mid(4), true},
        {"imagen del icono fuera del archivo", icoFuera, true},
        {"icono cortado", ico.left(ico.size() - 10), true},
    };
    for (const auto& c : casos) EXPECT_TRUE((c.icono ? LeerIco(c.datos) : LeerBmp(c.datos)).isNull()) << c.caso;
}

TEST(Decodificadores, UnaImagenQueLosPropiosNoLeenLaLeeElLectorGeneral) {
    // Un PNG con extensión .bmp: el lector propio no lo reconoce y la imagen se carga igual.
    QImage png(3, 2, QImage::Format_RGB32);
    png.fill(qRgb(255, 0, 0));
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&b, "png").write(png));
    const QString ruta = QDir::temp().filePath(QStringLiteral("tolvan_prueba_imagen.bmp"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    f.close();
    TPicture p;
    p.LoadFromFile(ruta);
    QFile::remove(ruta);
    Iguales(p.Imagen, png, "PNG con extensión .bmp");
}
