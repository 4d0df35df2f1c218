# Installs what a host needs: the shared library (libLUMOCompiler.so, or
# LUMOCompiler.dll with its import library), the public header, the lumoc
# program, a CMake package (find_package(LUMOCompiler CONFIG) gives the
# imported target LUMOCompiler::LUMOCompiler) and the pkg-config file
# lumocompiler.pc. Both package files are relocatable: they locate the
# installation from their own place, so `cmake --install --prefix DIR` and
# DESTDIR work without reconfiguring.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(LUMO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/LUMOCompiler
  CACHE STRING "Where the CMake package files go, relative to the prefix")
set(LUMO_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  CACHE STRING "Where lumocompiler.pc goes, relative to the prefix")

set_property(TARGET LUMOCompiler PROPERTY PUBLIC_HEADER
  "${PROJECT_SOURCE_DIR}/include/LUMOCompiler.h" "${LUMO_VERSION_HEADER}")
set_target_properties(LUMOCompiler PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

install(TARGETS LUMOCompiler EXPORT LUMOCompilerTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The installed lumoc finds the installed library from its own place (bin/
# and lib/ side by side under the prefix; on Windows the DLL sits beside the
# program).
file(RELATIVE_PATH _lumo_bin_to_lib
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(lumoc PROPERTIES INSTALL_RPATH "$ORIGIN/${_lumo_bin_to_lib}")
install(TARGETS lumoc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  install(TARGETS windows_host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(EXPORT LUMOCompilerTargets
  NAMESPACE LUMOCompiler::
  FILE LUMOCompilerTargets.cmake
  DESTINATION ${LUMO_INSTALL_CMAKEDIR})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/LUMOCompilerConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/LUMOCompilerConfig.cmake
  INSTALL_DESTINATION ${LUMO_INSTALL_CMAKEDIR})
# Until 1.0 a minor version may change the interface.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/package/LUMOCompilerConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/package/LUMOCompilerConfig.cmake
  ${PROJECT_BINARY_DIR}/package/LUMOCompilerConfigVersion.cmake
  DESTINATION ${LUMO_INSTALL_CMAKEDIR})

# pkg-config: the prefix is found from the .pc file's own directory.
file(RELATIVE_PATH LUMO_PC_TO_PREFIX
  ${CMAKE_INSTALL_PREFIX}/${LUMO_INSTALL_PKGCONFIGDIR} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" LUMO_PC_TO_PREFIX "${LUMO_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/lumocompiler.pc.in
  ${PROJECT_BINARY_DIR}/package/lumocompiler.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/lumocompiler.pc
  DESTINATION ${LUMO_INSTALL_PKGCONFIGDIR})
