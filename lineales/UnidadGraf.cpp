/*
 * Converts one graphic length among twips, points, characters, millimetres, centimetres, inches
 * and pixels, and drives a ruler panel from a track bar. Typing in any unit edit turns the value
 * into twips and writes them to Edit1. Edit1Change then rewrites every other unit from ValorTwip,
 * skipping the edit in EditActivo so the text being typed is not replaced. BloqueoRecalculo limits
 * that refresh to one run per input: key presses, Delete and ruler moves lower it, and Edit1Change
 * raises it before writing, so the unit handlers it triggers do not write twips back. The Enter
 * handlers keep EditActivo on the focused edit, and the track bar counts as Edit7.
 */
#include "UnidadGraf.h"
#include "Numeros.h"
#include "fields/AyudasCamino.h"
#include "Windows.h"
#include <cmath>

// La base es el twip (1/1440 de pulgada): cada edit escribe los twips y el edit de twips refresca a los demás.

REGISTRAR_VENTANA(TFormGraf);

// Publishes the fields and handlers by name so CargarDefinicion can bind them. The table is a
// static local, built once and shared by every form instance.
const ListaPublicada& TFormGraf::Publicados() {
    using Clase = TFormGraf;
    static const ListaPublicada t = Publicar<Clase>("TFormGraf")
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Panel2)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .CAMPO(Edit7)
                                        .CAMPO(TrackBar1)
                                        .CAMPO(Panel3)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit1KeyDown)
                                        .MANEJADOR(Edit1Enter)
                                        .MANEJADOR(Edit2Enter)
                                        .MANEJADOR(Edit3Enter)
                                        .MANEJADOR(Edit4Enter)
                                        .MANEJADOR(Edit5Enter)
                                        .MANEJADOR(Edit6Enter)
                                        .MANEJADOR(Edit7Enter)
                                        .MANEJADOR(TrackBar1Enter)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit7Change)
                                        .MANEJADOR(TrackBar1Change);
    return t;
}

TFormGraf::TFormGraf(TComponent* Owner) : TForm(Owner) {
    // Loads the layout and binds the published names before any edit, panel or track bar is used
    // below.
    CargarDefinicion(this, QStringLiteral("UnidadGraf.dfm"), Publicados());
    // Read once here; Edit1KeyPress puts this character in place of either '.' or ','.
    SeparadorDecimal = LeerSeparadorDecimal();
    BloqueoRecalculo = false;
    // Edit1 is the source edit until an Enter handler changes it.
    EditActivo = Edit1;
    // The track bar's full range equals the ruler panel's starting width, so moving it to Max
    // restores that width.
    TrackBar1->SetMax(Panel3->Width());
}

bool TFormGraf::TextoCompleto(const UnicodeString& texto) const {
    // Only the TextoCompleto state of EstadoDeTexto, checked against the form's separator, counts
    // as text that can be parsed.
    return EstadoDeTexto(texto, SeparadorDecimal) == ::TextoCompleto;
}

// ---- Teclas y foco ----

void TFormGraf::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    (void)Sender;
    // Any key restarts the refresh cycle and resets the track bar, so the next Edit1Change runs in
    // full.
    BloqueoRecalculo = false;
    TrackBar1->SetPosition(0);
    // Both '.' and ',' act as the decimal key and are replaced by SeparadorDecimal. A second
    // separator is dropped, and so is any separator when the text already holds an 'n'.
    if (Key == u'.' || Key == u',') {
        const UnicodeString texto = EditActivo->Text();
        for (QChar c : texto) {
            if (c == QChar(SeparadorDecimal) || c == QLatin1Char('n')) {
                Key = 0;
                return;
            }
        }
        Key = SeparadorDecimal;
    } else if (Key == u'-') {
        const UnicodeString texto = EditActivo->Text();
        // In an empty edit the minus passes through as the first character.
        if (texto.isEmpty()) return;
        // A text that already starts with a minus or a separator rejects another minus. Any other
        // text is cleared, so the minus starts it.
        if (texto.front() == QLatin1Char('-') || texto.front() == QChar(SeparadorDecimal)) {
            Key = 0;
            return;
        }
        // El signo empieza un número nuevo.
        EditActivo->SetText(QString());
    } else if ((Key >= u'0' && Key <= u'9') || Key == 8) {
        // Digits and backspace (code 8) pass unchanged; every other key is discarded below.
        return;
    } else {
        Key = 0;
    }
}

void TFormGraf::Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
    (void)Shift;
    // Only Delete is handled: it restarts the refresh cycle like a typed key and makes the edit
    // that received it the source.
    if (Key != VK_DELETE) return;
    BloqueoRecalculo = false;
    TrackBar1->SetPosition(0);
    EditActivo = dynamic_cast<TEdit*>(Sender);
}

void TFormGraf::Edit1Enter(TObject* Sender) {
    (void)Sender;
    EditActivo = Edit1;
}
void TFormGraf::Edit2Enter(TObject* Sender) {
    (void)Sender;
    EditActivo = Edit2;
}
void TFormGraf::Edit3Enter(TObject* Sender) {
    (void)Sender;
    EditActivo = Edit3;
}
void TFormGraf::Edit4Enter(TObject* Sender) {
    (void)Sender;
    EditActivo = Edit4;
}
void TFormGraf::Edit5Enter(TObject* Sender) {
    (void)Sender;
    EditActivo = Edit5;
}
void TFormGraf::Edit6Enter(TObject* Sender) {
    (void)Sender;
    EditActivo = Edit6;
}

void TFormGraf::Edit7Enter(TObject* Sender) {
    (void)Sender;
    EditActivo = Edit7;
    // Entering the pixel edit also resets the track bar.
    TrackBar1->SetPosition(0);
}

void TFormGraf::TrackBar1Enter(TObject* Sender) {
    (void)Sender;
    // The track bar writes pixels, so focusing it makes Edit7 the source edit.
    EditActivo = Edit7;
}

// ---- Base: twips ----

void TFormGraf::Edit1Change(TObject* Sender) {
    (void)Sender;
    // Runs once per cycle. The lock is raised before any other edit is written, and their handlers
    // test it, so they don't write twips back. It is raised even when the text is incomplete, so
    // it stays up until the next key press, Delete or track bar change.
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!TextoCompleto(Edit1->Text())) return;
    // The text is read only for typed twips. When another unit drove this change, ValorTwip
    // already holds that handler's unrounded result, so the other units come from the exact value
    // rather than the rounded twips shown.
    if (Edit1->Focused()) ValorTwip = StrToFloat(Edit1->Text());
    const UnicodeString imagen = QStringLiteral("0.###");
    // Each unit is skipped when it is the source edit. With 1440 twips the results are 72 points,
    // 12 characters, 25.4 mm, 2.54 cm, 1 inch and 96 pixels.
    if (EditActivo != Edit2) {
        ValorPunto = ValorTwip / 20;
        Edit2->SetText(FormatFloat(imagen, ValorPunto));
    }
    if (EditActivo != Edit3) {
        ValorCaracter = ValorTwip / 120;
        Edit3->SetText(FormatFloat(imagen, ValorCaracter));
    }
    if (EditActivo != Edit4) {
        ValorMilimetro = ValorTwip / 1440 * 25.4;
        Edit4->SetText(FormatFloat(imagen, ValorMilimetro));
    }
    if (EditActivo != Edit5) {
        ValorCentimetro = ValorTwip / 1440 * 2.54;
        Edit5->SetText(FormatFloat(imagen, ValorCentimetro));
    }
    if (EditActivo != Edit6) {
        ValorPulgada = ValorTwip / 1440;
        Edit6->SetText(FormatFloat(imagen, ValorPulgada));
    }
    if (EditActivo != Edit7) {
        ValorPixel = ValorTwip / 15;
        Edit7->SetText(FormatFloat(imagen, ValorPixel));
    }
}

// ---- Unidades ----

void TFormGraf::Edit2Change(TObject* Sender) {
    (void)Sender;
    // Incomplete text, such as a lone minus, leaves every value as it was.
    if (!TextoCompleto(Edit2->Text())) return;
    // The value is read only while this edit has focus; a refresh from Edit1Change leaves
    // ValorPunto as Edit1Change set it.
    if (Edit2->Focused()) ValorPunto = StrToFloat(Edit2->Text());
    // Twips are written back only when this edit is the source and no refresh is running. 2.4
    // points gives 48 twips; 2.43 gives 48.6, shown as 49 after rounding half up.
    if (EditActivo != Edit1 && !BloqueoRecalculo) {
        ValorTwip = ValorPunto * 20;
        Edit1->SetText(FloatToStr(std::floor(ValorTwip + 0.5)));
    }
}

void TFormGraf::Edit3Change(TObject* Sender) {
    (void)Sender;
    if (!TextoCompleto(Edit3->Text())) return;
    if (Edit3->Focused()) ValorCaracter = StrToFloat(Edit3->Text());
    if (EditActivo != Edit1 && !BloqueoRecalculo) {
        ValorTwip = ValorCaracter * 120;
        // Characters give whole twips through the format "0".
        Edit1->SetText(FormatFloat(QStringLiteral("0"), ValorTwip));
    }
}

void TFormGraf::Edit4Change(TObject* Sender) {
    (void)Sender;
    if (!TextoCompleto(Edit4->Text())) return;
    if (Edit4->Focused()) ValorMilimetro = StrToFloat(Edit4->Text());
    if (EditActivo != Edit1 && !BloqueoRecalculo) {
        // One millimetre gives 1440 / 25.4 = 56.6929134 twips with the seven-decimal format.
        ValorTwip = ValorMilimetro * 1440 / 25.4;
        Edit1->SetText(FormatFloat(QStringLiteral("0.#######"), ValorTwip));
    }
}

void TFormGraf::Edit5Change(TObject* Sender) {
    (void)Sender;
    if (!TextoCompleto(Edit5->Text())) return;
    if (Edit5->Focused()) ValorCentimetro = StrToFloat(Edit5->Text());
    if (EditActivo != Edit1 && !BloqueoRecalculo) {
        // One centimetre gives 566.9291339 twips.
        ValorTwip = ValorCentimetro * 1440 / 2.54;
        Edit1->SetText(FormatFloat(QStringLiteral("0.#######"), ValorTwip));
    }
}

void TFormGraf::Edit6Change(TObject* Sender) {
    (void)Sender;
    if (!TextoCompleto(Edit6->Text())) return;
    if (Edit6->Focused()) ValorPulgada = StrToFloat(Edit6->Text());
    if (EditActivo != Edit1 && !BloqueoRecalculo) {
        // 1.5 inches gives 2160 twips; the format drops trailing zeros.
        ValorTwip = ValorPulgada * 1440;
        Edit1->SetText(FormatFloat(QStringLiteral("0.#######"), ValorTwip));
    }
}

void TFormGraf::Edit7Change(TObject* Sender) {
    (void)Sender;
    if (!TextoCompleto(Edit7->Text())) return;
    // Pixels also count as typed while the track bar has focus, because TrackBar1Change writes
    // this edit.
    if (Edit7->Focused() || TrackBar1->Focused()) ValorPixel = StrToFloat(Edit7->Text());
    if (EditActivo != Edit1 && !BloqueoRecalculo) {
        // 100 pixels gives 1500 twips.
        ValorTwip = ValorPixel * 15;
        Edit1->SetText(FloatToStr(std::floor(ValorTwip + 0.5)));
    }
}

// ---- Regla ----

void TFormGraf::TrackBar1Change(TObject* Sender) {
    (void)Sender;
    // A ruler move starts a new cycle, so the pixel value it writes can reach twips and the other
    // units.
    BloqueoRecalculo = false;
    // The panel width follows the position one to one, because Max equals the panel's starting
    // width.
    Panel3->SetWidth(TrackBar1->Position());
    Panel3->SetVisible(true);
    // Fracción de la regla (de 0 a 100) pasada de puntos a píxeles: 96/72.
    PixelesRegla = DoubleAInt(double(TrackBar1->Position()) / TrackBar1->Max() * 100 * 96 / 72);
    Edit7->SetText(FormatFloat(QStringLiteral("0.#######"), PixelesRegla));
}
