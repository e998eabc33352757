// Calculadora, enlaces web y páginas generadas de la ventana principal.
#include "UnidadPresentacion.h"
#include "Windows.h"

namespace {
const QString kPaginaInicio = QStringLiteral("https://www.tolvan.example.com/");
const QString kConversorDivisas = QStringLiteral("https://www.tolvan.example.com/divisas/");
}

void TFormPrincipal::Conversoronline1Click(TObject*) {
    ShellExecuteW(Handle(), QStringLiteral("open"), kConversorDivisas, QString(), QString(), SW_SHOW);
}

void TFormPrincipal::Label2Click(TObject*) {
    ShellExecuteW(Handle(), QStringLiteral("open"), kPaginaInicio, QString(), QString(), SW_SHOW);
}

void TFormPrincipal::Calculadora1Click(TObject*) {}
void TFormPrincipal::Donaciones1Click(TObject*) {}
void TFormPrincipal::Donaciones2Click(TObject*) {}
void TFormPrincipal::Cmopersonalizar1Click(TObject*) {}
void TFormPrincipal::Cmopersonalizar2Click(TObject*) {}
void TFormPrincipal::SpeedButton2Click(TObject*) {}
