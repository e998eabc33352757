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
// Instala, después de la de Qt (se consulta antes), una traducción propia que sólo da los textos de los diálogos
// estándar de Qt que el catálogo español instalado no traduce: "Folder" en la columna «Tipo» del diálogo de guardar,
// "Pages" y las opciones de doble cara del de imprimir, las propiedades de la impresora y sus avisos. Los demás
// siguen llegando del catálogo de Qt. Devuelve el traductor instalado (hijo de la aplicación).
QTranslator* InstalarTextosQtQueFaltan();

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
