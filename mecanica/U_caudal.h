// Ventana de caudal.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "mecanica/TablaCaudal.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormCaudal : public TFormConversor {
public:
    explicit TFormCaudal(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label14 = nullptr;
};
