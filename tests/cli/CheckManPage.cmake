# The manual page formats without a single groff warning (lintian reads it the same way).
execute_process(COMMAND ${GROFF} -man -ww -z ${MAN_PAGE}
  RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${MAN_PAGE} (${result}):\n${warnings}")
endif()
