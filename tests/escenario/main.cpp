// escenario [--separador C] [ARCHIVO ...]: ejecuta guiones de casos (sin archivo, la entrada estándar); con
// --separador (',' o '.'), guiones escritos para los dos separadores decimales con ése (ver Conductor.h).
#include "Arranque.h"
#include "CarpetasPropias.h"
#include "Conductor.h"
#include "SistemaRegistro.h"
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    // El arranque del programa, con tres cambios: carpetas propias, sin pantalla y con el doble de la costura desde el
    // principio.
    const CarpetasPropias carpetas;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    InstalarRegistro();
    ArranqueQt qt(argc, argv);
    QStringList archivos;
    QChar separador;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a != QLatin1String("--separador")) {
            archivos << a;
            continue;
        }
        const QString s = i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString();
        if (s != QLatin1String(",") && s != QLatin1String(".")) {
            std::fprintf(stderr, "escenario: --separador va seguido de ',' o '.'\n");
            return Conductor::ErrorDeGuion;
        }
        separador = s[0];
    }
    Application = new TApplication;
    Application->Title = QStringLiteral("Tolvan - conversor de unidades");

    int resultado = Conductor::Bien;
    auto correr = [&](const QString& nombre, const QByteArray& datos) {
        Conductor c;
        const int r = c.Ejecutar(nombre, QString::fromUtf8(datos), separador);
        resultado = qMax(resultado, r);
    };
    if (archivos.isEmpty()) {
        QFile entrada;
        if (!entrada.open(stdin, QIODevice::ReadOnly)) return Conductor::ErrorDeGuion;
        correr(QStringLiteral("-"), entrada.readAll());
    }
    for (const QString& a : archivos) {
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stdout, "%s:0: error de guion: no se puede leer el archivo\n", a.toLocal8Bit().constData());
            resultado = Conductor::ErrorDeGuion;
            continue;
        }
        correr(a, f.readAll());
    }
    delete Application;
    Application = nullptr;
    return resultado;
}
