# One static library per folder of src/, linking only the libraries of the
# folders it may use, so that a wrong include fails to build.
#
# A source names a header by its folder ("frontend/SyntaxTree.h"). No
# library puts src/ itself on the include path: each has an include root of
# its own in the build tree (include-roots/<library>/) that holds a link to
# its own folder only, and passes that root on to whoever links it. A
# source therefore reaches the folders of its own library and of the
# libraries it links, directly or through them; any other folder's header
# is "file not found".

# lumo_add_layer_library(<target> [USES <library>...] [EXCLUDE <file>...]
#                         [ALSO <folder>...])
# The library of the calling folder: its *.cpp files (except EXCLUDE), and
# those of the sibling folders ALSO that belong to it, linked with USES.
function(lumo_add_layer_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCLUDE;ALSO")
  add_library(${target} STATIC)
  set(_root ${PROJECT_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${_root})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${_root}>)
  get_filename_component(_parent ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  get_filename_component(_own ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(_folder IN ITEMS ${_own} ${arg_ALSO})
    set(_dir ${_parent}/${_folder})
    file(GLOB _sources CONFIGURE_DEPENDS ${_dir}/*.cpp)
    foreach(_excluded IN LISTS arg_EXCLUDE)
      list(REMOVE_ITEM _sources ${CMAKE_CURRENT_SOURCE_DIR}/${_excluded})
    endforeach()
    target_sources(${target} PRIVATE ${_sources})
    file(CREATE_LINK ${_dir} ${_root}/${_folder} SYMBOLIC RESULT _failed)
    if(_failed)
      message(FATAL_ERROR "${target}: cannot link ${_root}/${_folder} to ${_dir} "
        "(${_failed}); the include roots need a file system with symbolic links")
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()
