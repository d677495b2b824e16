# Runs RENDER into OUT and compares each frame with the one of the same name in EXPECTED.
# Needs CMAKE_MODULE_PATH to reach the frames' naming (StoredFrames).
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${RENDER}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "render-frames failed: ${status}")
endif()

include(StoredFrames)
stored_frame_files(frame_names)
set(differing "")
foreach(name IN LISTS frame_names)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${EXPECTED}/${name}"
    RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "rendered frames differ from the committed pictures: ${differing}")
endif()
