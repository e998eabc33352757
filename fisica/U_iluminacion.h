// Ventana de unidades de iluminación.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "fisica/TablaIlum.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFIlum : public TFormConversor {
public:
    explicit TFIlum(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr;
};
