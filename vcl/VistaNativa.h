// Vista de un control en el conjunto de widgets: lo que la semántica de la capa le pide a cualquier control.
// La implementación (vcl/qt) la crea la fábrica de vistas; fuera de la capa es un tipo opaco.
#pragma once
#include "Classes.h"

class TControl;
class TFont;

class VistaNativa {
public:
    virtual ~VistaNativa() = default;
    // Liga la vista a su control, o corta el lazo (el control se está destruyendo).
    virtual void Ligar(TControl* control) = 0;
    virtual void Desligar() = 0;
    // El control ligado (nullptr si ninguno).
    virtual TControl* Ligado() const = 0;
    // Cuelga la vista del área de hijos de otra (nullptr: sin padre).
    virtual void PonerPadre(VistaNativa* padre) = 0;
    virtual void PonerGeometria(int izquierda, int arriba, int ancho, int alto) = 0;
    virtual void PonerVisible(bool visible) = 0;
    // Visible de verdad en pantalla (ella y sus padres).
    virtual bool EnPantalla() const = 0;
    virtual void PonerHabilitada(bool habilitada) = 0;
    // Ayuda larga (la de la barra de estado).
    virtual void PonerAyudaLarga(const UnicodeString& larga) = 0;
    virtual void PonerCursor(int cursor) = 0;
    // Letra, tinta y fondo.
    virtual void PonerEstilo(const TFont& fuente, int colorFondo) = 0;
    // Pinta el fondo propio (opaca) o deja ver el del padre.
    virtual void PonerRelleno(bool opaca) = 0;
    virtual void Repintar() = 0;
    virtual void AlFrente() = 0;
    virtual TPoint APantalla(TPoint p) const = 0;
    // Da el foco del sistema a la vista, si puede tenerlo.
    virtual void TomarFoco() = 0;
};
