// Vistas de los paneles, biseles, imágenes y etiquetas de enlace. Las tres primeras pintan lo que guarda su
// control (TPanel, TBevel, TImage) cada vez que se repintan.
#pragma once
#include "Controls.h"

// Etiqueta con enlaces: el clic de la persona en uno va al control (TLinkLabel::ClicEnlace).
class VistaEnlace {
public:
    virtual ~VistaEnlace() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual void PonerHtml(const UnicodeString& html) = 0;
};

// Fábrica (vcl/qt).
VistaNativa* CrearVistaPanel();
VistaNativa* CrearVistaBisel();
VistaNativa* CrearVistaImagen();
VistaEnlace* CrearVistaEnlace();
