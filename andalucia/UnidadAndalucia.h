// Ventana de las medidas antiguas de Andalucía: rejillas por provincia, edits métricos y edición de celdas.
#pragma once
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Grids.h"
#include "Paginas.h"
#include "StdCtrls.h"
#include <array>
#include <functional>
#include <vector>
#include <optional>

class TFormAndalucia : public TForm {
public:
    explicit TFormAndalucia(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    TPageControl *PageControl1 = nullptr, *PageControl2 = nullptr;
    TTabSheet *General = nullptr, *TabSheet1 = nullptr, *TabSheet8 = nullptr, *TabSheet2 = nullptr,
              *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr,
              *TabSheet7 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    TStringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr, *StringGrid4 = nullptr,
                *StringGrid5 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    void FormShow(TObject* Sender);
    void StringGrid1KeyPress(TObject* Sender, WideChar& Key);
    void StringGrid2KeyPress(TObject* Sender, WideChar& Key);
    void StringGrid3KeyPress(TObject* Sender, WideChar& Key);
    void StringGrid4KeyPress(TObject* Sender, WideChar& Key);
    void StringGrid5KeyPress(TObject* Sender, WideChar& Key);
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    // Supr no produce pulsación: su tecla abajo hace los pasos de marca de la pulsación.
    void StringGrid1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void StringGrid2KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void StringGrid3KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void StringGrid4KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void StringGrid5KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void StringGrid1SetEditText(TObject* Sender, int ACol, int ARow, const UnicodeString& Value);
    void StringGrid2SetEditText(TObject* Sender, int ACol, int ARow, const UnicodeString& Value);
    void StringGrid3SetEditText(TObject* Sender, int ACol, int ARow, const UnicodeString& Value);
    void StringGrid4SetEditText(TObject* Sender, int ACol, int ARow, const UnicodeString& Value);
    void StringGrid5SetEditText(TObject* Sender, int ACol, int ARow, const UnicodeString& Value);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void TabSheet8Show(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);

    // Filtro de teclas de las celdas y de los edits de las páginas con cerrojo.
    WideChar FiltrarTeclaCelda(const WideChar& Key, const UnicodeString& Texto) const;

    // Rejilla de la primera subpágina: su indicador y su valor métrico.
    struct RejillaPrincipal {
        bool RecalculoPermitido = false;
        double ValorMetrico = 0.0;
    };
    // Rejilla con cerrojo: su indicador, su valor métrico y sus factores (unidades antiguas por unidad métrica).
    struct RejillaBloqueada {
        bool BloqueoRecalculo = false;
        double ValorMetrico = 0.0;
        std::vector<std::array<double, 8>> TablaFactores;
    };
    enum class ReglaEdit { A, B };
    // Lo que distingue la edición de celdas de cada rejilla con cerrojo.
    struct DescripcionCeldas {
        TStringGrid* Grid;
        TEdit* Edit;
        RejillaBloqueada* Modelo;
        int PrimeraColumna;   // primera columna de unidades
        bool FactorDeLaFila;  // el factor es el de la fila: la columna no se lee
        ReglaEdit Regla;
        // Celdas que se rechazan antes del cerrojo (muestra su mensaje y vacía la celda); true si rechazó.
        std::function<bool(int ACol, int ARow)> Rechazar;
        // Cambio del edit: el manejador de la página, que rehace la rejilla.
        std::function<void()> CambioEdit;
    };

    // Modelo de la ventana, en este orden.
    WideChar SeparadorDecimal = u',';
    RejillaPrincipal Rejilla1;
    double TablaFactores1[2][8] = {};
    double FactorColumna = 0.0;
    int CeldaActiva = 0;
    RejillaPrincipal Rejilla2;
    double Factor2 = 0.0;
    RejillaPrincipal Rejilla3;
    double TablaFactores3[3][8] = {};
    RejillaBloqueada Rejilla4;
    RejillaBloqueada Rejilla5;

    // Edición de una celda con cerrojo, común a todas las rejillas con cerrojo.
    void EditarCeldaBloqueada(const DescripcionCeldas& d, int ACol, int ARow, const UnicodeString& Value);
    DescripcionCeldas celdas4_{}, celdas5_{};

private:
    // Tahulla fuera de Almería: mensaje y celda vacía.
    bool RechazarTahulla(int ACol, int ARow);
    // Texto que se trata como vacío: un "-" solo o seguido del separador.
    bool TextoIncompleto(const UnicodeString& t) const;
    // Convierte un texto; false si no convierte (el manejador ya lo avisó) . 'fuera': |v| > 1e300 o fuera del double.
    bool Convertir(const UnicodeString& t, double& v, bool& fuera) const;
    static bool FueraDeRango(double v);
    // Celda de la primera subpágina en la que se teclea: marca la celda y cierra su rejilla.
    void MarcarCeldaPrincipal(TStringGrid* g, RejillaPrincipal& m);
    // Pulsación en una rejilla con cerrojo o en su edit: abre el cerrojo y marca la celda si el edit no tiene el foco.
    UnicodeString MarcarCeldaBloqueada(TStringGrid* g, TEdit* e, RejillaBloqueada& m);
    void EditarCeldaPrincipal(TStringGrid* g, TEdit* e, RejillaPrincipal& m, const UnicodeString& reinicio, int ACol,
                              int ARow, const UnicodeString& Value, const std::function<double(double)>& valor);
    // Escribe el edit desde una celda; su manejador de cambio rehace la rejilla con el valor exacto de la celda,
    // también cuando el texto del edit no cambia.
    void EscribirEditDesdeCelda(TEdit* e, const UnicodeString& texto, double v, const std::function<void()>& cambio);
    // Valor que el manejador de cambio del edit toma en lugar de su texto.
    bool ValorDeCelda(TEdit* e, double& v) const;
    UnicodeString TextoCelda(double x, double umbral) const;
    void RefrescarRejilla1();
    void RefrescarRejilla2();
    void RefrescarRejilla3();
    void RefrescarRejilla4();
    void RefrescarRejilla5();
    // Pasos comunes de Edit1Change a Edit3Change; false si el manejador termina.
    bool LeerEditPrincipal(TEdit* e, RejillaPrincipal& m, const UnicodeString& reinicio);
    void CambioBloqueado(TEdit* e, RejillaBloqueada& m, const std::function<void()>& refrescar);

    struct ValorFijado {
        TEdit* edit;
        double valor;
    };
    std::optional<ValorFijado> valorDeCelda_;
};
