// Ventana de unidades de energía, trabajo y cantidad de calor.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "fisica/TablaEnergia.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormEnergia : public TFormConversor {
public:
    explicit TFormEnergia(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr;
};
