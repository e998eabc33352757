#include "UnidadPotencia.h"
#include "fields/Conversor.h"
#include "Windows.h"

using namespace FactoresPotencia;

REGISTRAR_VENTANA(TFormPotencia);

double FactoresPotencia::AWatt(int edit, double v) {
    switch (edit) {
    case 2: return v * Kilo;
    case 3: return v * 1000000;
    case 4: return v / Hora;
    case 5: return v / Minuto;
    case 6: return v;
    case 7: return v * Gravedad / Hora;
    case 8: return v * Gravedad / Minuto;
    case 9: return v * Gravedad;
    case 10: return v * HP;
    case 11: return v * KgfCV * Gravedad;
    case 12: return v * LibraPulgada / Hora;
    case 13: return v * LibraPulgada / Minuto;
    case 14: return v * LibraPulgada;
    case 15: return v * LibraPulgada / Hora * PulgadasPie;
    case 16: return v * LibraPulgada / Minuto * PulgadasPie;
    case 17: return v * LibraPulgada * PulgadasPie;
    case 18: return v * AtmCm3Hora;
    case 19: return v * AtmCm3 / Minuto;
    case 20: return v * AtmCm3;
    case 21: return v * Kcal / Hora;
    case 22: return v * Kcal / Minuto;
    case 23: return v * Kcal;
    case 24: return v * BTU / Hora;
    case 25: return v * BTU / Minuto;
    case 26: return v * BTU;
    default: return 0.0;
    }
}

const TablaPublicada& TFormPotencia::Publicados() {
    using Clase = TFormPotencia;
    static const TablaPublicada t = Publicar<Clase>("TFormPotencia")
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
                                        .Manejador("Edit1KeyPress", &Clase::MarcarYFiltrar)
                                        .Manejador("Edit1KeyDown", &Clase::MarcarConTecla)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change);
    return t;
}

TFormPotencia::TFormPotencia(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadPotencia.dfm"), Publicados());
    EditActivo = Edit1;
    BloqueoRecalculo = false;
}

TEdit* TFormPotencia::EditNumero(int n) const { return dynamic_cast<TEdit*>(FindComponent(Sprintf("Edit%i", n))); }

void TFormPotencia::LimpiarEdits() { VaciarEdits(this, 26); }

void TFormPotencia::Edit1Change(TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompletoEn(Sender)) return;
    try {
        if (Edit1->Focused()) Valor(1) = StrToFloat(Edit1->Text());
        const double W = Valor(1);
        // atm.cm³/hora va primero y es la que tiene límite (salvo cuando se teclea en ella).
        if (EditActivo != Edit18) {
            Valor(18) = ComprobarDouble(W / AtmCm3Hora);
            if (Valor(18) > Limite) {
                MessageBoxW(Handle(), QStringLiteral("Demasiada potencia... guapo"), QStringLiteral("Vaya!"),
                            MB_OK | MB_ICONWARNING);
                LimpiarEdits();
                return;
            }
            Edit18->SetText(FloatToStr(Valor(18)));
        }
        if (EditActivo != Edit2) {
            Valor(2) = ComprobarDouble(W / Kilo);
            Edit2->SetText(FloatToStr(Valor(2)));
        }
        if (EditActivo != Edit3) {
            Valor(3) = ComprobarDouble(Valor(2) / 1000);
            Edit3->SetText(FloatToStr(Valor(3)));
        }
        if (EditActivo != Edit4) {
            Valor(4) = ComprobarDouble(W * Hora);
            Edit4->SetText(FloatToStr(Valor(4)));
        }
        if (EditActivo != Edit5) {
            Valor(5) = ComprobarDouble(W * Minuto);
            Edit5->SetText(FloatToStr(Valor(5)));
        }
        if (EditActivo != Edit6) {
            Valor(6) = ComprobarDouble(W);
            Edit6->SetText(FloatToStr(Valor(6)));
        }
        if (EditActivo != Edit7) {
            Valor(7) = ComprobarDouble(Valor(4) / Gravedad);
            Edit7->SetText(FloatToStr(Valor(7)));
        }
        if (EditActivo != Edit8) {
            Valor(8) = ComprobarDouble(Valor(7) / Minuto);
            Edit8->SetText(FloatToStr(Valor(8)));
        }
        if (EditActivo != Edit9) {
            Valor(9) = ComprobarDouble(Valor(8) / Minuto);
            Edit9->SetText(FloatToStr(Valor(9)));
        }
        if (EditActivo != Edit10) {
            Valor(10) = ComprobarDouble(W / HP);
            Edit10->SetText(FloatToStr(Valor(10)));
        }
        if (EditActivo != Edit11) {
            Valor(11) = ComprobarDouble(Valor(8) / CVPorKgmMin);
            Edit11->SetText(FloatToStr(Valor(11)));
        }
        if (EditActivo != Edit12) {
            Valor(12) = ComprobarDouble(Valor(4) / LibraPulgada);
            Edit12->SetText(FloatToStr(Valor(12)));
        }
        if (EditActivo != Edit13) {
            Valor(13) = ComprobarDouble(Valor(12) / Minuto);
            Edit13->SetText(FloatToStr(Valor(13)));
        }
        if (EditActivo != Edit14) {
            Valor(14) = ComprobarDouble(Valor(13) / Minuto);
            Edit14->SetText(FloatToStr(Valor(14)));
        }
        if (EditActivo != Edit15) {
            Valor(15) = ComprobarDouble(Valor(12) / PulgadasPie);
            Edit15->SetText(FloatToStr(Valor(15)));
        }
        if (EditActivo != Edit16) {
            Valor(16) = ComprobarDouble(Valor(15) / Minuto);
            Edit16->SetText(FloatToStr(Valor(16)));
        }
        if (EditActivo != Edit17) {
            Valor(17) = ComprobarDouble(Valor(16) / Minuto);
            Edit17->SetText(FloatToStr(Valor(17)));
        }
        if (EditActivo != Edit20) {
            Valor(20) = ComprobarDouble(W * AtmCm3SegPorWatt);
            Edit20->SetText(FloatToStr(Valor(20)));
        }
        if (EditActivo != Edit19) {
            Valor(19) = ComprobarDouble(W / AtmCm3Hora / Minuto);
            Edit19->SetText(FloatToStr(Valor(19)));
        }
        if (EditActivo != Edit21) {
            Valor(21) = ComprobarDouble(W / Kcal * Hora);
            Edit21->SetText(FloatToStr(Valor(21)));
        }
        if (EditActivo != Edit22) {
            Valor(22) = ComprobarDouble(Valor(21) / Minuto);
            Edit22->SetText(FloatToStr(Valor(22)));
        }
        if (EditActivo != Edit23) {
            Valor(23) = ComprobarDouble(Valor(22) / Minuto);
            Edit23->SetText(FloatToStr(Valor(23)));
        }
        if (EditActivo != Edit24) {
            Valor(24) = ComprobarDouble(W / BTU * Hora);
            Edit24->SetText(FloatToStr(Valor(24)));
        }
        if (EditActivo != Edit25) {
            Valor(25) = ComprobarDouble(W / BTU * Minuto);
            Edit25->SetText(FloatToStr(Valor(25)));
        }
        if (EditActivo != Edit26) {
            Valor(26) = ComprobarDouble(W / BTU);
            Edit26->SetText(FloatToStr(Valor(26)));
        }
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
    }
}

// Manejador de todas las unidades: convierte la que tiene el foco, la envíe quien la envíe.
void TFormPotencia::Edit2Change(TObject* Sender) {
    if (!TextoCompletoEn(Sender)) return;
    try {
        for (int n = 2; n <= 26; ++n) {
            TEdit* e = EditNumero(n);
            if (!e || !e->Focused()) continue;
            Valor(n) = StrToFloat(e->Text());
            Valor(1) = ComprobarDouble(AWatt(n, Valor(n)));
            break;
        }
    } catch (...) {
        MostrarNumeroNoValido(EditActivo);
        return;
    }
    // La base se escribe sólo si no es ella la tecleada y no hay un refresco en curso.
    if (EditActivo != Edit1 && !BloqueoRecalculo) Edit1->SetText(FloatToStr(Valor(1)));
}
