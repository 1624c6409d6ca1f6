# Builds files into the programs, where runtime/base/Resources.h finds them. The assembler copies them in, which takes
# no time to speak of.

function(embed_file path file)
    set_property(GLOBAL APPEND PROPERTY EMBEDDED_PATHS ${path})
    set_property(GLOBAL APPEND PROPERTY EMBEDDED_FILES ${file})
endfunction()

# Embeds the project's files that match the patterns, each under its own path.
function(embed_files)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${ARGN})
    foreach(path IN LISTS paths)
        embed_file(${path} ${CMAKE_SOURCE_DIR}/${path})
    endforeach()
endfunction()

set(VELQUIST_FONT_FOLDER /usr/share/fonts CACHE PATH "Where the typefaces are installed")

function(embed_font name)
    file(GLOB_RECURSE found ${VELQUIST_FONT_FOLDER}/*/${name})
    if(NOT found)
        message(FATAL_ERROR "The typeface ${name} is not in ${VELQUIST_FONT_FOLDER}; see tools/packages.txt")
    endif()
    list(GET found -1 file)
    embed_file(fonts/${name} ${file})
endfunction()

function(add_embedded_library name)
    get_property(paths GLOBAL PROPERTY EMBEDDED_PATHS)
    get_property(files GLOBAL PROPERTY EMBEDDED_FILES)
    set(index 0)
    foreach(path file IN ZIP_LISTS paths files)
        string(APPEND data "path${index}: .asciz \"${path}\"\n.balign 16\n"
                           "begin${index}: .incbin \"${file}\"\nend${index}: .byte 0\n")
        string(APPEND table ".dc.a path${index}, begin${index}, end${index}\n")
        math(EXPR index "${index} + 1")
    endforeach()
    set(source ${CMAKE_BINARY_DIR}/${name}.s)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
.section .rodata
@data@
.section .data.rel.ro, "aw"
.balign 8
.globl vq_embedded_files
vq_embedded_files:
@table@
.dc.a 0, 0, 0
.section .note.GNU-stack, "", %progbits
]])
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
endfunction()
