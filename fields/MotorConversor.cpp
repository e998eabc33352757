/*
 * Table-driven unit converter: each FilaUnidad row gets a Unidad that holds its value and the text
 * slot linked by EnlazarTodas. The base handler recomputes every other unit from the base, each
 * unit handler writes the base back, and the shared handler converts the focused unit.
 * BloqueoRecalculo and activa_ are shared by all handlers: Marcar opens the lock and records the
 * typed slot, and CambioBase closes the lock so that its own writes do not loop back. Limits run
 * Reiniciar step lists, and exceptions go to Capturada according to the table's captura mode.
 */
#include "MotorConversor.h"
#include "Numeros.h"
#include <algorithm>
#include <cmath>

namespace {

double PotenciaDiez(int k) {
    double p = 1.0;
    // A k of 0 or less gives 1.0, which reduces rounding to whole units.
    for (int i = 0; i < k; ++i) p *= 10.0;  // exacta hasta 10^22
    return p;
}

// A partir de 2^52 / 10^k todo double es entero a la escala 10^k: no queda fracción que redondear.
bool SinFraccion(double x, double p) { return !(std::fabs(x) < 4503599627370496.0 / p); }

}  // namespace

double RedondearDecimales(double x, int k) {
    const double p = PotenciaDiez(k);
    // NaN and infinities also fail the comparison in SinFraccion, so they come back unchanged.
    if (SinFraccion(x, p)) return x;
    // Half rounds upward: -2.5 with k 0 gives floor(-2.0) = -2, while the symmetric version gives
    // round(-2.5) = -3.
    return std::floor(x * p + 0.5) / p;
}

double RedondearDecimalesSimetrico(double x, int k) {
    const double p = PotenciaDiez(k);
    if (SinFraccion(x, p)) return x;
    return std::round(x * p) / p;
}

namespace {

// floor(x·10^k + 0.5) / 10^k, o con round, con x·10^k comprobado.
double RedondearConEscala(double x, int k, bool simetrico) {
    const double p = PotenciaDiez(k);
    // Unlike RedondearDecimales, this path has no large-value shortcut, and ComprobarDouble is
    // applied to the scaled product.
    const double escalado = ComprobarDouble(x * p);
    return (simetrico ? std::round(escalado) : std::floor(escalado + 0.5)) / p;
}

}  // namespace

UnicodeString TextoConFormato(const Formato& f, double x) {
    switch (f.tipo) {
    case Formato::General: break;
    case Formato::Decimales:
        return FloatToStr(f.escalaComprobada ? RedondearConEscala(x, f.k, false) : RedondearDecimales(x, f.k));
    case Formato::Simetrico:
        return FloatToStr(f.escalaComprobada ? RedondearConEscala(x, f.k, true) : RedondearDecimalesSimetrico(x, f.k));
    // The picture does all the formatting here, and this code does no rounding first.
    case Formato::Imagen: return FormatFloat(QString::fromUtf8(f.imagen), x);
    }
    // General, and any tipo not listed, falls through to plain FloatToStr.
    return FloatToStr(x);
}

EstadoTexto EstadoDeTexto(const UnicodeString& t, WideChar separador) {
    if (t.isEmpty()) return TextoVacio;
    // Only a lone "-" or a trailing separator counts as incomplete: with ',' the texts "12," and
    // "-," are incomplete, but "1E" is complete.
    if (t == QLatin1String("-") || t.back() == QChar(separador)) return TextoIncompleto;
    return TextoCompleto;
}

MotorConversor::MotorConversor(const TablaConversor& tabla, ServiciosCamino& servicios)
    : tabla_(tabla), servicios_(servicios) {
    int mayor = 0;
    for (const FilaUnidad& f : tabla.filas) mayor = std::max(mayor, f.n);
    // Index is the row number and the value is the position in unidades_; rows 1 and 3 give [-1,
    // 0, -1, 1].
    indice_.assign(mayor + 1, -1);
    unidades_.reserve(tabla.filas.size());
    for (const FilaUnidad& f : tabla.filas) {
        indice_[f.n] = int(unidades_.size());
        unidades_.push_back(Unidad{&f});
    }
    for (Unidad& u : unidades_) porNumero_.push_back(&u);
    // Row-number order, whatever the table order, is the order Limpiar clears in and the shared
    // handler searches in.
    std::sort(porNumero_.begin(), porNumero_.end(), [](Unidad* a, Unidad* b) { return a->fila->n < b->fila->n; });
}

// U, Valor and Ranura look up through indice_, so n must be a row number present in the table.
MotorConversor::Unidad& MotorConversor::U(int n) { return unidades_[indice_[n]]; }

double& MotorConversor::Valor(int n) { return U(n).valor; }

RanuraTexto* MotorConversor::Ranura(int n) const { return unidades_[indice_[n]].ranura; }

// Linear search that returns -1 for a slot linked to no unit.
int MotorConversor::FilaDe(const RanuraTexto* r) const {
    for (const Unidad& u : unidades_)
        if (u.ranura == r) return u.fila->n;
    return -1;
}

void MotorConversor::EnlazarTodas(const std::function<RanuraTexto*(int n)>& buscar) {
    for (Unidad& u : unidades_) u.ranura = buscar(u.fila->n);
}

void MotorConversor::GuardarSeparador(WideChar s) {
    separador_ = s;
    separadorGuardado_ = true;
}

// Once GuardarSeparador has run, the saved separator replaces the one read through the services.
WideChar MotorConversor::SeparadorAhora() { return separadorGuardado_ ? separador_ : servicios_.Separador(); }

void MotorConversor::Marcar(RanuraTexto* r) {
    // The recorded slot is skipped by the base refresh, so the text being typed is never
    // overwritten.
    BloqueoRecalculo = false;
    activa_ = r;
}

bool MotorConversor::Completo(RanuraTexto* r) {
    // The text state uses the current separator, and the callback handed to CompletoOVaciar clears
    // every slot.
    return CompletoOVaciar(EstadoDeTexto(r->TextoRanura(), SeparadorAhora()), [this] { Limpiar(); });
}

bool MotorConversor::Leer(Unidad& u) {
    // In this mode a bad text throws from StrToFloat, and the handler's catch, if any, takes it.
    if (tabla_.lectura == Lectura::StrToFloatCaptura) {
        u.valor = StrToFloat(u.ranura->TextoRanura());
        return true;
    }
    u.valor = servicios_.ConvertirTexto(u.ranura->TextoRanura(), ErrorConversion);
    if (!ErrorConversion) return true;
    // On a service-reported error, all slots are emptied, the flag is lowered, and false stops the
    // calling handler.
    Limpiar();
    ErrorConversion = false;
    return false;
}

void MotorConversor::Limpiar() {
    // limpiarBajaError decides whether clearing also lowers a pending conversion error.
    if (tabla_.limpiarBajaError) ErrorConversion = false;
    for (Unidad* u : porNumero_)
        if (u->ranura) u->ranura->EscribirRanura(UnicodeString());
}

bool MotorConversor::Reiniciar(const Reinicio& r, Unidad& probada) {
    // Steps run in the table's order; for example Avisar, ValorACero, Vaciar warns, zeroes the
    // value and empties the row's slot, then sigue tells the caller whether to go on.
    for (Paso p : r.pasos) {
        switch (p) {
        case Paso::Avisar: servicios_.Avisar(r.aviso, activa_); break;
        case Paso::ProcesarMensajes: servicios_.ProcesarMensajes(); break;
        case Paso::ValorACero: probada.valor = 0.0; break;
        case Paso::BajarBloqueo: BloqueoRecalculo = false; break;
        case Paso::Activar: activa_ = Ranura(r.fila); break;
        case Paso::Vaciar: Ranura(r.fila)->EscribirRanura(UnicodeString()); break;
        case Paso::VaciarTodas: Limpiar(); break;
        case Paso::Enfocar: servicios_.Enfocar(Ranura(r.fila)); break;
        case Paso::Teclear: servicios_.Teclear(r.pausa, r.teclas); break;
        }
    }
    return r.sigue;
}

void MotorConversor::Capturada() {
    switch (tabla_.captura) {
    case Captura::Ninguna: break;
    case Captura::NumeroNoValido: servicios_.NumeroNoValido(activa_); break;
    case Captura::NumeroNoValidoYVaciar:
        servicios_.NumeroNoValido(activa_);
        Limpiar();
        break;
    case Captura::AvisoPropio: servicios_.AvisoNumeroInvalido(activa_); break;
    case Captura::AvisoPropioYVaciar:
        servicios_.AvisoNumeroInvalido(activa_);
        Limpiar();
        break;
    }
}

// ---- Manejador de la base: el refresco ----

void MotorConversor::CambioBase() {
    if (BloqueoRecalculo) return;
    // The lock closes before any writes, because writing other slots fires their handlers, which
    // stop on a closed lock unless unidadIgnoraBloqueo is set.
    BloqueoRecalculo = true;
    if (!Completo(Base().ranura)) return;
    // Without a capture mode, exceptions escape to the caller of the handler.
    if (tabla_.captura == Captura::Ninguna) return CambioBaseSinCaptura();
    try {
        CambioBaseSinCaptura();
    } catch (...) {
        Capturada();
    }
}

void MotorConversor::CambioBaseSinCaptura() {
    Unidad& b = Base();
    // The base is re-read only while focused, so a value set by EscribirBaseDesde is used as it
    // stands.
    if (b.ranura->RanuraEnfocada() && !Leer(b)) return;
    if (Supera(tabla_.limiteBase, b.valor) && !Reiniciar(*tabla_.limiteBase->reinicio, b)) return;
    for (Unidad& u : unidades_) {
        if (&u == &b || u.ranura == activa_) continue;
        const FilaUnidad& f = *u.fila;
        const Tope* lim = f.limiteRefresco;
        double v = 0.0;
        // A row converts from its origen unit when one is set, otherwise from the table base; with
        // desborde, a failure resets this row and leaves the later rows with their old text.
        if (lim && lim->desborde) {
            try {
                v = ComprobarDouble(f.desde(U(f.origen ? f.origen : tabla_.base).valor));
            } catch (const Exception&) {
                Reiniciar(*lim->reinicio, u);
                return;
            }
        } else {
            v = f.desde(U(f.origen ? f.origen : tabla_.base).valor);
            if (!f.sinComprobar) v = ComprobarDouble(v);
        }
        u.valor = v;
        // If the limit reset says to go on, the value is still written.
        if (Supera(lim, v) && !Reiniciar(*lim->reinicio, u)) return;
        u.ranura->EscribirRanura(TextoConFormato(f.formato, v));
        if (AlConvertir) AlConvertir(f.n);
    }
    // The lock reopens only when the loop completes; every early return leaves it closed.
    if (tabla_.baseLiberaBloqueo) BloqueoRecalculo = false;
}

// ---- Manejador de cada unidad ----

void MotorConversor::CambioUnidad(RanuraTexto* r) {
    Unidad& u = U(FilaDe(r));
    // For vacioNoLimpia rows, empty or incomplete text just returns without clearing the other
    // slots.
    if (u.fila->vacioNoLimpia) {
        if (EstadoDeTexto(r->TextoRanura(), SeparadorAhora()) != TextoCompleto) return;
    } else if (!Completo(r)) {
        return;
    }
    if (tabla_.captura == Captura::Ninguna) return CambioUnidadSinCaptura(u);
    try {
        CambioUnidadSinCaptura(u);
    } catch (...) {
        Capturada();
    }
}

void MotorConversor::CambioUnidadSinCaptura(Unidad& u) {
    if (u.ranura->RanuraEnfocada() && !Leer(u)) return;
    const Tope* lim = u.fila->limiteUnidad;
    if (Supera(lim, u.valor) && !Reiniciar(*lim->reinicio, u)) return;
    // While the base is being typed, units do not write over it.
    if (activa_ == Base().ranura) return;
    // A closed lock means this change came from the base refresh, and writing the base again would
    // loop.
    if (BloqueoRecalculo && !tabla_.unidadIgnoraBloqueo) return;
    EscribirBaseDesde(u);
}

void MotorConversor::EscribirBaseDesde(Unidad& u) {
    Unidad& b = Base();
    b.valor = ComprobarDouble(u.fila->aBase(u.valor));
    // The row's own formatoBaseDesdeAqui, if set, replaces the base's usual format.
    const Formato& f = u.fila->formatoBaseDesdeAqui ? *u.fila->formatoBaseDesdeAqui : b.fila->formato;
    b.ranura->EscribirRanura(TextoConFormato(f, b.valor));
    if (AlConvertir) AlConvertir(u.fila->n);
}

// ---- Manejador compartido ----

void MotorConversor::CambioCompartido(RanuraTexto* r) {
    // In this mode, only a linked, focused sender is converted.
    if (tabla_.compartidoSoloConFoco && (!r || FilaDe(r) < 0 || !r->RanuraEnfocada())) return;
    if (!Completo(r)) return;
    Unidad& b = Base();
    auto escribirBase = [&] {
        if (tabla_.compartidoEscribeBaseSiempre) {
        } else if (tabla_.compartidoMiraActivaYBloqueo) {
            if (activa_ == b.ranura || BloqueoRecalculo) return;
        } else if (b.ranura->RanuraEnfocada()) {
            return;
        }
        b.ranura->EscribirRanura(TextoConFormato(b.fila->formato, b.valor));
    };
    try {
        Unidad* u = nullptr;
        if (tabla_.compartidoSoloConFoco) {
            u = &U(FilaDe(r));
        } else {
            // Takes the first focused non-base unit in row-number order; if none is focused, the
            // base keeps its value and may still be rewritten.
            for (Unidad* x : porNumero_)
                if (x != &b && x->ranura->RanuraEnfocada()) {
                    u = x;
                    break;
                }
        }
        if (u) {
            const double v = StrToFloat(u->ranura->TextoRanura());
            // With an umbral of 1e6, the text "2000000" raises EOverflow titled from the table,
            // which the catch turns into the NumeroGrande warning.
            if (tabla_.compartidoUmbral > 0.0 && v > tabla_.compartidoUmbral)
                throw EOverflow(QString::fromUtf8(tabla_.compartidoTitulo));
            u->valor = v;
            b.valor = ComprobarDouble(u->fila->aBase(v));
        }
        // Writing inside the try lets Capturada handle failures of the base write too.
        if (tabla_.compartidoBaseEnCaptura) escribirBase();
    } catch (const EOverflow& e) {
        // An EOverflow when no threshold is set is handled like any other captured error.
        if (tabla_.compartidoUmbral <= 0.0) {
            Capturada();
            return;
        }
        // El aviso nombra el texto de la ranura: el valor puede no haberse llegado a leer.
        servicios_.NumeroGrande(r, e.Message, QString::fromUtf8(tabla_.compartidoDespedida));
        return;
    } catch (...) {
        Capturada();
        return;
    }
    if (!tabla_.compartidoBaseEnCaptura) escribirBase();
}
