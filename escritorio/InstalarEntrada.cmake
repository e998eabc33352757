# Al instalar: la entrada del menú del escritorio, que arranca el programa por su ruta instalada (el prefijo sólo se
# sabe ahora: cmake --install --prefix). Lo llama la regla de instalación de CMakeLists.txt con PLANTILLA, SALIDA,
# BINDIR, DATADIR y MANIFIESTO.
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
# Lo que dejó en la carpeta de compilación una instalación de otro usuario (root) no se puede reescribir, pero sí
# borrar: la entrada, de una versión que no la borraba, y la lista de lo instalado, que cmake escribe al acabar.
file(REMOVE "${SALIDA}" "${MANIFIESTO}")
configure_file("${PLANTILLA}" "${SALIDA}" @ONLY)
file(INSTALL DESTINATION "${DATADIR}/applications" TYPE FILE FILES "${SALIDA}")
file(REMOVE "${SALIDA}")
