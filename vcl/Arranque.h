// Arranque del sistema de ventanas: crea la aplicación de Qt, carga sus textos en español y prepara fuentes y
// separador decimal.
#pragma once
#include <memory>
#include <thread>

class QApplication;
class QTranslator;

// Instala en la aplicación la traducción al español de los textos estándar de Qt (botones de las cajas, diálogos
// de guardar e imprimir, menús de edición y de enlaces) si está instalada en el sistema; sin ella no hace nada y
// quedan los de Qt. Devuelve el traductor instalado (hijo de la aplicación) o nulo.
QTranslator* InstalarTraduccionQt();

class ArranqueQt {
public:
    ArranqueQt(int& argc, char** argv);
    ~ArranqueQt();
    ArranqueQt(const ArranqueQt&) = delete;
    ArranqueQt& operator=(const ArranqueQt&) = delete;

private:
    std::unique_ptr<QApplication> app_;
    std::thread preparacion_;
};
