#include "Unidadtemp.h"
#include "fields/VentanaConversora.h"

REGISTRAR_VENTANA(TFormTemp);

const ListaPublicada& TFormTemp::Publicados() {
    using Clase = TFormTemp;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormTemp")
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .CAMPO(Label4)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla),
                                                    TablaTemp());
    return t;
}

TFormTemp::TFormTemp(TComponent* Owner) : TFormConversor(Owner, TablaTemp()) {
    CargarDefinicion(this, QStringLiteral("Unidadtemp.dfm"), Publicados());
    EnlazarEdits();
    // Rojo bajo el cero absoluto; cero y NaN quedan en azul marino.
    Motor.AlConvertir = [this](int n) {
        if (n == 4) Label4->Font()->SetColor(Motor.Valor(4) < 0 ? clRed : clNavy);
    };
}
