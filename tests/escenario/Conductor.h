// Conductor de escenarios: ejecuta guiones que manejan las ventanas como una persona.
#pragma once
#include "Forms.h"
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class SistemaRegistro;

class Conductor {
public:
    // Resultado de un archivo: 0 todo se cumplió, 1 alguna espera falló, 2 error de guion.
    enum Resultado { Bien = 0, Fallo = 1, ErrorDeGuion = 2 };

    // Elige el ítem n de un control como una persona; false si el control no es de su clase.
    using Elegidor = std::function<bool(TComponent* c, int n)>;
    // Texto que muestra un control; false si el control no es de su clase.
    using Lector = std::function<bool(TComponent* c, QString& texto)>;

    // Puntos de extensión para las clases que la capa añada (combos, listas, rejillas...).
    // Se prueban antes que los conocidos, en el orden en que se registran.
    static void RegistrarElegidor(Elegidor e);
    static void RegistrarLector(Lector l);
    template <class T>
    static void RegistrarElegidor(std::function<void(T*, int)> f) {
        RegistrarElegidor(Elegidor([f](TComponent* c, int n) {
            auto* x = dynamic_cast<T*>(c);
            if (!x) return false;
            f(x, n);
            return true;
        }));
    }
    template <class T>
    static void RegistrarLector(std::function<QString(T*)> f) {
        RegistrarLector(Lector([f](TComponent* c, QString& texto) {
            auto* x = dynamic_cast<T*>(c);
            if (!x) return false;
            texto = f(x);
            return true;
        }));
    }

    // Error del propio guion (orden, ventana o control desconocidos, argumentos mal puestos).
    struct ErrorGuion {
        QString motivo;
    };

    // Ejecuta un guion completo en un estado nuevo del programa.
    Resultado Ejecutar(const QString& archivo, const QString& texto);

    // Texto de un control tal como lo imprime 'ver' (sin escapar).
    static QString TextoDe(TComponent* c);
    // Escribe los saltos de línea como \n y \r.
    static QString Escapar(QString s);

private:
    struct Linea {
        int numero = 0;
        QStringList args;
        QString error;  // error de sintaxis (comillas sin cerrar, escape desconocido)
    };
    static bool Partir(const QString& texto, QStringList& args, QString& error);
    void Preparar();
    void Terminar();
    void EjecutarSiguiente();
    void Orden(const Linea& l);
    void BucleModal(TForm* f);
    void AtenderEventos();
    void Imprimir(const QString& s);
    void Falla(int linea, const QString& motivo);

    TForm* Actual();
    void Podar();
    TComponent* Buscar(const QString& nombre);
    TComponent* BuscarEn(TForm* f, const QString& nombre);
    void Clic(TComponent* c, bool derecho, bool ctrl);
    void Tecla(const QString& nombre);
    void Elegir(TComponent* c, int n);
    void EnviarTecla(int tecla, Qt::KeyboardModifiers mods, const QString& texto);

    QString archivo_;
    std::vector<Linea> lineas_;
    size_t siguiente_ = 0;
    bool abortado_ = false;
    bool fallo_ = false;
    SistemaRegistro* registro_ = nullptr;
    TForm* principal_ = nullptr;
    struct Ventana {
        TForm* forma;
        QPointer<QWidget> vivo;
    };
    std::vector<Ventana> pila_;
};
