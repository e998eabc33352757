// Vistas del navegador y de la barra de herramientas.
#pragma once
#include "Controls.h"

class QTextDocument;
class QUrl;
class TWebBrowser;

// Vista de una página HTML. Los enlaces que pulsa la persona van al control (TWebBrowser::Enlace).
class VistaHtml {
public:
    virtual ~VistaHtml() = default;
    virtual VistaNativa* Nativa() = 0;
    // Muestra la página; sus rutas relativas parten de 'base'.
    virtual void MostrarHtml(const QString& html, const QUrl& base) = 0;
    // El documento mostrado (título, texto, recursos cargados).
    virtual QTextDocument* Documento() const = 0;
    virtual void IrAAncla(const QString& ancla) = 0;
};

// Botón de una barra de herramientas: sólo el divisor se dibuja.
class VistaBotonBarra {
public:
    virtual ~VistaBotonBarra() = default;
    virtual VistaNativa* Nativa() = 0;
    virtual void PonerDivisor(bool divisor) = 0;
};

// Fábrica (vcl/qt).
VistaHtml* CrearVistaHtml();
VistaNativa* CrearVistaBarraHerramientas();
VistaBotonBarra* CrearVistaBotonBarra();
