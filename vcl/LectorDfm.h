// Lectura de definiciones de ventana en formato de texto (object ... end) a un árbol.
// Sólo analiza: crear los controles y asignar las propiedades es cosa del enlazado.
#pragma once
#include "Excepciones.h"
#include <vector>
#include <QByteArray>
#include <QStringList>

struct PropiedadDfm;

struct ValorDfm {
    enum Tipo { Entero, Real, Cadena, Identificador, Conjunto, Lista, Binario, Coleccion };
    Tipo tipo = Entero;
    long long entero = 0;
    double real = 0.0;
    UnicodeString texto;                           // cadena, identificador, o texto original de un real
    QStringList conjunto;                          // elementos de [ ]
    std::vector<ValorDfm> lista;                   // elementos de ( )
    QByteArray binario;                            // { }
    std::vector<std::vector<PropiedadDfm>> items;  // colección < >
    int linea = 0;
};

struct PropiedadDfm {
    UnicodeString nombre;
    ValorDfm valor;
    int linea = 0;
};

struct ObjetoDfm {
    UnicodeString nombre, clase;
    bool heredado = false;
    int linea = 0;
    std::vector<PropiedadDfm> propiedades;  // en orden de aparición
    std::vector<ObjetoDfm> hijos;           // en orden de aparición
};

// Lanza EReadError con el mensaje "<archivo>:<línea>: <motivo>" ante cualquier error de sintaxis.
ObjetoDfm LeerDfm(const UnicodeString& texto, const UnicodeString& archivo);
