// Utilidades de las pruebas unitarias.
#pragma once
#include "Forms.h"
#include "Menus.h"
#include "Numeros.h"
#include "SistemaRegistro.h"
#include "qt/Puente.h"
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <ostream>
#include <string>

// Texto de Qt como cadena de la biblioteca de pruebas, para compararlo con literales y verlo en los fallos.
inline std::string S(const QString& s) { return s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}

struct EntornoPruebas {
    static SistemaRegistro* registro;
    // Costura nueva y separador "," por omisión.
    static void Reiniciar();
};

// Si un registro coincide entero con alguno de los patrones dados (expresiones regulares con ^ y $).
template <size_t N>
bool CoincideConAlguno(const QString& registro, const char* const (&patrones)[N]) {
    for (const char* p : patrones)
        if (QRegularExpression(QString::fromUtf8(p)).match(registro).hasMatch()) return true;
    return false;
}

// Cambia el separador decimal del usuario (costura y conversiones).
inline void FijarSeparador(QChar c) {
    EntornoPruebas::registro->separador = c;
    FormatSettings().DecimalSeparator = c;
    FormatSettings().ThousandSeparator = c == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// Atiende lo pendiente, teclas sintetizadas incluidas.
inline void AtenderEventos() {
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        Application->EntregarTeclasPendientes();
    }
}

// Un clic de una persona en el centro del control: botón abajo y arriba; el derecho pide después el menú contextual.
inline void ClicEnCentro(TControl* c, Qt::MouseButton boton = Qt::LeftButton) {
    QWidget* w = WidgetQt(c);
    const QPointF local(w->rect().center()), global(w->mapToGlobal(w->rect().center()));
    QMouseEvent abajo(QEvent::MouseButtonPress, local, global, boton, boton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &abajo);
    QMouseEvent arriba(QEvent::MouseButtonRelease, local, global, boton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &arriba);
    if (boton != Qt::RightButton) return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint());
    QCoreApplication::sendEvent(w, &menu);
}
