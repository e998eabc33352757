#include "UnidadDatos.h"
#include "fields/VentanaConversora.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormDatos);

const ListaPublicada& TFormDatos::Publicados() {
    using Clase = TFormDatos;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormDatos")
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .Manejador("Edit9KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit9KeyDown", &Clase::MarcarConSupr),
                                                    TablaDatos(), "Edit10Change");
    return t;
}

TFormDatos::TFormDatos(TComponent* Owner) : TFormConversor(Owner, TablaDatos()) {
    CargarDefinicion(this, QStringLiteral("UnidadDatos.dfm"), Publicados());
    EnlazarEdits();  // el activo es el kilobit, no la base
    Servicios.AvisoPropio = [this](RanuraTexto* activa) {
        MessageBoxW(Handle(),
                    QStringLiteral("\"") + activa->TextoRanura() + QStringLiteral("\" no es un número válido."),
                    QStringLiteral("Oh oh!"), MB_OK | MB_ICONERROR);
        activa->SeleccionarRanura();
    };
}
