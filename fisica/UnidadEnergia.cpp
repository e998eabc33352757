#include "UnidadEnergia.h"
#include "fields/Conversor.h"
#include "Windows.h"

using namespace FactoresEnergia;

REGISTRAR_VENTANA(TFormEnergia);

const TablaPublicada& TFormEnergia::Publicados() {
    using Clase = TFormEnergia;
    static const TablaPublicada t = Publicar<Clase>("TFormEnergia")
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
                                        .CAMPO(Label26)
                                        .CAMPO(Label27)
                                        .CAMPO(Label28)
                                        .CAMPO(Label29)
                                        .CAMPO(Label30)
                                        .CAMPO(Label31)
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
                                        .CAMPO(Edit26)
                                        .CAMPO(Edit27)
                                        .CAMPO(Edit28)
                                        .CAMPO(Edit29)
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
                                        .MANEJADOR(Edit26Change)
                                        .MANEJADOR(Edit27Change)
                                        .MANEJADOR(Edit28Change)
                                        .MANEJADOR(Edit29Change);
    return t;
}

TFormEnergia::TFormEnergia(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadEnergia.dfm"), Publicados());
    BloqueoRecalculo = false;
    ErrorConversion = false;
    EditActivo = Edit1;
}

// Vacía Edit1..Edit<ComponentCount>; el error de conversión lo limpia quien llama.
void TFormEnergia::LimpiarEdits() { LimpiarEditsSegunComponentes(this); }

void TFormEnergia::Edit1Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!LeerEditUnidad(Sender, Edit1, ValorJoule)) return;
    if (EditActivo != Edit2) Edit2->SetText(FloatToStr(ValorJoule));
    if (EditActivo != Edit3) {
        ValorErgio = ComprobarDouble(ValorJoule * ErgiosPorJoule);
        Edit3->SetText(FloatToStr(ValorErgio));
    }
    if (EditActivo != Edit4) {
        ValorKWattHora = ComprobarDouble(ValorJoule / KWattHora);
        Edit4->SetText(FloatToStr(ValorKWattHora));
    }
    if (EditActivo != Edit5) {
        ValorWattHora = ComprobarDouble(ValorJoule / WattHora);
        Edit5->SetText(FloatToStr(ValorWattHora));
    }
    if (EditActivo != Edit6) {
        ValorElectronVolt = ComprobarDouble(ValorJoule / ElectronVolt);
        Edit6->SetText(FloatToStr(ValorElectronVolt));
    }
    if (EditActivo != Edit7) {
        ValorMegaEV = ComprobarDouble(ValorJoule / MegaEV);
        Edit7->SetText(FloatToStr(ValorMegaEV));
    }
    if (EditActivo != Edit8) {
        ValorRydberg = ComprobarDouble(ValorJoule / Rydberg);
        Edit8->SetText(FloatToStr(ValorRydberg));
    }
    if (EditActivo != Edit9) Edit9->SetText(FloatToStr(ValorJoule));
    if (EditActivo != Edit10) {
        ValorKgMetro = ComprobarDouble(ValorJoule / KgMetro);
        Edit10->SetText(FloatToStr(ValorKgMetro));
    }
    if (EditActivo != Edit11) {
        ValorHPHora = ComprobarDouble(ValorJoule / HPHora);
        Edit11->SetText(FloatToStr(ValorHPHora));
    }
    if (EditActivo != Edit29) {
        ValorHPHoraMetrico = ComprobarDouble(ValorJoule / Segundos / Kgf / Gravedad);
        Edit29->SetText(FloatToStr(ValorHPHoraMetrico));
    }
    if (EditActivo != Edit12) {
        ValorLibraPie = ComprobarDouble(ValorJoule / LibraPie);
        Edit12->SetText(FloatToStr(ValorLibraPie));
    }
    if (EditActivo != Edit13) {
        ValorLibraPulgada = ComprobarDouble(ValorJoule / LibraPulgada);
        Edit13->SetText(FloatToStr(ValorLibraPulgada));
    }
    if (EditActivo != Edit14) {
        ValorAtmCm3 = ComprobarDouble(ValorJoule / AtmCm3);
        Edit14->SetText(FloatToStr(ValorAtmCm3));
    }
    if (EditActivo != Edit15) {
        ValorAtmPie3 = ComprobarDouble(ValorJoule / AtmPie3);
        Edit15->SetText(FloatToStr(ValorAtmPie3));
    }
    if (EditActivo != Edit16) {
        ValorCaloria = ComprobarDouble(ValorJoule / Caloria);
        Edit16->SetText(FloatToStr(ValorCaloria));
    }
    if (EditActivo != Edit17) {
        ValorKilocaloria = ComprobarDouble(ValorJoule / Kilocaloria);
        Edit17->SetText(FloatToStr(ValorKilocaloria));
    }
    if (EditActivo != Edit18) {
        ValorBTU = ComprobarDouble(ValorJoule / BTU);
        Edit18->SetText(FloatToStr(ValorBTU));
    }
    if (EditActivo != Edit19) {
        ValorThermEEG = ComprobarDouble(ValorJoule / ThermEEG);
        Edit19->SetText(FloatToStr(ValorThermEEG));
    }
    if (EditActivo != Edit20) {
        ValorThermUS = ComprobarDouble(ValorJoule / ThermUS);
        Edit20->SetText(FloatToStr(ValorThermUS));
    }
    if (EditActivo != Edit21) {
        ValorCelsius = ComprobarDouble(ValorJoule / Celsius);
        Edit21->SetText(FloatToStr(ValorCelsius));
    }
    if (EditActivo != Edit22) {
        ValorBboe = ComprobarDouble(ValorJoule / Bboe);
        Edit22->SetText(FloatToStr(ValorBboe));
    }
    if (EditActivo != Edit23) {
        ValorToe = ComprobarDouble(ValorJoule / Toe);
        Edit23->SetText(FloatToStr(ValorToe));
    }
    if (EditActivo != Edit24) {
        ValorTce = ComprobarDouble(ValorJoule / Tce);
        Edit24->SetText(FloatToStr(ValorTce));
    }
    if (EditActivo != Edit25) {
        ValorTNT = ComprobarDouble(ValorJoule / TNT);
        Edit25->SetText(FloatToStr(ValorTNT));
    }
    if (EditActivo != Edit26) {
        ValorAccion = ComprobarDouble(ValorJoule / Accion);
        Edit26->SetText(FloatToStr(ValorAccion));
    }
    if (EditActivo != Edit27) {
        ValorGramoMasa = ComprobarDouble(ValorJoule / GramoMasa);
        Edit27->SetText(FloatToStr(ValorGramoMasa));
    }
    if (EditActivo != Edit28) {
        ValorQuad = ComprobarDouble(ValorThermEEG / ThermsPorQuad);
        Edit28->SetText(FloatToStr(ValorQuad));
    }
}

void TFormEnergia::EscribirJoule(double joule) {
    ValorJoule = ComprobarDouble(joule);
    Edit1->SetText(FloatToStr(ValorJoule));
}

void TFormEnergia::CambioUnidad(TObject* Sender, TEdit* edit, double& valor, double (*aJoule)(double)) {
    if (!LeerEditUnidad(Sender, edit, valor)) return;
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    EscribirJoule(aJoule(valor));
}

void TFormEnergia::Edit2Change(TObject* Sender) {
    CambioUnidad(Sender, Edit2, ValorCoulombVolt, [](double v) { return v; });
}

void TFormEnergia::Edit3Change(TObject* Sender) {
    CambioUnidad(Sender, Edit3, ValorErgio, [](double v) { return v / ErgiosPorJoule; });
}

void TFormEnergia::Edit4Change(TObject* Sender) {
    CambioUnidad(Sender, Edit4, ValorKWattHora, [](double v) { return v * KWattHora; });
}

void TFormEnergia::Edit5Change(TObject* Sender) {
    CambioUnidad(Sender, Edit5, ValorWattHora, [](double v) { return v * WattHora; });
}

void TFormEnergia::Edit7Change(TObject* Sender) {
    CambioUnidad(Sender, Edit7, ValorMegaEV, [](double v) { return v * MegaEV; });
}

void TFormEnergia::Edit8Change(TObject* Sender) {
    CambioUnidad(Sender, Edit8, ValorRydberg, [](double v) { return v * Rydberg; });
}

void TFormEnergia::Edit9Change(TObject* Sender) {
    CambioUnidad(Sender, Edit9, ValorNewtonMetro, [](double v) { return v; });
}

void TFormEnergia::Edit10Change(TObject* Sender) {
    CambioUnidad(Sender, Edit10, ValorKgMetro, [](double v) { return v * KgMetro; });
}

void TFormEnergia::Edit11Change(TObject* Sender) {
    CambioUnidad(Sender, Edit11, ValorHPHora, [](double v) { return v * HPHora; });
}

void TFormEnergia::Edit12Change(TObject* Sender) {
    CambioUnidad(Sender, Edit12, ValorLibraPie, [](double v) { return v * LibraPie; });
}

void TFormEnergia::Edit13Change(TObject* Sender) {
    CambioUnidad(Sender, Edit13, ValorLibraPulgada, [](double v) { return v * LibraPulgada; });
}

void TFormEnergia::Edit14Change(TObject* Sender) {
    CambioUnidad(Sender, Edit14, ValorAtmCm3, [](double v) { return v * AtmCm3; });
}

void TFormEnergia::Edit15Change(TObject* Sender) {
    CambioUnidad(Sender, Edit15, ValorAtmPie3, [](double v) { return v * AtmPie3; });
}

void TFormEnergia::Edit16Change(TObject* Sender) {
    CambioUnidad(Sender, Edit16, ValorCaloria, [](double v) { return v * Caloria; });
}

void TFormEnergia::Edit17Change(TObject* Sender) {
    CambioUnidad(Sender, Edit17, ValorKilocaloria, [](double v) { return v * Kilocaloria; });
}

void TFormEnergia::Edit18Change(TObject* Sender) {
    CambioUnidad(Sender, Edit18, ValorBTU, [](double v) { return v * BTU; });
}

void TFormEnergia::Edit19Change(TObject* Sender) {
    CambioUnidad(Sender, Edit19, ValorThermEEG, [](double v) { return v * ThermEEG; });
}

void TFormEnergia::Edit20Change(TObject* Sender) {
    CambioUnidad(Sender, Edit20, ValorThermUS, [](double v) { return v * ThermUS; });
}

void TFormEnergia::Edit21Change(TObject* Sender) {
    CambioUnidad(Sender, Edit21, ValorCelsius, [](double v) { return v * Celsius; });
}

void TFormEnergia::Edit22Change(TObject* Sender) {
    CambioUnidad(Sender, Edit22, ValorBboe, [](double v) { return v * Bboe; });
}

void TFormEnergia::Edit23Change(TObject* Sender) {
    CambioUnidad(Sender, Edit23, ValorToe, [](double v) { return v * Toe; });
}

void TFormEnergia::Edit24Change(TObject* Sender) {
    CambioUnidad(Sender, Edit24, ValorTce, [](double v) { return v * Tce; });
}

void TFormEnergia::Edit25Change(TObject* Sender) {
    CambioUnidad(Sender, Edit25, ValorTNT, [](double v) { return v * TNT; });
}

void TFormEnergia::Edit26Change(TObject* Sender) {
    CambioUnidad(Sender, Edit26, ValorAccion, [](double v) { return v * Accion; });
}

void TFormEnergia::Edit27Change(TObject* Sender) {
    CambioUnidad(Sender, Edit27, ValorGramoMasa, [](double v) { return v * GramoMasa; });
}

void TFormEnergia::Edit28Change(TObject* Sender) {
    CambioUnidad(Sender, Edit28, ValorQuad, [](double v) { return v * Quad; });
}

void TFormEnergia::Edit29Change(TObject* Sender) {
    CambioUnidad(Sender, Edit29, ValorHPHoraMetrico, [](double v) { return v * Segundos * Kgf * Gravedad; });
}

// El electronvolt prueba su valor, tecleado o escrito por el refresco, antes de convertir.
void TFormEnergia::Edit6Change(TObject* Sender) {
    if (!LeerEditUnidad(Sender, Edit6, ValorElectronVolt)) return;
    if (ValorElectronVolt > LimiteElectronVolt) {
        MessageBoxW(Handle(), QStringLiteral("¿Dónde quieres llegar hoy...?"), QStringLiteral("No será mucho...?"),
                    MB_OK | MB_ICONWARNING);
        ValorElectronVolt = 0.0;
        EditActivo = Edit1;
        Edit1->SetFocus();
        Edit1->SetText(UnicodeString());
        TeclearTrasPausas(100, "1");
    }
    if (EditActivo == Edit1 || BloqueoRecalculo) return;
    EscribirJoule(ValorElectronVolt * ElectronVolt);
}
