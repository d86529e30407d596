# One precompiled header of third-party includes, shared by every target.
add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC glm::glm fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# velmora_layer(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
# A static library of every source under the folders, except a program's main.cpp.
function(velmora_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# velmora_program(<name> <main source> <library>...)
function(velmora_program name main)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
        add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
