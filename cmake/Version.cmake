# The version of the project, as project() declares it, written into the
# public header LUMOCompilerVersion.h (included by LUMOCompiler.h), so that
# hosts, lumoc --version and the installed package files all read the one
# number. Sets LUMO_GENERATED_INCLUDE_DIR and LUMO_VERSION_HEADER.
set(LUMO_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated/include)
set(LUMO_VERSION_HEADER ${LUMO_GENERATED_INCLUDE_DIR}/LUMOCompilerVersion.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/LUMOCompilerVersion.h.in ${LUMO_VERSION_HEADER} @ONLY)
