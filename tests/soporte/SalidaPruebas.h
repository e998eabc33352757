// Con qué sale un ejecutable de GoogleTest: lo que da RUN_ALL_TESTS, salvo que nada fallara y algún caso no pudiera
// correr (GTEST_SKIP); entonces TOLVAN_SALIDA_SALTADA, que ctest cuenta como entrada saltada (SKIP_RETURN_CODE).
// Un fallo manda sobre lo saltado, y una fuga que encuentren los saneadores al salir cambia el código igualmente.
#pragma once
#include <gtest/gtest.h>

inline int SalidaDePruebas(int resultado) {
    const ::testing::UnitTest* u = ::testing::UnitTest::GetInstance();
    return resultado == 0 && u->failed_test_count() == 0 && u->skipped_test_count() > 0 ? TOLVAN_SALIDA_SALTADA
                                                                                        : resultado;
}
