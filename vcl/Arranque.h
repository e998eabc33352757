// Arranque del sistema de ventanas: crea la aplicación de Qt y prepara fuentes y separador decimal.
#pragma once
#include <memory>
#include <thread>

class QApplication;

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
