// Sección mínima de un conductor de cobre para una tensión, una longitud de línea y una corriente: la menor de
// la tabla que lleva la corriente con una caída de tensión de a lo sumo el 2 %.
#pragma once
#include "Formularios.h"
#include "StdCtrls.h"

class TFormSeeccCables : public TForm {
public:
    explicit TFormSeeccCables(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel* Label11 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;

    // Filtro numérico de las teclas de la tensión, la longitud y la corriente.
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    // El cálculo de "Calcular".
    void SpeedButton1Click(TObject* Sender);

private:
    // Convierte el texto del edit; si no es número lo vacía y devuelve false.
    bool Leer(TEdit* edit, double& valor, bool& error);
    void Avisar(const UnicodeString& texto);
};
