// Las cabeceras de vcl/qt son de los adaptadores y de las pruebas, que manejan los widgets como una persona: el resto
// del programa habla con los adaptadores por las interfaces de vcl/. Quien puede incluirlas lo marca el destino.
#pragma once
#ifndef TOLVAN_ADAPTADORES_QT
#error "Cabecera de los adaptadores de Qt (vcl/qt): fuera de ellos se usan las interfaces de vcl/"
#endif
