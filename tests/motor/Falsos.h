// El motor entre ranuras y servicios falsos que anotan en un diario lo que escribe y lo que pide, en orden.
#pragma once
#include "Numeros.h"
#include "fields/MotorConversor.h"
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

// Como un edit: la escritura desde código queda anotada y corre su cambio sólo si el texto cambia.
class RanuraFalsa final : public RanuraTexto {
public:
    RanuraFalsa(int n, QStringList& diario) : n_(n), diario_(diario) {}

    UnicodeString texto;
    bool enfocada = false;
    std::function<void(RanuraFalsa*)> AlCambiar;

    UnicodeString TextoRanura() const override { return texto; }
    void EscribirRanura(const UnicodeString& s) override {
        diario_ << QStringLiteral("Edit%1 := \"%2\"").arg(n_).arg(s);
        Cambiar(s);
    }
    bool RanuraEnfocada() const override { return enfocada; }
    void SeleccionarRanura() override { diario_ << QStringLiteral("Seleccionar Edit%1").arg(n_); }
    UnicodeString Nombre() const { return QStringLiteral("Edit%1").arg(n_); }

    // El texto nuevo (tecleado o escrito), con su cambio si no es el que había.
    void Cambiar(const UnicodeString& s) {
        if (s == texto) return;
        texto = s;
        if (AlCambiar) AlCambiar(this);
    }

private:
    int n_;
    QStringList& diario_;
};

// Todas las ranuras del motor de estas pruebas son falsas.
inline QString NombreEdit(const RanuraTexto* r) {
    return r ? static_cast<const RanuraFalsa*>(r)->Nombre() : QStringLiteral("ninguna");
}

class ServiciosFalsos final : public ServiciosCamino {
public:
    explicit ServiciosFalsos(QStringList& diario) : diario_(diario) {}

    std::function<void(RanuraTexto*)> AlEnfocar;

    WideChar Separador() override { return u','; }
    double ConvertirTexto(const UnicodeString& texto, bool& error) override {
        diario_ << QStringLiteral("ConvertirTexto \"%1\"").arg(texto);
        double v = 0.0;
        if (!TryStrToFloat(texto, v)) error = true;
        return v;
    }
    void NumeroNoValido(RanuraTexto* activa) override {
        diario_ << QStringLiteral("NumeroNoValido ") + NombreEdit(activa);
    }
    void AvisoNumeroInvalido(RanuraTexto* activa) override {
        diario_ << QStringLiteral("AvisoNumeroInvalido ") + NombreEdit(activa);
    }
    void NumeroGrande(RanuraTexto* r, const UnicodeString& titulo, const UnicodeString& despedida) override {
        diario_ << QStringLiteral("NumeroGrande %1 \"%2\" \"%3\"").arg(NombreEdit(r), titulo, despedida);
    }
    void Avisar(const Aviso& a, RanuraTexto* activa) override {
        diario_ << QStringLiteral("Avisar \"%1\" %2").arg(QString::fromUtf8(a.texto), NombreEdit(activa));
    }
    void ProcesarMensajes() override { diario_ << QStringLiteral("ProcesarMensajes"); }
    void Enfocar(RanuraTexto* r) override {
        diario_ << QStringLiteral("Enfocar ") + NombreEdit(r);
        if (AlEnfocar) AlEnfocar(r);
    }
    void Teclear(unsigned pausa, const char* cifras) override {
        diario_ << QStringLiteral("Teclear %1 \"%2\"").arg(pausa).arg(QString::fromUtf8(cifras));
    }

private:
    QStringList& diario_;
};

// Un motor con una ranura falsa por fila, enlazadas como en una ventana: el cambio de la base a CambioBase, el de
// cada unidad a CambioUnidad (o a CambioCompartido si la tabla lo dice). La base empieza activa.
class MotorEntreFalsos {
public:
    explicit MotorEntreFalsos(const TablaConversor& t) : motor(t, servicios) {
        for (const FilaUnidad& f : t.filas) {
            auto r = std::make_unique<RanuraFalsa>(f.n, diario);
            r->AlCambiar = [this, base = f.n == t.base, &t](RanuraFalsa* x) {
                if (base)
                    motor.CambioBase();
                else if (t.manejo == Manejo::Compartido)
                    motor.CambioCompartido(x);
                else
                    motor.CambioUnidad(x);
            };
            ranuras[f.n] = std::move(r);
        }
        motor.EnlazarTodas([this](int n) { return ranuras.at(n).get(); });
        motor.Activar(t.base);
        motor.AlConvertir = [this](int n) { diario << QStringLiteral("convertida %1").arg(n); };
        servicios.AlEnfocar = [this](RanuraTexto* r) { Enfocar(r); };
    }

    QStringList diario;
    ServiciosFalsos servicios{diario};
    std::map<int, std::unique_ptr<RanuraFalsa>> ranuras;
    MotorConversor motor;

    void Enfocar(const RanuraTexto* r) {
        for (auto& [n, x] : ranuras) x->enfocada = x.get() == r;
    }
    // La persona teclea en la ranura n: el foco, la marca de la tecla y el texto nuevo. Una excepción que sale
    // del motor queda anotada.
    void Teclear(int n, const QString& texto) {
        RanuraFalsa* r = ranuras.at(n).get();
        Enfocar(r);
        motor.Marcar(r);
        try {
            r->Cambiar(texto);
        } catch (const Exception& e) {
            diario << QStringLiteral("excepción \"%1\"").arg(e.Message);
        }
    }
    QString Texto(int n) const { return ranuras.at(n)->texto; }
    // Estado del motor tras una acción.
    QString Estado() const {
        return QStringLiteral("activa %1, bloqueo %2, error %3")
            .arg(NombreEdit(motor.Activa()), motor.BloqueoRecalculo ? QStringLiteral("sí") : QStringLiteral("no"),
                 motor.ErrorConversion ? QStringLiteral("sí") : QStringLiteral("no"));
    }
};
