#include "Unidadvalencia.h"
#include "Numeros.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormValencia);

namespace {

// Cada pestaña con los nombres de sus manejadores de cambio en la definición: el métrico y el de sus antiguas.
struct CambiosPestana {
    const char* metrico;
    const char* antiguo;
    const Pestana& (*pestana)();
};
constexpr CambiosPestana kCambios[] = {
    {"Edit1Change", "Edit2Change", Pestanas::Longitud},     {"Edit9Change", "Edit15Change", Pestanas::Agrarias},
    {"Edit18Change", "Edit19Change", Pestanas::Superficie}, {"Edit26Change", "Edit27Change", Pestanas::Volumen},
    {"Edit34Change", "Edit36Change", Pestanas::Peso},       {"Edit43Change", "Edit44Change", Pestanas::Vino},
    {"Edit46Change", "Edit47Change", Pestanas::Aceite},
};

}  // namespace

const ListaPublicada& TFormValencia::Publicados() {
    using Clase = TFormValencia;
    const auto cambios = [](Publicar<Clase>&& p) -> Publicar<Clase>& {
        for (const CambiosPestana& c : kCambios) {
            p.Orden(c.metrico, &Clase::CambioMetrico, c.pestana());
            p.Orden(c.antiguo, &Clase::CambioAntiguo, c.pestana());
        }
        return p;
    };
    static const ListaPublicada t = cambios(Publicar<Clase>("TFormValencia"))
                                        .CAMPO(Panel1)
                                        .CAMPO(Panel2)
                                        .CAMPO(PageControl1)
                                        .CAMPO(TabSheet1)
                                        .CAMPO(GroupBox1)
                                        .CAMPO(GroupBox2)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label10)
                                        .CAMPO(Label42)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit33)
                                        .CAMPO(Edit42)
                                        .CAMPO(Memo1)
                                        .CAMPO(Memo2)
                                        .CAMPO(Memo3)
                                        .CAMPO(Memo4)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(SpeedButton1)
                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr)
                                        .MANEJADOR(SpeedButton1Click);
    return t;
}

TFormValencia::TFormValencia(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadvalencia.dfm"), Publicados());
    for (int n = 1; n <= 48; ++n) edits_[n] = dynamic_cast<TEdit*>(FindComponent(Sprintf("Edit%i", n)));
    for (int n = 1; n <= 4; ++n) memos_[n] = dynamic_cast<TMemo*>(FindComponent(Sprintf("Memo%i", n)));
    BloqueoRecalculo = false;
    EditActivo = Edit1;
    Memo1->SetText(UnicodeString());
}

void TFormValencia::SpeedButton1Click(TObject*) {
    MessageBoxW(Handle(),
                QStringLiteral("Fanega - Cuartilla - Celemín - Cuartillo:\nSon medidas de capacidad para áridos.\n"
                               "Aquí significan: espacio de tierra en que se siembra una fanega, cuartilla, celemín o "
                               "cuartillo de trigo.\n"),
                QStringLiteral("Aclaración"), MB_OK | MB_ICONINFORMATION);
}
