#include "Unidadtiempo.h"
#include "fields/Conversor.h"
#include "Dialogs.h"
#include "Windows.h"

using namespace FactoresTiempo;

REGISTRAR_VENTANA(TFormTiempo);

const TablaPublicada& TFormTiempo::Publicados() {
    using Clase = TFormTiempo;
    static const TablaPublicada t = Publicar<Clase>("TFormTiempo")
                                        .CAMPO(Panel1)
                                        .CAMPO(Panel2)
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
                                        .CAMPO(Label26)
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
                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla)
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
                                        .MANEJADOR(Edit25Change);
    return t;
}

TFormTiempo::TFormTiempo(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("Unidadtiempo.dfm"), Publicados());
    // El separador se guarda una sola vez, al crear la ventana.
    char16_t buf[2] = {0, 0};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 2);
    SeparadorDecimal = buf[0];
    EditActivo = Edit1;
    BloqueoRecalculo = false;
    ErrorConversion = false;
}

// Vacía Edit1..Edit<ComponentCount>; el error de conversión lo limpia quien llama.
void TFormTiempo::LimpiarEdits() { LimpiarEditsSegunComponentes(this); }

void TFormTiempo::Edit1Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!LeerEditUnidad(Sender, Edit1, ValorSegundo, SeparadorDecimal)) return;
    // Límite de la unidad atómica: sólo cuando no es ella la que se teclea.
    if (EditActivo != Edit16) {
        ValorUnidadAtomica = ComprobarDouble(ValorSegundo / UnidadAtomica);
        if (ValorUnidadAtomica > Limite) {
            MessageBoxW(Handle(), EditActivo->Text() + QStringLiteral(" es todo un numerito!"),
                        QStringLiteral("Ohhh..."), MB_OK | MB_ICONINFORMATION);
            BloqueoRecalculo = false;
            EditActivo = Edit1;
            Edit1->SetText(UnicodeString());
            return;
        }
        Edit16->SetText(FloatToStr(ValorUnidadAtomica));
    }
    if (EditActivo != Edit2) {
        ValorMinuto = ComprobarDouble(ValorSegundo / Minuto);
        Edit2->SetText(FloatToStr(ValorMinuto));
    }
    if (EditActivo != Edit3) {
        ValorHora = ComprobarDouble(ValorSegundo / Hora);
        Edit3->SetText(FloatToStr(ValorHora));
    }
    if (EditActivo != Edit4) {
        ValorDia = ComprobarDouble(ValorSegundo / Dia);
        Edit4->SetText(FloatToStr(ValorDia));
    }
    if (EditActivo != Edit5) {
        ValorSemana = ComprobarDouble(ValorSegundo / Semana);
        Edit5->SetText(FloatToStr(ValorSemana));
    }
    if (EditActivo != Edit6) {
        ValorMes = ComprobarDouble(ValorSegundo / Mes);
        Edit6->SetText(FloatToStr(ValorMes));
    }
    if (EditActivo != Edit7) {
        ValorAnio = ComprobarDouble(ValorSegundo / Anio);
        Edit7->SetText(FloatToStr(ValorAnio));
    }
    if (EditActivo != Edit8) {
        ValorDecada = ComprobarDouble(ValorSegundo / Decada);
        Edit8->SetText(FloatToStr(ValorDecada));
    }
    if (EditActivo != Edit9) {
        ValorSiglo = ComprobarDouble(ValorSegundo / Siglo);
        Edit9->SetText(FloatToStr(ValorSiglo));
    }
    if (EditActivo != Edit10) {
        ValorMilisegundo = ComprobarDouble(ValorSegundo / MilisegundoDivisor);
        Edit10->SetText(FloatToStr(ValorMilisegundo));
    }
    if (EditActivo != Edit11) {
        ValorMicrosegundo = ComprobarDouble(ValorSegundo / MicrosegundoDivisor);
        Edit11->SetText(FloatToStr(ValorMicrosegundo));
    }
    if (EditActivo != Edit12) {
        ValorNanosegundo = ComprobarDouble(ValorSegundo / NanosegundoDivisor);
        Edit12->SetText(FloatToStr(ValorNanosegundo));
    }
    if (EditActivo != Edit13) {
        ValorBlink = ComprobarDouble(ValorSegundo / Blink);
        Edit13->SetText(FloatToStr(ValorBlink));
    }
    if (EditActivo != Edit14) {
        ValorShake = ComprobarDouble(ValorSegundo / Shake);
        Edit14->SetText(FloatToStr(ValorShake));
    }
    if (EditActivo != Edit15) {
        ValorWink = ComprobarDouble(ValorSegundo / Wink);
        Edit15->SetText(FloatToStr(ValorWink));
    }
    if (EditActivo != Edit17) {
        ValorElemental = ComprobarDouble(ValorSegundo / Elemental);
        Edit17->SetText(FloatToStr(ValorElemental));
    }
    if (EditActivo != Edit18) {
        ValorMesSideral = ComprobarDouble(ValorSegundo / MesSideral);
        Edit18->SetText(FloatToStr(ValorMesSideral));
    }
    if (EditActivo != Edit19) {
        ValorMesSolarMedio = ComprobarDouble(ValorSegundo / MesSolarMedio);
        Edit19->SetText(FloatToStr(ValorMesSolarMedio));
    }
    if (EditActivo != Edit20) {
        ValorMesLunar = ComprobarDouble(ValorSegundo / MesLunar);
        Edit20->SetText(FloatToStr(ValorMesLunar));
    }
    if (EditActivo != Edit21) {
        ValorAnioSideral = ComprobarDouble(ValorSegundo / AnioSideral);
        Edit21->SetText(FloatToStr(ValorAnioSideral));
    }
    if (EditActivo != Edit22) {
        ValorAnioSolarMedio = ComprobarDouble(ValorSegundo / AnioSolarMedio);
        Edit22->SetText(FloatToStr(ValorAnioSolarMedio));
    }
    if (EditActivo != Edit23) {
        ValorAnioBessel = ComprobarDouble(ValorSegundo / AnioBessel);
        Edit23->SetText(FloatToStr(ValorAnioBessel));
    }
    if (EditActivo != Edit24) {
        ValorAnioCalendario = ComprobarDouble(ValorSegundo / AnioCalendario);
        Edit24->SetText(FloatToStr(ValorAnioCalendario));
    }
    if (EditActivo != Edit25) {
        ValorAnioTropical = ComprobarDouble(ValorSegundo / AnioTropical);
        Edit25->SetText(FloatToStr(ValorAnioTropical));
    }
}

void TFormTiempo::ConvertirASegundos(double valor, double (*aSegundos)(double)) {
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    ValorSegundo = ComprobarDouble(aSegundos(valor));
    Edit1->SetText(FloatToStr(ValorSegundo));
}

void TFormTiempo::CambioUnidad(TObject* Sender, TEdit* edit, double& valor, double (*aSegundos)(double)) {
    if (!LeerEditUnidad(Sender, edit, valor, SeparadorDecimal)) return;
    ConvertirASegundos(valor, aSegundos);
}

void TFormTiempo::Edit2Change(TObject* Sender) {
    CambioUnidad(Sender, Edit2, ValorMinuto, [](double v) { return v * Minuto; });
}

void TFormTiempo::Edit3Change(TObject* Sender) {
    CambioUnidad(Sender, Edit3, ValorHora, [](double v) { return v * Hora; });
}

void TFormTiempo::Edit4Change(TObject* Sender) {
    CambioUnidad(Sender, Edit4, ValorDia, [](double v) { return v * Dia; });
}

void TFormTiempo::Edit5Change(TObject* Sender) {
    CambioUnidad(Sender, Edit5, ValorSemana, [](double v) { return v * Semana; });
}

void TFormTiempo::Edit7Change(TObject* Sender) {
    CambioUnidad(Sender, Edit7, ValorAnio, [](double v) { return v * Anio; });
}

void TFormTiempo::Edit8Change(TObject* Sender) {
    CambioUnidad(Sender, Edit8, ValorDecada, [](double v) { return v * Decada; });
}

void TFormTiempo::Edit9Change(TObject* Sender) {
    CambioUnidad(Sender, Edit9, ValorSiglo, [](double v) { return v * Siglo; });
}

void TFormTiempo::Edit10Change(TObject* Sender) {
    CambioUnidad(Sender, Edit10, ValorMilisegundo, [](double v) { return v / MilisegundosPorSegundo; });
}

void TFormTiempo::Edit11Change(TObject* Sender) {
    CambioUnidad(Sender, Edit11, ValorMicrosegundo, [](double v) { return v / MicrosegundosPorSegundo; });
}

void TFormTiempo::Edit12Change(TObject* Sender) {
    CambioUnidad(Sender, Edit12, ValorNanosegundo, [](double v) { return v / NanosegundosPorSegundo; });
}

void TFormTiempo::Edit13Change(TObject* Sender) {
    CambioUnidad(Sender, Edit13, ValorBlink, [](double v) { return v * Blink; });
}

void TFormTiempo::Edit14Change(TObject* Sender) {
    CambioUnidad(Sender, Edit14, ValorShake, [](double v) { return v * Shake; });
}

void TFormTiempo::Edit15Change(TObject* Sender) {
    CambioUnidad(Sender, Edit15, ValorWink, [](double v) { return v * Wink; });
}

void TFormTiempo::Edit16Change(TObject* Sender) {
    CambioUnidad(Sender, Edit16, ValorUnidadAtomica, [](double v) { return v * UnidadAtomica; });
}

void TFormTiempo::Edit18Change(TObject* Sender) {
    CambioUnidad(Sender, Edit18, ValorMesSideral, [](double v) { return v * MesSideral; });
}

void TFormTiempo::Edit19Change(TObject* Sender) {
    CambioUnidad(Sender, Edit19, ValorMesSolarMedio, [](double v) { return v * MesSolarMedio; });
}

void TFormTiempo::Edit20Change(TObject* Sender) {
    CambioUnidad(Sender, Edit20, ValorMesLunar, [](double v) { return v * MesLunar; });
}

void TFormTiempo::Edit21Change(TObject* Sender) {
    CambioUnidad(Sender, Edit21, ValorAnioSideral, [](double v) { return v * AnioSideral; });
}

void TFormTiempo::Edit22Change(TObject* Sender) {
    CambioUnidad(Sender, Edit22, ValorAnioSolarMedio, [](double v) { return v * AnioSolarMedio; });
}

void TFormTiempo::Edit23Change(TObject* Sender) {
    CambioUnidad(Sender, Edit23, ValorAnioBessel, [](double v) { return v * AnioBessel; });
}

void TFormTiempo::Edit24Change(TObject* Sender) {
    CambioUnidad(Sender, Edit24, ValorAnioCalendario, [](double v) { return v * AnioCalendario; });
}

void TFormTiempo::Edit25Change(TObject* Sender) {
    CambioUnidad(Sender, Edit25, ValorAnioTropical, [](double v) { return v * AnioTropical; });
}

// El mes comercial mira su texto él mismo: vacío no vacía la ventana.
void TFormTiempo::Edit6Change(TObject*) {
    const UnicodeString texto = Edit6->Text();
    if (texto.isEmpty() || texto == QStringLiteral("-") || texto.back() == QChar(SeparadorDecimal)) return;
    if (!LeerEditEnfocado(Edit6, ValorMes)) return;
    ConvertirASegundos(ValorMes, [](double v) { return v * Mes; });
}

// La unidad elemental prueba su propio valor, lo haya tecleado la persona o escrito el refresco.
void TFormTiempo::Edit17Change(TObject* Sender) {
    if (!LeerEditUnidad(Sender, Edit17, ValorElemental, SeparadorDecimal)) return;
    if (ValorElemental > Limite) {
        ShowMessage(QStringLiteral("Este valor excede la capacidad de cálculo,\nlo siento"));
        ValorElemental = 0.0;
        EditActivo = Edit1;
        Edit1->SetFocus();
        Edit1->SetText(UnicodeString());
        TeclearTrasPausas(100, "1");
    }
    ConvertirASegundos(ValorElemental, [](double v) { return v * Elemental; });
}
