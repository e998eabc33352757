// Coordenadas: series UTM directa e inversa, husos y meridianos centrales, grados-minutos-segundos y los
// formatos de la ventana.
#include "Entorno.h"
#include "Formularios.h"
#include "PruebaVentana.h"
#include "Numeros.h"
#include "StdCtrls.h"
#include "qt/Puente.h"
#include "geometria/GradosMinutosSegundos.h"
#include "geometria/SerieUTM.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// ---- Referencia independiente: Mercator transversa por la serie de Krüger hasta n⁶ ----
// Coeficientes α de C. F. F. Karney, "Transverse Mercator with an accuracy of a few nanometers",
// J. Geodesy 85 (2011), ec. (35). Devuelve este y norte a escala unidad, como la serie de la ventana.
struct Referencia {
    double x, y;
};

Referencia KruegerDirecta(double fi, double dl) {
    const double a = 6378137.0, f = 1 / 298.257223563;
    const double n = f / (2 - f);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    const double A = a / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
    const double alfa[6] = {
        n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
        13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
        61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
        49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
        34729 * n5 / 80640 - 3418889 * n6 / 1995840,
        212378941 * n6 / 319334400,
    };
    const double e = 2 * std::sqrt(n) / (1 + n);
    const double t = std::sinh(std::atanh(std::sin(fi)) - e * std::atanh(e * std::sin(fi)));
    const double xi = std::atan2(t, std::cos(dl));
    const double eta = std::atanh(std::sin(dl) / std::sqrt(1 + t * t));
    double sx = eta, sy = xi;
    for (int j = 1; j <= 6; ++j) {
        sy += alfa[j - 1] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
        sx += alfa[j - 1] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
    }
    return {A * sx, A * sy};
}

constexpr double kGrado = 3.14159265358979323846 / 180;

TEST(SerieUTM, DirectaEInversaFrenteAKrueger) {
    double peorMetros = 0, peorGrados = 0, peorIdaVuelta = 0;
    for (int lat = -80; lat <= 84; lat += 4) {
        for (int k = -6; k <= 6; ++k) {
            const double fi = lat * kGrado, dl = k * 0.5 * kGrado;
            const Referencia r = KruegerDirecta(fi, dl);
            PuntoUTM p{};
            GeograficasAUTM(fi, dl, 0.0, p);
            peorMetros = std::max({peorMetros, std::fabs(p.X - r.x), std::fabs(p.Y - r.y)});

            PuntoGeografico g{};
            UTMAGeograficas(r.x, r.y, 0.0, g);
            peorGrados = std::max({peorGrados, double(std::fabs(g.LatitudRad - fi)) / kGrado,
                                   double(std::fabs(g.LongitudRad - dl)) / kGrado});

            UTMAGeograficas(p.X, p.Y, 0.0, g);
            peorIdaVuelta = std::max({peorIdaVuelta, double(std::fabs(g.LatitudRad - fi)) / kGrado,
                                      double(std::fabs(g.LongitudRad - dl)) / kGrado});
        }
    }
    EXPECT_LT(peorMetros, 0.001);
    EXPECT_LT(peorGrados, 1e-8);
    EXPECT_LT(peorIdaVuelta, 1.1e-10);
}

TEST(SerieUTM, PuntosConocidos) {
    struct Caso {
        double lat, lon, huso, x, y;
    };
    // Este y norte en metros redondeados al milímetro.
    const Caso casos[] = {
        {0, 3, 31, 500000, 0},
        {40, 3, 31, 500000, 4427757.218},
        {40.4, -3.7, 30, 440598.079, 4472390.031},
        {-33.9, 151.2, 56, 333568.941, 6247473.337},
        {-0.000001, 3, 31, 500000, 9999999.889},
        {-0.0, 3, 31, 500000, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.lat) + " " + std::to_string(c.lon));
        const ProyeccionUTM p = ProyectarUTM(c.lat, c.lon);
        EXPECT_EQ(p.Huso, c.huso);
        EXPECT_NEAR(p.Punto.X, c.x, 0.0005);
        EXPECT_NEAR(p.Punto.Y, c.y, 0.0005);
    }
    // Sobre el meridiano central el este es 500000 exacto; el norte de 40° con todas sus cifras.
    const ProyeccionUTM p = ProyectarUTM(40, 3);
    EXPECT_EQ(p.Punto.X, 500000.0);
    EXPECT_NEAR(p.Punto.Y, 4427757.218472, 1e-6);
    EXPECT_EQ(ProyectarUTM(0, 3).Punto.Y, 0.0);
}

TEST(SerieUTM, HusosYMeridianosCentrales) {
    struct Caso {
        double lon, huso, meridiano;
    };
    const Caso casos[] = {
        {0, 31, 3},      {-0.000001, 30, -3},    {-174, 2, -171}, {-174.000001, 1, -177},
        {-180, 1, -177}, {179.9999999, 60, 177}, {180, 61, 183},  {200, 64, 201},
        {-181, 0, -183},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.lon));
        EXPECT_EQ(HusoDeLongitud(c.lon), c.huso);
        EXPECT_NEAR(MeridianoCentral(c.huso), c.meridiano * 3.14159265358979 / 180, 1e-15);
    }
}

TEST(SerieUTM, DeUTMAGrados) {
    struct Caso {
        double z, x, y;
        bool sur;
        double lat, lon;
    };
    const Caso casos[] = {
        {31, 500000, 0, false, 0, 3},
        {31, 500000, -9100000, false, -81.9567402, 3},
        {31, 500000, 900000, true, -81.9567402, 3},
        {31, 500000, 9600000, false, 86.4355341, 3},
        {30, 440598.079, 4472390.031, false, 40.4, -3.7},
        {31, 500000, 4427757.218, false, 40, 3},
        {31, 500000, 4427757.218, true, -50.3023009, 3},
        {31, 0, 0, false, 0, -1.4887439},
        {-31.7, 0, 0, false, 0, -1.4887439},
        // Cerca de ±180° la longitud vuelve a [-180, 180) por una vuelta entera.
        {60, 1000000, 0, false, 0, -178.5112561},
        {1, 0, 0, false, 0, 178.5112561},
        {60, 500000, 0, false, 0, 177},
        {1, 500000, 0, false, 0, -177},
        // El borde este del huso 60 sobre el ecuador es el meridiano 180, que se lee -180: el intervalo es
        // [-180, 180). Este de referencia por la serie de Krüger de Karney (2011) hasta n⁶ en 40 cifras, con
        // a = 6378137, f = 1/298.257223563 y k0 = 0,9996: en el ecuador a 3° del meridiano central,
        // 833978,5569195 m; el este 833978,557 m cae a 7,2e-10° del meridiano 180.
        {60, 833978.557, 0, false, 0, -180},
        {60, 833978.557, 10000000, true, 0, -180},
        // Justo dentro: 11 mm al oeste, 833978,546 m, son 179,9999999020° por la misma referencia.
        {60, 833978.546, 0, false, 0, 179.9999999},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.x) + " " + std::to_string(c.y));
        const CoordenadasGrados g = GradosDesdeUTM(c.z, c.x, c.y, c.sur);
        EXPECT_DOUBLE_EQ(g.Latitud, c.lat);
        EXPECT_DOUBLE_EQ(g.Longitud, c.lon);
    }
}

// ---- Grados, minutos y segundos ----

class GMS : public ::testing::Test {
protected:
    void SetUp() override { EntornoPruebas::Reiniciar(); }
};

TEST_F(GMS, TextosConAcarreosYMenosCero) {
    struct Caso {
        double v;
        MilesSegundos orden;
        const char* imagen;
        const char *grados, *minutos, *segundos;
    };
    const Caso casos[] = {
        {40.5, MilesSegundos::AlFinal, "00.####", "40", "30", "00"},
        {40.4, MilesSegundos::AlFinal, "00.####", "40", "24", "00"},
        {-0.5, MilesSegundos::AlFinal, "00.####", "-0", "30", "00"},
        {-0.0, MilesSegundos::AlFinal, "00.####", "0", "00", "00"},
        {9.99999999, MilesSegundos::AlFinal, "00.####", "10", "00", "00"},
        {-3.99999999, MilesSegundos::AlFinal, "00.####", "-4", "00", "00"},
        {40.4, MilesSegundos::Primero, "00.###", "40", "24", "00"},
        {86.4355341, MilesSegundos::Primero, "00.###", "86", "26", "07,923"},
        {-50.3023009, MilesSegundos::Primero, "00.###", "-50", "18", "08,283"},
        {-1.4887439, MilesSegundos::Primero, "00.###", "-1", "29", "19,478"},
        {40.9999999, MilesSegundos::Primero, "00.###", "41", "00", "00"},
        {-0.0001, MilesSegundos::AlFinal, "00.####", "-0", "00", "00,36"},
        // Fuera de un entero de 32 bits los grados se escriben con el formato general.
        {2147483647.5, MilesSegundos::AlFinal, "00.####", "2147483647", "30", "00"},
        {-2147483648.25, MilesSegundos::AlFinal, "00.####", "-2147483648", "15", "00"},
        {2147483648.5, MilesSegundos::AlFinal, "00.####", "2147483648", "30", "00"},
        {-3e9, MilesSegundos::AlFinal, "00.####", "-3000000000", "00", "00"},
        {1e20, MilesSegundos::AlFinal, "00.####", "1E20", "00", "00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.v));
        const TextosGMS t = TextosDeGMS(DividirEnGMS(c.v, c.orden), c.imagen);
        EXPECT_EQ(t.Grados.toStdString(), c.grados);
        EXPECT_EQ(t.Minutos.toStdString(), c.minutos);
        EXPECT_EQ(t.Segundos.toStdString(), c.segundos);
    }
}

TEST_F(GMS, FormatosDeLaVentana) {
    struct Caso {
        std::string obtenido, esperado;
    };
    const Caso casos[] = {
        {FloatToStrF(123.456789, ffFixed, 6, 4).toStdString(), "123,4570"},
        {FloatToStrF(40.416775, ffFixed, 6, 4).toStdString(), "40,4168"},
        {FloatToStrF(-3.70379, ffFixed, 6, 4).toStdString(), "-3,7038"},
        {FloatToStrF(0.0, ffFixed, 6, 4).toStdString(), "0,0000"},
        {FormatFloat(QStringLiteral("0.#######"), 40.4).toStdString(), "40,4"},
        {FormatFloat(QStringLiteral("0.#######"), -1.4887439).toStdString(), "-1,4887439"},
        {FormatFloat(QStringLiteral("0.#######"), 0.0).toStdString(), "0"},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.obtenido, c.esperado);
}

}  // namespace

// ---- Los dos grupos blancos ----

// Sus grupos de fondo blanco se pintan enteros de blanco, y el título, sobre el marco, empieza a 8 píxeles del
// borde del grupo.
TEST(VentanaCoordenadas, LosGruposBlancosSePintanBlancosConElTituloApartadoDelBorde) {
    EntornoPruebas::Reiniciar();
    std::unique_ptr<TForm> f(CrearVentana(QStringLiteral("TCoordenadas"), nullptr));
    f->Show();
    AtenderEventos();
    for (const char* nombre : {"GroupBox1", "GroupBox4"}) {
        SCOPED_TRACE(nombre);
        auto* g = dynamic_cast<TGroupBox*>(f->FindComponent(QLatin1String(nombre)));
        ASSERT_NE(g, nullptr);
        const QImage img = WidgetQt(g)->grab().toImage();
        // Entre el marco y los grupos interiores (que empiezan a 12 píxeles).
        EXPECT_EQ(img.pixel(6, img.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(img.pixel(img.width() - 6, img.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
        // La primera columna con tinta del título.
        int primera = -1;
        for (int x = 0; x < img.width() && primera < 0; ++x)
            for (int y = 0; y < 6; ++y)
                if (img.pixelColor(x, y).lightness() < 128) {
                    primera = x;
                    break;
                }
        EXPECT_GE(primera, 8);
        EXPECT_LE(primera, 14);
    }
}

// ---- El meridiano 180 tecleado en UTM ----

// Lo que el usuario teclea en el huso, X e Y, y lo que la ventana escribe en la longitud: el borde este del huso 60
// sobre el ecuador (833978,557 m, ver DeUTMAGrados) se lee -180 y 11 mm al oeste, 179,9999999.
class VentanaCoordenadasUTM : public PruebaVentana {};

TEST_F(VentanaCoordenadasUTM, ElBordeEsteDelHuso60SeLeeMenos180YJustoDentro179_9999999) {
    Abrir<TForm>("TCoordenadas");
    Escribir(9, QStringLiteral("60"));
    Escribir(12, QStringLiteral("833978,557"));
    EXPECT_EQ(T(1), QStringLiteral("0"));
    EXPECT_EQ(T(2), QStringLiteral("-180"));
    EXPECT_EQ((QStringList{T(6), T(7), T(8)}), (QStringList{"-180", "00", "00"}));
    auto* barra = dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("StatusBar1")));
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->Text(), QString());

    Escribir(12, QStringLiteral("833978,546"));
    EXPECT_EQ(T(1), QStringLiteral("0"));
    EXPECT_EQ(T(2), QStringLiteral("179,9999999"));
    // Los segundos, 59,99964, se redondean a 60 y acarrean hasta los grados.
    EXPECT_EQ((QStringList{T(6), T(7), T(8)}), (QStringList{"180", "00", "00"}));
    EXPECT_EQ(barra->Text(), QString());
    EXPECT_EQ(Registro(), QStringList());
}
