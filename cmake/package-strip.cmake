# Run by cpack once the files are staged: takes the sections out of the
# programs (and the printing module) that Debian's own packages go without.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
file(GLOB_RECURSE modules "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/kobrix-print.so")
if(NOT programs OR NOT modules)
  message(FATAL_ERROR "the program or its printing module is not staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
list(APPEND programs ${modules})
foreach(program ${programs})
  execute_process(COMMAND "${CPACK_KOBRIX_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
