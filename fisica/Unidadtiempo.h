// Ventana de unidades de tiempo.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "fisica/TablaTiempo.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormTiempo : public TFormConversor {
public:
    explicit TFormTiempo(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TPanel* Panel2 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr;
};
