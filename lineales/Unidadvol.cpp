// Ventana de unidades de volumen y capacidad: 26 unidades enlazadas por un árbol de cinco edits base.
// El cm³ (Edit2) está en medio; de él cuelgan el litro antiguo (Edit3) y la pulgada cúbica (Edit4); del litro
// antiguo, el galón imperial (Edit7); de la pulgada cúbica, el pie cúbico (Edit5).
#include "Unidadvol.h"
#include "fields/AyudasCamino.h"
#include "Numeros.h"
#include "Windows.h"
#include <cmath>

REGISTRAR_VENTANA(TFormVol);

const TablaPublicada& TFormVol::Publicados() {
    using Clase = TFormVol;
    static const TablaPublicada t = Publicar<Clase>("TFormVol")
                                        .CAMPO(BitBtn1)
                                        .CAMPO(Panel1)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label8)
                                        .CAMPO(Label23)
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
                                        .CAMPO(Edit15)
                                        .CAMPO(Edit16)
                                        .CAMPO(Edit17)
                                        .CAMPO(Edit18)
                                        .CAMPO(Edit19)
                                        .CAMPO(Edit20)
                                        .CAMPO(Edit21)
                                        .CAMPO(Edit22)
                                        .CAMPO(Edit23)
                                        .CAMPO(Edit24)
                                        .CAMPO(Edit25)
                                        .CAMPO(Edit26)
                                        .CAMPO(Edit14)
                                        .MANEJADOR(Edit1KeyDown)
                                        .MANEJADOR(Edit1KeyPress)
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
                                        .MANEJADOR(Edit15Change)
                                        .MANEJADOR(Edit16Change)
                                        .MANEJADOR(Edit17Change)
                                        .MANEJADOR(Edit18Change)
                                        .MANEJADOR(Edit19Change)
                                        .MANEJADOR(Edit20Change)
                                        .MANEJADOR(Edit21Change)
                                        .MANEJADOR(Edit22Change)
                                        .MANEJADOR(Edit23Change)
                                        .MANEJADOR(Edit24Change)
                                        .MANEJADOR(Edit25Change)
                                        .MANEJADOR(Edit26Change);
    return t;
}

TFormVol::TFormVol(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadvol.dfm"), Publicados());
    EditActivo = Edit1;
    BloqueoCentimetroCubico = 0;
    BloqueoLitroAntiguo = 0;
    BloqueoPulgadaCubica = 0;
    BloqueoGalonImperial = 0;
    BloqueoPieCubico = false;
}

// ---- Teclas ----

// Toda tecla (también Mayús, Ctrl o las flechas) empieza un recorrido nuevo desde este edit.
void TFormVol::Edit1KeyDown(TObject* Sender, WORD&, TShiftState) {
    BloqueoPieCubico = false;
    BloqueoGalonImperial = 0;
    BloqueoPulgadaCubica = 0;
    BloqueoLitroAntiguo = 0;
    BloqueoCentimetroCubico = 0;
    EditActivo = static_cast<TEdit*>(Sender);
}

void TFormVol::Edit1KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }

// ---- Ayudas de los manejadores ----

// Vacío: se vacían todos los edits; un "-" solo o un separador al final: se espera a la siguiente tecla.
bool TFormVol::TextoConvertible(TEdit* Edit) {
    switch (EstadoTextoDe(Edit)) {
    case TextoVacio: LimpiarEdits(); return false;
    case TextoIncompleto: return false;
    case TextoCompleto: break;
    }
    return true;
}

// Con el foco, el valor sale del propio texto; un texto que no convierte termina el manejador en silencio.
// Sin el foco, vale lo que guardó quien escribió el edit.
bool TFormVol::ValorPropio(TEdit* Edit, double& Valor) {
    if (!Edit->Focused()) return true;
    try {
        Valor = StrToFloat(Edit->Text());
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// Guarda el valor completo y muestra floor(v·10^k + 0,5)/10^k.
void TFormVol::Escribir(TEdit* Destino, double& Valor, double Nuevo, int Decimales) {
    const double escala = std::pow(10.0, Decimales);
    Valor = ComprobarDouble(Nuevo);
    Destino->SetText(FloatToStr(std::floor(ComprobarDouble(Valor * escala) + 0.5) / escala));
}

// ---- Edits base ----

void TFormVol::Edit2Change(TObject*) {
    if (BloqueoCentimetroCubico) return;
    BloqueoCentimetroCubico = 1;
    if (!TextoConvertible(Edit2)) return;
    if (!ValorPropio(Edit2, ValorCentimetroCubico)) return;
    if (ValorCentimetroCubico > 1e299) {
        ReiniciarPorDesborde();
        return;
    }
    if (Edit3 != EditActivo && !BloqueoLitroAntiguo)
        Escribir(Edit3, ValorLitroAntiguo, ValorCentimetroCubico / 1000.028, 6);
    if (Edit26 != EditActivo) Escribir(Edit26, ValorHectolitro, ValorCentimetroCubico / 100000, 6);
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorCentimetroCubico / 16.387064, 6);
    if (Edit25 != EditActivo) Escribir(Edit25, ValorPieCuadradoPulgada, ValorCentimetroCubico / 2359.737216, 6);
    if (Edit15 != EditActivo) Escribir(Edit15, ValorDecimetroCubico, ValorCentimetroCubico / 1000, 6);
    if (Edit16 != EditActivo) Escribir(Edit16, ValorLitro, ValorCentimetroCubico / 1000, 6);
    if (Edit22 != EditActivo) Escribir(Edit22, ValorAcrePie, ValorCentimetroCubico / 1233481837.54752, 9);
    if (Edit14 != EditActivo) Escribir(Edit14, ValorBarril, ValorCentimetroCubico / 158987.294928, 6);
}

void TFormVol::Edit3Change(TObject*) {
    if (BloqueoLitroAntiguo) return;
    BloqueoLitroAntiguo = 1;
    if (!TextoConvertible(Edit3)) return;
    if (!ValorPropio(Edit3, ValorLitroAntiguo)) return;
    if (Edit1 != EditActivo) Escribir(Edit1, ValorMetroCubico, ValorLitroAntiguo * 0.001000028, 7);
    if (Edit2 != EditActivo && !BloqueoCentimetroCubico)
        Escribir(Edit2, ValorCentimetroCubico, ValorLitroAntiguo * 1000.028, 6);
    if (Edit7 != EditActivo) Escribir(Edit7, ValorGalonImperial, ValorLitroAntiguo / 4.54596, 6);
    if (Edit17 != EditActivo) Escribir(Edit17, ValorCuartoLiquidos, ValorLitroAntiguo * 4 * 1.000028 / 3.785411784, 6);
    if (Edit18 != EditActivo) Escribir(Edit18, ValorPintaLiquidos, ValorLitroAntiguo * 8 * 1.000028 / 3.785411784, 6);
    if (Edit19 != EditActivo) Escribir(Edit19, ValorOnza, ValorLitroAntiguo * 128 * 1.000028 / 3.785411784, 6);
    if (Edit20 != EditActivo) Escribir(Edit20, ValorDram, ValorLitroAntiguo * 1024 * 1.000028 / 3.785411784, 6);
}

void TFormVol::Edit4Change(TObject*) {
    if (BloqueoPulgadaCubica) return;
    BloqueoPulgadaCubica = 1;
    if (!TextoConvertible(Edit4)) return;
    if (!ValorPropio(Edit4, ValorPulgadaCubica)) return;
    if (Edit2 != EditActivo) Escribir(Edit2, ValorCentimetroCubico, ValorPulgadaCubica * 16.387064, 6);
    if (Edit5 != EditActivo && !BloqueoPieCubico) Escribir(Edit5, ValorPieCubico, ValorPulgadaCubica / 1728, 6);
    if (Edit6 != EditActivo) Escribir(Edit6, ValorYardaCubica, ValorPulgadaCubica / 46656, 6);
    if (Edit21 != EditActivo) Escribir(Edit21, ValorBushel, ValorPulgadaCubica / 33.6003125 * 0.015625, 6);
    if (Edit10 != EditActivo) Escribir(Edit10, ValorGalonAridos, ValorPulgadaCubica / 33.6003125 * 0.125, 6);
    if (Edit11 != EditActivo) Escribir(Edit11, ValorGalonLiquidos, ValorPulgadaCubica / 231, 6);
    if (Edit23 != EditActivo) Escribir(Edit23, ValorPintaAridos, ValorPulgadaCubica / 33.6003125, 6);
    if (Edit24 != EditActivo) Escribir(Edit24, ValorCuartoAridos, ValorPulgadaCubica / 33.6003125 * 0.5, 6);
}

void TFormVol::Edit7Change(TObject*) {
    if (BloqueoGalonImperial) return;
    BloqueoGalonImperial = 1;
    if (!TextoConvertible(Edit7)) return;
    if (!ValorPropio(Edit7, ValorGalonImperial)) return;
    if (Edit3 != EditActivo) Escribir(Edit3, ValorLitroAntiguo, ValorGalonImperial * 4.54596, 6);
    if (Edit8 != EditActivo) Escribir(Edit8, ValorCuartoImperial, ValorGalonImperial * 4, 6);
    if (Edit9 != EditActivo) Escribir(Edit9, ValorPintaImperial, ValorGalonImperial * 8, 6);
}

void TFormVol::Edit5Change(TObject*) {
    if (BloqueoPieCubico) return;
    BloqueoPieCubico = true;
    if (!TextoConvertible(Edit5)) return;
    if (!ValorPropio(Edit5, ValorPieCubico)) return;
    if (Edit4 != EditActivo && !BloqueoPulgadaCubica) Escribir(Edit4, ValorPulgadaCubica, ValorPieCubico * 1728, 6);
    if (Edit12 != EditActivo) Escribir(Edit12, ValorToneladaRegistro, ValorPieCubico / 100, 7);
    if (Edit13 != EditActivo) Escribir(Edit13, ValorToneladaMarina, ValorPieCubico / 40, 7);
}

// ---- Edits de unidad: escriben su edit base ----

// El m³ sólo actúa mientras se trabaja en él: nunca escribe durante un refresco.
void TFormVol::Edit1Change(TObject*) {
    if (!Edit1->Focused()) return;
    if (!TextoConvertible(Edit1)) return;
    if (!ValorPropio(Edit1, ValorMetroCubico)) return;
    if (Edit3 != EditActivo && !BloqueoLitroAntiguo)
        Escribir(Edit3, ValorLitroAntiguo, ValorMetroCubico / 0.001000028, 5);
}

void TFormVol::Edit15Change(TObject*) {
    if (!TextoConvertible(Edit15)) return;
    if (!ValorPropio(Edit15, ValorDecimetroCubico)) return;
    if (Edit2 != EditActivo) Escribir(Edit2, ValorCentimetroCubico, ValorDecimetroCubico * 1000, 6);
}

void TFormVol::Edit26Change(TObject*) {
    if (!TextoConvertible(Edit26)) return;
    if (!ValorPropio(Edit26, ValorHectolitro)) return;
    if (Edit2 != EditActivo && !BloqueoCentimetroCubico)
        Escribir(Edit2, ValorCentimetroCubico, ValorHectolitro * 100000, 6);
}

void TFormVol::Edit16Change(TObject*) {
    if (!TextoConvertible(Edit16)) return;
    if (!ValorPropio(Edit16, ValorLitro)) return;
    if (Edit2 != EditActivo) Escribir(Edit2, ValorCentimetroCubico, ValorLitro * 1000, 6);
}

void TFormVol::Edit22Change(TObject*) {
    if (!TextoConvertible(Edit22)) return;
    if (!ValorPropio(Edit22, ValorAcrePie)) return;
    if (Edit2 != EditActivo) Escribir(Edit2, ValorCentimetroCubico, ValorAcrePie * 1233481837.54752, 6);
}

void TFormVol::Edit14Change(TObject*) {
    if (!TextoConvertible(Edit14)) return;
    if (!ValorPropio(Edit14, ValorBarril)) return;
    if (Edit2 != EditActivo && !BloqueoCentimetroCubico)
        Escribir(Edit2, ValorCentimetroCubico, ValorBarril * 158987.294928, 6);
}

void TFormVol::Edit17Change(TObject*) {
    if (!TextoConvertible(Edit17)) return;
    if (!ValorPropio(Edit17, ValorCuartoLiquidos)) return;
    if (Edit3 != EditActivo) Escribir(Edit3, ValorLitroAntiguo, ValorCuartoLiquidos * 0.25 / 1.000028 * 3.785411784, 6);
}

void TFormVol::Edit18Change(TObject*) {
    if (!TextoConvertible(Edit18)) return;
    if (!ValorPropio(Edit18, ValorPintaLiquidos)) return;
    if (Edit3 != EditActivo) Escribir(Edit3, ValorLitroAntiguo, ValorPintaLiquidos * 0.125 / 1.000028 * 3.785411784, 6);
}

void TFormVol::Edit19Change(TObject*) {
    if (!TextoConvertible(Edit19)) return;
    if (!ValorPropio(Edit19, ValorOnza)) return;
    if (Edit3 != EditActivo) Escribir(Edit3, ValorLitroAntiguo, ValorOnza * 0.0078125 / 1.000028 * 3.785411784, 6);
}

void TFormVol::Edit20Change(TObject*) {
    if (!TextoConvertible(Edit20)) return;
    if (!ValorPropio(Edit20, ValorDram)) return;
    if (Edit3 != EditActivo) Escribir(Edit3, ValorLitroAntiguo, ValorDram * 0.0009765625 / 1.000028 * 3.785411784, 6);
}

void TFormVol::Edit25Change(TObject*) {
    if (!TextoConvertible(Edit25)) return;
    if (!ValorPropio(Edit25, ValorPieCuadradoPulgada)) return;
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorPieCuadradoPulgada * 144, 6);
}

void TFormVol::Edit6Change(TObject*) {
    if (!TextoConvertible(Edit6)) return;
    if (!ValorPropio(Edit6, ValorYardaCubica)) return;
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorYardaCubica * 46656, 6);
}

void TFormVol::Edit21Change(TObject*) {
    if (!TextoConvertible(Edit21)) return;
    if (!ValorPropio(Edit21, ValorBushel)) return;
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorBushel * 33.6003125 * 64, 6);
}

void TFormVol::Edit10Change(TObject*) {
    if (!TextoConvertible(Edit10)) return;
    if (!ValorPropio(Edit10, ValorGalonAridos)) return;
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorGalonAridos * 33.6003125 * 8, 6);
}

void TFormVol::Edit11Change(TObject*) {
    if (!TextoConvertible(Edit11)) return;
    if (!ValorPropio(Edit11, ValorGalonLiquidos)) return;
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorGalonLiquidos * 231, 6);
}

void TFormVol::Edit23Change(TObject*) {
    if (!TextoConvertible(Edit23)) return;
    if (!ValorPropio(Edit23, ValorPintaAridos)) return;
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorPintaAridos * 33.6003125, 6);
}

void TFormVol::Edit24Change(TObject*) {
    if (!TextoConvertible(Edit24)) return;
    if (!ValorPropio(Edit24, ValorCuartoAridos)) return;
    if (Edit4 != EditActivo) Escribir(Edit4, ValorPulgadaCubica, ValorCuartoAridos * 33.6003125 * 2, 6);
}

void TFormVol::Edit8Change(TObject*) {
    if (!TextoConvertible(Edit8)) return;
    if (!ValorPropio(Edit8, ValorCuartoImperial)) return;
    if (Edit7 != EditActivo) Escribir(Edit7, ValorGalonImperial, ValorCuartoImperial * 0.25, 6);
}

void TFormVol::Edit9Change(TObject*) {
    if (!TextoConvertible(Edit9)) return;
    if (!ValorPropio(Edit9, ValorPintaImperial)) return;
    if (Edit7 != EditActivo) Escribir(Edit7, ValorGalonImperial, ValorPintaImperial * 0.125, 6);
}

void TFormVol::Edit12Change(TObject*) {
    if (!TextoConvertible(Edit12)) return;
    if (!ValorPropio(Edit12, ValorToneladaRegistro)) return;
    if (Edit5 != EditActivo && !BloqueoPieCubico) Escribir(Edit5, ValorPieCubico, ValorToneladaRegistro * 100, 6);
}

void TFormVol::Edit13Change(TObject*) {
    if (!TextoConvertible(Edit13)) return;
    if (!ValorPropio(Edit13, ValorToneladaMarina)) return;
    if (Edit5 != EditActivo && !BloqueoPieCubico) Escribir(Edit5, ValorPieCubico, ValorToneladaMarina * 40, 6);
}

// ---- Vaciado y desborde ----

// Los valores guardados y el edit activo no cambian.
void TFormVol::LimpiarEdits() {
    for (int n = 1; n <= 26; ++n) {
        if (auto* c = dynamic_cast<TControl*>(FindComponent(Sprintf("Edit%i", n)))) c->SetText(UnicodeString());
    }
}

// Más de 1e299 cm³: se borra con teclas todo el texto del edit enfocado (Fin, Mayús+Inicio, Retroceso), lo que
// vacía la ventana cuando llegan. Sin mensaje ni pausa.
void TFormVol::ReiniciarPorDesborde() {
    keybd_event(VK_END, 0, 0, 0);
    keybd_event(VK_END, 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_SHIFT, 0, 0, 0);
    keybd_event(VK_HOME, 0, 0, 0);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_HOME, 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_BACK, 0, 0, 0);
    keybd_event(VK_BACK, 0, KEYEVENTF_KEYUP, 0);
}
