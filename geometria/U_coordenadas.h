// Coordenadas geográficas sobre WGS 84: grados decimales, grados-minutos-segundos y UTM, y el enlace al
// mapa web centrado en el punto.
#pragma once
#include "ComCtrls.h"
#include "Formularios.h"
#include "GrupoRadio.h"
#include "StdCtrls.h"
#include "geometria/GradosMinutosSegundos.h"
#include "geometria/SerieUTM.h"
#include <memory>

class TCoordenadas : public TForm {
public:
    explicit TCoordenadas(TComponent* Owner);
    ~TCoordenadas() override;
    static const ListaPublicada& Publicados();

    TLabel* Label1 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit *Edit10 = nullptr, *Edit12 = nullptr;
    TEdit* Edit9 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    // Pulsación en cualquier edit: lo marca como el que se teclea y filtra la tecla.
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    // Abre el mapa web centrado en el punto guardado.
    void Label18Click(TObject* Sender);
    // Cambio de la latitud (Edit1, Edit3, Edit4, Edit5).
    void Edit1Change(TObject* Sender);
    // Cambio de la longitud (Edit2, Edit6, Edit7, Edit8).
    void Edit8Change(TObject* Sender);
    // Cambio del huso, X o Y: de UTM a grados.
    void Edit9Change(TObject* Sender);
    // Otro hemisferio: vuelve a convertir los valores UTM.
    void RadioGroup1Click(TObject* Sender);

private:
    // Una coordenada geográfica: sus cuatro edits (decimal; grados, minutos, segundos) y su valor.
    struct GrupoGeografico {
        TEdit *Decimal, *Grados, *Minutos, *Segundos;
        double& Valor;
    };
    // Lee los grados, minutos y segundos del grupo y escribe el decimal; false si algún texto no convierte.
    bool LeerGMS(const GrupoGeografico& g);
    void EscribirGMS(const GrupoGeografico& g, double v, MilesSegundos orden, const char* imagenSegundos);
    // Tras una entrada geográfica: la propia coordenada primero, luego la otra; UTM sólo con las dos válidas.
    void RefrescarSiEnRango(bool primeroLatitud);
    void MostrarUTM();
    bool EsDeGrupo(const GrupoGeografico& g) const;

    double Latitud = 0.0;
    double Longitud = 0.0;
    std::unique_ptr<PuntoUTM> ResultadoUTM;
    bool ErrorConversion = false;
    TEdit* EditActivo = nullptr;
};
