// Ventana del momento de una fuerza (torque).
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "mecanica/TablaTorque.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormTorque : public TFormConversor {
public:
    explicit TFormTorque(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;

    // Closes the window. It is the one handler this class adds to those inherited from
    // TFormConversor, and it is published in Publicados.
    void BitBtn1Click(TObject* Sender);
};
