/*
 * Registers the filtering-speed window and builds it on the shared converter base from
 * TablaFiltrado. The published list holds the button, two labels and the Edit1 key handlers that
 * mark the edit and filter keys. The constructor loads the form definition with that list before
 * it links the edits.
 */
#include "Unidad_filtrado.h"
#include "fields/VentanaConversora.h"
#include "Dialogs.h"
#include "Windows.h"

REGISTRAR_VENTANA(TForm_filtrado);

const ListaPublicada& TForm_filtrado::Publicados() {
    using Clase = TForm_filtrado;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TForm_filtrado")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label3)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr),
                                                    TablaFiltrado(), "Edit2Change");
    return t;
}

TForm_filtrado::TForm_filtrado(TComponent* Owner) : TFormConversor(Owner, TablaFiltrado()) {
    CargarDefinicion(this, QStringLiteral("Unidad_filtrado.dfm"), Publicados());
    EnlazarEdits();
}
