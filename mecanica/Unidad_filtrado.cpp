#include "Unidad_filtrado.h"
#include "fields/Conversor.h"
#include "Dialogs.h"
#include "Windows.h"

using namespace FactoresFiltrado;

REGISTRAR_VENTANA(TForm_filtrado);

const TablaPublicada& TForm_filtrado::Publicados() {
    using Clase = TForm_filtrado;
    static const TablaPublicada t = Publicar<Clase>("TForm_filtrado")
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Panel1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change);
    return t;
}

TForm_filtrado::TForm_filtrado(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidad_filtrado.dfm"), Publicados());
    BloqueoRecalculo = false;
    EditActivo = Edit1;
}

void TForm_filtrado::LimpiarEdits() { VaciarEdits(this, 6); }

void TForm_filtrado::Escribir(TEdit* edit, double& valor, double nuevo) {
    if (edit == EditActivo) return;
    valor = ComprobarDouble(nuevo);
    edit->SetText(TextoSinRedondeo(valor));
}

// lmh: la base.
void TForm_filtrado::Edit1Change(TObject*) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Edit1)) return;
    try {
        if (Edit1->Focused()) ValorLmh = StrToFloat(Edit1->Text());
        if (ValorLmh > 1e200) {
            ShowMessage(QStringLiteral("Realmente, ¿necesitas este número...?"));
            ValorLmh = 0.0;
            EditActivo = Edit1;
            LimpiarEdits();
            Edit1->SetFocus();
            TeclearTrasPausas(200, "1");
            return;
        }
        const double lmh = ValorLmh;
        Escribir(Edit2, ValorLmd, lmh * HorasDia);
        Escribir(Edit3, ValorLma, lmh * HorasAnio);
        Escribir(Edit4, ValorGfh, lmh / LmhPorGfh);
        Escribir(Edit5, ValorGfd, lmh * HorasDia / LmhPorGfh);
        Escribir(Edit6, ValorGfy, lmh * HorasAnio / LmhPorGfh);
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
    }
}

// Manejador común de las demás unidades: convierte la que tiene el foco.
void TForm_filtrado::Edit2Change(TObject* Sender) {
    if (!TextoCompletoEn(Sender)) return;
    try {
        if (Edit2->Focused())
            ValorLmh = ComprobarDouble(StrToFloat(Edit2->Text()) / HorasDia);
        else if (Edit3->Focused())
            ValorLmh = ComprobarDouble(StrToFloat(Edit3->Text()) / HorasAnio);
        else if (Edit4->Focused())
            ValorLmh = ComprobarDouble(StrToFloat(Edit4->Text()) * LmhPorGfh);
        else if (Edit5->Focused())
            ValorLmh = ComprobarDouble(StrToFloat(Edit5->Text()) / HorasDia * LmhPorGfh);
        else if (Edit6->Focused())
            ValorLmh = ComprobarDouble(StrToFloat(Edit6->Text()) / HorasAnio * LmhPorGfh);
        if (Edit1->Focused()) return;
        Edit1->SetText(TextoSinRedondeo(ValorLmh));
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
    }
}
