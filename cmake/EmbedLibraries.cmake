# Embeds the built-in LUMO library sources (src/LUMOCore/*.lumo) into a
# generated C++ source, so that the .lumo files stay the one place to edit
# them. Sets LUMO_EMBEDDED_SOURCES for the library target.
file(GLOB LUMO_BUILTIN_LIBRARY_FILES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/LUMOCore/*.lumo)
set(LUMO_EMBEDDED_SOURCES "")
if(LUMO_BUILTIN_LIBRARY_FILES)
  set(_embedded ${CMAKE_CURRENT_BINARY_DIR}/generated/BuiltinLibraryTexts.cpp)
  add_custom_command(
    OUTPUT ${_embedded}
    COMMAND ${CMAKE_COMMAND}
      -DOUTPUT=${_embedded}
      -DINPUT_DIR=${CMAKE_CURRENT_SOURCE_DIR}/src/LUMOCore
      -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/GenerateEmbeddedTexts.cmake
    DEPENDS ${LUMO_BUILTIN_LIBRARY_FILES}
            ${CMAKE_CURRENT_SOURCE_DIR}/cmake/GenerateEmbeddedTexts.cmake
    COMMENT "Embedding built-in LUMO libraries")
  set(LUMO_EMBEDDED_SOURCES ${_embedded})
endif()
