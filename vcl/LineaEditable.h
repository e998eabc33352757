// Edición de una línea de texto como la hace una persona: cursor, selección, deshacer, portapapeles y
// límite de longitud. La comparten el edit y la parte editable de una lista desplegable; no sabe nada
// del widget que la muestra.
#pragma once
#include "Classes.h"

class LineaEditable {
public:
    // Caracteres que se admiten al teclear o pegar (0: sin límite); un pegado más largo que lo que cabe no entra.
    // No limita lo que escribe el código.
    int MaxLength = 0;

    int SelStart() const { return qMin(ancla_, cursor_); }
    void SetSelStart(int v);
    int SelLength() const { return qAbs(cursor_ - ancla_); }
    void SetSelLength(int v);
    UnicodeString SelText() const { return TextoLinea().mid(SelStart(), SelLength()); }
    void SetSelText(const UnicodeString& s);
    void SelectAll();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    // Sin texto en el portapapeles (vacío o con sólo una imagen) no cambia nada.
    void PasteFromClipboard();
    // Un solo nivel: deshacer otra vez rehace.
    void Undo();
    // Deshacer cambiaría el texto.
    bool HayQueDeshacer() const { return hayDeshacer_ && deshacer_ != TextoLinea(); }
    // Sincroniza el cursor y la selección que la persona movió con el ratón.
    void SelectionDesdeWidget(int ancla, int cursor);
    // Cuántas órdenes de edición (Ctrl+A/C/V/X/Z y Supr) han llegado a la línea por su tecla: el menú contextual
    // sabe así si un manejador se tragó la suya.
    unsigned OrdenesPorTecla() const { return ordenesPorTecla_; }

protected:
    virtual ~LineaEditable() = default;
    virtual UnicodeString TextoLinea() const = 0;
    // Guarda el texto editado (ya convertido) sin avisar a nadie.
    virtual void GuardarLinea(const UnicodeString& s) = 0;
    virtual bool LineaSoloLectura() const { return false; }
    // Mayúsculas o minúsculas forzadas.
    virtual UnicodeString ConvertirLinea(const UnicodeString& s) const { return s; }
    // El widget refleja el texto, el cursor y la selección.
    virtual void MostrarLinea() = 0;
    // Cambio hecho por una persona: el dueño corre su OnChange.
    virtual void LineaEditada() = 0;
    // Lo que va al portapapeles al copiar la selección, y lo que se pega de lo que trae: en una línea,
    // hasta el primer salto.
    virtual UnicodeString TextoCopiado(const UnicodeString& seleccion) const { return seleccion; }
    virtual UnicodeString TextoPegado(const UnicodeString& portapapeles) const;

    // Texto puesto desde el código: cursor al principio y nada que deshacer.
    void ReiniciarEdicion();
    void ReemplazarSeleccion(const UnicodeString& s, bool limitar);
    void CambiarTextoEditado(const UnicodeString& nuevo, int cursor);
    // Supr, flechas izquierda y derecha, Inicio y Fin (con Mayús extienden la selección).
    bool TeclaLinea(WORD vk, TShiftState shift);
    // Ctrl+A/C/V/X/Z, retroceso y caracteres imprimibles.
    void CaracterLinea(WideChar c);

    // Lleva el cursor a 'destino'; con 'extender' el ancla se queda donde está.
    void MoverCursor(int destino, bool extender);
    int PosicionAncla() const { return ancla_; }
    int PosicionCursor() const { return cursor_; }

private:
    int ancla_ = 0, cursor_ = 0;
    UnicodeString deshacer_;
    bool hayDeshacer_ = false;
    unsigned ordenesPorTecla_ = 0;
};
