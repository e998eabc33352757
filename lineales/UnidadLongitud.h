// Conversor de unidades de longitud.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include "fields/VentanaConversora.h"

// Length converter form. CargarDefinicion binds the nineteen unit edits, and each edit's change
// handler refreshes its own part of the tree. LimpiarEdits and QuitarBloqueos override hooks
// declared by TFormCaminoPropio for emptying the window and lowering every lock.
class TForm3 : public TFormCaminoPropio {
public:
    explicit TForm3(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label3 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
          *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
          *Edit18 = nullptr, *Edit19 = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Edit9Change(TObject* Sender);
    void Edit10Change(TObject* Sender);
    void Edit11Change(TObject* Sender);
    void Edit12Change(TObject* Sender);
    void Edit13Change(TObject* Sender);
    void Edit14Change(TObject* Sender);
    void Edit15Change(TObject* Sender);
    void Edit16Change(TObject* Sender);
    void Edit17Change(TObject* Sender);
    void Edit18Change(TObject* Sender);
    void Edit19Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, WideChar& Key);

private:
    // Lee el texto del edit que se teclea: false si el manejador debe volver.
    bool LeerTecleado(TEdit* edit, double& valor);
    void LimpiarEdits() override;
    void QuitarBloqueos() override;
    // Shows a warning, empties the metre edit and synthesizes a key press in it.
    void ReiniciarPorDesborde();
    void PonerBloqueos(bool valor);
    void SubirAlPadre(TEdit* padre, double& valor, double nuevo);

    // One lock per edit whose handler checks it. A raised lock stops that edit's handler from
    // running, or stops its parent from rewriting it, until the locks are lowered again.
    bool BloqueoEdit3 = false;   // centímetro
    bool BloqueoEdit7 = false;   // braza
    bool BloqueoEdit11 = false;  // milímetro
    bool BloqueoEdit16 = false;  // unidad astronómica
    bool BloqueoEdit17 = false;  // año luz
    bool BloqueoEdit19 = false;  // parsec
    bool BloqueoEdit18 = false;  // mil
    bool BloqueoEdit15 = false;  // miriámetro
    bool BloqueoEdit12 = false;  // hectómetro
    bool BloqueoEdit13 = false;  // decámetro
    bool BloqueoEdit14 = false;  // decímetro

    // Last value of each unit in its own unit, set by typing or by a refresh. Derived writes read
    // these fields; for example, Edit4Change scales Pulgada rather than rereading Edit4.
    double Kilometro = 0.0, Metro = 0.0, Centimetro = 0.0, Milimetro = 0.0, Pulgada = 0.0, Pie = 0.0, Yarda = 0.0,
           Braza = 0.0, Cadena = 0.0, MillaEstatuto = 0.0, MillaNautica = 0.0, Mil = 0.0, Miriametro = 0.0,
           Hectometro = 0.0, Decametro = 0.0, Decimetro = 0.0, UnidadAstronomica = 0.0, AnioLuz = 0.0, Parsec = 0.0;
};
