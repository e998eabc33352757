// Ventana del navegador que muestra las páginas de personalización y de donaciones.
#pragma once
#include "Buttons.h"
#include "Formularios.h"
#include "Navegador.h"

class TFormPersonalizar : public TForm {
public:
    explicit TFormPersonalizar(TComponent* Owner);
    static const ListaPublicada& Publicados();

    TCppWebBrowser* CppWebBrowser1 = nullptr;
    TToolBar* ToolBar1 = nullptr;
    TToolButton *ToolButton1 = nullptr, *ToolButton3 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
};
