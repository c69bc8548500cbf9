# Installs the build into a fresh prefix and runs the installed game from a folder outside the
# source tree: it must find its content in the prefix and play a headless scenario there.
# Usage: cmake -DBUILD=<build dir> -DPREFIX=<empty scratch dir> -P tools/check-install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install check: cmake --install failed (${rc})")
endif()
foreach(f bin/silkstrike share/silkstrike/content/physics.json
    share/applications/org.silkstrike.Silkstrike.desktop
    share/metainfo/org.silkstrike.Silkstrike.metainfo.xml
    share/icons/hicolor/scalable/apps/org.silkstrike.Silkstrike.svg)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "install check: ${f} was not installed")
  endif()
endforeach()

set(elsewhere ${PREFIX}/run)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${PREFIX}/bin/silkstrike --catalogue WORKING_DIRECTORY ${elsewhere}
  OUTPUT_VARIABLE catalogue RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT catalogue MATCHES "\"contentRoot\": \"${PREFIX}/share/silkstrike/content\"")
  message(FATAL_ERROR "install check: the installed game does not read its own content:\n${catalogue}")
endif()
execute_process(COMMAND ${PREFIX}/bin/silkstrike --headless --scenario arena-check
  WORKING_DIRECTORY ${elsewhere} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"scenario\":\"arena-check\",\"summary\":{[^\n]*\"ok\":true")
  message(FATAL_ERROR "install check: the installed game's arena-check did not pass:\n${out}")
endif()
# The staged copy goes again: a sanitizer build's binary alone is a few hundred megabytes.
file(REMOVE_RECURSE ${PREFIX})
message("install check: the game installed into ${PREFIX} runs from there")
