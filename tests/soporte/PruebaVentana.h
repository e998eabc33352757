// Ayudas de las pruebas de las ventanas conversoras: abrir una ventana, teclear como una persona y leer
// lo que quedó anotado en la costura.
#pragma once
#include "Entorno.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include <QAbstractButton>
#include <gtest/gtest.h>
#include <map>

class PruebaVentana : public ::testing::Test {
protected:
    TForm* f = nullptr;

    void SetUp() override { EntornoPruebas::Reiniciar(); }
    void TearDown() override {
        delete f;
        f = nullptr;
    }

    // Cierra la ventana anterior (si la hay) y abre una nueva con el separador dado.
    template <class T>
    T* Abrir(const char* clase, QChar separador = QLatin1Char(',')) {
        delete f;
        f = nullptr;
        cuentas.clear();
        FijarSeparador(separador);
        f = CrearVentana(QLatin1String(clase), nullptr);
        f->Show();
        AtenderEventos();
        return static_cast<T*>(f);
    }

    // Una tecla de Qt al control enfocado de la ventana (pasa por el despacho exterior).
    void Tecla(int tecla, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texto = QString()) {
        ASSERT_NE(f->Foco(), nullptr);
        QKeyEvent abajo(QEvent::KeyPress, tecla, m, texto);
        QCoreApplication::sendEvent(WidgetQt(f->Foco()), &abajo);
        if (!f->Foco()) return;
        QKeyEvent arriba(QEvent::KeyRelease, tecla, m, texto);
        QCoreApplication::sendEvent(WidgetQt(f->Foco()), &arriba);
    }

    // Cada carácter como su tecla: cifras, signos, espacio y letras; lo demás, con la tecla X.
    void Teclear(const QString& s) {
        for (QChar c : s) {
            const QChar m = c.toUpper();
            int k = 0;
            if (c.isDigit())
                k = Qt::Key_0 + (c.unicode() - u'0');
            else if (c == QLatin1Char(','))
                k = Qt::Key_Comma;
            else if (c == QLatin1Char('.'))
                k = Qt::Key_Period;
            else if (c == QLatin1Char('-'))
                k = Qt::Key_Minus;
            else if (c == QLatin1Char('\''))
                k = Qt::Key_Apostrophe;
            else if (c == QLatin1Char(' '))
                k = Qt::Key_Space;
            else if (m >= QLatin1Char('A') && m <= QLatin1Char('Z'))
                k = Qt::Key_A + (m.unicode() - u'A');
            else
                k = Qt::Key_X;
            Tecla(k, Qt::NoModifier, QString(c));
        }
    }

    void Retroceso() { Tecla(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); }
    void Supr() { Tecla(Qt::Key_Delete); }
    void Fin() { Tecla(Qt::Key_End); }

    // Pega con Ctrl+V el texto dado, reemplazando todo el texto del edit enfocado.
    void Pegar(const QString& s) {
        EntornoPruebas::registro->portapapeles = s;
        static_cast<TCustomEdit*>(f->Foco())->SelectAll();
        Tecla(Qt::Key_V, Qt::ControlModifier);
    }

    // Clic de una persona en un botón: pasa por el despacho exterior.
    void Pulsar(TControl* c) {
        auto* b = qobject_cast<QAbstractButton*>(WidgetQt(c));
        ASSERT_NE(b, nullptr);
        b->click();
        AtenderEventos();
    }

    // Lleva el foco a un edit como con el tabulador (selecciona todo su texto).
    void Enfocar(TWinControl* c) { c->SetFocus(); }

    // Enfoca el edit y escribe el texto en lugar del que tenía.
    void Escribir(TWinControl* c, const QString& s) {
        Enfocar(c);
        static_cast<TCustomEdit*>(c)->SelectAll();
        Teclear(s);
    }
    void Escribir(int n, const QString& s) { Escribir(E(n), s); }

    QStringList Registro() { return EntornoPruebas::registro->Tomar(); }

    // Número escrito con el separador del usuario en lugar de `escrito`.
    static QString ConSeparador(const char* texto, QChar escrito = QLatin1Char('.')) {
        QString t = QString::fromUtf8(texto);
        t.replace(escrito, FormatSettings().DecimalSeparator);
        return t;
    }

    // Textos de los edits "Edit<n>" de la ventana.
    QString T(int n) const {
        auto* c = dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("Edit%1").arg(n)));
        return c ? c->Text() : QStringLiteral("<no existe>");
    }
    TEdit* E(int n) const { return dynamic_cast<TEdit*>(f->FindComponent(QStringLiteral("Edit%1").arg(n))); }

    // Textos de Edit1..Edit<ultimo>: en lista (Edit<n> en n - 1) o por número de edit.
    QStringList Textos(int ultimo) const {
        QStringList r;
        for (int n = 1; n <= ultimo; ++n) r << T(n);
        return r;
    }
    std::map<int, QString> Todos(int ultimo) const {
        std::map<int, QString> r;
        for (int n = 1; n <= ultimo; ++n) r[n] = T(n);
        return r;
    }

    // Cuenta los OnChange de cada edit desde ahora.
    std::map<int, int> cuentas;
    void ContarCambios(std::initializer_list<int> edits) {
        for (int n : edits) ContarCambiosDe(n);
    }
    void ContarCambiosHasta(int ultimo) {
        for (int n = 1; n <= ultimo; ++n) ContarCambiosDe(n);
    }

private:
    void ContarCambiosDe(int n) {
        TEdit* e = E(n);
        auto original = e->OnChange;
        e->OnChange = [this, n, original](TObject* s) {
            ++cuentas[n];
            if (original) original(s);
        };
    }
};
