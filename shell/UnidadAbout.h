// Ventana «Acerca de».
#pragma once
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"

struct InfoVersion;

class TFormAbout : public TForm {
public:
    explicit TFormAbout(TComponent* Owner);
    TFormAbout(TComponent* Owner, const InfoVersion& version);
    static const ListaPublicada& Publicados();

    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label7 = nullptr,
           *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    TButton* Button1 = nullptr;

    void Label5Click(TObject* Sender);
    void Label11Click(TObject* Sender);

private:
    void Preparar(const InfoVersion& version);
};
