// Ventana de unidades de masa.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "mecanica/TablaMasa.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormMasa : public TFormConversor {
public:
    explicit TFormMasa(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label19 = nullptr, *Label21 = nullptr,
           *Label26 = nullptr, *Label28 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
};
