# Texts that the library carries (the LUMO libraries, the Cg built-in
# functions, the GLSL prelude) are edited as files and embedded at build
# time, so that they are read, diffed and checked as what they are.
#
#   lumo_embed_texts(<out-var> <generated-name> <symbol-prefix> FILES <file>...)
#
# writes embedded/<generated-name>.cpp and .h in the calling folder's build
# directory and sets <out-var> to both and <out-var>_INCLUDE_DIR to the
# directory that holds embedded/: add the files to the folder's library, the
# directory to its private include directories, then include
# "embedded/<generated-name>.h". For each file the header declares
#   extern const std::string_view <symbol-prefix><Stem>;
# in namespace shaderengine::embedded: the file's bytes exactly, with their
# length (a NUL byte inside a text stays part of it). A file's stem must be a
# name in CamelCase (letters and digits), unique within one call.
set(_lumo_embed_texts_script ${CMAKE_CURRENT_LIST_DIR}/GenerateEmbeddedTexts.cmake)

function(lumo_embed_texts out_var generated_name symbol_prefix)
  cmake_parse_arguments(PARSE_ARGV 3 _embed "" "" "FILES")
  if(_embed_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lumo_embed_texts(${generated_name}): unexpected arguments ${_embed_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT _embed_FILES)
    message(FATAL_ERROR "lumo_embed_texts(${generated_name}): no FILES")
  endif()
  set(_files "")
  foreach(_file IN LISTS _embed_FILES)
    get_filename_component(_file ${_file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND _files ${_file})
  endforeach()
  list(SORT _files)
  set(_include_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(_dir ${_include_dir}/embedded)
  set(_source ${_dir}/${generated_name}.cpp)
  set(_header ${_dir}/${generated_name}.h)
  add_custom_command(
    OUTPUT ${_source} ${_header}
    COMMAND ${CMAKE_COMMAND}
      -DSOURCE=${_source}
      -DHEADER=${_header}
      -DPREFIX=${symbol_prefix}
      -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}
      -P ${_lumo_embed_texts_script} -- ${_files}
    DEPENDS ${_files} ${_lumo_embed_texts_script}
    COMMENT "Embedding ${generated_name}"
    VERBATIM)
  set(${out_var} ${_source} ${_header} PARENT_SCOPE)
  set(${out_var}_INCLUDE_DIR ${_include_dir} PARENT_SCOPE)
endfunction()
