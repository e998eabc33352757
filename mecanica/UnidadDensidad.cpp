#include "UnidadDensidad.h"
#include "fields/VentanaConversora.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormDensidad);

const ListaPublicada& TFormDensidad::Publicados() {
    using Clase = TFormDensidad;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormDensidad")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label2)
                                                        .CAMPO(Label3)
                                                        .CAMPO(Label25)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaDensidad());
    return t;
}

TFormDensidad::TFormDensidad(TComponent* Owner) : TFormConversor(Owner, TablaDensidad()) {
    CargarDefinicion(this, QStringLiteral("UnidadDensidad.dfm"), Publicados());
    EnlazarEdits();
}
