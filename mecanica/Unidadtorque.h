// Ventana del momento de una fuerza (torque).
#pragma once
#include "Buttons.h"
#include "fields/Conversor.h"
#include "mecanica/TablaTorque.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormTorque : public TFormConversor {
public:
    explicit TFormTorque(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;

    void BitBtn1Click(TObject* Sender);
};
