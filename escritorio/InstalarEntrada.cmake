# Al instalar: la entrada del menú del escritorio, que arranca el programa por su ruta instalada (el prefijo sólo se
# sabe ahora: cmake --install --prefix). Lo llama la regla de instalación de CMakeLists.txt con PLANTILLA, SALIDA,
# BINDIR y DATADIR.
foreach(d BINDIR DATADIR)
  if(NOT IS_ABSOLUTE "${${d}}")
    set(${d} "${CMAKE_INSTALL_PREFIX}/${${d}}")
  endif()
endforeach()
set(ruta "${BINDIR}/tolvan")
# Una ruta con espacios u otros caracteres reservados va entre comillas, con " ` $ escapados por una barra inversa
# que el formato de la entrada dobla, y % doblado. Una barra inversa no llega: cmake --install no instala bajo ella.
if(ruta MATCHES "[^A-Za-z0-9/._+-]")
  string(REPLACE "\"" "\\\\\"" ruta "${ruta}")
  string(REPLACE "`" "\\\\`" ruta "${ruta}")
  string(REPLACE "$" "\\\\$" ruta "${ruta}")
  string(REPLACE "%" "%%" ruta "${ruta}")
  set(ruta "\"${ruta}\"")
endif()
set(EJECUTABLE "${ruta}")
configure_file("${PLANTILLA}" "${SALIDA}" @ONLY)
file(INSTALL DESTINATION "${DATADIR}/applications" TYPE FILE FILES "${SALIDA}")
