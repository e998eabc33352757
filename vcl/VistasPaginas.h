// Vistas del control de páginas y de sus hojas.
#pragma once
#include "Controls.h"
#include <vector>

// Una pestaña a la vista: su título y la página que elige.
struct PestaniaVisible {
    UnicodeString titulo;
    int pagina = 0;
};

// Control de páginas: la barra de pestañas arriba y el marco de la zona de las hojas. El clic de la persona en
// una pestaña va al control (TPageControl::Elegir); la barra no cambia sola.
class VistaPaginas {
public:
    virtual ~VistaPaginas() = default;
    virtual VistaNativa* Nativa() = 0;
    // 'elegida': índice en 'pestanias' (-1: ninguna); 'anchoFijo' > 0: todas de ese ancho.
    virtual void PonerPestanias(const std::vector<PestaniaVisible>& pestanias, int elegida, int anchoFijo) = 0;
    // Zona de las hojas, en coordenadas del control de 'ancho' dado; la barra ocupa lo que queda encima.
    virtual void PonerZonaHojas(const TRect& zona, int ancho) = 0;
    virtual void PonerLetraPestanias(const TFont& fuente) = 0;
};

// Fábrica (vcl/qt). La vista de una hoja avisa a la hoja cuando aparece o deja de verse en pantalla
// (TTabSheet::VistaMostrada, VistaOcultada).
VistaPaginas* CrearVistaPaginas();
VistaNativa* CrearVistaHoja();
