# Lo lee ctest (desde el archivo que escribe registrar_suites_gtest) antes de pasar las pruebas: pide la lista de
# casos al ejecutable si cambió desde la última vez y registra una entrada por suite. Un ejecutable que falta o que
# no sabe listar sus casos deja una entrada que falla, nunca una lista vacía que pase.
if(DEFINED FALLO)
  # Esa entrada: cmake -DFALLO=... -P este archivo.
  message(FATAL_ERROR "${FALLO}")
endif()
if(NOT EXISTS "${EJECUTABLE}")
  add_test("${PREFIJO}.SIN_COMPILAR" "${EJECUTABLE}")
  return()
endif()

if(NOT EXISTS "${LISTA}" OR "${EJECUTABLE}" IS_NEWER_THAN "${LISTA}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${LISTA}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${ENTORNO} "${EJECUTABLE}" --gtest_list_tests
                  OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE codigo TIMEOUT 120)
  # La salida: "Suite." en una línea y cada caso debajo con dos espacios (con "  # ..." detrás en los
  # parametrizados). Lo demás (el aviso de gtest_main) no cuenta.
  set(suites "")
  set(total 0)
  set(suite "")
  string(REPLACE ";" "\\;" salida "${salida}")
  string(REPLACE "\n" ";" lineas "${salida}")
  foreach(l IN LISTS lineas)
    if(l MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(casos_${suite} 0)
    elseif(NOT suite STREQUAL "" AND l MATCHES "^  [A-Za-z_][A-Za-z0-9_/]*( .*)?$")
      math(EXPR casos_${suite} "${casos_${suite}} + 1")
      math(EXPR total "${total} + 1")
    endif()
  endforeach()
  if(NOT codigo EQUAL 0 OR total EQUAL 0)
    # Sin lista guardada (se repite la próxima vez) y una entrada que falla con lo que dijo el ejecutable.
    file(REMOVE "${LISTA}")
    string(REPLACE ";" "," errores "${errores}")
    add_test("${PREFIJO}.LISTA_DE_CASOS" "${CMAKE_COMMAND}"
             "-DFALLO=${EJECUTABLE} --gtest_list_tests: código ${codigo}, ${total} casos\n${errores}"
             -P "${CMAKE_CURRENT_LIST_FILE}")
    return()
  endif()
  # Sólo los nombres (con sus casos) quedan guardados; las entradas se registran cada vez con el entorno de ahora.
  set(texto "# ${total} casos, del listado de ${EJECUTABLE}: suite y casos.\nset(SUITES_GTEST\n")
  foreach(s IN LISTS suites)
    string(APPEND texto "  [==[${s}]==] ${casos_${s}}\n")
  endforeach()
  file(WRITE "${LISTA}" "${texto})\n")
endif()
include("${LISTA}")
while(SUITES_GTEST)
  list(POP_FRONT SUITES_GTEST s casos)
  # Una suite que no pase ningún caso (filtro que no coincide) falla aunque el proceso salga con 0. La que sale con
  # SALTADA (ningún fallo y algún caso que no pudo correr) se muestra saltada, aunque sus otros casos pasaran.
  add_test("${PREFIJO}.${s}" "${EJECUTABLE}" "--gtest_filter=${s}.*")
  set_tests_properties("${PREFIJO}.${s}" PROPERTIES ENVIRONMENT "${ENTORNO}" FAIL_REGULAR_EXPRESSION "Running 0 tests"
                       SKIP_RETURN_CODE "${SALTADA}")
endwhile()
