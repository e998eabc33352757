// Pestaña de peso: el gramo, el kilogramo y los pesos antiguos (tonelada de 710 kg = 2000 libras).
#include "Desglose.h"
#include "Unidadvalencia.h"

using F = TFormValencia;

const Pestana& Pestanas::Peso() {
    static const Pestana p{34,
                           &F::Gramos,
                           {{35, Por(1000)},
                            {36, Por(710000)},
                            {37, Por(35500)},
                            {38, Por(8875)},
                            {39, Por(355)},
                            {40, Por(22.1875)},
                            {41, Por(1.38671875)},
                            {42, Entre(25.9605633802817)}},
                           {{&F::Kilogramos, &F::Gramos, Entre(1000)},
                            {&F::Toneladas, &F::Kilogramos, Entre(710)},
                            {&F::Quintales, &F::Toneladas, Por(20)},
                            {&F::Arrobas, &F::Toneladas, Por(80)},
                            {&F::Libras, &F::Toneladas, Por(2000)},
                            {&F::Onzas, &F::Toneladas, Por(32000)},
                            {&F::Adarmes, &F::Toneladas, Por(512000)},
                            {&F::Granos, &F::Toneladas, Por(18432000)}},
                           {{35, &F::Kilogramos},
                            {36, &F::Toneladas},
                            {37, &F::Quintales},
                            {38, &F::Arrobas},
                            {39, &F::Libras},
                            {40, &F::Onzas},
                            {41, &F::Adarmes},
                            {42, &F::Granos}},
                           34,
                           42,
                           4,
                           &F::Libras,
                           [](double v) { return Desglosar(Desgloses::Peso, v); }};
    return p;
}
