// Ventana de unidades de volumen y capacidad: 26 unidades enlazadas por un árbol de cinco edits base.
// El cm³ (Edit2) está en medio; de él cuelgan el litro antiguo (Edit3) y la pulgada cúbica (Edit4); del litro
// antiguo, el galón imperial (Edit7); de la pulgada cúbica, el pie cúbico (Edit5).
#include "Unidadvol.h"
#include "fields/VentanaConversora.h"
#include "Numeros.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormVol);

namespace {
// floor(v·10^k + 0,5) / 10^k, con v·10^k comprobado (un desborde ahí es EOverflow).
constexpr Formato Redondeo(int k) { return ConEscalaComprobada(Decimales(k)); }
}  // namespace

const ListaPublicada& TFormVol::Publicados() {
    using Clase = TFormVol;
    static const ListaPublicada t = Publicar<Clase>("TFormVol")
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
                                        .Manejador("Edit1KeyDown", &TFormCaminoPropio::MarcarConTecla)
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

TFormVol::TFormVol(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadvol.dfm"), Publicados());
    EditActivo = Edit1;
    BloqueoCentimetroCubico = 0;
    BloqueoLitroAntiguo = 0;
    BloqueoPulgadaCubica = 0;
    BloqueoGalonImperial = 0;
    BloqueoPieCubico = false;
}

// ---- Teclas ----

// Toda tecla abajo (también Mayús, Ctrl o las flechas) empieza un recorrido nuevo desde su edit
// (MarcarConTecla); la pulsación sólo filtra.
void TFormVol::QuitarBloqueos() {
    BloqueoPieCubico = false;
    BloqueoGalonImperial = 0;
    BloqueoPulgadaCubica = 0;
    BloqueoLitroAntiguo = 0;
    BloqueoCentimetroCubico = 0;
}

void TFormVol::Edit1KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }

// ---- Ayudas de los manejadores ----

// Con el foco, el valor sale del propio texto; un texto que no convierte termina el manejador en silencio
// (a diferencia de las demás ventanas, sin caja).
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

// ---- Edits base ----

void TFormVol::Edit2Change(TObject*) {
    if (BloqueoCentimetroCubico) return;
    BloqueoCentimetroCubico = 1;
    if (!TextoCompletoEn(Edit2)) return;
    if (!ValorPropio(Edit2, ValorCentimetroCubico)) return;
    if (ValorCentimetroCubico > 1e299) {
        ReiniciarPorDesborde();
        return;
    }
    if (!BloqueoLitroAntiguo)
        EscribirSalvoActivo(Edit3, ValorLitroAntiguo, ValorCentimetroCubico / 1000.028, Redondeo(6));
    EscribirSalvoActivo(Edit26, ValorHectolitro, ValorCentimetroCubico / 100000, Redondeo(6));
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorCentimetroCubico / 16.387064, Redondeo(6));
    EscribirSalvoActivo(Edit25, ValorPieCuadradoPulgada, ValorCentimetroCubico / 2359.737216, Redondeo(6));
    EscribirSalvoActivo(Edit15, ValorDecimetroCubico, ValorCentimetroCubico / 1000, Redondeo(6));
    EscribirSalvoActivo(Edit16, ValorLitro, ValorCentimetroCubico / 1000, Redondeo(6));
    EscribirSalvoActivo(Edit22, ValorAcrePie, ValorCentimetroCubico / 1233481837.54752, Redondeo(9));
    EscribirSalvoActivo(Edit14, ValorBarril, ValorCentimetroCubico / 158987.294928, Redondeo(6));
}

void TFormVol::Edit3Change(TObject*) {
    if (BloqueoLitroAntiguo) return;
    BloqueoLitroAntiguo = 1;
    if (!TextoCompletoEn(Edit3)) return;
    if (!ValorPropio(Edit3, ValorLitroAntiguo)) return;
    EscribirSalvoActivo(Edit1, ValorMetroCubico, ValorLitroAntiguo * 0.001000028, Redondeo(7));
    if (!BloqueoCentimetroCubico)
        EscribirSalvoActivo(Edit2, ValorCentimetroCubico, ValorLitroAntiguo * 1000.028, Redondeo(6));
    EscribirSalvoActivo(Edit7, ValorGalonImperial, ValorLitroAntiguo / 4.54596, Redondeo(6));
    EscribirSalvoActivo(Edit17, ValorCuartoLiquidos, ValorLitroAntiguo * 4 * 1.000028 / 3.785411784, Redondeo(6));
    EscribirSalvoActivo(Edit18, ValorPintaLiquidos, ValorLitroAntiguo * 8 * 1.000028 / 3.785411784, Redondeo(6));
    EscribirSalvoActivo(Edit19, ValorOnza, ValorLitroAntiguo * 128 * 1.000028 / 3.785411784, Redondeo(6));
    EscribirSalvoActivo(Edit20, ValorDram, ValorLitroAntiguo * 1024 * 1.000028 / 3.785411784, Redondeo(6));
}

void TFormVol::Edit4Change(TObject*) {
    if (BloqueoPulgadaCubica) return;
    BloqueoPulgadaCubica = 1;
    if (!TextoCompletoEn(Edit4)) return;
    if (!ValorPropio(Edit4, ValorPulgadaCubica)) return;
    EscribirSalvoActivo(Edit2, ValorCentimetroCubico, ValorPulgadaCubica * 16.387064, Redondeo(6));
    if (!BloqueoPieCubico) EscribirSalvoActivo(Edit5, ValorPieCubico, ValorPulgadaCubica / 1728, Redondeo(6));
    EscribirSalvoActivo(Edit6, ValorYardaCubica, ValorPulgadaCubica / 46656, Redondeo(6));
    EscribirSalvoActivo(Edit21, ValorBushel, ValorPulgadaCubica / 33.6003125 * 0.015625, Redondeo(6));
    EscribirSalvoActivo(Edit10, ValorGalonAridos, ValorPulgadaCubica / 33.6003125 * 0.125, Redondeo(6));
    EscribirSalvoActivo(Edit11, ValorGalonLiquidos, ValorPulgadaCubica / 231, Redondeo(6));
    EscribirSalvoActivo(Edit23, ValorPintaAridos, ValorPulgadaCubica / 33.6003125, Redondeo(6));
    EscribirSalvoActivo(Edit24, ValorCuartoAridos, ValorPulgadaCubica / 33.6003125 * 0.5, Redondeo(6));
}

void TFormVol::Edit7Change(TObject*) {
    if (BloqueoGalonImperial) return;
    BloqueoGalonImperial = 1;
    if (!TextoCompletoEn(Edit7)) return;
    if (!ValorPropio(Edit7, ValorGalonImperial)) return;
    EscribirSalvoActivo(Edit3, ValorLitroAntiguo, ValorGalonImperial * 4.54596, Redondeo(6));
    EscribirSalvoActivo(Edit8, ValorCuartoImperial, ValorGalonImperial * 4, Redondeo(6));
    EscribirSalvoActivo(Edit9, ValorPintaImperial, ValorGalonImperial * 8, Redondeo(6));
}

void TFormVol::Edit5Change(TObject*) {
    if (BloqueoPieCubico) return;
    BloqueoPieCubico = true;
    if (!TextoCompletoEn(Edit5)) return;
    if (!ValorPropio(Edit5, ValorPieCubico)) return;
    if (!BloqueoPulgadaCubica) EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorPieCubico * 1728, Redondeo(6));
    EscribirSalvoActivo(Edit12, ValorToneladaRegistro, ValorPieCubico / 100, Redondeo(7));
    EscribirSalvoActivo(Edit13, ValorToneladaMarina, ValorPieCubico / 40, Redondeo(7));
}

// ---- Edits de unidad: escriben su edit base ----

// El m³ sólo actúa mientras se trabaja en él: nunca escribe durante un refresco.
void TFormVol::Edit1Change(TObject*) {
    if (!Edit1->Focused()) return;
    if (!TextoCompletoEn(Edit1)) return;
    if (!ValorPropio(Edit1, ValorMetroCubico)) return;
    if (!BloqueoLitroAntiguo)
        EscribirSalvoActivo(Edit3, ValorLitroAntiguo, ValorMetroCubico / 0.001000028, Redondeo(5));
}

void TFormVol::Edit15Change(TObject*) {
    if (!TextoCompletoEn(Edit15)) return;
    if (!ValorPropio(Edit15, ValorDecimetroCubico)) return;
    EscribirSalvoActivo(Edit2, ValorCentimetroCubico, ValorDecimetroCubico * 1000, Redondeo(6));
}

void TFormVol::Edit26Change(TObject*) {
    if (!TextoCompletoEn(Edit26)) return;
    if (!ValorPropio(Edit26, ValorHectolitro)) return;
    if (!BloqueoCentimetroCubico)
        EscribirSalvoActivo(Edit2, ValorCentimetroCubico, ValorHectolitro * 100000, Redondeo(6));
}

void TFormVol::Edit16Change(TObject*) {
    if (!TextoCompletoEn(Edit16)) return;
    if (!ValorPropio(Edit16, ValorLitro)) return;
    EscribirSalvoActivo(Edit2, ValorCentimetroCubico, ValorLitro * 1000, Redondeo(6));
}

void TFormVol::Edit22Change(TObject*) {
    if (!TextoCompletoEn(Edit22)) return;
    if (!ValorPropio(Edit22, ValorAcrePie)) return;
    EscribirSalvoActivo(Edit2, ValorCentimetroCubico, ValorAcrePie * 1233481837.54752, Redondeo(6));
}

void TFormVol::Edit14Change(TObject*) {
    if (!TextoCompletoEn(Edit14)) return;
    if (!ValorPropio(Edit14, ValorBarril)) return;
    if (!BloqueoCentimetroCubico)
        EscribirSalvoActivo(Edit2, ValorCentimetroCubico, ValorBarril * 158987.294928, Redondeo(6));
}

void TFormVol::Edit17Change(TObject*) {
    if (!TextoCompletoEn(Edit17)) return;
    if (!ValorPropio(Edit17, ValorCuartoLiquidos)) return;
    EscribirSalvoActivo(Edit3, ValorLitroAntiguo, ValorCuartoLiquidos * 0.25 / 1.000028 * 3.785411784, Redondeo(6));
}

void TFormVol::Edit18Change(TObject*) {
    if (!TextoCompletoEn(Edit18)) return;
    if (!ValorPropio(Edit18, ValorPintaLiquidos)) return;
    EscribirSalvoActivo(Edit3, ValorLitroAntiguo, ValorPintaLiquidos * 0.125 / 1.000028 * 3.785411784, Redondeo(6));
}

void TFormVol::Edit19Change(TObject*) {
    if (!TextoCompletoEn(Edit19)) return;
    if (!ValorPropio(Edit19, ValorOnza)) return;
    EscribirSalvoActivo(Edit3, ValorLitroAntiguo, ValorOnza * 0.0078125 / 1.000028 * 3.785411784, Redondeo(6));
}

void TFormVol::Edit20Change(TObject*) {
    if (!TextoCompletoEn(Edit20)) return;
    if (!ValorPropio(Edit20, ValorDram)) return;
    EscribirSalvoActivo(Edit3, ValorLitroAntiguo, ValorDram * 0.0009765625 / 1.000028 * 3.785411784, Redondeo(6));
}

void TFormVol::Edit25Change(TObject*) {
    if (!TextoCompletoEn(Edit25)) return;
    if (!ValorPropio(Edit25, ValorPieCuadradoPulgada)) return;
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorPieCuadradoPulgada * 144, Redondeo(6));
}

void TFormVol::Edit6Change(TObject*) {
    if (!TextoCompletoEn(Edit6)) return;
    if (!ValorPropio(Edit6, ValorYardaCubica)) return;
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorYardaCubica * 46656, Redondeo(6));
}

void TFormVol::Edit21Change(TObject*) {
    if (!TextoCompletoEn(Edit21)) return;
    if (!ValorPropio(Edit21, ValorBushel)) return;
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorBushel * 33.6003125 * 64, Redondeo(6));
}

void TFormVol::Edit10Change(TObject*) {
    if (!TextoCompletoEn(Edit10)) return;
    if (!ValorPropio(Edit10, ValorGalonAridos)) return;
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorGalonAridos * 33.6003125 * 8, Redondeo(6));
}

void TFormVol::Edit11Change(TObject*) {
    if (!TextoCompletoEn(Edit11)) return;
    if (!ValorPropio(Edit11, ValorGalonLiquidos)) return;
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorGalonLiquidos * 231, Redondeo(6));
}

void TFormVol::Edit23Change(TObject*) {
    if (!TextoCompletoEn(Edit23)) return;
    if (!ValorPropio(Edit23, ValorPintaAridos)) return;
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorPintaAridos * 33.6003125, Redondeo(6));
}

void TFormVol::Edit24Change(TObject*) {
    if (!TextoCompletoEn(Edit24)) return;
    if (!ValorPropio(Edit24, ValorCuartoAridos)) return;
    EscribirSalvoActivo(Edit4, ValorPulgadaCubica, ValorCuartoAridos * 33.6003125 * 2, Redondeo(6));
}

void TFormVol::Edit8Change(TObject*) {
    if (!TextoCompletoEn(Edit8)) return;
    if (!ValorPropio(Edit8, ValorCuartoImperial)) return;
    EscribirSalvoActivo(Edit7, ValorGalonImperial, ValorCuartoImperial * 0.25, Redondeo(6));
}

void TFormVol::Edit9Change(TObject*) {
    if (!TextoCompletoEn(Edit9)) return;
    if (!ValorPropio(Edit9, ValorPintaImperial)) return;
    EscribirSalvoActivo(Edit7, ValorGalonImperial, ValorPintaImperial * 0.125, Redondeo(6));
}

void TFormVol::Edit12Change(TObject*) {
    if (!TextoCompletoEn(Edit12)) return;
    if (!ValorPropio(Edit12, ValorToneladaRegistro)) return;
    if (!BloqueoPieCubico) EscribirSalvoActivo(Edit5, ValorPieCubico, ValorToneladaRegistro * 100, Redondeo(6));
}

void TFormVol::Edit13Change(TObject*) {
    if (!TextoCompletoEn(Edit13)) return;
    if (!ValorPropio(Edit13, ValorToneladaMarina)) return;
    if (!BloqueoPieCubico) EscribirSalvoActivo(Edit5, ValorPieCubico, ValorToneladaMarina * 40, Redondeo(6));
}

// ---- Vaciado y desborde ----

// Los valores guardados y el edit activo no cambian.
void TFormVol::LimpiarEdits() { VaciarEdits(this, 26); }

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
