// Decodificadores de imagen propios, sin pasar por los complementos de imagen del sistema.
#include "Graphics.h"
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>

// ---- JPEG con libjpeg ----
namespace {
struct ErrorJpeg {
    jpeg_error_mgr base;
    jmp_buf salto;
};
void SalidaErrorJpeg(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorJpeg*>(info->err);
    longjmp(e->salto, 1);
}
}  // namespace

QImage LeerJpeg(const QByteArray& datos) {
    jpeg_decompress_struct info;
    ErrorJpeg error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = SalidaErrorJpeg;
    QImage imagen;
    if (setjmp(error.salto)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(datos.constData()),
                 static_cast<unsigned long>(datos.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    imagen = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW fila = imagen.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &fila, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return imagen;
}

// ---- PNG con libpng ----
QImage LeerPng(const QByteArray& datos) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, datos.constData(), size_t(datos.size()))) return QImage();
    img.format = PNG_FORMAT_RGBA;
    QImage imagen(int(img.width), int(img.height), QImage::Format_RGBA8888);
    if (!png_image_finish_read(&img, nullptr, imagen.bits(), png_int_32(imagen.bytesPerLine()), nullptr)) {
        png_image_free(&img);
        return QImage();
    }
    return imagen;
}

QByteArray EscribirPng(const QImage& imagen) {
    const QImage rgba = imagen.convertToFormat(QImage::Format_RGBA8888);
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(rgba.width());
    img.height = png_uint_32(rgba.height());
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t tam = 0;
    if (!png_image_write_get_memory_size(img, tam, 0, rgba.constBits(), png_int_32(rgba.bytesPerLine()), nullptr))
        return QByteArray();
    QByteArray salida(qsizetype(tam), '\0');
    if (!png_image_write_to_memory(&img, salida.data(), &tam, 0, rgba.constBits(), png_int_32(rgba.bytesPerLine()),
                                   nullptr))
        return QByteArray();
    salida.resize(qsizetype(tam));
    return salida;
}

// ---- BMP e ICO ----
// Mapas de bits de Windows sin comprimir (1, 4, 8 y 24 bits) e iconos con esos mapas o con PNG. Se leen aquí
// para no recorrer los complementos de imagen del sistema al abrir una ventana; lo que no se reconoce devuelve una
// imagen nula y el llamador prueba con el lector general.
namespace {
uint32_t Leer32(const uchar* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Leer16(const uchar* p) { return uint16_t(p[0] | p[1] << 8); }

// Un DIB (cabecera BITMAPINFOHEADER o mayor, paleta y píxeles) desde 'dib'. En un icono la altura es la del dibujo
// más la de su máscara AND, que se aplica como transparencia. 'pixeles' es el desplazamiento de los píxeles desde
// 'dib' (0: justo tras la paleta).
QImage LeerDib(const uchar* dib, qsizetype tam, qsizetype pixeles, bool icono) {
    if (tam < 40) return QImage();
    const uint32_t cabecera = Leer32(dib);
    const int32_t ancho = int32_t(Leer32(dib + 4));
    int32_t alto = int32_t(Leer32(dib + 8));
    const int bits = Leer16(dib + 14);
    const uint32_t compresion = Leer32(dib + 16);
    uint32_t colores = Leer32(dib + 32);
    if (cabecera < 40 || cabecera > uint32_t(tam) || compresion != 0 || ancho <= 0 || ancho > 32768) return QImage();
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return QImage();
    const bool deArriba = alto < 0;
    if (deArriba) alto = -alto;
    if (icono) alto /= 2;
    if (alto <= 0 || alto > 32768) return QImage();
    if (bits == 24)
        colores = 0;
    else if (colores == 0 || colores > (1u << bits))
        colores = 1u << bits;
    const qsizetype paleta = cabecera;
    if (paleta + qsizetype(colores) * 4 > tam) return QImage();
    if (pixeles == 0) pixeles = paleta + qsizetype(colores) * 4;
    const qsizetype fila = ((qsizetype(ancho) * bits + 31) / 32) * 4;
    const qsizetype filaMascara = ((qsizetype(ancho) + 31) / 32) * 4;
    const qsizetype necesario = pixeles + fila * alto + (icono ? filaMascara * alto : 0);
    if (pixeles < 0 || necesario > tam) return QImage();

    QImage imagen(ancho, alto, icono ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y) {
        const int yArchivo = deArriba ? y : alto - 1 - y;
        const uchar* src = dib + pixeles + fila * yArchivo;
        auto* dst = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < ancho; ++x) {
            if (bits == 24) {
                const uchar* p = src + x * 3;
                dst[x] = qRgb(p[2], p[1], p[0]);
            } else {
                const int porByte = 8 / bits;
                const int desplazamiento = 8 - bits * (x % porByte + 1);
                const uint32_t indice = (src[x / porByte] >> desplazamiento) & ((1u << bits) - 1);
                if (indice >= colores) return QImage();
                const uchar* c = dib + paleta + indice * 4;
                dst[x] = qRgb(c[2], c[1], c[0]);
            }
        }
        if (icono) {
            const uchar* mascara = dib + pixeles + fila * alto + filaMascara * yArchivo;
            for (int x = 0; x < ancho; ++x)
                if (mascara[x / 8] & (0x80 >> (x % 8))) dst[x] = 0;
        }
    }
    return imagen;
}
}  // namespace

QImage LeerBmp(const QByteArray& datos) {
    const auto* p = reinterpret_cast<const uchar*>(datos.constData());
    if (datos.size() < 14 + 40 || p[0] != 'B' || p[1] != 'M') return QImage();
    const qsizetype pixeles = qsizetype(Leer32(p + 10)) - 14;
    if (pixeles <= 0) return QImage();
    return LeerDib(p + 14, datos.size() - 14, pixeles, false);
}

QImage LeerIco(const QByteArray& datos) {
    const auto* p = reinterpret_cast<const uchar*>(datos.constData());
    // La primera imagen del icono, como el lector general.
    if (datos.size() < 6 + 16 || Leer16(p) != 0 || Leer16(p + 2) != 1 || Leer16(p + 4) == 0) return QImage();
    const uchar* e = p + 6;
    const qsizetype tam = Leer32(e + 8), desde = Leer32(e + 12);
    if (desde <= 0 || tam <= 0 || desde + tam > datos.size()) return QImage();
    const QByteArray entrada = QByteArray::fromRawData(datos.constData() + desde, tam);
    if (entrada.startsWith("\x89PNG")) return LeerPng(entrada);
    return LeerDib(p + desde, tam, 0, true);
}

QImage LeerImagenPropia(const QByteArray& datos, const QString& extension) {
    const QString ext = extension.toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return LeerJpeg(datos);
    if (ext == QLatin1String("png")) return LeerPng(datos);
    if (ext == QLatin1String("bmp")) return LeerBmp(datos);
    if (ext == QLatin1String("ico")) return LeerIco(datos);
    return QImage();
}
