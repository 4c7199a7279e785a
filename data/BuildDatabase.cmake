# cmake -DSQLITE3=<sqlite3 shell> -DSCRIPT=<build-x.sql> -DOUTPUT=<database file> -P BuildDatabase.cmake
# Builds one database file from its build script, run in the script's folder. The file is
# built under a temporary name and moved into place only when the shell succeeded without a
# word on standard error (it reports malformed CSV rows there and goes on), so a failed build
# leaves neither a half file nor an old one that looks new.
foreach(var SQLITE3 SCRIPT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildDatabase.cmake needs -D${var}=...")
  endif()
endforeach()

set(temporary "${OUTPUT}.tmp")
# A journal left by an earlier failed run would be rolled back into the new file.
set(leftovers "${temporary}" "${temporary}-journal")
file(REMOVE ${leftovers} "${OUTPUT}")
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
get_filename_component(script_name "${SCRIPT}" NAME)

execute_process(
  COMMAND "${SQLITE3}" -bail -batch "${temporary}" ".read ${script_name}"
  WORKING_DIRECTORY "${script_dir}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)

if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  file(REMOVE ${leftovers})
  message(FATAL_ERROR "Building ${OUTPUT} from ${SCRIPT} failed (exit ${result}):\n${output}${errors}")
endif()
file(RENAME "${temporary}" "${OUTPUT}")
