# Runs RENDER into OUT and compares each frame with the one of the same name in EXPECTED.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${RENDER}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "render-frames failed: ${status}")
endif()

set(differing "")
foreach(i RANGE 0 23)
  if(i LESS 10)
    set(i "0${i}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/frame${i}.jpg" "${EXPECTED}/frame${i}.jpg"
    RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    list(APPEND differing "frame${i}.jpg")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "rendered frames differ from the committed pictures: ${differing}")
endif()
