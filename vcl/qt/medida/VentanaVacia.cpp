// Una ventana de Qt vacía del tamaño de área cliente dado: la referencia con la que se compara el arranque.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(argc > 2 ? atoi(argv[1]) : 640, argc > 2 ? atoi(argv[2]) : 480);
    w.show();
    return app.exec();
}
