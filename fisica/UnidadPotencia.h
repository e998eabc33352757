// Ventana de unidades de potencia.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "fisica/TablaPotencia.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormPotencia : public TFormConversor {
public:
    explicit TFormPotencia(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr;
};
