#include "UnidadDensidad.h"
#include "fields/Conversor.h"
#include "Windows.h"

using namespace FactoresDensidad;

REGISTRAR_VENTANA(TFormDensidad);

namespace {
// Siete decimales con round: simétrico con los negativos.
UnicodeString Texto(double v) { return TextoRedondeadoSimetrico(v, 7); }
}  // namespace

const TablaPublicada& TFormDensidad::Publicados() {
    using Clase = TFormDensidad;
    static const TablaPublicada t = Publicar<Clase>("TFormDensidad")
                                        .CAMPO(Panel1)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Label7)
                                        .CAMPO(Label8)
                                        .CAMPO(Label9)
                                        .CAMPO(Label10)
                                        .CAMPO(Label11)
                                        .CAMPO(Label12)
                                        .CAMPO(Label13)
                                        .CAMPO(Label14)
                                        .CAMPO(Label15)
                                        .CAMPO(Label16)
                                        .CAMPO(Label17)
                                        .CAMPO(Label18)
                                        .CAMPO(Label19)
                                        .CAMPO(Label20)
                                        .CAMPO(Label21)
                                        .CAMPO(Label22)
                                        .CAMPO(Label23)
                                        .CAMPO(Label24)
                                        .CAMPO(Label25)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .CAMPO(Edit7)
                                        .CAMPO(Edit8)
                                        .CAMPO(Edit9)
                                        .CAMPO(Edit10)
                                        .CAMPO(Edit11)
                                        .CAMPO(Edit12)
                                        .CAMPO(Edit13)
                                        .CAMPO(Edit14)
                                        .CAMPO(Edit15)
                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConSupr)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit7Change)
                                        .MANEJADOR(Edit8Change)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit10Change)
                                        .MANEJADOR(Edit11Change)
                                        .MANEJADOR(Edit12Change)
                                        .MANEJADOR(Edit13Change)
                                        .MANEJADOR(Edit14Change)
                                        .MANEJADOR(Edit15Change);
    return t;
}

TFormDensidad::TFormDensidad(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadDensidad.dfm"), Publicados());
    EditActivo = Edit1;
    BloqueoRecalculo = false;
    ErrorConversion = false;
}

void TFormDensidad::LimpiarEdits() { LimpiarEditsSegunComponentes(this); }

void TFormDensidad::Escribir(TEdit* edit, double& valor, double nuevo) {
    if (edit == EditActivo) return;
    valor = ComprobarDouble(nuevo);
    edit->SetText(Texto(valor));
}

// kg/m³: la base.
void TFormDensidad::Edit1Change(TObject*) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!LeerEditUnidad(Edit1, Edit1, ValorKgM3)) return;
    // Límite en libra/yarda³, antes de escribir nada.
    if (EditActivo != Edit12) {
        ValorLibraYarda3 = ComprobarDouble(ValorKgM3 / LibraYarda3);
        if (ValorLibraYarda3 > 1e300) {
            MessageBoxW(Handle(), EditActivo->Text() + QStringLiteral(" es todo un numerito!"),
                        QStringLiteral("Ohhh..."), MB_OK | MB_ICONINFORMATION);
            BloqueoRecalculo = false;
            EditActivo = Edit1;
            Edit1->SetText(UnicodeString());
            return;
        }
        Edit12->SetText(Texto(ValorLibraYarda3));
    }
    const double kg = ValorKgM3;
    Escribir(Edit2, ValorKgLitro, kg / KgLitro);
    Escribir(Edit3, ValorGramoCm3, kg / GramoCm3);
    Escribir(Edit4, ValorGramoLitro, kg);
    Escribir(Edit5, ValorSlugPulgada3, kg / SlugPulgada3);
    Escribir(Edit6, ValorSlugPie3, kg / SlugPie3);
    Escribir(Edit7, ValorSlugYarda3, kg / SlugYarda3);
    Escribir(Edit8, ValorLibraGalonUS, kg / LibraGalonUS);
    Escribir(Edit9, ValorLibraGalonUK, kg / LibraGalonUK);
    Escribir(Edit10, ValorLibraPulgada3, kg / LibraPulgada3);
    Escribir(Edit11, ValorLibraPie3, kg / LibraPie3);
    Escribir(Edit13, ValorOnzaPulgada3, kg / OnzaPulgada3);
    Escribir(Edit14, ValorOnzaPie3, kg / OnzaPie3);
    // La onza por galón sale de la libra por galón (la tecleada si es el edit activo).
    Escribir(Edit15, ValorOnzaGalonUS, ValorLibraGalonUS * OnzasPorLibra);
}

void TFormDensidad::CambioUnidad(TEdit* edit, double& valor, double (*aKgM3)(double)) {
    if (!LeerEditUnidad(edit, edit, valor)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorKgM3 = ComprobarDouble(aKgM3(valor));
    Edit1->SetText(Texto(ValorKgM3));
}

void TFormDensidad::Edit2Change(TObject*) {
    CambioUnidad(Edit2, ValorKgLitro, [](double v) { return v * KgLitro; });
}
void TFormDensidad::Edit3Change(TObject*) {
    CambioUnidad(Edit3, ValorGramoCm3, [](double v) { return v * GramoCm3; });
}
void TFormDensidad::Edit4Change(TObject*) {
    CambioUnidad(Edit4, ValorGramoLitro, [](double v) { return v; });
}
void TFormDensidad::Edit5Change(TObject*) {
    CambioUnidad(Edit5, ValorSlugPulgada3, [](double v) { return v * SlugPulgada3; });
}
void TFormDensidad::Edit6Change(TObject*) {
    CambioUnidad(Edit6, ValorSlugPie3, [](double v) { return v * SlugPie3; });
}
void TFormDensidad::Edit7Change(TObject*) {
    CambioUnidad(Edit7, ValorSlugYarda3, [](double v) { return v * SlugYarda3; });
}
void TFormDensidad::Edit8Change(TObject*) {
    CambioUnidad(Edit8, ValorLibraGalonUS, [](double v) { return v * LibraGalonUS; });
}
void TFormDensidad::Edit9Change(TObject*) {
    CambioUnidad(Edit9, ValorLibraGalonUK, [](double v) { return v * LibraGalonUK; });
}
void TFormDensidad::Edit10Change(TObject*) {
    CambioUnidad(Edit10, ValorLibraPulgada3, [](double v) { return v * LibraPulgada3; });
}
void TFormDensidad::Edit11Change(TObject*) {
    CambioUnidad(Edit11, ValorLibraPie3, [](double v) { return v * LibraPie3; });
}
void TFormDensidad::Edit12Change(TObject*) {
    CambioUnidad(Edit12, ValorLibraYarda3, [](double v) { return v * LibraYarda3; });
}
void TFormDensidad::Edit13Change(TObject*) {
    CambioUnidad(Edit13, ValorOnzaPulgada3, [](double v) { return v * OnzaPulgada3; });
}
void TFormDensidad::Edit14Change(TObject*) {
    CambioUnidad(Edit14, ValorOnzaPie3, [](double v) { return v * OnzaPie3; });
}
void TFormDensidad::Edit15Change(TObject*) {
    CambioUnidad(Edit15, ValorOnzaGalonUS, [](double v) { return v / OnzaGalonUS; });
}
