// Conductor de escenarios: ejecuta guiones que manejan las ventanas como una persona.
// Lo que comprueba lo lee del estado de nuestras clases; sólo la entrada (teclas y ratón) pasa por Qt.
//
// Lo anotado por la costura que ningún 'registro' leyó cuando el guion termina hace fallar la corrida:
// "ARCHIVO:LÍNEA: registro: quedan sin leer al terminar \"…\"" (la última línea del guion; las anotaciones
// unidas por \n, como las escribiría un 'registro'). Cuenta también lo que anotan las ventanas al cerrarse y al
// destruirse: al terminar, las que siguen abiertas se cierran como las cerraría una persona (de la de encima a la
// principal) y se destruyen, y sólo después se mira lo que queda.
//
// 'cursor REJILLA N' es el segundo clic de una persona en la celda que se edita ('celda' deja todo su texto
// seleccionado): el ratón baja y sube sobre el texto del editor, en el punto donde el cursor queda delante del
// carácter N (desde 0; la longitud del texto para el final), y la selección se pierde. Sin celda en edición, con
// N fuera del texto o en un punto que no se ve, es un error del guion.
//
// Un guion para los dos separadores decimales se corre con 'escenario --separador C ARCHIVO' (C es ',' o '.'):
// el separador de la persona es C desde el principio y la orden 'separador' es un error del guion. El guion se
// escribe una vez, con la coma:
// - En el texto de 'teclear' y en el esperado de 'esperar', una coma con una cifra (0-9) justo antes y otra
//   justo después es el separador decimal y se escribe como C ("-0,5", "1,4E-6"). Ninguna otra coma cambia
//   (",5", "2,", "libras,\n0", "a,b"), ni nada de las demás órdenes (registro, portapapeles, responder...).
// - En esos textos, un punto entre dos cifras es un error del guion: sería un separador de miles o un punto
//   tecleado, que no significan lo mismo con los dos separadores.
// - Lo que sólo vale con un separador va en un bloque "si separador C" ... "fin" (sin anidar): sus líneas se
//   corren tal cual están escritas y sólo con ese separador; con el otro se saltan.
// Sin --separador todo es como siempre: la coma al empezar, la orden 'separador' y ningún texto reescrito
// (los bloques "si separador ," se corren, los de "." se saltan).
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

    // Ejecuta un guion completo en un estado nuevo del programa. Un separador dado (',' o '.') corre el guion
    // escrito para los dos con ése; sin él, la coma y el guion tal cual.
    Resultado Ejecutar(const QString& archivo, const QString& texto, QChar separador = QChar());

    // Texto de un control tal como lo imprime 'ver' (sin escapar).
    static QString TextoDe(TComponent* c);
    // Escribe los saltos de línea como \n y \r.
    static QString Escapar(QString s);

private:
    struct Linea {
        int numero = 0;
        QStringList args;
        QString error;      // error de sintaxis (comillas sin cerrar, escape desconocido)
        bool comun = true;  // fuera de un bloque "si separador": sus números se escriben con la coma
    };
    // Una orden del guion: su nombre, cuántos argumentos admite y quién la ejecuta.
    struct Orden {
        const char* nombre;
        int minimo, maximo;
        void (Conductor::*ejecutar)(const Linea& l);
    };
    static const Orden kOrdenes[];

    static bool Partir(const QString& texto, QStringList& args, QString& error);
    void Cargar(const QString& texto);
    // Un texto de 'teclear' o 'esperar' con el separador de la corrida.
    QString ConSeparador(const Linea& l, const QString& texto) const;
    void FijarSeparador(QChar s);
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
    void Menu(const Linea& l);
    void Clic(const Linea& l);
    void Elegir(const Linea& l);
    void Ver(const Linea& l);
    void Volcar(const Linea& l);
    void Esperar(const Linea& l);
    void Registro(const Linea& l);
    void Responder(const Linea& l);
    void Cerrar(const Linea& l);
    void Celda(const Linea& l);
    void Cursor(const Linea& l);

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
    QChar separador_;  // el de --separador; nulo sin él
    std::vector<Linea> lineas_;
    int ultima_ = 0;  // número de la última línea con una orden
    size_t siguiente_ = 0;
    bool abortado_ = false;
    bool fallo_ = false;
    SistemaRegistro* registro_ = nullptr;
    TForm* principal_ = nullptr;
    std::vector<TForm*> pila_;
};
