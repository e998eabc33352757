// Ventana de las medidas antiguas de Andalucía: rejillas por provincia, edits métricos y edición de celdas.
#pragma once
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Grids.h"
#include "Paginas.h"
#include "StdCtrls.h"
#include "andalucia/PaginasBloqueadas.h"
#include <functional>
#include <optional>

// Nombre de la provincia de una fila (1 a 8) y clave de una celda (columna × 10 + fila).
UnicodeString ProvinciaAndaluza(int fila);
int ClaveCelda(const TGridRect& s);

class TFormAndalucia : public TForm {
public:
    explicit TFormAndalucia(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    TPageControl *PageControl1 = nullptr, *PageControl2 = nullptr;
    TTabSheet *General = nullptr, *TabSheet1 = nullptr, *TabSheet8 = nullptr, *TabSheet2 = nullptr,
              *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr,
              *TabSheet7 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr;
    TStringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr, *StringGrid4 = nullptr,
                *StringGrid5 = nullptr, *StringGrid6 = nullptr, *StringGrid7 = nullptr, *StringGrid8 = nullptr,
                *StringGrid9 = nullptr, *StringGrid10 = nullptr, *StringGrid11 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    void FormShow(TObject* Sender);
    // Manejadores de la rejilla n (1 a 11), publicados con su número y los nombres que usa la definición:
    // pulsación, Supr (no produce pulsación: hace los pasos de marca de la pulsación) y edición de una celda.
    void TeclaRejilla(int n, TObject* Sender, WideChar& Key);
    void SuprRejilla(int n, TObject* Sender, WORD& Key, TShiftState Shift);
    void EditarRejilla(int n, TObject* Sender, int ACol, int ARow, const UnicodeString& Value);
    // Cambio de un edit métrico de la rejilla n.
    void CambioRejilla(int n, TObject* Sender);
    // Mostrar la página de la rejilla con cerrojo n.
    void MostrarRejilla(int n, TObject* Sender);
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    // "Superficie - Volumen": una sola hoja para las rejillas 4 y 5.
    void TabSheet8Show(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);

    // Filtro de teclas de las celdas y de los edits de las páginas con cerrojo.
    WideChar FiltrarTeclaCelda(const WideChar& Key, const UnicodeString& Texto) const;

    // Rejilla de la primera subpágina: su indicador y su valor en la unidad métrica.
    struct RejillaPrincipal {
        bool RecalculoPermitido = false;
        double ValorBase = 0.0;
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
    // Páginas de magnitudes: longitud, peso, vinos y licores, áridos, aceite y agrarias.
    RejillaBloqueada Rejilla6, Rejilla7, Rejilla8, Rejilla9, Rejilla10, Rejilla11;

    // Descripciones de las rejillas con cerrojo.
    static const DescripcionPagina& Superficie();
    static const DescripcionPagina& Volumen();
    static const DescripcionPagina& Longitud();
    static const DescripcionPagina& Peso();
    static const DescripcionPagina& Vinos();
    static const DescripcionPagina& Aridos();
    static const DescripcionPagina& Aceite();
    static const DescripcionPagina& Agrarias();
    // Descripción de la rejilla con cerrojo número n (4 a 11).
    static const DescripcionPagina& PaginaDeRejilla(int n);

    // ---- Recorrido de las rejillas con cerrojo ----
    // Mostrar: provincias, encabezados, factores, edits, cerrojo y primer llenado, en el orden de la página.
    void MostrarPagina(const DescripcionPagina& d);
    // Cambio de un edit métrico: con el cerrojo abierto lo cierra, lee el edit y rehace la página.
    void CambioPagina(const DescripcionPagina& d, TObject* Sender);
    // Pulsación en la rejilla o en un edit: abre el cerrojo, marca la celda y filtra la tecla.
    void TeclaPagina(const DescripcionPagina& d, WideChar& Key);
    // Supr (no produce pulsación): los pasos de marca de la pulsación, sin filtro.
    void SuprPagina(const DescripcionPagina& d, WORD Key);
    // Edición de una celda: su valor a la base y al primer edit, cuyo cambio rehace la página.
    void EditarCeldaBloqueada(const DescripcionPagina& d, int ACol, int ARow, const UnicodeString& Value);
    // Escribe cada celda definida salvo la activa con la regla de la rejilla.
    void RefrescarPagina(const DescripcionPagina& d);
    // Pasos de marca: cerrojo abierto y celda activa (0 si un edit de la página tiene el foco); su texto.
    UnicodeString MarcarPagina(const DescripcionPagina& d);

private:
    // Tahulla fuera de Almería: mensaje y celda vacía.
    bool RechazarTahulla(int ACol, int ARow);
    // Unidad sin definir en la provincia: mensaje con ambas y celda vacía.
    bool RechazarSinDefinir(const DescripcionPagina& d, int ACol, int ARow);
    // Texto que se trata como vacío: un "-" solo o seguido del separador.
    bool TextoIncompleto(const UnicodeString& t) const;
    // Convierte un texto; false si no convierte (el manejador ya lo avisó) . 'fuera': |v| > 1e300 o fuera del double.
    // 'conLimite' false: sólo el desborde del double cuenta como fuera (el límite es del cociente).
    bool Convertir(const UnicodeString& t, double& v, bool& fuera, bool conLimite = true) const;
    static bool FueraDeRango(double v);
    // Rejilla de la primera subpágina con su edit métrico, su modelo, la imagen del texto de reinicio del edit, su
    // refresco y el valor métrico de una celda tecleada.
    struct DescripcionPrincipal {
        TStringGrid* TFormAndalucia::*grid;
        TEdit* TFormAndalucia::*edit;
        RejillaPrincipal TFormAndalucia::*modelo;
        const char* formatoReinicio;
        void (TFormAndalucia::*refrescar)();
        long double (*valor)(const TFormAndalucia& f, int ACol, int ARow, long double n);
    };
    static const DescripcionPrincipal& Principal(int n);
    UnicodeString ReinicioPrincipal(const DescripcionPrincipal& p) const;
    // Celda de la primera subpágina en la que se teclea: marca la celda y cierra su rejilla.
    void MarcarCeldaPrincipal(const DescripcionPrincipal& p);
    // Tecla en un edit de la primera subpágina: ninguna celda activa y las tres rejillas abiertas.
    void LiberarPrincipales();
    void EditarCeldaPrincipal(const DescripcionPrincipal& p, int ACol, int ARow, const UnicodeString& Value);
    // Escribe el edit desde una celda; su manejador de cambio rehace la rejilla con el valor exacto de la celda,
    // también cuando el texto del edit no cambia.
    void EscribirEditDesdeCelda(TEdit* e, const UnicodeString& texto, double v, const std::function<void()>& cambio);
    // Valor que el manejador de cambio del edit toma en lugar de su texto.
    bool ValorDeCelda(TEdit* e, double& v) const;
    UnicodeString TextoCelda(double x, double umbral) const;
    void RefrescarRejilla1();
    void RefrescarRejilla2();
    void RefrescarRejilla3();
    // Pasos del cambio del edit de una rejilla principal antes del refresco; false si el manejador termina.
    bool LeerEditPrincipal(const DescripcionPrincipal& p);

    struct ValorFijado {
        TEdit* edit;
        double valor;
    };
    std::optional<ValorFijado> valorDeCelda_;
};
