// Ventana de unidades de datos (múltiplos decimales y binarios del bit y del byte).
#pragma once
#include "Buttons.h"
#include "fields/VentanaConversora.h"
#include "fisica/TablaDatos.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Bits por unidad, por la etiqueta (Tag) del edit; el 0 es el del bit y no se usa.
class TFormDatos : public TFormConversor {
public:
    explicit TFormDatos(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr;
};
