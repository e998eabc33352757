// Diálogos (unidad Dialogs).
#pragma once
#include "Classes.h"

// Diálogo simple de mensaje: título de la aplicación, sin icono.
void ShowMessage(const UnicodeString& texto);

class TComponent;
// Diálogo de guardar archivo.
class TSaveDialog : public TComponent {
public:
    explicit TSaveDialog(TComponent* AOwner) : TComponent(AOwner) {}
    UnicodeString FileName, Filter, DefaultExt, Title, InitialDir;
    int FilterIndex = 1;
    bool Execute();
};
using TSavePictureDialog = TSaveDialog;
