// Recorrido común de las pestañas: manejador métrico, manejador de las unidades antiguas, vaciado y desglose,
// recorriendo el descriptor de cada pestaña.
#include "Numeros.h"
#include "Unidadvalencia.h"

void TFormValencia::CambioMetrico(const Pestana& p, TObject* Sender) {
    if (BloqueoRecalculo) return;
    BloqueoRecalculo = true;
    if (!CompletoOVaciar(EstadoTextoDe(Sender), [&] { LimpiarPestana(p); })) return;
    try {
        // Sin el foco, el valor métrico es el que acaba de guardar el manejador de la unidad tecleada.
        TEdit* metrico = EditNumero(p.editMetrico);
        if (metrico->Focused()) this->*p.metrico = StrToFloat(metrico->Text());
        for (const Derivado& d : p.derivados) this->*d.campo = ComprobarDouble(d.conversion(this->*d.origen));
        for (const Escritura& e : p.escrituras) {
            TEdit* edit = EditNumero(e.edit);
            if (edit != EditActivo) edit->SetText(FloatToStr(this->*e.campo));
        }
        if (p.memo) memos_[p.memo]->SetText(DesglosarMedida(p));
    } catch (...) {
        AvisarNoValido(p, Sender);
    }
}

void TFormValencia::CambioAntiguo(const Pestana& p, TObject* Sender) {
    const auto vaciar = [&] {
        LimpiarPestana(p);
        if (p.memo) memos_[p.memo]->Clear();
    };
    if (!CompletoOVaciar(EstadoTextoDe(Sender), vaciar)) return;
    try {
        // Se convierte el edit que se está tecleando, que no tiene por qué ser el que cambió.
        for (const UnidadAntigua& u : p.antiguas) {
            TEdit* edit = EditNumero(u.edit);
            if (!edit->Focused()) continue;
            this->*p.metrico = ComprobarDouble(u.aMetrica(StrToFloat(edit->Text())));
            break;
        }
        TEdit* metrico = EditNumero(p.editMetrico);
        if (!metrico->Focused()) metrico->SetText(FloatToStr(this->*p.metrico));
    } catch (...) {
        AvisarNoValido(p, Sender);
    }
}

void TFormValencia::LimpiarPestana(const Pestana& p) { VaciarEdits(this, p.primerEdit, p.ultimoEdit); }

UnicodeString TFormValencia::DesglosarMedida(const Pestana& p) {
    if (EditNumero(p.editMetrico)->Text().isEmpty()) {
        memos_[p.memo]->Clear();
        return UnicodeString();
    }
    return p.desglose(this->*p.desglosado);
}

// El aviso nombra el edit de la pestaña de cuyo texto salió el valor que falló: el que tiene el foco
// (también cuando el métrico corre anidado desde la escritura de una unidad antigua) o, si ninguno lo
// tiene, el que cambió.
void TFormValencia::AvisarNoValido(const Pestana& p, TObject* Sender) {
    TEdit* fuente = EditNumero(p.editMetrico);
    if (!fuente->Focused()) {
        fuente = nullptr;
        for (const UnidadAntigua& u : p.antiguas)
            if (EditNumero(u.edit)->Focused()) fuente = EditNumero(u.edit);
    }
    MostrarNumeroNoValido(fuente ? fuente : EditDe(Sender));
}
