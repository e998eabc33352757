// Funciones trigonométricas: el cálculo del dibujo (valores, cuadrante, puntos y recortes), el zoom, unos
// píxeles, el arrastre, la rueda, la animación y el mapa de bits guardado.
#include "PruebaVentana.h"
#include "geometria/U_trigonometricas.h"
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
const double kNo = std::nan("");

TEST(CirculoTrigonometrico, CuadrantesValoresYPuntosDeLosAngulosDeEjemplo) {
    struct Caso {
        double grados;
        int cuadrante;
        double seno, tangente, senoVerso, secanteExterna;  // NaN: la secante externa no se dibuja
        bool tangenteSeDibuja;
        TPoint t;  // punto de la tangente, con el centro en (279, 261) y radio 140
    };
    const Caso casos[] = {
        {0, 0, 0.0, 0.0, 0.0, 0.0, true, {419, 261}},
        {90, 1, 1.0, 0.0, -1.0, kNo, false, {139, 261}},
        {120, 1, 0.8660254037844387, -1.7320508075688783, -0.5, 1.0, true, {139, 19}},
        {180, 2, 0.0, 0.0, 0.0, 0.0, true, {139, 261}},
        {270, 3, -1.0, 0.0, 1.0, kNo, false, {419, 261}},
        {-90, 3, -1.0, 0.0, 1.0, kNo, true, {419, 261}},
        {-135, 3, -0.7071067811865475, 1.0, 1.7071067811865475, 0.41421356237309515, true, {419, 121}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grados);
        const CirculoCalculado k = CalcularCirculo(c.grados * kPi / 180, 279, 261, 140);
        EXPECT_EQ(k.Cuadrante, c.cuadrante);
        EXPECT_NEAR(k.Valor[Seno], c.seno, 1e-15);
        EXPECT_NEAR(k.Valor[Tangente], c.tangente, 1e-12);
        EXPECT_NEAR(k.Valor[SenoVerso], c.senoVerso, 1e-15);
        EXPECT_EQ(k.Condicion[SecanteExterna], !std::isnan(c.secanteExterna));
        if (k.Condicion[SecanteExterna]) {
            EXPECT_NEAR(k.Valor[SecanteExterna], c.secanteExterna, 1e-12);
        }
        EXPECT_EQ(k.Condicion[Tangente], c.tangenteSeDibuja);
        EXPECT_EQ(k.Hasta[Tangente].X, c.t.X);
        EXPECT_EQ(k.Hasta[Tangente].Y, c.t.Y);
    }
}

TEST(CirculoTrigonometrico, ReduccionZoomYLongitudesRecortadas) {
    // 7 radianes se reducen a 7 - 2π; -7, a -(7 - 2π).
    EXPECT_DOUBLE_EQ(CalcularCirculo(7.0, 0, 0, 140).Angulo, 7.0 - 6.283185307179586);
    EXPECT_DOUBLE_EQ(CalcularCirculo(-7.0, 0, 0, 140).Angulo, -(7.0 - 6.283185307179586));
    EXPECT_EQ(RadioDeZoom(140, 0), 10);
    EXPECT_EQ(RadioDeZoom(140, 1), 12);
    EXPECT_EQ(RadioDeZoom(140, 50), 140);
    EXPECT_EQ(RadioDeZoom(140, 100), 270);
    // Junto a las asíntotas las longitudes se quedan en ±100000 píxeles.
    const CirculoCalculado casiRecto = CalcularCirculo(kPi / 2 - 1e-12, 279, 261, 270);
    EXPECT_EQ(casiRecto.Yt, 100000);
    EXPECT_EQ(casiRecto.Hasta[Tangente].Y, 261 - 100000);
    const CirculoCalculado diminuto = CalcularCirculo(1e-300, 279, 261, 140);
    EXPECT_EQ(diminuto.Xk, 100000);
    EXPECT_FALSE(diminuto.Condicion[Cotangente]);
    EXPECT_EQ(CalcularCirculo(-1e-300, 279, 261, 140).Xk, -100000);
}

// Lo que la ventana puede anotar con entradas cualesquiera: el aviso del filtro de teclas, los de la conversión
// de los grados, minutos y segundos, el del número no válido, los de fuera de rango de las funciones inversas, y
// el desborde de un valor pegado en un edit de valor, que su manejador no atiende.
bool Previsto(const QString& r) {
    static const char* const previstos[] = {
        R"(^caja \| Vuvuriv \| [-0-9,.E]{1,100} no es un número válido\. \| aviso$)",
        R"(^caja \| Error de conversión \| "[^"]*"\\nNo es un número válido\.\\n \| informacion$)",
        R"(^caja \| Error de conversión \| Floating point overflow \| informacion$)",
        R"(^caja \| Error \| "[^"]*"\\nNo es un número válido\. \| informacion$)",
        R"(^caja \| Error \| Argumento para el arco (seno|coseno) fuera de rango \| informacion$)",
        R"(^caja \| Error \| Argumento para el arco (secante|cosecante|seno verso|coseno verso|secante externa|)"
        R"(cosecante externo) fuera de rango\. \| informacion$)",
        R"(^caja \| Error \| La secante externa de un ángulo no puede ser -1\. \| informacion$)",
        R"(^excepcion \| Floating point overflow\.$)",
    };
    return CoincideConAlguno(r, previstos);
}

class VentanaTrig : public PruebaVentana {
protected:
    TForm_Trigonometricas* t = nullptr;
    void Abre() { t = Abrir<TForm_Trigonometricas>("TForm_Trigonometricas"); }
    TColor Pixel(int x, int y) { return t->Image1->Canvas()->Pixels(x, y); }
    void Raton(QEvent::Type tipo, TControl* c, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QWidget* w = WidgetQt(c);
        QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), boton, botones, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(VentanaTrig, ElDibujoInicialLlevaEjesRayoYCoseno) {
    Abre();
    EXPECT_EQ(t->CentroX, 279);
    EXPECT_EQ(t->CentroY, 261);
    EXPECT_EQ(Pixel(279 + 70, 261), RGB(0, 205, 0));
    EXPECT_EQ(Pixel(279 + 200, 261), RGB(180, 180, 180));
    EXPECT_EQ(Pixel(279, 3), RGB(30, 30, 30));
    EXPECT_EQ(Pixel(5, 5), clWhite);
    EXPECT_EQ(Pixel(279, 261 - 60), clWhite);
}

TEST_F(VentanaTrig, ArrastreConElIzquierdoYNoConElDerecho) {
    Abre();
    Raton(QEvent::MouseButtonPress, t->Image1, QPoint(279 + 30, 261), Qt::LeftButton, Qt::LeftButton);
    Raton(QEvent::MouseMove, t->Image1, QPoint(100, 100), Qt::NoButton, Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, t->Image1, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(t->CentroX, 70);
    EXPECT_EQ(t->CentroY, 100);
    EXPECT_EQ(Pixel(70 + 70, 100), RGB(0, 205, 0));
    Raton(QEvent::MouseButtonPress, t->Image1, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(t->ArrastreX, -60);
    EXPECT_EQ(t->ArrastreY, -90);
    Raton(QEvent::MouseMove, t->Image1, QPoint(300, 300), Qt::NoButton, Qt::RightButton);
    Raton(QEvent::MouseButtonRelease, t->Image1, QPoint(300, 300), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(t->CentroX, 70);
    EXPECT_EQ(t->CentroY, 100);
}

TEST_F(VentanaTrig, LaRuedaEnfocaLaBarraYElZoomCambiaElRadio) {
    Abre();
    EXPECT_EQ(f->Foco(), t->Edit1);
    QWidget* w = WidgetQt(t->Image1);
    QWheelEvent rueda(QPointF(50, 50), QPointF(w->mapToGlobal(QPoint(50, 50))), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &rueda);
    EXPECT_EQ(f->Foco(), t->TrackBar1);
    // Una muesca hacia abajo baja la barra de 50 a 48: radio 130 · 48 / 50 + 10, truncado.
    EXPECT_EQ(t->TrackBar1->Position(), 48);
    EXPECT_EQ(t->Radio, 134);
    EXPECT_EQ(t->Edit1->Text(), QStringLiteral("0"));
}

TEST_F(VentanaTrig, LaAnimacionTerminaConLaSueltaOAlCerrarse) {
    Abre();
    QWidget* b = WidgetQt(t->BitBtn1);
    const QPointF p(5, 5), g(b->mapToGlobal(QPoint(5, 5)));
    // La suelta llega dentro del bombeo de mensajes del bucle.
    QCoreApplication::postEvent(
        b, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QMouseEvent abajo(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &abajo);
    EXPECT_FALSE(t->Animando);
    EXPECT_EQ(t->Edit1->Text(), QStringLiteral("1"));
    EXPECT_EQ(t->EditActivo, t->Edit4);
    EXPECT_EQ(Registro(), QStringList({QStringLiteral("pausa | 20"), QStringLiteral("pausa | 1")}));
    // El botón no se queda hundido ni debe un clic.
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(b)->isDown());

    // Cerrar la ventana a media animación termina el bucle.
    int pasos = 0;
    QTimer::singleShot(0, qApp, [&] {
        pasos = StrToInt(t->Edit1->Text());
        t->Close();
    });
    QCoreApplication::sendEvent(b, &abajo);
    EXPECT_FALSE(t->Animando);
    EXPECT_EQ(pasos, 2);
    EXPECT_EQ(t->Edit1->Text(), QStringLiteral("2"));
    // Un solo paso: su pausa, y el cierre llega dentro de su bombeo.
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("pausa | 20")});
}

TEST_F(VentanaTrig, GuardaUnMapaDeBitsDe558Por523SeaCualSeaLaExtension) {
    Abre();
    const QString ruta = QDir::cleanPath(EntornoPruebas::registro->CarpetaTemporal() + QStringLiteral("/circulo.png"));
    EntornoPruebas::registro->respuestas.push_back(ruta);
    Pulsar(static_cast<TControl*>(f->FindComponent(QStringLiteral("Button1"))));
    EXPECT_EQ(Registro(), QStringList({QStringLiteral("archivo | ") + ruta}));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray d = archivo.readAll();
    ASSERT_GE(d.size(), 54);
    const auto entero = [&d](int i) {
        return int(quint8(d[i])) | int(quint8(d[i + 1])) << 8 | int(quint8(d[i + 2])) << 16 |
               int(quint8(d[i + 3])) << 24;
    };
    EXPECT_EQ(d.left(2), QByteArray("BM"));
    EXPECT_EQ(entero(18), 558);
    EXPECT_EQ(std::abs(entero(22)), 523);
    EXPECT_EQ(int(quint8(d[28])), 24);
    archivo.remove();
}

// Teclas, pegados, casillas, zoom, arrastres y giros de rueda al azar (semilla fija): sólo se anota lo previsto,
// ningún edit muestra infinitos y el zoom queda donde lo dejó la última acción.
TEST_F(VentanaTrig, EntradasAlAzar) {
    Abre();
    const QString pegados[] = {QStringLiteral("abc"),  QStringLiteral("1E400"), QString(400, QLatin1Char('9')),
                               QStringLiteral("-"),    QStringLiteral("1,5"),   QString(),
                               QStringLiteral("2e-3"), QStringLiteral("1E300"), QStringLiteral("-1")};
    unsigned semilla = 777;
    auto azar = [&semilla](unsigned n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    for (int paso = 0; paso < 500; ++paso) {
        if (paso % 10 == 0) Enfocar(E(1 + int(azar(14))));
        if (!dynamic_cast<TCustomEdit*>(f->Foco())) Enfocar(E(1));
        switch (azar(12)) {
        case 0: Supr(); break;
        case 1: Retroceso(); break;
        case 2: Pegar(pegados[azar(9)]); break;
        case 3: t->CasillaDeFuncion(FuncionTrig(azar(10)))->SetChecked(azar(2) == 0); break;
        case 4: t->TrackBar1->SetPosition(int(azar(101))); break;
        case 5: {
            const QPoint desde(int(azar(558)), int(azar(523))), hasta(int(azar(5000)) - 2500, int(azar(5000)) - 2500);
            Raton(QEvent::MouseButtonPress, t->Image1, desde, Qt::LeftButton, Qt::LeftButton);
            Raton(QEvent::MouseMove, t->Image1, hasta, Qt::NoButton, Qt::LeftButton);
            Raton(QEvent::MouseButtonRelease, t->Image1, hasta, Qt::LeftButton, Qt::NoButton);
            break;
        }
        case 6: {
            QWidget* w = WidgetQt(t->Image1);
            QWheelEvent rueda(QPointF(9, 9), QPointF(w->mapToGlobal(QPoint(9, 9))), QPoint(),
                              QPoint(0, azar(2) ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w, &rueda);
            break;
        }
        default: Teclear(QString(QLatin1String("0123456789,.-eE6")[int(azar(16))]));
        }
        for (const QString& r : Registro()) EXPECT_TRUE(Previsto(r)) << S(r);
    }
    for (int n = 1; n <= 14; ++n) {
        EXPECT_FALSE(T(n).contains(QLatin1String("INF"), Qt::CaseInsensitive)) << n;
        EXPECT_FALSE(T(n).contains(QLatin1String("NAN"), Qt::CaseInsensitive)) << n;
    }
    // El radio de la posición en que quedó la barra: (140 − 10) · posición / 50 + 10, truncado.
    EXPECT_EQ(t->Radio, 130 * t->TrackBar1->Position() / 50 + 10);
}

// Un pegado de 1E400 en los grados: el aviso del desborde de la conversión y el del número no válido; el ángulo
// sigue en 0 y el texto pegado queda seleccionado.
TEST_F(VentanaTrig, UnDesbordeEnLosGradosSeAvisaYNoCambiaElAngulo) {
    Abre();
    Enfocar(t->Edit1);
    Pegar(QStringLiteral("1E400"));
    EXPECT_EQ(Registro(),
              (QStringList{QStringLiteral("caja | Error de conversión | Floating point overflow | informacion"),
                           QStringLiteral("caja | Error | \"1E400\"\\nNo es un número válido. | informacion")}));
    EXPECT_EQ(t->Angulo, 0.0);
    EXPECT_EQ(Textos(4),
              (QStringList{QStringLiteral("1E400"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("0")}));
    EXPECT_EQ(t->Edit1->SelText(), QStringLiteral("1E400"));
}

}  // namespace
