#include "Unidadz.h"

REGISTRAR_VENTANA(TFZapatos);

const TablaPublicada& TFZapatos::Publicados() {
    using Clase = TFZapatos;
    static const TablaPublicada t = Publicar<Clase>("TFZapatos")
        .CAMPO(Bevel1).CAMPO(BitBtn1)
        .CAMPO(Panel1).CAMPO(Panel2).CAMPO(Panel3).CAMPO(Panel4).CAMPO(Panel5).CAMPO(Panel6).CAMPO(Panel7)
        .CAMPO(Panel8).CAMPO(Panel9).CAMPO(Panel10).CAMPO(Panel11).CAMPO(Panel12).CAMPO(Panel13).CAMPO(Panel14)
        .CAMPO(Panel15).CAMPO(Panel16).CAMPO(Panel17).CAMPO(Panel18).CAMPO(Panel19).CAMPO(Panel20).CAMPO(Panel21)
        .CAMPO(Panel22).CAMPO(Panel23).CAMPO(Panel24).CAMPO(Panel25).CAMPO(Panel26).CAMPO(Panel27).CAMPO(Panel28)
        .CAMPO(Panel29).CAMPO(Panel30).CAMPO(Panel31).CAMPO(Panel32).CAMPO(Panel33).CAMPO(Panel34).CAMPO(Panel35)
        .CAMPO(Panel36).CAMPO(Panel37).CAMPO(Panel38).CAMPO(Panel39).CAMPO(Panel40).CAMPO(Panel41).CAMPO(Panel42)
        .CAMPO(Panel43).CAMPO(Panel44).CAMPO(Panel45).CAMPO(Panel46).CAMPO(Panel47).CAMPO(Panel48).CAMPO(Panel49)
        .CAMPO(Panel50).CAMPO(Panel51).CAMPO(Panel52).CAMPO(Panel53).CAMPO(Panel54).CAMPO(Panel55).CAMPO(Panel56)
        .CAMPO(Panel57).CAMPO(Panel58).CAMPO(Panel59).CAMPO(Panel60).CAMPO(Panel61).CAMPO(Panel62).CAMPO(Panel63);
    return t;
}

// La tabla entera viene de la definición de la ventana.
TFZapatos::TFZapatos(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadz.dfm"), Publicados());
}
