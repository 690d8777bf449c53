# Writes the size and SHA-256 of the printing module as built into a source
# of the program, which loads no other module.
#   cmake -DMODULE=kobrix-print.so -DOUTPUT=print_module_digest.cpp -P print-digest.cmake
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" digest)
file(WRITE "${OUTPUT}" "// Generated from ${MODULE} as it was built.
#include <cstdint>

namespace kobrix {

extern const std::int64_t kPrintingModuleSize;
extern const char kPrintingModuleSha256[];
const std::int64_t kPrintingModuleSize = ${size};
const char kPrintingModuleSha256[] = \"${digest}\";

}  // namespace kobrix
")
