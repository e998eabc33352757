// Camino común de las ventanas conversoras: filtro de teclas, estado del texto, vaciado de los edits,
// formatos de salida y pasos de los reinicios por desborde. Cada ventana escribe sus manejadores de
// cambio en su propio código; aquí sólo está lo que todas hacen igual (también sus primeros pasos).
#pragma once
#include "Forms.h"
#include "Numeros.h"
#include "StdCtrls.h"
#include "fields/CamposNumericos.h"
#include <initializer_list>

// Separador decimal del usuario leído en este momento (GetLocaleInfoW, LOCALE_SDECIMAL, búfer de dos).
WideChar SeparadorUsuario();

// Filtra la tecla de un edit numérico: arma el DatosTecla {Key entera, Sender, separador leído ahora}
// y pone en Key el resultado entero de FiltrarTeclaNumerica (0 se traga la tecla).
void FiltrarTeclaConversor(TObject* Sender, WideChar& Key);

// Estado del texto de un edit, con el separador leído ahora o con uno dado.
EstadoTexto EstadoTextoDe(TObject* edit);
EstadoTexto EstadoTextoDe(TObject* edit, WideChar separador);

// El edit que manda un evento (nullptr si no es un edit).
TEdit* EditDe(TObject* Sender);

// Vacía los componentes "Edit1".."Edit<cota>" del dueño que existan (nombre con "%i"), en orden.
// Cada vaciado corre el OnChange de ese edit antes de buscar el siguiente.
void LimpiarEditsHasta(TComponent* duenio, int cota);
// Igual, con la cota igual al ComponentCount del dueño, releída antes de cada pasada.
void LimpiarEditsSegunComponentes(TComponent* duenio);

// Base de las ventanas conversoras que marcan el edit de las teclas del mismo modo. Cada ventana
// publica con el nombre de su definición (Edit1KeyPress...) el método que le toca, y da su LimpiarEdits
// a los primeros pasos comunes de sus manejadores de cambio.
class TFormConversor : public TForm {
public:
    explicit TFormConversor(TComponent* Owner) : TForm(Owner) {}

    // Pulsación: baja el indicador, marca el edit y filtra la tecla.
    void MarcarYFiltrar(TObject* Sender, WideChar& Key);
    // Tecla abajo: sólo Supr (no produce pulsación) baja el indicador y marca el edit.
    void MarcarConSupr(TObject* Sender, WORD& Key, TShiftState Shift);
    // Tecla abajo: cualquier tecla baja el indicador y marca el edit.
    void MarcarConTecla(TObject* Sender, WORD& Key, TShiftState Shift);

protected:
    // Vacía los edits de la ventana; cada una sabe cuáles (y si baja además el indicador de error).
    virtual void LimpiarEdits() = 0;

    // Prueba del texto de un manejador de cambio ('probado': el Sender o el edit, según la ventana):
    // incompleto no hace nada, vacío limpia la ventana. Cierto sólo con el texto completo.
    bool TextoCompletoEn(TObject* probado);
    bool TextoCompletoEn(TObject* probado, WideChar separador);
    // Si el edit tiene el foco, guarda en 'valor' su texto convertido; con error de conversión limpia la
    // ventana y baja el indicador. Cierto si no hubo error.
    bool LeerEditEnfocado(TEdit* edit, double& valor);
    // Primeros pasos del manejador de un edit de unidad: las dos cosas anteriores, en ese orden.
    // Cierto si el manejador sigue.
    bool LeerEditUnidad(TObject* probado, TEdit* edit, double& valor);
    bool LeerEditUnidad(TObject* probado, TEdit* edit, double& valor, WideChar separador);
    // Primeros pasos de un manejador compartido por varias unidades: el edit que manda el cambio si
    // tiene el foco y su texto pasa la prueba de arriba; si no, nullptr.
    TEdit* EditEnfocadoCompleto(TObject* Sender);
    // Aviso de un número demasiado grande para la unidad (con la despedida de cada ventana); deja el
    // texto del edit seleccionado.
    void AvisoNumeroGrande(TEdit* edit, double v, const UnicodeString& titulo, const UnicodeString& despedida);

    bool BloqueoRecalculo = false;
    bool ErrorConversion = false;
    TEdit* EditActivo = nullptr;
};

// ---- Formatos de salida (el valor guardado es siempre el de precisión completa) ----

// Sin redondear: FloatToStr (formato general, 15 cifras, separador del usuario).
UnicodeString TextoSinRedondeo(double x);
// floor(x·10^k + 0.5) / 10^k. Con |x| >= 2^52 / 10^k el valor ya no tiene fracción a esa escala y se
// devuelve tal cual, así que redondear nunca desborda con un valor representable.
double RedondearDecimales(double x, int k);
// Como el anterior con round (mitades lejos de cero, simétrico con los negativos).
double RedondearDecimalesSimetrico(double x, int k);
// FloatToStr de RedondearDecimales / RedondearDecimalesSimetrico.
UnicodeString TextoRedondeado(double x, int k);
UnicodeString TextoRedondeadoSimetrico(double x, int k);
// FormatFloat con una imagen ("0.######").
UnicodeString TextoConImagen(const char* imagen, double x);

// ---- Pasos de los reinicios por desborde ----

// Para cada tecla: Sleep(pausa) y después keybd_event abajo (flags 0) y arriba (KEYEVENTF_KEYUP),
// código de exploración 0 e información extra 0. Las teclas llegan al edit enfocado cuando vuelve
// el manejador en curso.
void TeclearTrasPausas(unsigned pausa, std::initializer_list<unsigned char> teclas);
