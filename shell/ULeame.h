// Registro de versión del programa y ventana Léame.
#pragma once
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include <string>

// Los cuatro números de la versión de archivo del programa.
struct NumerosVersion {
    int Mayor = 0;
    int Menor = 0;
    int Revision = 0;
    int Compilacion = 0;
};

// Números de versión con que se compiló el programa; nullptr si se compiló sin ellos.
const NumerosVersion* VersionDeCompilacion();

// Lee la versión de archivo del programa y compone su texto.
struct InfoVersion {
    // Con los números de la compilación.
    InfoVersion();
    // Con los números dados; nullptr: un programa sin números de versión.
    explicit InfoVersion(const NumerosVersion* recurso);

    UnicodeString Texto;  // "Versión: M.m  Build: r.c"; vacío sin números de versión
    char16_t RutaPrograma[260] = {};
    DWORD Handle = 0;
    DWORD Tamano = 0;
    int Mayor = 0;
    int Menor = 0;
    int Revision = 0;
    int Compilacion = 0;

    // "Mayor.Menor", en texto estrecho.
    std::string VersionCorta() const;

private:
    void Llenar(const NumerosVersion* recurso);
};

// Texto completo del Léame para una versión corta dada.
UnicodeString TextoLeame(const std::string& versionCorta);

class TFLeame : public TForm {
public:
    explicit TFLeame(TComponent* Owner);
    TFLeame(TComponent* Owner, const InfoVersion& version);
    static const ListaPublicada& Publicados();

    TMemo* Memo1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TLinkLabel* LinkLabel1 = nullptr;

    void LinkLabel1LinkClick(TObject* Sender, const UnicodeString& Link, TSysLinkType LinkType);

private:
    void Preparar(const InfoVersion& version);
};
