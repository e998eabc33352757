// El arranque de los ejecutables de GoogleTest sin entorno propio (el de gtest_main), con la salida que ctest
// entiende como saltada.
#include "SalidaPruebas.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return SalidaDePruebas(RUN_ALL_TESTS());
}
