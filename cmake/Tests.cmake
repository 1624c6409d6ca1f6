# One test program for each folder of tests/. The scenes are tests as well, and as the tour they write their pictures.
enable_testing()

set(TEST_LIBRARIES GTest::gmock GTest::gtest Qt6::Gui Qt6::Network nlohmann_json::nlohmann_json PkgConfig::HTTPLIB
    fmt::fmt)
add_precompiled_header(vq_test_headers cmake/TestHeaders.h ${TEST_LIBRARIES})

add_folder_library(vq_test_support tests/support)
target_include_directories(vq_test_support PUBLIC tests)
target_link_libraries(vq_test_support PUBLIC vq_app vq_standin ${TEST_LIBRARIES})
target_precompile_headers(vq_test_support REUSE_FROM vq_test_headers)

add_library(vq_test_main OBJECT EXCLUDE_FROM_ALL tests/support/main.cpp)
target_link_libraries(vq_test_main PUBLIC vq_test_support)
target_precompile_headers(vq_test_main REUSE_FROM vq_test_headers)

function(add_test_program name pattern)
    add_program(${name} ${pattern} vq_test_support ${ARGN})
    if(TARGET ${name})
        target_precompile_headers(${name} REUSE_FROM vq_test_headers)
    endif()
endfunction()

# Runs a program's tests in several processes at once.
function(add_sharded_test name shards)
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT 900
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

foreach(folder runtime ${folders} standin)
    add_test_program(test_${folder} tests/${folder}/*.cpp vq_test_main)
    if(TARGET test_${folder})
        add_sharded_test(test_${folder} 3)
    endif()
endforeach()

file(GLOB scenes CONFIGURE_DEPENDS tests/scenes/*.cpp)
add_library(vq_scenes OBJECT EXCLUDE_FROM_ALL ${scenes})
target_link_libraries(vq_scenes PUBLIC vq_test_support)
target_precompile_headers(vq_scenes REUSE_FROM vq_test_headers)

add_executable(velquist-tour)
target_link_libraries(velquist-tour PRIVATE vq_scenes vq_test_main)
add_sharded_test(velquist-tour 12)

# The benchmark times the scenes too, and starts three programs in real windows.
# Its peer, a board drawn by Qt's own scene graph, is the one user of Qt's widgets.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_test_program(velquist-bench tools/bench/*.cpp vq_scenes Qt6::Widgets)
add_test_program(velquist-visitor tools/visitor/*.cpp)
target_sources(velquist-visitor PRIVATE src/app/main.cpp)
add_program(velquist-empty-window tools/empty-window/main.cpp Qt6::Gui)
add_dependencies(velquist-bench velquist velquist-visitor velquist-empty-window)

add_test_program(velquist-monkey tools/monkey/*.cpp)
foreach(seeds 1-2 3-4 5-6 7-8)
    add_test(NAME velquist-monkey.${seeds} COMMAND velquist-monkey --seeds ${seeds} --jobs 1)
endforeach()

# The test of the real window starts the game itself.
add_dependencies(test_app velquist)

# The stand-in's tests start its own program too.
add_dependencies(test_standin velquist-standin)

# The fuzz harnesses. This build replays through them the inputs that the fuzzers once found, and their seeds.
file(GLOB fuzz_harnesses CONFIGURE_DEPENDS tools/fuzzers/*.cpp)
list(FILTER fuzz_harnesses EXCLUDE REGEX "/(Fuzzer|Replay)\\.cpp$")
add_library(vq_fuzz_harnesses OBJECT EXCLUDE_FROM_ALL ${fuzz_harnesses})
target_link_libraries(vq_fuzz_harnesses PUBLIC vq_lobby Qt6::Gui fmt::fmt)
add_executable(velquist-fuzz-replay tools/fuzzers/Replay.cpp)
target_link_libraries(velquist-fuzz-replay PRIVATE vq_fuzz_harnesses)
add_test(NAME velquist-fuzz-replay
    COMMAND velquist-fuzz-replay ${CMAKE_SOURCE_DIR}/tools/fuzzers/seeds ${CMAKE_SOURCE_DIR}/tools/fuzzers/found)
set_tests_properties(velquist-fuzz-replay PROPERTIES TIMEOUT 900)
