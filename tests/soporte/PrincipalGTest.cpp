// El arranque de los ejecutables de GoogleTest sin entorno propio (el de gtest_main), con sus carpetas propias y la
// salida que ctest entiende como saltada.
#include "CarpetasPropias.h"
#include "SalidaPruebas.h"

int main(int argc, char** argv) {
    const CarpetasPropias carpetas;
    ::testing::InitGoogleTest(&argc, argv);
    return SalidaDePruebas(RUN_ALL_TESTS());
}
