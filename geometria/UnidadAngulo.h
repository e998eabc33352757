// Ángulos planos: radianes, grados, minutos y segundos sexagesimales, grados centesimales, revoluciones,
// rectos y grados-minutos-segundos, con un dibujo del ángulo.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include <memory>

// Extremo del radio del dibujo para el ángulo a (radianes) en una imagen de lado 2h, con los textos que
// muestran los grados, minutos y segundos: 90, 180 y 270 exactos van a los extremos de los ejes.
TPoint ExtremoRadio(double a, int h, const UnicodeString& grados, const UnicodeString& minutos,
                    const UnicodeString& segundos);

class TFormAngulo : public TForm {
public:
    explicit TFormAngulo(TComponent* Owner);
    ~TFormAngulo() override;
    static const ListaPublicada& Publicados();

    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    TImage* Image1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    // Radianes: raíz de todos los refrescos y único que redibuja.
    void Edit1Change(TObject* Sender);
    // Pulsación en cualquier edit: baja los dos bloqueos y filtra la tecla.
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void Edit8KeyPress(TObject* Sender, WideChar& Key);
    // Entrada en el edit N: pasa a ser el activo.
    template <int N>
    void EditEnter(TObject* Sender);
    // Grados sexagesimales: centro de minutos, segundos y grados-minutos-segundos.
    void Edit2Change(TObject* Sender);
    // Minutos, segundos, centesimales, revoluciones y rectos: escriben su centro.
    template <int N>
    void CambioHoja(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Edit9Change(TObject* Sender);
    void Edit10Change(TObject* Sender);
    // Supr no produce pulsación: baja los bloqueos.
    void Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

private:
    void DibujarAngulo(double a);
    // Vacío, "-" o acabado en el separador: el manejador no sigue.
    bool TextoCompleto(const TEdit* e) const;
    void Pulsacion(TObject* Sender, WideChar& Key);
    // Valor fuera de la capacidad: aviso y todo a 0 desde los grados, con el foco en los radianes.
    void ReaccionDesborde();
    bool NegativoDMS() const;
    TEdit* EditNumero(int n) const;
    // Edit de unidad que cuelga de un centro: su valor guardado, el centro, el valor del centro, el bloqueo
    // del centro y el paso al valor del centro.
    struct Hoja {
        double* Valor;
        TEdit* Centro;
        double* ValorCentro;
        const bool* Bloqueo;
        double (*AlCentro)(double);
    };
    Hoja HojaNumero(int n);

    std::unique_ptr<TPen> Lapiz;
    TEdit* EditActivo = nullptr;
    bool BloqueoRecalculoRadian = false;
    bool BloqueoRecalculoGrado = false;
    double Radianes = 0.0, Grados = 0.0, Minutos = 0.0, Segundos = 0.0, GradosCentesimales = 0.0, Revoluciones = 0.0,
           Rectos = 0.0, GradosDMS = 0.0, MinutosDMS = 0.0, SegundosDMS = 0.0;
    WideChar SeparadorDecimal = u',';
    // Acarreo de segundos en curso: los manejadores de los tres edits de grados-minutos-segundos no lo deshacen.
    bool AcarreandoSegundos = false;
};
