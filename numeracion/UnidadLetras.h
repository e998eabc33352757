// Números escritos en letras (escala larga) y su ventana.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

// Cómo se escribe un uno final de grupo: "uno" al final del número, "un" ante una palabra de escala.
enum Forma { FormaUno = 1, FormaUn = 2 };

// Un grupo de 0 a 999 en letras; cualquier otro valor da el texto vacío.
UnicodeString GrupoEnLetras(long long n, Forma forma);
// Las letras del texto de un edit de cifras: vacío para el texto vacío, "cero" para lo que no es un
// entero de 64 bits. El resultado no se recorta: acaba en blanco tras una palabra de escala.
UnicodeString NumeroEnLetras(const UnicodeString& texto);

class TFormLetras : public TForm {
public:
    explicit TFormLetras(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr;
    TEdit* Edit1 = nullptr;
    TMemo* Memo1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, WideChar& Key);
    void SpeedButton1Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Label3Click(TObject* Sender);

private:
    long long ValorEntero = 0;
    UnicodeString TextoEnLetras;
};

// Página de los números en letras en otros idiomas.
UnicodeString DireccionOtrosIdiomas();
