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
    static const TablaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label25 = nullptr;
    TEdit *Edit1 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit6 = nullptr, *Edit8 = nullptr, *Edit11 = nullptr,
          *Edit12 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
};
