#include "MenuEdicion.h"
#include "Forms.h"
#include "Menus.h"

void OrdenPorTecla(TWinControl* control, WORD vk, TShiftState shift, WideChar c) {
    control = control->Anfitrion();
    TForm* f = GetParentForm(control);
    if (f && f->Foco() != control) f->CambiarFoco(control, false);
    TeclaVcl t;
    t.vk = vk;
    t.shift = shift;
    t.caracter = c;
    control->EntradaTecla(t);
}

void MenuEdicion(TWinControl* control, const LineaEditable& linea, bool soloLectura, int x, int y) {
    const bool sel = linea.SelLength() > 0;
    TPopupMenu menu(nullptr);
    auto orden = [&](const char* texto, bool activa, WORD vk, TShiftState s, WideChar c) {
        auto* item = new TMenuItem(&menu);
        item->SetCaption(QString::fromUtf8(texto));
        item->SetEnabled(activa);
        item->OnClick = [control, vk, s, c](TObject*) { OrdenPorTecla(control, vk, s, c); };
        menu.Items()->Add(item);
    };
    orden("&Deshacer", !soloLectura, WORD('Z'), TShiftState{ssCtrl}, 26);
    orden("-", true, 0, TShiftState(), 0);
    orden("Cor&tar", !soloLectura && sel, WORD('X'), TShiftState{ssCtrl}, 24);
    orden("&Copiar", sel, WORD('C'), TShiftState{ssCtrl}, 3);
    orden("&Pegar", !soloLectura, WORD('V'), TShiftState{ssCtrl}, 22);
    orden("&Eliminar", !soloLectura && sel, VK_DELETE, TShiftState(), 0);
    orden("-", true, 0, TShiftState(), 0);
    orden("&Seleccionar todo", true, WORD('A'), TShiftState{ssCtrl}, 1);
    menu.Popup(x, y);
}
