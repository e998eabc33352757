// Control de páginas con pestañas (unidad ComCtrls): TPageControl y sus hojas TTabSheet.
#pragma once
#include "Controls.h"

class TPageControl;
class VistaPaginas;

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

// Hoja de un control de páginas. Sólo la hoja activa es visible; OnShow corre cuando la hoja
// aparece en pantalla (al mostrarse la ventana o al pasar a ser la activa) y OnHide cuando deja de verse.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* p);
    int PageIndex() const;
    void SetPageIndex(int i);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);
    int ImageIndex = -1;
    bool Highlighted = false;

    TNotifyEvent OnShow, OnHide;

    void SetParent(TWinControl* p) override;
    // Avisos de la hoja: se hizo visible o invisible en pantalla.
    void Mostrada();
    void Ocultada();
    // Los mismos avisos desde la vista; no cuentan mientras el control de páginas cambia la hoja.
    void VistaMostrada();
    void VistaOcultada();

protected:
    void TextoCambiado() override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return int(paginas_.size()); }
    TTabSheet* Pages(int i) const { return paginas_.at(size_t(i)); }
    TTabSheet* ActivePage() const { return activa_; }
    // Cambia la hoja activa desde el código: corre OnShow/OnHide de las hojas, no OnChanging ni OnChange.
    void SetActivePage(TTabSheet* p);
    int ActivePageIndex() const;
    void SetActivePageIndex(int i);
    // Índice de la pestaña elegida entre las visibles (-1 si ninguna).
    int TabIndex() const;
    void SetTabIndex(int i) { SetActivePageIndex(i); }
    TTabSheet* FindNextPage(TTabSheet* actual, bool adelante, bool soloVisibles) const;
    // La página siguiente o la anterior, en vuelta, por los eventos de una elección (OnChanging puede negarla); el
    // foco sólo se mueve si estaba en la hoja que se oculta: al primer control de la nueva en orden de tabulación.
    void SelectNextPage(bool adelante, bool soloVisibles = true);

    bool MultiLine = false;
    bool HotTrack = false;
    int TabHeight = 0;
    int TabWidth = 0;
    TTabPosition TabPosition = tpTop;
    TTabStyle Style = tsTabs;

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

    // La elección de una persona (clic en la pestaña o flechas): OnChanging, cambio, OnShow, OnChange.
    void Elegir(int indicePagina);

    bool AccionTecla(WORD vk, TShiftState shift) override;
    // Con el foco aquí o en una de sus hojas: Ctrl+Tab y Ctrl+AvPág, la página siguiente; Ctrl+Mayús+Tab y
    // Ctrl+RePág, la anterior.
    bool TeclaDelContenedor(WORD vk, TShiftState shift) override;
    // La señal de foco aparece y se va con el foco.
    void AlEntrar(bool) override { Repaint(); }
    void AlSalir() override { Repaint(); }
    void AjustarAlineado() override;
    void Loaded() override;
    void AplicarEstilo() override;
    // Rectángulo de la zona de las hojas, en coordenadas del control.
    TRect DisplayRect() const;

private:
    friend class TTabSheet;
    void InsertarHoja(TTabSheet* h);
    void QuitarHoja(TTabSheet* h);
    void CambiarPagina(TTabSheet* nueva);
    // OnChanging y, si lo permite, el cambio y OnChange.
    void CambiarSiSePermite(TTabSheet* nueva);
    static void MostrarHojasInteriores(TWinControl* w);
    void ActualizarPestanias();
    void ColocarHojas();
    std::vector<TTabSheet*> paginas_;
    TTabSheet* activa_ = nullptr;
    VistaPaginas* vistaPaginas_ = nullptr;  // faceta de Widget(): vale mientras Widget() no sea nulo
};
