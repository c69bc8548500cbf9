# Fails when an #include points the wrong way between the layers of the house:
#   engine/                    knows no game (nor app, tests, bench);
#   game/common/               the bottom of the game: includes only the engine and itself;
#   game/<subsystem>/          (ai, arena, data, fighter, match, screens, weapons, ...) include
#                              common and each other, never templates/, scenes/ or scenarios/;
#   game/templates/            no scenes/ or scenarios/;  game/scenes/  no scenarios/;
#   game/scenarios/            the top: headless scenarios, sandboxes, demos and checks;
# and between subsystems: weapons and fighter know no match; fighter, weapons, arena and ai know no screens.
# Scenarios are registered (Registry::RegisterScenario) in game/scenarios/ and nowhere else.
# Usage: cmake -DROOT=<source tree> -P tools/check-layers.cmake
if(NOT ROOT)
  set(ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
endif()

# The rank of a game folder: an include may only go to the same rank or lower.
function(layer_rank folder out)
  if(folder STREQUAL "common")
    set(rank 0)
  elseif(folder STREQUAL "templates")
    set(rank 2)
  elseif(folder STREQUAL "scenes")
    set(rank 3)
  elseif(folder STREQUAL "scenarios")
    set(rank 4)
  else()
    set(rank 1)  # a subsystem, including any new folder
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Why an include from `from` (a path below ROOT) to `to` is wrong; empty when it is fine.
function(wrong_arrow from to out)
  set(why "")
  if(from MATCHES "^engine/" AND to MATCHES "^(game|app|tests|bench)/")
    set(why "the engine knows no game")
  elseif(from MATCHES "^game/" AND to MATCHES "^(app|tests|bench)/")
    set(why "the game includes no app, tests or benchmarks")
  elseif(from MATCHES "^game/([^/]+)/" )
    set(src ${CMAKE_MATCH_1})
    if(to MATCHES "^game/([^/]+)/")
      set(dst ${CMAKE_MATCH_1})
      layer_rank(${src} srcRank)
      layer_rank(${dst} dstRank)
      if(dstRank GREATER srcRank)
        set(why "game/${src} sits below game/${dst}")
      elseif(src MATCHES "^(weapons|fighter)$" AND dst STREQUAL "match")
        set(why "${src} knows no match")
      elseif(src MATCHES "^(fighter|weapons|arena|ai)$" AND dst STREQUAL "screens")
        set(why "${src} knows no screens")
      endif()
    endif()
  endif()
  set(${out} "${why}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
list(SORT sources)
set(wrong 0)
foreach(file IN LISTS sources)
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    wrong_arrow(${file} ${target} why)
    if(why)
      message("${file}: includes \"${target}\": ${why}")
      math(EXPR wrong "${wrong} + 1")
    endif()
  endforeach()
endforeach()

# Scenarios live in the top layer only: a registration anywhere else is a scenario in the wrong
# house (the engine's runtime only declares the registry).
foreach(file IN LISTS sources)
  if(file MATCHES "^(game/scenarios|engine/runtime)/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} registrations REGEX "Registry::RegisterScenario\\(")
  if(registrations)
    message("${file}: registers a scenario: scenarios live in game/scenarios/")
    math(EXPR wrong "${wrong} + 1")
  endif()
endforeach()

list(LENGTH sources checked)
if(wrong GREATER 0)
  message(FATAL_ERROR "layer check: ${wrong} wrong arrows (${checked} files checked)")
endif()
message("layer check: no wrong arrows (${checked} files checked)")
