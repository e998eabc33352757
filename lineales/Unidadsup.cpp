// Ventana de unidades de superficie: trece unidades enlazadas por una cadena de cinco edits base
// (km², ha, m², cm², pulgada²); cada edit base escribe a sus vecinos de la cadena y a los edits que cuelgan de él.
#include "Unidadsup.h"
#include "fields/VentanaConversora.h"
#include "Dialogs.h"
#include "Numeros.h"
#include "Windows.h"
#include <new>

REGISTRAR_VENTANA(TFormSup);

namespace {
// round(v·10^7) / 10^7, con v·10^7 comprobado: un desborde ahí cae en la guarda del edit enfocado.
constexpr Formato SieteDecimales = ConEscalaComprobada(Simetrico(7));
}  // namespace

const ListaPublicada& TFormSup::Publicados() {
    using Clase = TFormSup;
    static const ListaPublicada t = Publicar<Clase>("TFormSup")
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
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
                                        .CAMPO(Edit12)
                                        .CAMPO(Edit11)
                                        .CAMPO(Edit13)
                                        .CAMPO(BitBtn1)
                                        .Manejador("Edit1KeyPress", &TFormCaminoPropio::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &TFormCaminoPropio::MarcarConSupr)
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
                                        .MANEJADOR(FormShortCut);
    return t;
}

TFormSup::TFormSup(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadsup.dfm"), Publicados());
    QuitarBloqueos();
    EditActivo = Edit1;
}

void TFormSup::QuitarBloqueos() {
    BloqueoRecalculo.KilometroCuadrado = false;
    BloqueoRecalculo.Hectarea = false;
    BloqueoRecalculo.MetroCuadrado = false;
    BloqueoRecalculo.CentimetroCuadrado = false;
    BloqueoRecalculo.PulgadaCuadrada = false;
}

// ---- Teclas ----
// Una pulsación (MarcarYFiltrar) o Supr (MarcarConSupr) baja los cinco indicadores y marca su edit.

void TFormSup::FormShortCut(TWMKey& Msg, bool& Handled) {
    if (Msg.CharCode != VK_ESCAPE) return;
    Handled = true;
    Close();
}

// ---- Escrituras ----

// Una escritura hasta su texto: se omite si el destino es el edit activo o si su indicador está puesto;
// si no, guarda el valor completo y deja en Texto el valor con siete decimales. El texto se pone aparte:
// fuera de la guarda del edit enfocado, o dentro de la del reinicio.
bool TFormSup::Calcular(TEdit* Destino, bool Bloqueado, double& Valor, double Nuevo, UnicodeString& Texto) {
    return !Bloqueado && TextoSalvoActivo(Destino, Valor, Nuevo, SieteDecimales, Texto);
}

void TFormSup::Escribir(TEdit* Destino, bool Bloqueado, double& Valor, double Nuevo) {
    if (!Bloqueado) EscribirSalvoActivo(Destino, Valor, Nuevo, SieteDecimales);
}

// Metro cuadrado y centiárea se copian el texto tal cual, sin convertir ni redondear.
void TFormSup::CopiarTexto(TEdit* Destino, bool Bloqueado, double& Valor, TEdit* Origen, double ValorOrigen) {
    if (Destino == EditActivo || Bloqueado) return;
    Valor = ValorOrigen;
    Destino->SetText(Origen->Text());
}

// ---- Edits base ----
// Con el foco, una guarda cubre la conversión del propio texto y el cálculo de la primera escritura de la lista
// hasta su texto; un error ahí se avisa y vacía los edits. Sin el foco, el error sigue hacia quien escribió.

void TFormSup::Edit1Change(TObject*) {
    if (BloqueoRecalculo.KilometroCuadrado) return;
    BloqueoRecalculo.KilometroCuadrado = true;
    if (!TextoCompletoEn(Edit1)) return;
    const bool conFoco = Edit1->Focused();
    UnicodeString texto;
    bool escribe = false;
    try {
        if (conFoco) ValorKilometroCuadrado = StrToFloat(Edit1->Text());
        escribe = Calcular(Edit2, BloqueoRecalculo.Hectarea, ValorHectarea, ValorKilometroCuadrado * 100, texto);
    } catch (const Exception&) {
        if (!conFoco) throw;
        AvisoNumeroInvalido(Edit1);
        return;
    }
    if (escribe) Edit2->SetText(texto);
    Escribir(Edit9, false, ValorMillaCuadrada, ValorKilometroCuadrado / 2.589988110336);
}

void TFormSup::Edit2Change(TObject*) {
    if (BloqueoRecalculo.Hectarea) return;
    BloqueoRecalculo.Hectarea = true;
    if (!TextoCompletoEn(Edit2)) return;
    const bool conFoco = Edit2->Focused();
    UnicodeString texto;
    bool escribe = false;
    try {
        if (conFoco) ValorHectarea = StrToFloat(Edit2->Text());
        escribe =
            Calcular(Edit1, BloqueoRecalculo.KilometroCuadrado, ValorKilometroCuadrado, ValorHectarea / 100, texto);
    } catch (const Exception&) {
        if (!conFoco) throw;
        AvisoNumeroInvalido(Edit2);
        return;
    }
    if (escribe) Edit1->SetText(texto);
    Escribir(Edit3, BloqueoRecalculo.MetroCuadrado, ValorMetroCuadrado, ValorHectarea * 10000);
    Escribir(Edit8, false, ValorAcre, ValorHectarea / 0.40468564224);
    Escribir(Edit12, false, ValorArea, ValorHectarea * 100);
}

void TFormSup::Edit3Change(TObject*) {
    if (BloqueoRecalculo.MetroCuadrado) return;
    BloqueoRecalculo.MetroCuadrado = true;
    if (!TextoCompletoEn(Edit3)) return;
    const bool conFoco = Edit3->Focused();
    UnicodeString texto;
    bool escribe = false;
    try {
        if (conFoco) ValorMetroCuadrado = StrToFloat(Edit3->Text());
        escribe = Calcular(Edit2, BloqueoRecalculo.Hectarea, ValorHectarea, ValorMetroCuadrado / 10000, texto);
    } catch (const Exception&) {
        if (!conFoco) throw;
        AvisoNumeroInvalido(Edit3);
        return;
    }
    if (escribe) Edit2->SetText(texto);
    if (Calcular(Edit4, BloqueoRecalculo.CentimetroCuadrado, ValorCentimetroCuadrado, ValorMetroCuadrado * 10000,
                 texto)) {
        // Si el texto de los cm² no se puede poner, se vuelve a empezar desde 100 m².
        try {
            Edit4->SetText(texto);
        } catch (const Exception&) {
            ReiniciarPorDesborde();
        } catch (const std::bad_alloc&) {
            ReiniciarPorDesborde();
        }
    }
    CopiarTexto(Edit10, false, ValorCentiarea, Edit3, ValorMetroCuadrado);
    Escribir(Edit11, false, ValorDunam, ValorMetroCuadrado / 1000);
    Escribir(Edit13, false, ValorMarjal, ValorMetroCuadrado / 528.42);
}

void TFormSup::Edit4Change(TObject*) {
    if (BloqueoRecalculo.CentimetroCuadrado) return;
    BloqueoRecalculo.CentimetroCuadrado = true;
    if (!TextoCompletoEn(Edit4)) return;
    const bool conFoco = Edit4->Focused();
    UnicodeString texto;
    bool escribe = false;
    try {
        if (conFoco) ValorCentimetroCuadrado = StrToFloat(Edit4->Text());
        escribe =
            Calcular(Edit3, BloqueoRecalculo.MetroCuadrado, ValorMetroCuadrado, ValorCentimetroCuadrado / 10000, texto);
    } catch (const Exception&) {
        if (!conFoco) throw;
        AvisoNumeroInvalido(Edit4);
        return;
    }
    if (escribe) Edit3->SetText(texto);
    Escribir(Edit5, BloqueoRecalculo.PulgadaCuadrada, ValorPulgadaCuadrada, ValorCentimetroCuadrado / 6.4516);
}

void TFormSup::Edit5Change(TObject*) {
    if (BloqueoRecalculo.PulgadaCuadrada) return;
    BloqueoRecalculo.PulgadaCuadrada = true;
    if (!TextoCompletoEn(Edit5)) return;
    const bool conFoco = Edit5->Focused();
    UnicodeString texto;
    bool escribe = false;
    try {
        if (conFoco) ValorPulgadaCuadrada = StrToFloat(Edit5->Text());
        escribe = Calcular(Edit4, BloqueoRecalculo.CentimetroCuadrado, ValorCentimetroCuadrado,
                           ValorPulgadaCuadrada * 6.4516, texto);
    } catch (const Exception&) {
        if (!conFoco) throw;
        AvisoNumeroInvalido(Edit5);
        return;
    }
    if (escribe) Edit4->SetText(texto);
    // Pie y yarda salen de los cm², no de las pulgadas.
    Escribir(Edit6, false, ValorPieCuadrado, ValorCentimetroCuadrado / 929.0304);
    Escribir(Edit7, false, ValorYardaCuadrada, ValorCentimetroCuadrado / 8361.2736);
}

// ---- Edits de unidad: sólo reaccionan con el foco y escriben su edit base ----

void TFormSup::Edit6Change(TObject*) {
    if (!Edit6->Focused()) return;
    if (!TextoCompletoEn(Edit6)) return;
    UnicodeString texto;
    bool escribe = false;
    try {
        ValorPieCuadrado = StrToFloat(Edit6->Text());
        escribe =
            Calcular(Edit5, BloqueoRecalculo.PulgadaCuadrada, ValorPulgadaCuadrada, ValorPieCuadrado * 144, texto);
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit6);
        return;
    }
    if (escribe) Edit5->SetText(texto);
}

void TFormSup::Edit7Change(TObject*) {
    if (!Edit7->Focused()) return;
    if (!TextoCompletoEn(Edit7)) return;
    UnicodeString texto;
    bool escribe = false;
    try {
        ValorYardaCuadrada = StrToFloat(Edit7->Text());
        escribe =
            Calcular(Edit5, BloqueoRecalculo.PulgadaCuadrada, ValorPulgadaCuadrada, ValorYardaCuadrada * 1296, texto);
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit7);
        return;
    }
    if (escribe) Edit5->SetText(texto);
}

void TFormSup::Edit8Change(TObject*) {
    if (!Edit8->Focused()) return;
    if (!TextoCompletoEn(Edit8)) return;
    UnicodeString texto;
    bool escribe = false;
    try {
        ValorAcre = StrToFloat(Edit8->Text());
        escribe = Calcular(Edit2, BloqueoRecalculo.Hectarea, ValorHectarea, ValorAcre * 0.40468564224, texto);
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit8);
        return;
    }
    if (escribe) Edit2->SetText(texto);
}

void TFormSup::Edit9Change(TObject*) {
    if (!Edit9->Focused()) return;
    if (!TextoCompletoEn(Edit9)) return;
    UnicodeString texto;
    bool escribe = false;
    try {
        ValorMillaCuadrada = StrToFloat(Edit9->Text());
        escribe = Calcular(Edit1, BloqueoRecalculo.KilometroCuadrado, ValorKilometroCuadrado,
                           ValorMillaCuadrada * 2.589988110336, texto);
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit9);
        return;
    }
    if (escribe) Edit1->SetText(texto);
    Escribir(Edit8, false, ValorAcre, ValorMillaCuadrada * 640);
}

void TFormSup::Edit10Change(TObject*) {
    if (!Edit10->Focused()) return;
    if (!TextoCompletoEn(Edit10)) return;
    try {
        ValorCentiarea = StrToFloat(Edit10->Text());
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit10);
        return;
    }
    CopiarTexto(Edit3, BloqueoRecalculo.MetroCuadrado, ValorMetroCuadrado, Edit10, ValorCentiarea);
}

// Dunam y marjal escriben los m² sin mirar su indicador.
void TFormSup::Edit11Change(TObject*) {
    if (!Edit11->Focused()) return;
    if (!TextoCompletoEn(Edit11)) return;
    UnicodeString texto;
    bool escribe = false;
    try {
        ValorDunam = StrToFloat(Edit11->Text());
        escribe = Calcular(Edit3, false, ValorMetroCuadrado, ValorDunam * 1000, texto);
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit11);
        return;
    }
    if (escribe) Edit3->SetText(texto);
}

void TFormSup::Edit12Change(TObject*) {
    if (!Edit12->Focused()) return;
    if (!TextoCompletoEn(Edit12)) return;
    UnicodeString texto;
    bool escribe = false;
    try {
        ValorArea = StrToFloat(Edit12->Text());
        escribe = Calcular(Edit2, BloqueoRecalculo.Hectarea, ValorHectarea, ValorArea / 100, texto);
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit12);
        return;
    }
    if (escribe) Edit2->SetText(texto);
}

void TFormSup::Edit13Change(TObject*) {
    if (!Edit13->Focused()) return;
    if (!TextoCompletoEn(Edit13)) return;
    UnicodeString texto;
    bool escribe = false;
    try {
        ValorMarjal = StrToFloat(Edit13->Text());
        escribe = Calcular(Edit3, false, ValorMetroCuadrado, ValorMarjal * 528.42, texto);
    } catch (const Exception&) {
        AvisoNumeroInvalido(Edit13);
        return;
    }
    if (escribe) Edit3->SetText(texto);
}

// ---- Vaciado, aviso y reinicio ----

// Prueba los nombres "Edit1" en adelante mientras el número sea menor que la cuenta de componentes.
// Los valores y los indicadores no se tocan.
void TFormSup::LimpiarEdits() {
    for (int i = 1; i < ComponentCount(); ++i) {
        if (auto* c = dynamic_cast<TControl*>(FindComponent(Sprintf("Edit%i", i)))) c->SetText(UnicodeString());
    }
}

// Muestra el texto del edit cuya conversión falló.
void TFormSup::AvisoNumeroInvalido(TEdit* Edit) {
    const UnicodeString texto = Edit->Text();
    MessageBoxW(Handle(), texto + QStringLiteral("\nno es un número válido."), QStringLiteral("Error"),
                MB_OK | MB_ICONINFORMATION);
    LimpiarEdits();
}

// Vacía los m², les da el foco y teclea 100 con el teclado numérico.
void TFormSup::ReiniciarPorDesborde() {
    ShowMessage(QStringLiteral("Esto así no funciona... "));
    ValorMetroCuadrado = 0;
    EditActivo = Edit3;
    Edit3->SetFocus();
    Edit3->SetText(UnicodeString());
    Sleep(100);
    keybd_event(VK_NUMPAD1, 0, 0, 0);
    keybd_event(VK_NUMPAD1, 0, KEYEVENTF_KEYUP, 0);
    Sleep(100);
    keybd_event(VK_NUMPAD0, 0, 0, 0);
    keybd_event(VK_NUMPAD0, 0, KEYEVENTF_KEYUP, 0);
    Sleep(100);
    keybd_event(VK_NUMPAD0, 0, 0, 0);
    keybd_event(VK_NUMPAD0, 0, KEYEVENTF_KEYUP, 0);
}
