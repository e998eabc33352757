// Vistas de los controles estándar: lo que la semántica de cada clase de control le pide a su vista.
// Cada vista es además una VistaNativa (Nativa()); la fábrica de vcl/qt las crea.
#pragma once
#include "Buttons.h"
#include "StdCtrls.h"
#include <vector>

// Edit de una línea: muestra el texto, el cursor y la selección que guarda el control.
class VistaEdit {
public:
    virtual ~VistaEdit() = default;
    virtual VistaNativa* Nativa() = 0;
    // Selección de 'ancla' a 'cursor' (iguales: sin selección).
    virtual void MostrarTexto(const UnicodeString& texto, int ancla, int cursor) = 0;
    virtual void PonerSoloLectura(bool soloLectura) = 0;
    virtual void PonerAlineacion(TAlignment a) = 0;
    virtual void PonerMarco(bool conMarco) = 0;
};

// Etiqueta de texto plano.
class VistaEtiqueta {
public:
    virtual ~VistaEtiqueta() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual void PonerTexto(const UnicodeString& texto) = 0;
    virtual void PonerAlineacion(TAlignment a, TTextLayout l) = 0;
    virtual void PonerAjusteLineas(bool ajustar) = 0;
    // Ancho y alto del texto con la letra de la vista; con 'anchoAjuste' > 0 las líneas se ajustan a ese ancho.
    virtual TPoint MedirTexto(int anchoAjuste) const = 0;
};

// Botón con texto y, si lo tiene, un glifo: los dos se dibujan donde los pone CalcularDisposicionBoton. Con el
// foco de su ventana (TWinControl::Focused) el botón muestra la señal de foco.
class VistaBoton {
public:
    virtual ~VistaBoton() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual void PonerTexto(const UnicodeString& texto) = 0;
    virtual void PonerGlifo(const GlifoBoton& glifo) = 0;
    // Sin relieve hasta que pasa el puntero (botones rápidos).
    virtual void PonerPlano(bool plano) = 0;
};

// Casilla de verificación o botón de radio.
class VistaCasilla {
public:
    virtual ~VistaCasilla() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual void PonerTexto(const UnicodeString& texto) = 0;
    // Marca sin avisar de vuelta al control.
    virtual void PonerMarcada(bool marcada) = 0;
};

// Marco con título.
class VistaGrupo {
public:
    virtual ~VistaGrupo() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual void PonerTitulo(const UnicodeString& titulo) = 0;
};

// Lo que muestra una barra deslizante.
struct EstadoBarraDeslizante {
    bool horizontal = true;
    int minimo = 0, maximo = 10, posicion = 0, paso = 1, pagina = 2;
    bool marcasArribaIzquierda = false, marcasAbajoDerecha = false;
    int intervaloMarcas = 1;
};

// Barra deslizante: lo que mueve la persona llega al control como una posición nueva.
class VistaBarraDeslizante {
public:
    virtual ~VistaBarraDeslizante() = default;
    virtual VistaNativa* Nativa() = 0;
    // Muestra el estado sin avisar de vuelta al control.
    virtual void Mostrar(const EstadoBarraDeslizante& e) = 0;
};

// Lo que muestra una barra de estado: el texto simple o los paneles (el último llega hasta el borde).
struct PanelBarraEstado {
    UnicodeString texto;
    int ancho = 50;
    TAlignment alineacion = taLeftJustify;
};
struct EstadoBarraEstado {
    bool simple = true;
    UnicodeString textoSimple;
    std::vector<PanelBarraEstado> paneles;
};

// Barra de estado.
class VistaBarraEstado {
public:
    virtual ~VistaBarraEstado() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual void Mostrar(const EstadoBarraEstado& e) = 0;
    // Con 'seguir', cada vez que el puntero entra en un control o sale de él avisa a la barra (RatonSobre)
    // del control que queda debajo, si es de su misma ventana.
    virtual void SeguirPuntero(bool seguir) = 0;
};

// Memo: muestra las líneas, el cursor y la selección que guarda el control; la selección que hace la persona
// con el ratón vuelve al control (SelectionDesdeWidget) y su menú contextual es el del control.
class VistaMemo {
public:
    virtual ~VistaMemo() = default;
    virtual VistaNativa* Nativa() = 0;
    // Líneas unidas por '\n'; selección de 'ancla' a 'cursor'.
    virtual void MostrarTexto(const UnicodeString& texto, int ancla, int cursor) = 0;
    virtual void PonerSoloLectura(bool soloLectura) = 0;
    virtual void PonerBarras(TScrollStyle barras) = 0;
    virtual void PonerAjusteLineas(bool ajustar) = 0;
    // El bisel (hundido, o plano con bkFlat) manda sobre el borde; sin ninguno de los dos no hay marco.
    virtual void PonerMarco(TBevelKind bisel, bool bordeSencillo) = 0;
    // La selección se oculta mientras la vista no tiene el foco.
    virtual void PonerSeleccionOculta(bool oculta) = 0;
    // Líneas que caben a la vista (al menos una).
    virtual int LineasPorPagina() const = 0;
};

class TCustomEdit;
// Fábrica (vcl/qt).
VistaEdit* CrearVistaEdit(TCustomEdit* edit);
VistaMemo* CrearVistaMemo();
VistaEtiqueta* CrearVistaEtiqueta();
VistaBoton* CrearVistaBoton();
VistaBoton* CrearVistaBotonRapido();
VistaCasilla* CrearVistaCasilla();
VistaCasilla* CrearVistaRadio();
VistaGrupo* CrearVistaGrupo();
VistaBarraDeslizante* CrearVistaBarraDeslizante();
VistaBarraEstado* CrearVistaBarraEstado();
