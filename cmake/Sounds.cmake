# Plays every score of assets/sound into a wave file, and embeds that as "sound/NAME.wav".

file(GLOB synth_sources CONFIGURE_DEPENDS tools/synth/*.cpp)
add_executable(velquist-synth ${synth_sources})
# Every build waits for it, so it is optimised in all of them.
target_compile_options(velquist-synth PRIVATE -O2 -fno-sanitize=all)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/sound)
file(GLOB scores CONFIGURE_DEPENDS assets/sound/*.score)
foreach(score IN LISTS scores)
    get_filename_component(name ${score} NAME_WE)
    set(wave ${CMAKE_BINARY_DIR}/sound/${name}.wav)
    add_custom_command(OUTPUT ${wave} COMMAND velquist-synth ${score} ${wave} DEPENDS velquist-synth ${score}
        COMMENT "Synthesising ${name}")
    embed_file(sound/${name}.wav ${wave})
endforeach()
