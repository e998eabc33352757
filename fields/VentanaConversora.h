// Bases de las ventanas conversoras: la costura del motor para una ventana, la base de las ventanas que
// llevan un motor y la de las que llevan su cascada escrita a mano, sobre las ayudas del camino.
#pragma once
#include "Formularios.h"
#include "Forms.h"
#include "fields/AyudasCamino.h"
#include "fields/MotorConversor.h"

// La costura del motor para una ventana de la capa: cajas con la ventana por dueño, foco, pausas y teclas.
class ServiciosVentana : public ServiciosCamino {
public:
    explicit ServiciosVentana(TForm* ventana) : ventana_(ventana) {}
    // Caja AvisoNumeroInvalido propia de la ventana (sólo las que la tienen).
    std::function<void(RanuraTexto* activa)> AvisoPropio;

    WideChar Separador() override;
    double ConvertirTexto(const UnicodeString& texto, bool& error) override;
    void NumeroNoValido(RanuraTexto* activa) override;
    void AvisoNumeroInvalido(RanuraTexto* activa) override;
    void NumeroGrande(RanuraTexto* r, const UnicodeString& titulo, const UnicodeString& despedida) override;
    void Avisar(const Aviso& a, RanuraTexto* activa) override;
    void ProcesarMensajes() override;
    void Enfocar(RanuraTexto* r) override;
    void Teclear(unsigned pausa, const char* cifras) override;

private:
    TForm* ventana_;
};

// Base de las ventanas conversoras con un motor: los manejadores publicados con los nombres de su
// definición reenvían al motor en una línea.
class TFormConversor : public TForm {
public:
    TFormConversor(TComponent* Owner, const TablaConversor& tabla);

    // Pulsación: baja el bloqueo, marca el edit y filtra la tecla.
    void MarcarYFiltrar(TObject* Sender, WideChar& Key);
    // Tecla abajo: sólo Supr (no produce pulsación) baja el bloqueo y marca el edit.
    void MarcarConSupr(TObject* Sender, WORD& Key, TShiftState Shift);
    // Tecla abajo: cualquier tecla baja el bloqueo y marca el edit.
    void MarcarConTecla(TObject* Sender, WORD& Key, TShiftState Shift);
    void CambioBase(TObject*) { Motor.CambioBase(); }
    void CambioUnidad(int n, TObject*) { Motor.CambioUnidad(Motor.Ranura(n)); }
    void CambioCompartido(TObject* Sender) { Motor.CambioCompartido(RanuraDe(Sender)); }

protected:
    // Enlaza las ranuras "Edit<n>" de la definición ya leída y deja activa "Edit<activa>".
    void EnlazarEdits(int activa = 1);

    ServiciosVentana Servicios;
    MotorConversor Motor;
};

// Base de las ventanas que llevan su cascada escrita a mano: marcan el edit activo, bajan sus bloqueos,
// prueban el texto y escriben sus edits con los formatos del motor, cada una en su propio orden.
class TFormCaminoPropio : public TForm {
public:
    explicit TFormCaminoPropio(TComponent* Owner) : TForm(Owner) {}

    // Pulsación: baja el indicador, marca el edit y filtra la tecla.
    void MarcarYFiltrar(TObject* Sender, WideChar& Key);
    // Tecla abajo: sólo Supr (no produce pulsación) baja el indicador y marca el edit.
    void MarcarConSupr(TObject* Sender, WORD& Key, TShiftState Shift);
    // Tecla abajo: cualquier tecla baja el indicador y marca el edit.
    void MarcarConTecla(TObject* Sender, WORD& Key, TShiftState Shift);

protected:
    // Vacía los edits de la ventana; cada una sabe cuáles (y si baja además el indicador de error).
    virtual void LimpiarEdits() = 0;
    // Lo que baja una tecla: BloqueoRecalculo; las ventanas con varios bloqueos los bajan todos.
    virtual void QuitarBloqueos() { BloqueoRecalculo = false; }

    // Guarda en 'valor' el nuevo valor comprobado y escribe su texto con el formato (corre el OnChange).
    void Escribir(TEdit* edit, double& valor, double nuevo, const Formato& formato);
    // Lo mismo salvo en el edit activo, que nunca se escribe: ni se guarda su valor.
    void EscribirSalvoActivo(TEdit* edit, double& valor, double nuevo, const Formato& formato);
    // Sólo la primera mitad: guarda el valor y deja el texto en 'texto' para ponerlo aparte (falso en el
    // edit activo).
    bool TextoSalvoActivo(TEdit* edit, double& valor, double nuevo, const Formato& formato, UnicodeString& texto);

    // Prueba del texto de un manejador de cambio ('probado': el Sender o el edit, según la ventana):
    // incompleto no hace nada, vacío limpia la ventana. Cierto sólo con el texto completo.
    bool TextoCompletoEn(TObject* probado);
    bool TextoCompletoEn(TObject* probado, WideChar separador);
    // Si el edit tiene el foco, guarda en 'valor' su texto convertido; con error de conversión limpia la
    // ventana y baja el indicador. Cierto si no hubo error.
    bool LeerEditEnfocado(TEdit* edit, double& valor);
    // Primeros pasos del manejador de un edit de unidad: las dos cosas anteriores, en ese orden.
    // Cierto si el manejador sigue.
    bool LeerEditUnidad(TObject* probado, TEdit* edit, double& valor);
    bool LeerEditUnidad(TObject* probado, TEdit* edit, double& valor, WideChar separador);

    bool BloqueoRecalculo = false;
    bool ErrorConversion = false;
    TEdit* EditActivo = nullptr;
};

// Publica los manejadores de cambio de la tabla: "Edit<base>Change" y, por unidad, "Edit<n>Change"
// ligado a su número (o el único manejador compartido, con su nombre).
template <class F>
Publicar<F>& PublicarCambios(Publicar<F>& p, const TablaConversor& t, const char* compartido = nullptr) {
    const auto nombre = [](int n) { return QByteArray("Edit") + QByteArray::number(n) + "Change"; };
    p.Manejador(nombre(t.base).constData(), &TFormConversor::CambioBase);
    if (compartido) return p.Manejador(compartido, &TFormConversor::CambioCompartido);
    for (const FilaUnidad& f : t.filas)
        if (f.n != t.base) p.Orden(nombre(f.n).constData(), &TFormConversor::CambioUnidad, f.n);
    return p;
}
