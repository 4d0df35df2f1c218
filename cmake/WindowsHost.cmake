# windows_host: a small C program for Windows that loads LUMOCompiler.dll at
# run time (LoadLibraryA, GetProcAddress), as a host tool does, compiles one
# shader file and prints the text. It does not link the library, so the DLL
# is found beside the program when it runs.
if(NOT WIN32 OR NOT TARGET LUMOCompiler)
  return()
endif()
add_executable(windows_host ${PROJECT_SOURCE_DIR}/tools/windows_host.c)
set_target_properties(windows_host PROPERTIES
  C_STANDARD 11
  C_STANDARD_REQUIRED ON
  C_EXTENSIONS OFF
  # Beside the DLL, so that LoadLibraryA finds it in the build tree too.
  RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:LUMOCompiler>)
add_dependencies(windows_host LUMOCompiler)
