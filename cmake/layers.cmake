# A layer is a library that can include its own folders and those of the layers it uses, and no others:
# its include path holds only links to those folders, so an include that points up does not compile.

set(precompiled_stub ${PROJECT_BINARY_DIR}/precompiled.cpp)
file(CONFIGURE OUTPUT ${precompiled_stub} CONTENT "")
add_library(precompiled OBJECT ${precompiled_stub})
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source under the listed folders of the current directory.
function(add_folder_sources target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_layer(name [FOLDERS folder...] [USES layer...] [WRAPS library...])
# The folder defaults to the name. The headers of wrapped libraries stay inside the layer.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;WRAPS" ${ARGN})
  if(NOT LAYER_FOLDERS)
    set(LAYER_FOLDERS ${name})
  endif()

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
  endforeach()

  add_library(${name} STATIC)
  add_folder_sources(${name} ${LAYER_FOLDERS})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_WRAPS})
endfunction()

# add_program(name source.cpp USES layer...)
function(add_program name source)
  cmake_parse_arguments(PROGRAM "" "" "USES" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
endfunction()
