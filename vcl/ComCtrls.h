// Controles comunes (unidad ComCtrls): barra deslizante y barra de estado.
#pragma once
#include "Controls.h"
#include <vector>

class VistaBarraDeslizante;
class VistaBarraEstado;

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

// Barra deslizante. Escribir Position desde código ejecuta OnChange dentro de la escritura, sólo si cambia;
// también cuando Min o Max recortan la posición. Mientras se lee la definición no corre OnChange.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);

    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const { return posicion_; }
    void SetPosition(int v);
    int Frequency() const { return frecuencia_; }
    void SetFrequency(int v);
    TTrackBarOrientation Orientation() const { return orientacion_; }
    void SetOrientation(TTrackBarOrientation o);
    TTickMark TickMarks() const { return marcas_; }
    void SetTickMarks(TTickMark m);
    TTickStyle TickStyle() const { return estiloMarcas_; }
    void SetTickStyle(TTickStyle s);
    int LineSize = 1;
    int PageSize = 2;

    TNotifyEvent OnChange;

    // Flechas, RePág/AvPág, Inicio y Fin mueven la posición.
    bool AccionTecla(WORD vk, TShiftState shift) override;
    void Loaded() override;
    // La señal de foco aparece y se va con el foco.
    void AlEntrar(bool) override { Repaint(); }
    void AlSalir() override { Repaint(); }

protected:
    virtual void Changed();
    // El texto de una barra deslizante es su posición.
    UnicodeString GetTexto() const override;

private:
    bool EnLectura() const;
    void Mostrar();
    int Recortar(int v) const;
    int min_ = 0, max_ = 10, posicion_ = 0, frecuencia_ = 1;
    TTrackBarOrientation orientacion_ = trHorizontal;
    TTickMark marcas_ = tmBottomRight;
    TTickStyle estiloMarcas_ = tsAuto;
    VistaBarraDeslizante* barra_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};

class TStatusPanel {
public:
    UnicodeString Text() const { return texto_; }
    void SetText(const UnicodeString& t);
    int Width() const { return ancho_; }
    void SetWidth(int w);
    TAlignment Alignment() const { return alineacion_; }
    void SetAlignment(TAlignment a);

private:
    friend class TStatusPanels;
    class TStatusBar* barra_ = nullptr;
    UnicodeString texto_;
    int ancho_ = 50;
    TAlignment alineacion_ = taLeftJustify;
};

// Colección de paneles de una barra de estado (la barra es su dueña).
class TStatusPanels {
    friend class TStatusBar;

public:
    explicit TStatusPanels(class TStatusBar* barra) : barra_(barra) {}
    ~TStatusPanels();
    TStatusPanels(const TStatusPanels&) = delete;
    TStatusPanels& operator=(const TStatusPanels&) = delete;
    int Count() const { return int(paneles_.size()); }
    // Fuera de rango: EListError.
    TStatusPanel* Items(int i) const;
    TStatusPanel* operator[](int i) const { return Items(i); }
    TStatusPanel* Add();
    void Delete(int i);
    void Clear();

private:
    class TStatusBar* barra_;
    std::vector<TStatusPanel*> paneles_;
};

// Barra de estado: paneles con su texto, o un único texto simple (SimplePanel, o cuando no hay paneles).
// Con AutoHint muestra el Hint largo (tras '|') del control bajo el ratón o del padre más cercano que
// tenga uno, o vacío; va al texto simple si se muestra el texto simple y, si no, al primer panel.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return paneles_; }
    UnicodeString SimpleText() const { return textoSimple_; }
    void SetSimpleText(const UnicodeString& t);
    bool SimplePanel() const { return simple_; }
    void SetSimplePanel(bool v);
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool v);
    bool SizeGrip = false;

    // Se muestra el texto simple (SimplePanel o ningún panel).
    bool MuestraTextoSimple() const { return simple_ || paneles_->Count() == 0; }
    // El ratón está ahora sobre 'c' (nullptr: fuera de la ventana). Con AutoHint pone su Hint.
    void RatonSobre(TControl* c);
    // Último Hint que puso AutoHint.

protected:
    // El texto de la barra es lo que muestra: el texto simple, o los paneles unidos por " | ".
    UnicodeString GetTexto() const override;
    void SetTexto(const UnicodeString& s) override { SetSimpleText(s); }

private:
    friend class TStatusPanel;
    friend class TStatusPanels;
    void PonerHint(const UnicodeString& h);
    // Pasa a la vista lo que muestra.
    void Mostrar();
    TStatusPanels* paneles_ = nullptr;
    UnicodeString textoSimple_;
    bool simple_ = false;
    bool autoHint_ = false;
    UnicodeString hintActual_;
    VistaBarraEstado* vistaBarra_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};
