// Un caso que nunca puede correr y otro que falla cuando se le pide (TOLVAN_FALLAR): con ellos se comprueba con qué
// código sale un ejecutable de pruebas, saltado o fallido.
#include <cstdlib>
#include <gtest/gtest.h>

TEST(SalidaSaltada, NoPuedeCorrer) { GTEST_SKIP() << "nunca corre"; }

TEST(SalidaSaltada, FallaCuandoSeLePide) { EXPECT_EQ(std::getenv("TOLVAN_FALLAR"), nullptr); }
