# chainshot_library(name folder): a static library for src/<folder> whose only PUBLIC include
# directory holds that one folder (build/include/<name>/<folder>, a link to the sources). A
# user sees a header only of a library it links, so an include that points up a layer does
# not compile.
function(chainshot_library name folder)
  add_library(${name} STATIC)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC ${root})
endfunction()
