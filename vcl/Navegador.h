// Vista de páginas HTML locales en una ventana y barra de herramientas.
#pragma once
#include "Controls.h"

class QFont;
class QString;
class QTextDocument;
class QUrl;
class VistaBotonBarra;
class VistaHtml;

// Órdenes de ExecWB: guardar como, imprimir, y si se pregunta a la persona.
constexpr int OLECMDID_SAVEAS = 4, OLECMDID_PRINT = 6;
constexpr int OLECMDEXECOPT_DODEFAULT = 0, OLECMDEXECOPT_PROMPTUSER = 1, OLECMDEXECOPT_DONTPROMPTUSER = 2;

// Letra de una página que no pide otra, la de un navegador: Times New Roman de 16 píxeles (el tamaño 3 de <font>).
QFont FuentePaginaPorOmision();
// Carga una página en un documento como la pinta un navegador: con su letra por omisión, el fondo de cada tabla en
// sus celdas, el borde sólido que una tabla declara en su estilo como marco exterior, sin rejilla, y lo que va en
// línea tras un bloque cerrado (una imagen tras un párrafo) en una línea propia, como el bloque anónimo de un
// navegador. El HTML de la página no cambia: sólo cómo se lee.
void CargarPagina(QTextDocument& documento, const QString& html);

// Vista HTML sencilla: muestra archivos locales (sin red ni guiones), guarda e imprime la página mostrada.
class TWebBrowser : public TWinControl {
public:
    explicit TWebBrowser(TComponent* AOwner);
    // Muestra un archivo local (ruta o URL file:). Un archivo que no se puede leer deja la vista vacía.
    void Navigate(const UnicodeString& destino);
    // OLECMDID_SAVEAS: pide un nombre (diálogo de guardar) y escribe ahí la página tal como se leyó.
    // OLECMDID_PRINT: abre el diálogo de impresión e imprime la página si se acepta.
    // Un diálogo cancelado no hace nada; otras órdenes se ignoran.
    void ExecWB(int orden, int opcion);
    // Ruta del archivo mostrado (vacía si no se navegó a ninguno).
    UnicodeString LocationURL() const { return ruta_; }
    // Título de la página mostrada.
    UnicodeString LocationName() const;
    // Texto visible de la página.
    UnicodeString TextoVisible() const;
    QTextDocument* Documento() const;
    // Bytes del archivo tal como se leyó.
    const QByteArray& Bytes() const { return bytes_; }
    void AplicarEstilo() override;
    // La persona pulsa un enlace: un ancla de la página la muestra; lo demás se abre con el escritorio.
    void Enlace(const QUrl& enlace);

private:
    void GuardarComo();
    void Imprimir();
    UnicodeString ruta_;
    QByteArray bytes_;
    VistaHtml* html_ = nullptr;  // faceta de Widget()
};
using TCppWebBrowser = TWebBrowser;

// Barra de herramientas: un contenedor alineado arriba; sus botones van donde dice la definición.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* AOwner);
    int ButtonWidth = 23;
    int ButtonHeight = 22;
    bool Flat = true;
    void AplicarEstilo() override;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// Botón de barra; los separadores sólo ocupan su ancho.
class TToolButton : public TControl {
public:
    explicit TToolButton(TComponent* AOwner);
    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle s);

private:
    TToolButtonStyle style_ = tbsButton;
    VistaBotonBarra* boton_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};
