// Ventana principal de Tolvan.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Menus.h"
#include "StdCtrls.h"

class TFormPrincipal : public TForm {
public:
    explicit TFormPrincipal(TComponent* Owner);
    ~TFormPrincipal() override;
    static const TablaPublicada& Publicados();

    // Componentes de la definición.
    TMainMenu* Menu = nullptr;
    TMenuItem *Archivo1 = nullptr, *Donaciones1 = nullptr, *Cmopersonalizar2 = nullptr, *Salir1 = nullptr;
    TMenuItem *Otros1 = nullptr, *Numeracin1 = nullptr, *Prefijos1 = nullptr, *N1 = nullptr,
              *Basedenumeracin2 = nullptr, *Romanos1 = nullptr, *Aletras1 = nullptr;
    TMenuItem *ngulo1 = nullptr, *ngulosplanos1 = nullptr, *FuncionesTrigonomtricas1 = nullptr,
              *Coordenadasgeogrficas1 = nullptr, *N2 = nullptr;
    TMenuItem *Ms1 = nullptr, *Longitud1 = nullptr, *Fraccindepulgada1 = nullptr, *Piesacm1 = nullptr,
              *Grficas1 = nullptr, *Zapatos2 = nullptr;
    TMenuItem *Superficie1 = nullptr, *Volumenycapacidad1 = nullptr, *Masa1 = nullptr, *Densidad1 = nullptr,
              *Peso1 = nullptr, *MomentoTorque1 = nullptr, *P1 = nullptr, *Temperatura1 = nullptr, *Unidades1 = nullptr,
              *SensacinTrmica1 = nullptr, *Velocidad1 = nullptr, *Fluidos1 = nullptr, *Caudal1 = nullptr,
              *VelocidaddeFiltrado1 = nullptr, *Tiempo1 = nullptr, *Energa1 = nullptr, *Potencia = nullptr;
    TMenuItem *Electricidad1 = nullptr, *CdigoResistencias1 = nullptr, *Cables1 = nullptr,
              *ClculodeConductores1 = nullptr, *Iluminacin1 = nullptr, *Datos1 = nullptr, *N5 = nullptr;
    TMenuItem *Biolgicas1 = nullptr, *Cnicas1 = nullptr, *ndicedeMasaCorporal1 = nullptr, *N4 = nullptr,
              *MedidasAntiguas1 = nullptr, *MedidasantiguasdeAndaluca1 = nullptr, *MedidasantiguasdeValencia1 = nullptr,
              *N6 = nullptr, *Hierros1 = nullptr, *Redondos1 = nullptr, *Mallas1 = nullptr;
    TMenuItem *Divisasonline1 = nullptr, *Conversoronline1 = nullptr, *Calculadora1 = nullptr, *Acercade1 = nullptr,
              *Donaciones2 = nullptr, *Cmopersonalizar1 = nullptr, *Lame1 = nullptr, *Acercade2 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem *Numeracin2 = nullptr, *Prefijos2 = nullptr, *N3 = nullptr, *Basedenumeracin1 = nullptr,
              *Romanos2 = nullptr, *Aletras2 = nullptr, *Geometra1 = nullptr, *ngulosplanos2 = nullptr,
              *FuncionesTrigonomtricas2 = nullptr, *Coordenadas1 = nullptr, *N7 = nullptr, *Lineales1 = nullptr,
              *Longitud2 = nullptr, *Pulgadayfraccin1 = nullptr, *Piesypulgadas1 = nullptr, *Grficas2 = nullptr,
              *Zapatos1 = nullptr, *Superficie2 = nullptr, *Volumenycapacidad2 = nullptr, *Masa2 = nullptr,
              *Densidad2 = nullptr, *Peso2 = nullptr, *MomentoTorque2 = nullptr, *Presin1 = nullptr,
              *emperatura1 = nullptr, *Unidades2 = nullptr, *SensacinTrmica2 = nullptr, *Velocidad2 = nullptr,
              *Fluidos2 = nullptr, *Caudal2 = nullptr, *VelocidaddeFiltrado2 = nullptr, *iempo1 = nullptr,
              *Energa2 = nullptr, *Potencia1 = nullptr, *Electricidad2 = nullptr, *Resistenciaselctricas1 = nullptr,
              *EquivAWGIEC602281 = nullptr, *ClculodeConductores2 = nullptr, *Iluminacin2 = nullptr, *Datos2 = nullptr,
              *N8 = nullptr, *Salud1 = nullptr, *DatosClnicos1 = nullptr, *ndicedeMasaCorporal2 = nullptr,
              *N9 = nullptr, *MedidasAntiguas2 = nullptr, *MedidasantiguasdeAndaluca2 = nullptr,
              *MedidasantiguasdeValencia2 = nullptr, *N10 = nullptr, *Hierros2 = nullptr, *Redondos2 = nullptr,
              *Mallas2 = nullptr;
    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TImage *Image1 = nullptr, *Image3 = nullptr;
    TBevel *Bevel1 = nullptr, *Bevel2 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

    // Manejadores propios.
    void Label1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Salir1Click(TObject* Sender);

    // Órdenes que abren ventanas.
    void Prefijos1Click(TObject* Sender);
    void Basedenumeracin2Click(TObject* Sender);
    void Romanos1Click(TObject* Sender);
    void Aletras1Click(TObject* Sender);
    void ngulosplanos1Click(TObject* Sender);
    void FuncionesTrigonomtricas1Click(TObject* Sender);
    void Coordenadas1Click(TObject* Sender);
    void Longitud1Click(TObject* Sender);
    void Fraccindepulgada1Click(TObject* Sender);
    void Piesacm1Click(TObject* Sender);
    void Grficas1Click(TObject* Sender);
    void Zapatos2Click(TObject* Sender);
    void Superficie1Click(TObject* Sender);
    void Volumenycapacidad1Click(TObject* Sender);
    void Masa1Click(TObject* Sender);
    void Densidad1Click(TObject* Sender);
    void Peso1Click(TObject* Sender);
    void MomentoTorque1Click(TObject* Sender);
    void P1Click(TObject* Sender);
    void Unidades1Click(TObject* Sender);
    void SensacinTrmica1Click(TObject* Sender);
    void Velocidad1Click(TObject* Sender);
    void Caudal1Click(TObject* Sender);
    void VelocidaddeFiltrado1Click(TObject* Sender);
    void Tiempo1Click(TObject* Sender);
    void Energa1Click(TObject* Sender);
    void PotenciaClick(TObject* Sender);
    void CdigoResistencias1Click(TObject* Sender);
    void Cables1Click(TObject* Sender);
    void ClculodeConductores1Click(TObject* Sender);
    void Iluminacin1Click(TObject* Sender);
    void Datos1Click(TObject* Sender);
    void Cnicas1Click(TObject* Sender);
    void ndicedeMasaCorporal1Click(TObject* Sender);
    void MedidasantiguasdeAndaluca1Click(TObject* Sender);
    void MedidasantiguasdeValencia1Click(TObject* Sender);
    void Redondos1Click(TObject* Sender);
    void Mallas1Click(TObject* Sender);
    void Lame1Click(TObject* Sender);
    void Acercade2Click(TObject* Sender);

    // Calculadora y enlaces web.
    void Calculadora1Click(TObject* Sender);
    void Conversoronline1Click(TObject* Sender);
    void Label2Click(TObject* Sender);
    // Páginas generadas.
    void Donaciones1Click(TObject* Sender);
    void Donaciones2Click(TObject* Sender);
    void Cmopersonalizar1Click(TObject* Sender);
    void Cmopersonalizar2Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);

    // Estado propio.
    char16_t RutaTemporal[260] = {};
    TStringList* LineasPagina = nullptr;
    UnicodeString ArchivoPersonalizar;
    // Calculadora de escritorio hallada al arrancar (vacío si ninguna).
    UnicodeString ProgramaCalculadora;

private:
    // Crea la ventana de esa clase, la muestra modal y la destruye (también si la muestra falla).
    void AbrirVentana(const QString& clase);
};

// Calculadora y páginas generadas (UnidadPresentacionWeb.cpp).
// Primera calculadora de escritorio de la lista de preferencia que está en el PATH; vacío si ninguna.
UnicodeString BuscarCalculadora();
// Restaura la ventana "Calculadora" si está abierta; si no, arranca la calculadora.
void AbrirCalculadora(TFormPrincipal* Forma);
// Añaden su página como una sola línea a LineasPagina (que debe existir y estar vacía).
void PaginaPersonalizar(TFormPrincipal* Forma);
void PaginaDonaciones(TFormPrincipal* Forma);

// Lemas que muestra la ventana principal.
extern const QStringList Lemas;
