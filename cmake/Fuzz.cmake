# Fuzz targets (tests/fuzz/), one per reader of data from outside: the scene loader, the replay
# reader, the sound bank and the saved records.
#  - Every build makes fuzz_corpus_<name>: the target run once over each file of its corpus, as
#    the ctest "fuzz_corpus.<name>" (no libFuzzer needed, any compiler).
#  - With SEASIDE_FUZZ=ON (preset "fuzz", clang) it also makes fuzz_<name>, the libFuzzer
#    binaries; scripts/fuzz builds and runs them.
set(FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)
set(FUZZ_TARGETS scene_loader replay_script sound_bank saved_records)
set(FUZZ_SOURCE_scene_loader FuzzSceneLoader.cpp)
set(FUZZ_SOURCE_replay_script FuzzReplayScript.cpp)
set(FUZZ_SOURCE_sound_bank FuzzSoundBank.cpp)
set(FUZZ_SOURCE_saved_records FuzzSavedRecords.cpp)
# The seed corpus: the content as authored (and built, for the bank), plus inputs kept in
# tests/fuzz/corpus/<name>/ (hand-made seeds and everything a fuzzer once found).
set(FUZZ_SEEDS_scene_loader ${CMAKE_SOURCE_DIR}/content/scenes ${CMAKE_SOURCE_DIR}/content/templates)
set(FUZZ_SEEDS_replay_script ${CMAKE_SOURCE_DIR}/content/replays)
set(FUZZ_SEEDS_sound_bank ${CMAKE_BINARY_DIR}/content/sounds/bank.json)
set(FUZZ_SEEDS_saved_records)

set(SEASIDE_FUZZ_CONTENT_DIR ${CMAKE_BINARY_DIR}/content CACHE PATH
  "The built content root the fuzz targets read templates and clips from")

add_custom_target(fuzzers)
foreach(name ${FUZZ_TARGETS})
  set(sources ${FUZZ_DIR}/FuzzTarget.cpp ${FUZZ_DIR}/${FUZZ_SOURCE_${name}})
  set(seeds ${FUZZ_SEEDS_${name}} ${FUZZ_DIR}/corpus/${name})

  add_executable(fuzz_corpus_${name} ${sources} ${FUZZ_DIR}/FuzzMain.cpp)
  target_link_libraries(fuzz_corpus_${name} PRIVATE seaside_game seaside_warnings)
  target_compile_definitions(fuzz_corpus_${name} PRIVATE SEASIDE_FUZZ_CONTENT_DIR="${SEASIDE_FUZZ_CONTENT_DIR}")
  add_dependencies(fuzz_corpus_${name} seaside_content)
  add_test(NAME fuzz_corpus.${name} COMMAND fuzz_corpus_${name} ${seeds})
  set_tests_properties(fuzz_corpus.${name} PROPERTIES LABELS fuzz)

  if(SEASIDE_FUZZ)
    add_executable(fuzz_${name} ${sources})
    target_link_libraries(fuzz_${name} PRIVATE seaside_game seaside_warnings)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_compile_definitions(fuzz_${name} PRIVATE SEASIDE_FUZZ_CONTENT_DIR="${SEASIDE_FUZZ_CONTENT_DIR}")
    add_dependencies(fuzzers fuzz_${name})
  endif()
endforeach()
