// Tabla fija de los análisis clínicos y las listas de nombres que la ventana clínica construye con ella.
#pragma once
#include "Classes.h"
#include <map>

constexpr int CuentaClinica = 138;

// Cinco columnas paralelas: el índice de una entrada es su posición en ellas. Valor SI = valor en la
// unidad común × FactorSI.
extern const char16_t* const NombreEspanol[CuentaClinica];
extern const char16_t* const NombreIngles[CuentaClinica];
extern const double FactorSI[CuentaClinica];
extern const char16_t* const UnidadComun[CuentaClinica];
extern const char16_t* const UnidadSI[CuentaClinica];

inline UnicodeString TextoClinico(const char16_t* s) { return QString::fromUtf16(s); }

// Viven todo el programa: 138 nombres en español (en el orden del último llenado u ordenación), 138 en
// inglés (siempre en el orden de la tabla) y el nombre inglés de cada nombre español (orden ordinal).
TStringList& ListaEspanol();
TStringList& ListaIngles();
std::map<UnicodeString, UnicodeString>& InglesDeEspanol();

// Pone las dos listas en el orden de la tabla.
void LlenarListasClinicas();
// Rehace el mapa desde las dos listas, posición a posición.
void LlenarInglesDeEspanol();
// Primera posición de ListaIngles igual al nombre (comparación ordinal); -1 si ninguna.
int IndiceIngles(const UnicodeString& nombre);
// Ordena ListaEspanol con la comparación del usuario (sin mayúsculas, según su idioma).
void OrdenarEspanol();
