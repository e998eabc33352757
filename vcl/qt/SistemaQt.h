// Implementación real de cada asunto de la costura, sobre Qt.
#pragma once
#include "../Sistema.h"

std::shared_ptr<SistemaCajas> CrearCajasQt();
std::shared_ptr<SistemaArchivos> CrearArchivosQt();
std::shared_ptr<SistemaTiempo> CrearTiempoQt();
std::shared_ptr<SistemaEscritorio> CrearEscritorioQt();
std::shared_ptr<SistemaPortapapeles> CrearPortapapelesQt();
std::shared_ptr<SistemaRegional> CrearRegionalQt();
