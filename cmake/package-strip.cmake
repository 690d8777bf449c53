# Run by cpack once the files are staged: takes the sections out of the
# programs that Debian's own packages go without. The printing module was
# made so at build time and is left as it is: the program loads it only with
# the bytes it was built with.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
file(GLOB_RECURSE modules "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/kobrix-print.so")
if(NOT programs OR NOT modules)
  message(FATAL_ERROR "the program or its printing module is not staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
file(SHA256 "${CPACK_KOBRIX_PRINT_MODULE}" built)
foreach(module ${modules})
  file(SHA256 "${module}" staged)
  if(NOT staged STREQUAL built)
    message(FATAL_ERROR "the staged ${module} is not the module built (${CPACK_KOBRIX_PRINT_MODULE})")
  endif()
endforeach()
foreach(program ${programs})
  execute_process(COMMAND "${CPACK_KOBRIX_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
