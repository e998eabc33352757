// Ventana de unidades de temperatura.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "fisica/TablaTemp.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormTemp : public TFormConversor {
public:
    explicit TFormTemp(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
};
