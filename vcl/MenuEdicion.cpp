#include "MenuEdicion.h"
#include "Forms.h"
#include "Menus.h"
#include "Sistema.h"

namespace {

// Cuándo se ofrece cada orden; en gris si no haría nada (Texto: el portapapeles tiene texto).
enum class Activa { Siempre, Seleccion, EscrituraYSeleccion, EscrituraYDeshacer, EscrituraYTexto };

struct OrdenEdicion {
    const char* texto;  // nullptr: separador
    WORD vk;
    bool ctrl;
    WideChar caracter;
    void (LineaEditable::*hacer)();
    Activa activa;
    bool cambiaTexto;  // si no, la orden no pasa por su tecla: no hay nada que la ventana deba refrescar
};

const OrdenEdicion kOrdenes[] = {
    {"&Deshacer", WORD('Z'), true, 26, &LineaEditable::Undo, Activa::EscrituraYDeshacer, true},
    {nullptr, 0, false, 0, nullptr, Activa::Siempre, false},
    {"Cor&tar", WORD('X'), true, 24, &LineaEditable::CutToClipboard, Activa::EscrituraYSeleccion, true},
    {"&Copiar", WORD('C'), true, 3, &LineaEditable::CopyToClipboard, Activa::Seleccion, false},
    {"&Pegar", WORD('V'), true, 22, &LineaEditable::PasteFromClipboard, Activa::EscrituraYTexto, true},
    {"&Eliminar", VK_DELETE, false, 0, &LineaEditable::ClearSelection, Activa::EscrituraYSeleccion, true},
    {nullptr, 0, false, 0, nullptr, Activa::Siempre, false},
    {"&Seleccionar todo", WORD('A'), true, 1, &LineaEditable::SelectAll, Activa::Siempre, false},
};

void Ejecutar(TWinControl* control, LineaEditable& linea, const OrdenEdicion& o) {
    TWinControl* destino = control->Anfitrion();
    TForm* f = GetParentForm(destino);
    if (f && Application->BloqueadaPorModal(f)) return;
    if (f && f->Foco() != destino) f->CambiarFoco(destino, false);
    if (!o.cambiaTexto) {
        (linea.*o.hacer)();
        return;
    }
    TeclaVcl t;
    t.vk = o.vk;
    t.shift = o.ctrl ? TShiftState{ssCtrl} : TShiftState();
    t.caracter = o.caracter;
    // Un manejador puede destruir el control; la orden sólo se hace si la tecla no llegó a la línea.
    const std::weak_ptr<void> vivo = control->Testigo();
    const unsigned antes = linea.OrdenesPorTecla();
    destino->EntradaTecla(t);
    if (!vivo.expired() && linea.OrdenesPorTecla() == antes) (linea.*o.hacer)();
}

}  // namespace

void OrdenPorTecla(TWinControl* control, LineaEditable& linea, WORD vk, TShiftState shift, WideChar c) {
    for (const OrdenEdicion& o : kOrdenes)
        if (o.texto && o.vk == vk && o.caracter == c && o.ctrl == shift.Contains(ssCtrl)) {
            Ejecutar(control, linea, o);
            return;
        }
}

void MenuEdicion(TWinControl* control, LineaEditable& linea, bool soloLectura, int x, int y) {
    const bool sel = linea.SelLength() > 0;
    TPopupMenu menu(nullptr);
    for (const OrdenEdicion& o : kOrdenes) {
        auto* item = new TMenuItem(&menu);
        item->SetCaption(o.texto ? QString::fromUtf8(o.texto) : QStringLiteral("-"));
        switch (o.activa) {
        case Activa::Siempre: break;
        case Activa::EscrituraYDeshacer: item->SetEnabled(!soloLectura && linea.HayQueDeshacer()); break;
        // Un portapapeles vacío o con sólo una imagen no tiene texto.
        case Activa::EscrituraYTexto:
            item->SetEnabled(!soloLectura && !SO().Portapapeles().Portapapeles().isEmpty());
            break;
        case Activa::Seleccion: item->SetEnabled(sel); break;
        case Activa::EscrituraYSeleccion: item->SetEnabled(!soloLectura && sel); break;
        }
        if (o.texto) item->OnClick = [control, l = &linea, orden = &o](TObject*) { Ejecutar(control, *l, *orden); };
        menu.Items()->Add(item);
    }
    menu.Popup(x, y);
}
