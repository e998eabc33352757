// Ventana de las medidas antiguas de Valencia: seis pestañas de magnitudes sobre un mismo recorrido.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Paginas.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"
#include "valencia/Pestanas.h"

class TFormValencia : public TFormCaminoPropio {
public:
    explicit TFormValencia(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label10 = nullptr, *Label42 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit4 = nullptr, *Edit33 = nullptr, *Edit42 = nullptr;
    TMemo *Memo1 = nullptr, *Memo2 = nullptr, *Memo3 = nullptr, *Memo4 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    // Las teclas de los 48 edits van a MarcarYFiltrar (Edit1KeyPress) y MarcarConSupr (Edit1KeyDown).
    // "Aclaración" de las medidas agrarias.
    void SpeedButton1Click(TObject* Sender);

    // Estado del camino de las teclas, para quien mira la ventana desde fuera.
    bool Bloqueado() const { return BloqueoRecalculo; }
    TEdit* Activo() const { return EditActivo; }

    // Valor de cada unidad; dos pestañas que muestran una unidad del mismo nombre comparten su campo.
    double Metros = 0, Varas = 0, Pies = 0, Palmos = 0, Dedos = 0, Pulgadas = 0, Lineas = 0, Puntos = 0;
    double Areas = 0, Fanegas = 0, Cuartillas = 0, Celemines = 0, Cuartillos = 0, EstadalesCuadrados = 0, Brazas = 0;
    double MetrosCuadrados = 0, VarasCuadradas = 0;
    double PiesCuadrados = 0, PalmosCuadrados = 0, DedosCuadrados = 0, PulgadasCuadradas = 0, LineasCuadradas = 0,
           PuntosCuadrados = 0;
    double MetrosCubicos = 0, VarasCubicas = 0, PiesCubicos = 0, PalmosCubicos = 0, DedosCubicos = 0,
           PulgadasCubicas = 0, LineasCubicas = 0, PuntosCubicos = 0;
    double Gramos = 0, Kilogramos = 0, Toneladas = 0, Quintales = 0;
    double Arrobas = 0;
    double Libras = 0, Onzas = 0, Adarmes = 0, Granos = 0;
    double Litros = 0, Cantaros = 0, Azumbres = 0;

private:
    void LimpiarEdits() override {}  // cada pestaña vacía sólo lo suyo (LimpiarPestana)

    // Manejadores de cambio de cada pestaña, publicados con ella: el del métrico y el de sus unidades antiguas.
    void CambioMetrico(const Pestana& p, TObject* Sender);
    void CambioAntiguo(const Pestana& p, TObject* Sender);
    void LimpiarPestana(const Pestana& p);
    UnicodeString DesglosarMedida(const Pestana& p);
    void AvisarNoValido(const Pestana& p, TObject* Sender);
    TEdit* EditNumero(int n) const { return edits_[n]; }

    TEdit* edits_[49] = {};
    TMemo* memos_[5] = {};
};
