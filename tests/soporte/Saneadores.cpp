// Opciones de los saneadores en los ejecutables de prueba: las fugas cuentan, salvo las reservas que las
// bibliotecas del sistema guardan mientras vive el proceso (lista en tests/fugas-sistema.supp).
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" TOLVAN_FUGAS_SISTEMA ":print_suppressions=0"; }
