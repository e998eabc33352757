#include "UnidadAbout.h"
#include "ULeame.h"
#include "Windows.h"

REGISTRAR_VENTANA(TFormAbout);

const ListaPublicada& TFormAbout::Publicados() {
    using Clase = TFormAbout;
    static const ListaPublicada t = Publicar<Clase>("TFormAbout")
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label7)
                                        .CAMPO(Label8)
                                        .CAMPO(Label9)
                                        .CAMPO(Label10)
                                        .CAMPO(Label11)
                                        .CAMPO(Button1)
                                        .MANEJADOR(Label5Click)
                                        .MANEJADOR(Label11Click);
    return t;
}

TFormAbout::TFormAbout(TComponent* Owner) : TForm(Owner) { Preparar(InfoVersion()); }

TFormAbout::TFormAbout(TComponent* Owner, const InfoVersion& version) : TForm(Owner) { Preparar(version); }

void TFormAbout::Preparar(const InfoVersion& version) {
    CargarDefinicion(this, QStringLiteral("UnidadAbout.dfm"), Publicados());
    Label8->SetCaption(version.Texto);
}

void TFormAbout::Label5Click(TObject*) {
    ShellExecuteW(Handle(), QStringLiteral("open"), QStringLiteral("mailto:ramiro@tolvan.example.com"), UnicodeString(),
                  UnicodeString(), SW_SHOW);
}

void TFormAbout::Label11Click(TObject*) {
    ShellExecuteW(Handle(), QStringLiteral("open"), QStringLiteral("mailto:m.etxeberri@example.com"), UnicodeString(),
                  UnicodeString(), SW_SHOW);
}
