#include "UnidadPotencia.h"
#include "fields/VentanaConversora.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormPotencia);

const ListaPublicada& TFormPotencia::Publicados() {
    using Clase = TFormPotencia;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormPotencia")
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla),
                                                    TablaPotencia(), "Edit2Change");
    return t;
}

TFormPotencia::TFormPotencia(TComponent* Owner) : TFormConversor(Owner, TablaPotencia()) {
    CargarDefinicion(this, QStringLiteral("UnidadPotencia.dfm"), Publicados());
    EnlazarEdits();
}
