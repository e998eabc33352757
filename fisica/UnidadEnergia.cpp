#include "UnidadEnergia.h"
#include "fields/VentanaConversora.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormEnergia);

const ListaPublicada& TFormEnergia::Publicados() {
    using Clase = TFormEnergia;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormEnergia")
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaEnergia());
    return t;
}

TFormEnergia::TFormEnergia(TComponent* Owner) : TFormConversor(Owner, TablaEnergia()) {
    CargarDefinicion(this, QStringLiteral("UnidadEnergia.dfm"), Publicados());
    EnlazarEdits();
}
