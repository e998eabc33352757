#include "Unidadz.h"

REGISTRAR_VENTANA(TFZapatos);

const ListaPublicada& TFZapatos::Publicados() {
    using Clase = TFZapatos;
    static const ListaPublicada t = Publicar<Clase>("TFZapatos").CAMPO(Bevel1).CAMPO(BitBtn1).CAMPO(Panel2);
    return t;
}

// La tabla entera viene de la definición de la ventana.
TFZapatos::TFZapatos(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadz.dfm"), Publicados());
}
