// Ventana de velocidad de filtrado.
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "mecanica/TablaFiltrado.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Adds only the published button and labels to TFormConversor; the conversion comes from
// TablaFiltrado, which the constructor passes to the base.
class TForm_filtrado : public TFormConversor {
public:
    explicit TForm_filtrado(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label1 = nullptr, *Label3 = nullptr;
};
