# A text longer than one request (10000 bytes) is spoken request after
# request: -w makes one WAVE file whose header matches its length, and -x
# prints one line per request.
set(_texte "")
foreach(_i RANGE 1 700)
  string(APPEND _texte "Le train numéro ${_i} partira à l'heure. ")
endforeach()
file(WRITE ${DOSSIER}/long.txt "${_texte}")
file(SIZE ${DOSSIER}/long.txt _taille)
if(_taille LESS 20001)
  message(FATAL_ERROR "the text should need three requests (${_taille} bytes)")
endif()

execute_process(COMMAND ${VOCANE} -x -q -f ${DOSSIER}/long.txt
                OUTPUT_VARIABLE _x RESULT_VARIABLE _code)
if(NOT _code EQUAL 0)
  message(FATAL_ERROR "vocane -x failed (${_code})")
endif()
string(REGEX MATCHALL "\n" _lignes "${_x}")
list(LENGTH _lignes _n)
if(NOT _n EQUAL 3)
  message(FATAL_ERROR "vocane -x printed ${_n} lines for three requests")
endif()

file(REMOVE ${DOSSIER}/long.wav)
execute_process(COMMAND ${VOCANE} -w ${DOSSIER}/long.wav -f ${DOSSIER}/long.txt RESULT_VARIABLE _code)
if(NOT _code EQUAL 0)
  message(FATAL_ERROR "vocane -w failed (${_code})")
endif()
file(SIZE ${DOSSIER}/long.wav _octets)
file(READ ${DOSSIER}/long.wav _entete LIMIT 44 HEX)
string(SUBSTRING "${_entete}" 80 8 _data) # bytes 40..43, little-endian
string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" _data "${_data}")
math(EXPR _data "0x${_data}")
math(EXPR _attendu "${_octets} - 44")
if(NOT _data EQUAL _attendu)
  message(FATAL_ERROR "data length ${_data} in the header, ${_attendu} in the file")
endif()
# About 0.08 s of speech per word at the least: 700 sentences of 7 words.
if(_data LESS 7000000)
  message(FATAL_ERROR "only ${_data} bytes of speech for 700 sentences")
endif()
