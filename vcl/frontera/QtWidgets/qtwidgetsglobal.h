// Frontera de Qt Widgets: esta carpeta va delante de las cabeceras de Qt en todo lo que no es vcl/qt ni pruebas.
// Toda cabecera de Qt Widgets empieza por <QtWidgets/qtwidgetsglobal.h>, así que incluir una desde fuera para aquí.
#error "Qt Widgets sólo se usa en vcl/qt: las ventanas y la capa hablan con los widgets por las interfaces de vcl/"
