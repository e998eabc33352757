// Ayudas de las pruebas de las ventanas conversoras: abrir una ventana, teclear como una persona y leer
// lo que quedó anotado en la costura.
#pragma once
#include "Entorno.h"
#include "Formularios.h"
#include "StdCtrls.h"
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

    template <class T>
    T* Abrir(const char* clase, QChar separador = QLatin1Char(',')) {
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
        QCoreApplication::sendEvent(f->Foco()->Widget(), &abajo);
        if (!f->Foco()) return;
        QKeyEvent arriba(QEvent::KeyRelease, tecla, m, texto);
        QCoreApplication::sendEvent(f->Foco()->Widget(), &arriba);
    }

    void Teclear(const QString& s) {
        for (QChar c : s) {
            int k = 0;
            if (c.isDigit()) k = Qt::Key_0 + (c.unicode() - u'0');
            else if (c == QLatin1Char(',')) k = Qt::Key_Comma;
            else if (c == QLatin1Char('.')) k = Qt::Key_Period;
            else if (c == QLatin1Char('-')) k = Qt::Key_Minus;
            else if (c == QLatin1Char('\'')) k = Qt::Key_Apostrophe;
            else if (c.toUpper() == QLatin1Char('E')) k = Qt::Key_E;
            else k = Qt::Key_X;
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

    // Lleva el foco a un edit como con el tabulador (selecciona todo su texto).
    void Enfocar(TWinControl* c) { c->SetFocus(); }

    // Enfoca el edit y escribe el texto en lugar del que tenía.
    void Escribir(TWinControl* c, const QString& s) {
        Enfocar(c);
        static_cast<TCustomEdit*>(c)->SelectAll();
        Teclear(s);
    }

    QStringList Registro() { return EntornoPruebas::registro->Tomar(); }

    // Textos de los edits "Edit<n>" de la ventana.
    QString T(int n) const {
        auto* c = dynamic_cast<TControl*>(f->FindComponent(QStringLiteral("Edit%1").arg(n)));
        return c ? c->Text() : QStringLiteral("<no existe>");
    }
    TEdit* E(int n) const { return dynamic_cast<TEdit*>(f->FindComponent(QStringLiteral("Edit%1").arg(n))); }

    // Cuenta los OnChange de cada edit desde ahora.
    std::map<int, int> cuentas;
    void ContarCambios(std::initializer_list<int> edits) {
        for (int n : edits) {
            TEdit* e = E(n);
            auto original = e->OnChange;
            e->OnChange = [this, n, original](TObject* s) {
                ++cuentas[n];
                if (original) original(s);
            };
        }
    }
};

