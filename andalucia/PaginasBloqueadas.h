// Rejillas con cerrojo de la ventana de Andalucía: cada página (o rejilla de "Superficie - Volumen") es una
// descripción que recorren unas mismas rutinas (PaginasBloqueadas.cpp); lo que una página hace distinto es una
// bandera de su descripción, y el orden de sus pasos es el que ve la persona.
#pragma once
#include "fields/MotorConversor.h"
#include <array>
#include <vector>

class TFormAndalucia;
class TEdit;
class TStringGrid;

// Unidades antiguas por unidad métrica, [columna de unidad][fila de provincia - 1]; 0 o -1: la provincia no
// define la unidad.
using Factores = std::array<std::array<double, 8>, 8>;

// Cerrojo, valor de la base y factores de una rejilla con cerrojo, en este orden.
struct RejillaBloqueada {
    bool BloqueoRecalculo = false;
    double ValorBase = 0.0;
    Factores TablaFactores{};
};

// Edit métrico de una página: cómo su valor pasa a la base y vuelve, y el texto al mostrar la página.
struct EditPagina {
    TEdit* TFormAndalucia::*edit;
    Conversion aBase;
    Conversion desdeBase;
    const char* reinicio;
};

// Texto del edit que escribe una celda: A, exponente sólo sobre 10^8; B, también en 0,0001 y por debajo.
enum class ReglaEdit { A, B };
// Columna de provincias al mostrar la página.
enum class Provincias { Escribir, CopiarDeRejilla1, Ninguna };
// La página rellena sus factores antes de reiniciar los edits o después de poner el cerrojo.
enum class OrdenFactores { AntesDeLosEdits, TrasElCerrojo };
// Celda de una unidad que la provincia no define, tecleada.
enum class SinDefinir {
    Ninguna,         // todas definidas
    RechazoConCaja,  // antes del cerrojo: caja con la provincia y la unidad, y la celda vacía
    Ignorada,        // tras el cerrojo: no hace nada
    RechazoPropio,   // antes del cerrojo, con el rechazo de la página
};
// Valor de celda por encima de 10^300.
enum class Desborde { EditACero, CajaFueraDeRango };

// Lo que no se da es lo de la página de longitud, la que fija el protocolo; cada página nombra sus diferencias.
struct DescripcionPagina {
    TStringGrid* TFormAndalucia::*grid;
    RejillaBloqueada TFormAndalucia::*modelo;
    // El primero es el que escribe la celda; en el orden en que se pregunta por el foco. El manejador de
    // cambio reconoce el suyo por el Sender; otro cualquiera es el último.
    std::vector<EditPagina> edits;
    int primeraColumna = 1;             // primera columna de unidades (0: sin columna de provincias)
    std::vector<const char*> unidades;  // encabezados de las columnas de unidades
    std::vector<int> decimales;         // redondeo de cada columna en el refresco
    std::vector<int> decimalesPrimera;  // redondeo del primer llenado al mostrar
    void (*llenarFactores)(Factores&) = nullptr;
    ReglaEdit regla = ReglaEdit::B;
    Provincias provincias = Provincias::Escribir;
    OrdenFactores orden = OrdenFactores::TrasElCerrojo;
    bool valorUnoAlMostrar = false;      // ValorBase := 1 al mostrar
    bool celdaCeroAlMostrar = false;     // CeldaActiva := 0 al mostrar
    bool primerLlenadoConRegla = false;  // el primer llenado es un refresco (regla de la rejilla completa)
    bool reescribeSinFoco = false;       // un solo edit: se reescribe él mismo si no tiene el foco
    SinDefinir sinDefinir = SinDefinir::Ninguna;
    Desborde desborde = Desborde::EditACero;
    bool (TFormAndalucia::*rechazoPropio)(int ACol, int ARow) = nullptr;

    int Columnas() const { return int(unidades.size()); }
};

// Texto de una celda (y de un edit reescrito): sobre 10^6 la imagen "0.0000E+00" del valor; si no, el valor
// redondeado con las mitades hacia arriba a 'decimales'.
UnicodeString TextoRejilla(double x, int decimales);
// Texto del edit que escribe una celda.
UnicodeString TextoEditDesdeCelda(double v, ReglaEdit regla);

// Factores de cada página, en el orden de sus pasos.
namespace FactoresAndalucia {
// Metros en una vara: Almería, Jaén y las demás provincias.
constexpr double kVaraAlmeria = 0.833, kVaraJaen = 0.839, kVaraComun = 0.835905;
void Longitud(Factores& t);
void Peso(Factores& t);
void Vinos(Factores& t);
void Aridos(Factores& t);
void Aceite(Factores& t);
void Agrarias(Factores& t);
void Superficie(Factores& t);
void Volumen(Factores& t);
}  // namespace FactoresAndalucia
