/*
 * Registers the torque window, built on the shared converter base from TablaTorque. The published
 * list adds the button, three labels, the Edit1 key-press handler that marks and filters, and the
 * button click. After loading the definition and linking the edits, the constructor sets
 * AvisoPropio to show a message box for an invalid number.
 */
#include "Unidadtorque.h"
#include "fields/VentanaConversora.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormTorque);

const ListaPublicada& TFormTorque::Publicados() {
    using Clase = TFormTorque;
    static const ListaPublicada t = PublicarCambios(Publicar<Clase>("TFormTorque")
                                                        .CAMPO(BitBtn1)
                                                        .CAMPO(Label1)
                                                        .CAMPO(Label2)
                                                        .CAMPO(Label3)
                                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                                        .MANEJADOR(BitBtn1Click),
                                                    TablaTorque());
    return t;
}

TFormTorque::TFormTorque(TComponent* Owner) : TFormConversor(Owner, TablaTorque()) {
    CargarDefinicion(this, QStringLiteral("Unidadtorque.dfm"), Publicados());
    EnlazarEdits();
    // The slot argument is ignored; the box is owned by this window's handle.
    Servicios.AvisoPropio = [this](RanuraTexto*) {
        MessageBoxW(Handle(), QStringLiteral("Número inválido"), QStringLiteral("Número inválido"), MB_OK);
    };
}

void TFormTorque::BitBtn1Click(TObject*) { Close(); }
