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
    static const ListaPublicada& Publicados();
    static constexpr const char* kDefinicion = "UnidadPresentacion.dfm";

    // Componentes de la definición que usa el código (los demás son de la ventana y se buscan por nombre).
    TMenuItem *Donaciones1 = nullptr, *Cmopersonalizar2 = nullptr, *Otros1 = nullptr, *Longitud1 = nullptr,
              *Masa1 = nullptr, *Conversoronline1 = nullptr, *Calculadora1 = nullptr, *Donaciones2 = nullptr,
              *Cmopersonalizar1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TImage* Image3 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

    // Manejadores propios.
    void Label1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Salir1Click(TObject* Sender);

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
    // Crea la ventana de esa clase, la muestra modal y la destruye (también si la muestra falla). Las órdenes del
    // menú que abren ventanas son una tabla (manejador, clase) en UnidadPresentacion.cpp.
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
