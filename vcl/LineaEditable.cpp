#include "LineaEditable.h"
#include "Controls.h"
#include "Sistema.h"
#include <QRegularExpression>

void LineaEditable::SetSelStart(int v) {
    ancla_ = cursor_ = qBound(0, v, int(TextoLinea().size()));
    MostrarLinea();
}

void LineaEditable::SetSelLength(int v) {
    const int ini = SelStart();
    ancla_ = ini;
    cursor_ = qBound(0, ini + v, int(TextoLinea().size()));
    MostrarLinea();
}

void LineaEditable::SelectAll() {
    ancla_ = 0;
    cursor_ = int(TextoLinea().size());
    MostrarLinea();
}

void LineaEditable::ClearSelection() { ReemplazarSeleccion(QString(), false); }

void LineaEditable::SetSelText(const UnicodeString& s) { ReemplazarSeleccion(s, false); }

void LineaEditable::SelectionDesdeWidget(int ancla, int cursor) {
    const int n = int(TextoLinea().size());
    ancla_ = qBound(0, ancla, n);
    cursor_ = qBound(0, cursor, n);
}

void LineaEditable::ReiniciarEdicion() {
    ancla_ = cursor_ = 0;
    hayDeshacer_ = false;
}

void LineaEditable::CambiarTextoEditado(const UnicodeString& nuevo, int cursor) {
    const UnicodeString t = ConvertirLinea(nuevo);
    ancla_ = cursor_ = qBound(0, cursor, int(t.size()));
    const UnicodeString previo = TextoLinea();
    if (t == previo) {
        MostrarLinea();
        return;
    }
    deshacer_ = previo;
    hayDeshacer_ = true;
    GuardarLinea(t);
    MostrarLinea();
    LineaEditada();
}

void LineaEditable::ReemplazarSeleccion(const UnicodeString& s, bool limitar) {
    UnicodeString ins = s;
    const UnicodeString texto = TextoLinea();
    const int ini = SelStart();
    const int len = SelLength();
    if (limitar && MaxLength > 0) {
        const int cabe = MaxLength - (int(texto.size()) - len);
        // Un pegado que no cabe entero no se pega: cortado sería otro número.
        if (ins.size() > 1 && ins.size() > cabe) return;
        if (cabe <= 0) {
            ins.clear();
            if (len == 0) return;
        }
    }
    UnicodeString nuevo = texto;
    nuevo.replace(ini, len, ins);
    CambiarTextoEditado(nuevo, ini + int(ins.size()));
}

void LineaEditable::CopyToClipboard() {
    if (SelLength() > 0) SO().Portapapeles().PonerPortapapeles(TextoCopiado(SelText()));
}

void LineaEditable::CutToClipboard() {
    if (LineaSoloLectura() || SelLength() == 0) return;
    CopyToClipboard();
    ReemplazarSeleccion(QString(), false);
}

void LineaEditable::PasteFromClipboard() {
    if (LineaSoloLectura()) return;
    const UnicodeString texto = SO().Portapapeles().Portapapeles();
    if (texto.isEmpty()) return;
    ReemplazarSeleccion(TextoPegado(texto), true);
}

UnicodeString LineaEditable::TextoPegado(const UnicodeString& portapapeles) const {
    QString t = portapapeles;
    const int corte = t.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (corte >= 0) t.truncate(corte);
    return t;
}

void LineaEditable::MoverCursor(int destino, bool extender) {
    destino = qBound(0, destino, int(TextoLinea().size()));
    if (extender)
        cursor_ = destino;
    else
        ancla_ = cursor_ = destino;
    MostrarLinea();
}

void LineaEditable::Undo() {
    if (LineaSoloLectura() || !HayQueDeshacer()) return;
    const UnicodeString previo = deshacer_;
    CambiarTextoEditado(previo, int(previo.size()));
}

bool LineaEditable::TeclaLinea(WORD vk, TShiftState shift) {
    const UnicodeString texto = TextoLinea();
    const int n = int(texto.size());
    const bool extender = shift.Contains(ssShift);
    auto mover = [&](int destino) { MoverCursor(destino, extender); };
    switch (vk) {
    case VK_DELETE:
        ++ordenesPorTecla_;
        if (LineaSoloLectura()) return true;
        if (SelLength() > 0)
            ReemplazarSeleccion(QString(), false);
        else if (cursor_ < n) {
            UnicodeString nuevo = texto;
            nuevo.remove(cursor_, 1);
            CambiarTextoEditado(nuevo, cursor_);
        }
        return true;
    case VK_LEFT:
        if (!extender && SelLength() > 0)
            mover(SelStart());
        else
            mover(cursor_ - 1);
        return true;
    case VK_RIGHT:
        if (!extender && SelLength() > 0)
            mover(SelStart() + SelLength());
        else
            mover(cursor_ + 1);
        return true;
    case VK_HOME: mover(0); return true;
    case VK_END: mover(n); return true;
    default: return false;
    }
}

void LineaEditable::CaracterLinea(WideChar c) {
    if (c == 1 || c == 3 || c == 22 || c == 24 || c == 26) ++ordenesPorTecla_;
    switch (c) {
    case 1: SelectAll(); return;            // Ctrl+A
    case 3: CopyToClipboard(); return;      // Ctrl+C
    case 22: PasteFromClipboard(); return;  // Ctrl+V
    case 24: CutToClipboard(); return;      // Ctrl+X
    case 26: Undo(); return;                // Ctrl+Z
    case 8:                                 // Retroceso
        if (LineaSoloLectura()) return;
        if (SelLength() > 0)
            ReemplazarSeleccion(QString(), false);
        else if (cursor_ > 0) {
            UnicodeString nuevo = TextoLinea();
            nuevo.remove(cursor_ - 1, 1);
            CambiarTextoEditado(nuevo, cursor_ - 1);
        }
        return;
    default: break;
    }
    if (c < 32 || LineaSoloLectura()) return;
    ReemplazarSeleccion(QString(QChar(c)), true);
}
