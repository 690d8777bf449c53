# kobrix_options: the flags every target of the project is built with, on one
# interface target instead of the directory, so that a target takes them by
# linking it (kobrix_core passes them on to everything built on it).
add_library(kobrix_options INTERFACE)

target_compile_options(kobrix_options INTERFACE -Wall -Wextra -Wpedantic)
if(KOBRIX_WERROR)
  target_compile_options(kobrix_options INTERFACE -Werror)
endif()

# Every shown double must come out the same on every machine: plain IEEE
# arithmetic, no fused multiply-add, no fast-math.
target_compile_options(kobrix_options INTERFACE -ffp-contract=off -fno-fast-math)

# Hardened as Debian builds its packages: position-independent executables,
# stack protector, read-only relocations resolved at start. Fortified string
# functions need the optimiser and would hide faults from the sanitizers.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
target_compile_options(kobrix_options INTERFACE -fstack-protector-strong)
target_link_options(kobrix_options INTERFACE -Wl,-z,relro -Wl,-z,now)
if(NOT KOBRIX_SANITIZE AND NOT KOBRIX_FUZZ)
  target_compile_options(kobrix_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()

if(KOBRIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "the fuzzers need clang: configure with --preset fuzz or -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  target_compile_options(kobrix_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(kobrix_options INTERFACE -fsanitize=address,undefined)
endif()
if(KOBRIX_SANITIZE)
  target_compile_options(kobrix_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                  -fno-omit-frame-pointer)
  target_link_options(kobrix_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
