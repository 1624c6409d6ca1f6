set(EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

# A static library of every source below a folder, except a program's main.cpp.
function(add_folder_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources} ${EMPTY_SOURCE})
endfunction()

# A program of the sources that match a pattern, linked with the libraries that follow.
function(add_program name pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()

# A target whose precompiled header others reuse. The header's text is used, not its path, so that the result is the
# same in every checkout.
function(add_precompiled_header name header)
    file(STRINGS ${header} includes REGEX "^#include")
    list(TRANSFORM includes REPLACE "^#include " "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${EMPTY_SOURCE})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${includes})
endfunction()
