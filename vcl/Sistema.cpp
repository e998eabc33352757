#include "Sistema.h"

namespace {
int gEmergentes = 0;
}

SistemaCajas& Sistema::Cajas() {
    if (!cajas_) cajas_ = CrearCajasQt();
    return *cajas_;
}

SistemaArchivos& Sistema::Archivos() {
    if (!archivos_) archivos_ = CrearArchivosQt();
    return *archivos_;
}

SistemaTiempo& Sistema::Tiempo() {
    if (!tiempo_) tiempo_ = CrearTiempoQt();
    return *tiempo_;
}

SistemaEscritorio& Sistema::Escritorio() {
    if (!escritorio_) escritorio_ = CrearEscritorioQt();
    return *escritorio_;
}

SistemaPortapapeles& Sistema::Portapapeles() {
    if (!portapapeles_) portapapeles_ = CrearPortapapelesQt();
    return *portapapeles_;
}

SistemaRegional& Sistema::Regional() {
    if (!regional_) regional_ = CrearRegionalQt();
    return *regional_;
}

Sistema& SO() {
    static Sistema s;
    return s;
}

int VentanasEmergentesAbiertas() { return gEmergentes; }
GuardaEmergente::GuardaEmergente() { ++gEmergentes; }
GuardaEmergente::~GuardaEmergente() { --gEmergentes; }
