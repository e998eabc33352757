// Diálogos (unidad Dialogs).
#pragma once
#include "Classes.h"

// Diálogo simple de mensaje: título de la aplicación, sin icono.
void ShowMessage(const UnicodeString& texto);

// Opciones de los diálogos de archivo (bits de Options).
enum TOpenOption : unsigned {
    ofReadOnly = 1u << 0,
    ofOverwritePrompt = 1u << 1,
    ofHideReadOnly = 1u << 2,
    ofNoChangeDir = 1u << 3,
    ofPathMustExist = 1u << 11,
    ofFileMustExist = 1u << 12,
    ofEnableSizing = 1u << 22,
};

class TComponent;
// Diálogo de guardar archivo. El diálogo de verdad pregunta antes de sobrescribir y no admite una carpeta
// que no existe.
class TSaveDialog : public TComponent {
public:
    explicit TSaveDialog(TComponent* AOwner) : TComponent(AOwner) {}
    UnicodeString FileName, Filter, DefaultExt, Title, InitialDir;
    int FilterIndex = 1;
    unsigned Options = ofHideReadOnly | ofEnableSizing;
    bool Execute();
};

// Diálogo de guardar una imagen.
class TSavePictureDialog : public TSaveDialog {
public:
    explicit TSavePictureDialog(TComponent* AOwner) : TSaveDialog(AOwner) {}
};
