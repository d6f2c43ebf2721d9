# Builds the content root beside the binary (build/<preset>/content):
# scene and template data are copied, SVG art is rasterised to PNG at the size its
# sidecar names, and the sound bank is synthesised from its recipes.
set(CONTENT_SRC ${CMAKE_SOURCE_DIR}/content)
set(CONTENT_OUT ${CMAKE_BINARY_DIR}/content)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE CONTENT_DATA CONFIGURE_DEPENDS
  ${CONTENT_SRC}/scenes/*.json ${CONTENT_SRC}/templates/*.json ${CONTENT_SRC}/data/*
  ${CONTENT_SRC}/strings/* ${CONTENT_SRC}/replays/* ${CONTENT_SRC}/art/*.json)
set(CONTENT_OUTPUTS)
foreach(src ${CONTENT_DATA})
  file(RELATIVE_PATH rel ${CONTENT_SRC} ${src})
  set(dst ${CONTENT_OUT}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
    DEPENDS ${src} VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${dst})
endforeach()

# Each art/<name>.svg may have art/<name>.json with {"width": W, "height": H, ...}; the
# rasteriser script reads it and writes art/<name>.png.
file(GLOB_RECURSE CONTENT_SVG CONFIGURE_DEPENDS ${CONTENT_SRC}/art/*.svg)
foreach(src ${CONTENT_SVG})
  file(RELATIVE_PATH rel ${CONTENT_SRC} ${src})
  string(REGEX REPLACE "\\.svg$" ".png" relpng ${rel})
  string(REGEX REPLACE "\\.svg$" ".json" sidecar ${src})
  set(dst ${CONTENT_OUT}/${relpng})
  set(deps ${src})
  if(EXISTS ${sidecar})
    list(APPEND deps ${sidecar})
  endif()
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/rasterise_svg ${RSVG_CONVERT} ${src} ${dst}
    DEPENDS ${deps} ${CMAKE_SOURCE_DIR}/tools/rasterise_svg VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${dst})
endforeach()

# The sound bank: tools/synth turns content/sounds/*.json recipes into WAV files.
file(GLOB_RECURSE SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
if(SYNTH_SOURCES)
  add_executable(seaside_synth ${SYNTH_SOURCES})
  target_link_libraries(seaside_synth PRIVATE nlohmann_json::nlohmann_json seaside_warnings)
  file(GLOB CONTENT_SOUNDS CONFIGURE_DEPENDS ${CONTENT_SRC}/sounds/*.json)
  if(CONTENT_SOUNDS)
    set(stamp ${CONTENT_OUT}/sounds/.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND seaside_synth ${CONTENT_SRC}/sounds ${CONTENT_OUT}/sounds
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS seaside_synth ${CONTENT_SOUNDS} VERBATIM)
    list(APPEND CONTENT_OUTPUTS ${stamp})
  endif()
endif()

add_custom_target(seaside_content ALL DEPENDS ${CONTENT_OUTPUTS})
add_dependencies(seaside seaside_content)
