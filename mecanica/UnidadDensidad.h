// Ventana de unidades de densidad.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "mecanica/TablaDensidad.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

class TFormDensidad : public TFormConversor {
public:
    explicit TFormDensidad(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label25 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
};
