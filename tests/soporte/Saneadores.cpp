// Opciones de los saneadores en los ejecutables de prueba: las fugas cuentan, salvo las de la lista de
// tests/fugas-sistema.supp (su ruta llega ya entre comillas), y lo que esa lista tape se imprime.
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" TOLVAN_FUGAS_SISTEMA ":print_suppressions=1"; }
