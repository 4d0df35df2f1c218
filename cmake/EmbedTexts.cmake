# lumo_embed_texts(<out-var> <generated-name> <symbol-prefix> FILES <file>...)
#
# Embeds text files into a generated C++ source, so that the files stay the
# one place to edit the texts: the source defines, in namespace
# shaderengine::embedded, one byte array <symbol-prefix><Stem>Text per file
# (its bytes and a closing NUL) with its length <symbol-prefix><Stem>Length
# (<Stem> is the file name without its last extension, made an
# identifier: "Common.lumo" gives Common, "fog.linear.glsl" fog_linear). The
# source is generated as <generated-name> in the calling folder's build
# directory and rebuilt when a file changes; <out-var> receives its path for
# the calling folder's library. A folder calls it once for its own texts.
set(LUMO_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GenerateEmbeddedTexts.cmake)

function(lumo_embed_texts out_var generated_name symbol_prefix)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "FILES")
  if(NOT arg_FILES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lumo_embed_texts(${out_var} ${generated_name} ${symbol_prefix} FILES ...): no files given")
  endif()
  set(_inputs "")
  foreach(_file IN LISTS arg_FILES)
    get_filename_component(_path ${_file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND _inputs ${_path})
  endforeach()
  list(SORT _inputs)
  set(_output ${CMAKE_CURRENT_BINARY_DIR}/${generated_name})
  add_custom_command(
    OUTPUT ${_output}
    COMMAND ${CMAKE_COMMAND}
      -DOUTPUT=${_output}
      -DSYMBOL_PREFIX=${symbol_prefix}
      -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}
      -P ${LUMO_EMBED_SCRIPT} -- ${_inputs}
    DEPENDS ${_inputs} ${LUMO_EMBED_SCRIPT}
    COMMENT "Embedding texts into ${generated_name}"
    VERBATIM)
  set(${out_var} ${_output} PARENT_SCOPE)
endfunction()
