# How the stored frames are named: frame00.jpg to frame23.jpg, frame i at index i. The
# program embeds the files of pictures/ by these names, and the reproduction check
# compares the rendered frames with them by the same names.
set(STORED_FRAME_COUNT 24)

# Sets `out` to the file names of the frames, frame 0 first.
function(stored_frame_files out)
  set(names "")
  math(EXPR last "${STORED_FRAME_COUNT} - 1")
  foreach(i RANGE 0 ${last})
    if(i LESS 10)
      set(i "0${i}")
    endif()
    list(APPEND names "frame${i}.jpg")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
