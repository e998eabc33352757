// Tabla de medidas de zapatos.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"

class TFZapatos : public TForm {
public:
    explicit TFZapatos(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBevel* Bevel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
};
