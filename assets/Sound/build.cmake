# The sound clips are synthesised from Sounds.txt by threematch_soundgen into the asset folder; they are
# build outputs and never committed. SoundList.txt is written last and stands for the whole set.
set(sound_defs ${CMAKE_CURRENT_LIST_DIR}/Sounds.txt)
set(sound_list ${THREEMATCH_ASSET_OUT}/Sound/SoundList.txt)
add_custom_command(
  OUTPUT ${sound_list}
  COMMAND threematch_soundgen --defs ${sound_defs} --out ${THREEMATCH_ASSET_OUT}/Sound
  DEPENDS ${sound_defs} threematch_soundgen
  COMMENT "Synthesising the sound clips"
  VERBATIM)
add_custom_target(game_sounds DEPENDS ${sound_list})
add_dependencies(game_assets game_sounds)

# The foundation tests read the built clips; the test program is defined after this folder.
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL
  threematch_sound_test_dependency)")
function(threematch_sound_test_dependency)
  if(TARGET foundation_tests)
    add_dependencies(foundation_tests game_sounds)
  endif()
endfunction()
