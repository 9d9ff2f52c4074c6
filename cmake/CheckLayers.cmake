# Fails when a layer below the desktop program includes Qt: the acoustic library, the model,
# the settings core, the driver, the output writers and the command-line tool stay free of
# it.
foreach(dir calc model settings driver output cli)
  file(GLOB_RECURSE sources ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    if(qt_includes)
      message(SEND_ERROR "${source} includes Qt: ${qt_includes}")
    endif()
  endforeach()
endforeach()
