# Corre el conductor con un guion y compara su código de salida y su salida con lo esperado.
cmake_minimum_required(VERSION 3.20)
# Variables: CONDUCTOR, GUION, ESPERADO (archivo; <guion> es la ruta del guion), CODIGO y, si se da, SEPARADOR
# (el del --separador del conductor) y, si se da, PRLIMIT y LIMITE (el conductor corre con ese límite de tamaño de
# archivo, en bytes, y ha de ignorar SIGXFSZ: con-limite.sh).
set(argumentos)
if(DEFINED SEPARADOR)
  set(argumentos --separador ${SEPARADOR})
endif()
set(envoltorio)
if(DEFINED LIMITE)
  set(envoltorio bash ${CMAKE_CURRENT_LIST_DIR}/con-limite.sh ${PRLIMIT} ${LIMITE})
endif()
execute_process(COMMAND ${envoltorio} ${CONDUCTOR} ${argumentos} ${GUION} OUTPUT_VARIABLE salida RESULT_VARIABLE codigo)
file(READ ${ESPERADO} esperado)
string(REPLACE "<guion>" "${GUION}" esperado "${esperado}")
if(NOT codigo EQUAL CODIGO)
  message(FATAL_ERROR "Código de salida ${codigo}; se esperaba ${CODIGO}. Salida:\n${salida}")
endif()
if(NOT salida STREQUAL esperado)
  message(FATAL_ERROR "Salida:\n${salida}\nSe esperaba:\n${esperado}")
endif()
