#include "Unidadvalencia.h"
#include "Numeros.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormValencia);

const TablaPublicada& TFormValencia::Publicados() {
    using Clase = TFormValencia;
    static const TablaPublicada t = Publicar<Clase>("TFormValencia")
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
                                        .MANEJADOR(SpeedButton1Click)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit15Change)
                                        .MANEJADOR(Edit18Change)
                                        .MANEJADOR(Edit19Change)
                                        .MANEJADOR(Edit26Change)
                                        .MANEJADOR(Edit27Change)
                                        .MANEJADOR(Edit34Change)
                                        .MANEJADOR(Edit36Change)
                                        .MANEJADOR(Edit43Change)
                                        .MANEJADOR(Edit44Change)
                                        .MANEJADOR(Edit46Change)
                                        .MANEJADOR(Edit47Change);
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
