// Conductor de escenarios: ejecuta guiones que manejan las ventanas como una persona.
// Lo que comprueba lo lee del estado de nuestras clases; sólo la entrada (teclas y ratón) pasa por Qt.
#pragma once
#include "Forms.h"
#include <QString>
#include <QStringList>
#include <vector>

class SistemaRegistro;
class TStringGrid;

class Conductor {
public:
    // Resultado de un archivo: 0 todo se cumplió, 1 alguna espera falló, 2 error de guion.
    enum Resultado { Bien = 0, Fallo = 1, ErrorDeGuion = 2 };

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
    // Una orden del guion: su nombre, cuántos argumentos admite y quién la ejecuta.
    struct Orden {
        const char* nombre;
        int minimo, maximo;
        void (Conductor::*ejecutar)(const Linea& l);
    };
    static const Orden kOrdenes[];

    static bool Partir(const QString& texto, QStringList& args, QString& error);
    void Preparar();
    void Terminar();
    void EjecutarSiguiente();
    void EjecutarOrden(const Linea& l);
    void BucleModal(TForm* f);
    void AtenderEventos();
    void Imprimir(const QString& s);
    void Falla(int linea, const QString& motivo);
    // Compara lo que se ve con lo esperado (ambos escapados) y falla con el nombre dado.
    void Comparar(int linea, const QString& nombre, const QString& visto, const QString& esperado);

    // Las órdenes.
    void Separador(const Linea& l);
    void Abrir(const Linea& l);
    void Foco(const Linea& l);
    void Teclear(const Linea& l);
    void Tecla(const Linea& l);
    void Portapapeles(const Linea& l);
    void Clic(const Linea& l);
    void Elegir(const Linea& l);
    void Ver(const Linea& l);
    void Volcar(const Linea& l);
    void Esperar(const Linea& l);
    void Registro(const Linea& l);
    void Responder(const Linea& l);
    void Cerrar(const Linea& l);
    void Celda(const Linea& l);

    TForm* Actual();
    void Podar();
    bool Vive(const TForm* f) const;
    TComponent* Buscar(const QString& nombre);
    QString Leer(const QString& nombre);
    TStringGrid* CeldaDe(const QStringList& partes, int& c, int& f);
    TComponent* BuscarEn(TForm* f, const QString& nombre);
    void ClicEn(TComponent* c, bool derecho, bool ctrl);
    void Enfocar(TWinControl* wc);
    void PulsarTecla(int tecla, Qt::KeyboardModifiers mods, const QString& texto);

    QString archivo_;
    std::vector<Linea> lineas_;
    size_t siguiente_ = 0;
    bool abortado_ = false;
    bool fallo_ = false;
    SistemaRegistro* registro_ = nullptr;
    TForm* principal_ = nullptr;
    std::vector<TForm*> pila_;
};
