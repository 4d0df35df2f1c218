# The entry tests call CompileLUMO2Lab through the shared library, as a
# host does, and inspect the library file itself.
if(TARGET export_tests AND TARGET LUMOCompiler)
  target_link_libraries(export_tests PRIVATE LUMOCompiler)
  target_compile_definitions(export_tests PRIVATE
    LUMO_COMPILER_LIBRARY="$<TARGET_FILE:LUMOCompiler>")
endif()
# The GLSL tests also run the host program's GLSL targets.
if(TARGET glsl_tests AND TARGET lumoc)
  add_dependencies(glsl_tests lumoc)
  target_compile_definitions(glsl_tests PRIVATE LUMOC_PROGRAM="$<TARGET_FILE:lumoc>")
endif()
# The host program's tests run it and call CompileLUMO2Lab through the
# shared library.
if(TARGET tools_tests AND TARGET LUMOCompiler)
  target_link_libraries(tools_tests PRIVATE LUMOCompiler)
endif()
if(TARGET tools_tests AND TARGET lumoc)
  add_dependencies(tools_tests lumoc)
  target_compile_definitions(tools_tests PRIVATE LUMOC_PROGRAM="$<TARGET_FILE:lumoc>")
endif()
# The hostile-input tests call CompileLUMO2Lab through the shared library too.
if(TARGET hostile_tests AND TARGET LUMOCompiler)
  target_link_libraries(hostile_tests PRIVATE LUMOCompiler)
endif()
# The document tests run the documents' examples through the host program.
if(TARGET docs_tests AND TARGET lumoc)
  add_dependencies(docs_tests lumoc)
  target_compile_definitions(docs_tests PRIVATE LUMOC_PROGRAM="$<TARGET_FILE:lumoc>")
endif()
# The drawing tests build their own program (they need EGL and GL).
include(${CMAKE_CURRENT_SOURCE_DIR}/drawing/Drawing.cmake)
# The validity harness: a generator of valid LUMO shaders and the checks of
# their output by the targets' own compilers (glslang in process, from
# Debian's glslang-dev), used by the validity tests and by the driver
# lumo_validity.
if(TARGET validity_tests)
  file(GLOB LUMO_VALIDITY_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/validity/*.cpp)
  list(FILTER LUMO_VALIDITY_SOURCES EXCLUDE REGEX "(_test|_main)\\.cpp$")
  add_library(lumo_validity_support STATIC ${LUMO_VALIDITY_SOURCES})
  target_link_libraries(lumo_validity_support PUBLIC lumo)
  target_include_directories(lumo_validity_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/validity
    ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(lumo_validity_support PUBLIC LUMO_TESTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  find_package(Threads REQUIRED)
  target_link_libraries(lumo_validity_support PUBLIC Threads::Threads)
  find_package(glslang CONFIG QUIET)
  if(glslang_FOUND)
    target_link_libraries(lumo_validity_support PRIVATE glslang::glslang glslang::SPIRV
      glslang::glslang-default-resource-limits)
    target_compile_definitions(lumo_validity_support PUBLIC LUMO_HAVE_GLSLANG)
    # Debian builds glslang without RTTI, which the vptr check needs.
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/validity/StageChecks.cpp
      PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
  else()
    message(WARNING "glslang-dev not found: the validity checks report it missing")
  endif()
  target_link_libraries(validity_tests PRIVATE lumo_validity_support)
  add_executable(lumo_validity ${CMAKE_CURRENT_SOURCE_DIR}/validity/lumo_validity_main.cpp)
  target_link_libraries(lumo_validity PRIVATE lumo_validity_support)
endif()
# The real drivers: mesa_link (desktop OpenGL 4.3 core on Mesa's llvmpipe,
# surfaceless EGL; Debian libegl-dev, libgl-dev, libopengl-dev, libgl1-mesa-dri), built
# only when EGL and OpenGL are found; Chromium is found when the tests run.
if(TARGET lumo_validity_support)
  find_package(OpenGL COMPONENTS OpenGL EGL QUIET)
  if(TARGET OpenGL::OpenGL AND TARGET OpenGL::EGL)
    add_executable(mesa_link ${CMAKE_CURRENT_SOURCE_DIR}/drivers/mesa_link.c)
    set_target_properties(mesa_link PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
    target_compile_definitions(mesa_link PRIVATE _POSIX_C_SOURCE=200809L)
    target_link_libraries(mesa_link PRIVATE OpenGL::OpenGL OpenGL::EGL)
    target_compile_definitions(lumo_validity_support PUBLIC LUMO_MESA_LINK_PROGRAM="$<TARGET_FILE:mesa_link>")
    add_dependencies(lumo_validity_support mesa_link)
  else()
    message(WARNING "EGL or OpenGL not found: mesa_link is not built (install libegl-dev libgl-dev libopengl-dev)")
  endif()
endif()
# The set-up tests read the names CTest lists for this build tree.
if(TARGET setup_tests)
  target_compile_definitions(setup_tests PRIVATE LUMO_CTEST_COMMAND="${CMAKE_CTEST_COMMAND}"
    LUMO_BINARY_DIR="${PROJECT_BINARY_DIR}")
endif()
