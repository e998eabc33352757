// Pestaña de longitud: el metro y las longitudes antiguas, todas desde la vara de 0,906 m.
#include "Desglose.h"
#include "Unidadvalencia.h"

using F = TFormValencia;

const Pestana& Pestanas::Longitud() {
    static const Pestana p{1,
                           &F::Metros,
                           {{2, Por(0.906)},
                            {3, Entre(3).Por(0.906)},
                            {4, Por(0.25).Por(0.906)},
                            {5, Entre(48).Por(0.906)},
                            {6, Entre(36).Por(0.906)},
                            {7, Entre(432).Por(0.906)},
                            {8, Entre(5184).Por(0.906)}},
                           {{&F::Varas, &F::Metros, Entre(0.906)},
                            {&F::Pies, &F::Varas, Por(3)},
                            {&F::Palmos, &F::Varas, Por(4)},
                            {&F::Pulgadas, &F::Pies, Por(12)},
                            {&F::Dedos, &F::Pies, Por(16)},
                            {&F::Lineas, &F::Pies, Por(12).Por(12)},
                            {&F::Puntos, &F::Varas, Por(5184)}},
                           {{2, &F::Varas},
                            {3, &F::Pies},
                            {4, &F::Palmos},
                            {5, &F::Dedos},
                            {6, &F::Pulgadas},
                            {7, &F::Lineas},
                            {8, &F::Puntos}},
                           1,
                           8,
                           1,
                           &F::Varas,
                           [](double v) { return Desglosar(Desgloses::Longitud, v); }};
    return p;
}
