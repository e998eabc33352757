#include "UnidadPersonalizar.h"

REGISTRAR_VENTANA(TFormPersonalizar);

const ListaPublicada& TFormPersonalizar::Publicados() {
    using Clase = TFormPersonalizar;
    static const ListaPublicada t = Publicar<Clase>("TFormPersonalizar")
                                        .CAMPO(CppWebBrowser1)
                                        .CAMPO(ToolBar1)
                                        .CAMPO(ToolButton1)
                                        .CAMPO(ToolButton3)
                                        .CAMPO(SpeedButton1)
                                        .CAMPO(SpeedButton2)
                                        .MANEJADOR(SpeedButton1Click)
                                        .MANEJADOR(SpeedButton2Click);
    return t;
}

TFormPersonalizar::TFormPersonalizar(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadPersonalizar.dfm"), Publicados());
}

// Guardar la página con otro nombre.
void TFormPersonalizar::SpeedButton1Click(TObject*) {
    CppWebBrowser1->ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT);
}

// Imprimir la página.
void TFormPersonalizar::SpeedButton2Click(TObject*) {
    CppWebBrowser1->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER);
}
