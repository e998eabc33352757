// Rutinas compartidas de los campos numéricos: filtro de teclas, estado del texto, conversiones y avisos.
#pragma once
#include "Classes.h"
#include "StdCtrls.h"
#include "fields/MotorConversor.h"

struct DatosTecla {
    WideChar Tecla = 0;
    TCustomEdit* Edit = nullptr;
    WideChar SeparadorDecimal = u',';
};

struct DatosEdit {
    TControl* Edit = nullptr;
    WideChar SeparadorDecimal = u',';
};

struct NumeroLeido {
    bool Valido = false;
    double Valor = 0.0;
};

// Devuelve la tecla que entra en el edit (quizá cambiada) o 0 para tragársela.
WideChar FiltrarTeclaNumerica(DatosTecla& datos);
EstadoTexto EstadoTextoEdit(DatosEdit& datos);
double TextoADouble(const UnicodeString& texto, bool& error);
NumeroLeido LeerNumero(const UnicodeString& texto);
void MostrarNumeroNoValido(TCustomEdit* edit);
void VaciarEdits(TComponent* duenio, int cuenta);
// Vacía los "Edit<desde>".."Edit<hasta>" del dueño que existan, en orden; cada vaciado corre su OnChange.
void VaciarEdits(TComponent* duenio, int desde, int hasta);
// Separador decimal del usuario, leído ahora con GetLocaleInfoW.
WideChar LeerSeparadorDecimal();
