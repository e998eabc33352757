// Ayudas del camino de los campos numéricos en las ventanas: filtro de teclas, estado del texto, vaciado,
// avisos, teclas sintetizadas y textos redondeados; las usan las ventanas con motor y las de cascada propia.
#pragma once
#include "Forms.h"
#include "Numeros.h"
#include "StdCtrls.h"
#include "fields/CamposNumericos.h"
#include "fields/MotorConversor.h"

// Filtra la tecla de un edit numérico: arma el DatosTecla {Key entera, Sender, separador leído ahora}
// y pone en Key el resultado entero de FiltrarTeclaNumerica (0 se traga la tecla).
void FiltrarTeclaConversor(TObject* Sender, WideChar& Key);

// Deja pasar sólo las cifras y el retroceso (0 se traga la tecla).
void FiltrarSoloCifras(WideChar& Key);

// Estado del texto de un edit, con el separador leído ahora o con uno dado.
EstadoTexto EstadoTextoDe(TObject* edit);
EstadoTexto EstadoTextoDe(TObject* edit, WideChar separador);

// El edit que manda un evento (nullptr si no es un edit).
TEdit* EditDe(TObject* Sender);
// La ranura de texto que manda un evento (nullptr si no es una).
RanuraTexto* RanuraDe(TObject* Sender);

// Vacía "Edit1".."Edit<ComponentCount>" del dueño, con la cuenta releída antes de cada pasada.
void LimpiarEditsSegunComponentes(TComponent* duenio);

// Aviso de un número demasiado grande para la unidad (con la despedida de cada ventana): nombra el texto
// del edit y lo deja seleccionado.
void AvisoNumeroGrande(TForm* ventana, RanuraTexto* edit, const UnicodeString& titulo, const UnicodeString& despedida);

// Para cada cifra: Sleep(pausa) y la tecla de esa cifra del teclado numérico, abajo (flags 0) y arriba
// (KEYEVENTF_KEYUP), exploración 0 e información extra 0. Llegan al edit enfocado al volver el manejador.
void TeclearTrasPausas(unsigned pausa, const char* cifras);

// Redondeado a k decimales (ver RedondearDecimales).
UnicodeString TextoRedondeado(double x, int k);
UnicodeString TextoRedondeadoSimetrico(double x, int k);
// FormatFloat con una imagen ("0.######").
UnicodeString TextoConImagen(const char* imagen, double x);
