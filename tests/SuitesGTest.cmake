# Una entrada de ctest por suite de GoogleTest, que pasa sus casos en un solo proceso (--gtest_filter=Suite.*):
# la fixture ya aísla cada caso, y arrancar el ejecutable (saneadores y aplicación) una vez por caso costaba más
# que los casos. La lista de suites sale del propio ejecutable cuando ctest lee las pruebas, así que una suite
# nueva entra sin tocar CMake y ninguna puede quedarse fuera por un nombre mal copiado.
# Un ejecutable en el que nada falla y algún caso no pudo correr (GTEST_SKIP) sale con SALIDA_SALTADA
# (soporte/SalidaPruebas.h), y ctest muestra su entrada como saltada.
#   registrar_suites_gtest(objetivo [ENTORNO VAR=valor...])
set(SALIDA_SALTADA 77)
function(registrar_suites_gtest objetivo)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "ENTORNO")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${objetivo}")
  file(GENERATE OUTPUT "${base}_suites_incluir.cmake" CONTENT
"set(CMAKE_COMMAND [==[${CMAKE_COMMAND}]==])
set(EJECUTABLE [==[$<TARGET_FILE:${objetivo}>]==])
set(PREFIJO [==[${objetivo}]==])
set(ENTORNO [==[${A_ENTORNO}]==])
set(SALTADA [==[${SALIDA_SALTADA}]==])
set(LISTA [==[${base}_suites.cmake]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SuitesGTestCtest.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_suites_incluir.cmake")
endfunction()
