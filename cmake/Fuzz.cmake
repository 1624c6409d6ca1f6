# One libFuzzer program for each harness of tools/fuzzers, as velquist-fuzz-NAME. tools/fuzz builds and runs them.
foreach(harness json environment adverts advert-view html lexicon ticker sound-list)
    add_executable(velquist-fuzz-${harness} EXCLUDE_FROM_ALL tools/fuzzers/Fuzzer.cpp)
    target_compile_definitions(velquist-fuzz-${harness} PRIVATE VELQUIST_FUZZ_HARNESS="${harness}")
    target_link_libraries(velquist-fuzz-${harness} PRIVATE vq_fuzz_harnesses)
    target_link_options(velquist-fuzz-${harness} PRIVATE -fsanitize=fuzzer)
endforeach()
