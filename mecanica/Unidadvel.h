// Ventana de unidades de velocidad.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "mecanica/TablaVel.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormVel : public TFormConversor {
public:
    explicit TFormVel(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr;

    // Published under its own name; it filters the key and turns any exception into an
    // invalid-number message.
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
};
