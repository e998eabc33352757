// Vistas de las ventanas y del mostrador de hints.
#pragma once
#include "Controls.h"
#include <QRect>
#include <vector>

class TForm;
class TMainMenu;

// Ventana de primer nivel: barra de menú arriba y área cliente debajo. El cierre que pide el sistema va a la
// ventana (TForm::CierreDelSistema); el área cliente corre su OnPaint.
class VistaVentana {
public:
    virtual ~VistaVentana() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual UnicodeString Titulo() const = 0;
    virtual void PonerTitulo(const UnicodeString& titulo) = 0;
    virtual void PonerIcono(const QImage& icono) = 0;
    // Tamaño del área cliente (la barra de menú se suma encima) y del borde que la rodea, del color de la ventana;
    // 'fijo': la persona no lo cambia.
    virtual void PonerTamanoCliente(int ancho, int alto, int borde, bool fijo) = 0;
    // Lo que ocupan los hijos: si el área visible es menor, se desplaza con barras, y el área visible que dejan
    // las barras se le cuenta a la ventana (TForm::TamanoDelSistema).
    virtual void PonerAreaDesplazable(int ancho, int alto) = 0;
    // Desplaza el área cliente hasta ver 'zona', en coordenadas del control de 'vista' (PosicionParaVer en
    // cada eje); nada si el control no está a la vista dentro de la ventana.
    virtual void MostrarZona(VistaNativa* vista, const TRect& zona) = 0;
    // Desplaza el área cliente en un eje por un giro de la rueda (120 por paso, positivo hacia arriba o la
    // izquierda), las líneas por paso del sistema.
    virtual void DesplazarPorGiro(bool horizontal, int giro) = 0;
    virtual void PonerBotonesMarco(bool minimizar, bool maximizar, bool menuSistema) = 0;
    // Muestra la barra de menú de 'menu' (nullptr: sin barra).
    virtual void PonerMenu(TMainMenu* menu) = 0;
    // Color y letra del área cliente.
    virtual void PonerEstiloCliente(const TFont& fuente, TColor color) = 0;
    virtual void Mover(int x, int y) = 0;
    // Marco de la ventana en la pantalla.
    virtual QRect Marco() const = 0;
    virtual void Mostrar() = 0;
    // Oculta sin pasar por el cierre del sistema.
    virtual void Ocultar() = 0;
    // Delante y activa.
    virtual void Activar() = 0;
    virtual void PonerModal(bool modal) = 0;
    // A la vista en su tamaño normal (ni minimizada ni maximizada), delante y activa.
    virtual void Restaurar() = 0;
    virtual void Minimizar() = 0;
    // Con entrada propia en la barra de tareas o sin ella; vale desde que se muestra.
    virtual void PonerEnBarraDeTareas(bool en) = 0;
};

// Muestra el hint de un control junto al puntero: texto plano sobre 'color', oculto al pasar 'plazo' ms.
class MostradorHints {
public:
    virtual ~MostradorHints() = default;
    virtual void Mostrar(const TControl* sobre, const UnicodeString& texto, TColor color, int plazo) = 0;
    virtual void Ocultar() = 0;
    // Un hint a la vista toma otro color de fondo.
    virtual void Recolorear(TColor color) = 0;
    // El hint sigue a la vista (la persona no lo cerró y su control vive).
    virtual bool AlaVista() const = 0;
};

// Posición de la barra de un eje que deja ver de 'inicio' a 'fin' (en el área desplazable) con 'visible'
// píxeles desde 'posicion': la misma si ya se ve; si no, lo mínimo, o 'inicio' si no cabe entero.
int PosicionParaVer(int posicion, int visible, int inicio, int fin);

// Fábrica (vcl/qt). La ventana de una ventana dueña es un diálogo sobre ella.
VistaVentana* CrearVistaVentana(TForm* forma, VistaNativa* duena);
MostradorHints* CrearMostradorHints();
// Las ventanas de primer nivel de la capa, visibles o no.
std::vector<VistaVentana*> VentanasDePrimerNivel();
// La zona útil de la pantalla principal (vacía si no hay pantalla).
QRect PantallaDisponible();
// La plataforma de ventanas no tiene pantalla (pruebas).
bool SinPantalla();
