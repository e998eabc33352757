// Pestaña de líquidos: dos conversores independientes, vino (litro, cántaro de 10,77 l y cuartillo) y
// aceite (litro, arroba de 11,93 l y azumbre de 0,335 por litro). Los dos guardan sus litros en Litros.
#include "Unidadvalencia.h"

using F = TFormValencia;

const Pestana& Pestanas::Vino() {
    static const Pestana p{43,
                           &F::Litros,
                           {{44, Por(10.77)}, {45, Por(10.77).Por(0.0625)}},
                           {{&F::Cantaros, &F::Litros, Entre(10.77)}, {&F::Cuartillos, &F::Cantaros, Por(16)}},
                           {{44, &F::Cantaros}, {45, &F::Cuartillos}},
                           43,
                           45};
    return p;
}

const Pestana& Pestanas::Aceite() {
    static const Pestana p{46,
                           &F::Litros,
                           {{47, Por(11.93)}, {48, Entre(0.335)}},
                           {{&F::Arrobas, &F::Litros, Entre(11.93)}, {&F::Azumbres, &F::Litros, Por(0.335)}},
                           {{47, &F::Arrobas}, {48, &F::Azumbres}},
                           46,
                           48};
    return p;
}
