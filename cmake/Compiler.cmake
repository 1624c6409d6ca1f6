set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(src .)
add_compile_definitions(QT_NO_KEYWORDS)
# The same prices and layouts on every processor: no fused multiply-add.
set(flags -Wall -Wextra -Wsuggest-override -Wno-missing-field-initializers -ffp-contract=off)

if(VELQUIST_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    list(APPEND flags ${sanitizers} -fno-omit-frame-pointer -g1 -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    if(VELQUIST_FUZZ)
        list(APPEND flags -fsanitize=fuzzer-no-link)
    endif()
elseif(VELQUIST_TSAN)
    # Qt is not built with it, so the hand-offs through Qt's pools and semaphores say so themselves (Threads.h).
    list(APPEND flags -fsanitize=thread -fno-omit-frame-pointer -g1)
    add_compile_definitions(VELQUIST_TSAN=1)
    add_link_options(-fsanitize=thread)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # With it, GCC 12 also sees temporaries unset that are set.
        list(APPEND flags -Wno-maybe-uninitialized)
    endif()
endif()
if(NOT VELQUIST_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # When it optimises, GCC 12 sees overflows inside std::string that are not there.
    list(APPEND flags -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
endif()

# Paths in what is built are relative to the checkout: a failure names this checkout's files, also when the compiler
# cache gives it what another checkout built, and the cache is shared since the compiler's commands differ only there.
list(APPEND flags -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings, precompiled headers are cached too and checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    list(APPEND flags -fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${flags}>")
