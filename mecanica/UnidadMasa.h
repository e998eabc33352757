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
    static const TablaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label19 = nullptr, *Label21 = nullptr,
           *Label26 = nullptr, *Label28 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
          *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr,
          *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit28 = nullptr,
          *Edit29 = nullptr, *Edit30 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
};
