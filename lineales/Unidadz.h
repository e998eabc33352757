// Tabla de medidas de zapatos.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"

class TFZapatos : public TForm {
public:
    explicit TFZapatos(TComponent* Owner);
    static const TablaPublicada& Publicados();

    TBevel* Bevel1 = nullptr;
    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
           *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr, *Panel10 = nullptr,
           *Panel11 = nullptr, *Panel12 = nullptr, *Panel13 = nullptr, *Panel14 = nullptr, *Panel15 = nullptr,
           *Panel16 = nullptr, *Panel17 = nullptr, *Panel18 = nullptr, *Panel19 = nullptr, *Panel20 = nullptr,
           *Panel21 = nullptr, *Panel22 = nullptr, *Panel23 = nullptr, *Panel24 = nullptr, *Panel25 = nullptr,
           *Panel26 = nullptr, *Panel27 = nullptr, *Panel28 = nullptr, *Panel29 = nullptr, *Panel30 = nullptr,
           *Panel31 = nullptr, *Panel32 = nullptr, *Panel33 = nullptr, *Panel34 = nullptr, *Panel35 = nullptr,
           *Panel36 = nullptr, *Panel37 = nullptr, *Panel38 = nullptr, *Panel39 = nullptr, *Panel40 = nullptr,
           *Panel41 = nullptr, *Panel42 = nullptr, *Panel43 = nullptr, *Panel44 = nullptr, *Panel45 = nullptr,
           *Panel46 = nullptr, *Panel47 = nullptr, *Panel48 = nullptr, *Panel49 = nullptr, *Panel50 = nullptr,
           *Panel51 = nullptr, *Panel52 = nullptr, *Panel53 = nullptr, *Panel54 = nullptr, *Panel55 = nullptr,
           *Panel56 = nullptr, *Panel57 = nullptr, *Panel58 = nullptr, *Panel59 = nullptr, *Panel60 = nullptr,
           *Panel61 = nullptr, *Panel62 = nullptr, *Panel63 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
};
