# The libraries without a platform (the runtime core, the input mapping, the form with its
# stored definition, and the test support) are built once per set of compile flags:
# "plain", as the program ships them, and, with the tests, "sanitized", with
# AddressSanitizer and UndefinedBehaviorSanitizer, for the unit tests of that name.
set(KORVANE_FLAVOURS plain)
if(KORVANE_TESTS)
  list(APPEND KORVANE_FLAVOURS sanitized)
endif()
set(KORVANE_FLAGS_sanitized -fsanitize=address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)

# The name of `library` built with the flags of `flavour`: the plain one keeps its name.
function(flavoured out library flavour)
  if(flavour STREQUAL "plain")
    set(${out} ${library} PARENT_SCOPE)
  else()
    set(${out} ${library}_${flavour} PARENT_SCOPE)
  endif()
endfunction()

# add_flavoured_library(NAME SOURCES file... PUBLIC_INCLUDE dir [LINKS library...]
#                       [LINKS_AS_BUILT library...])
# Adds the static library NAME in each flavour. Its face is PUBLIC_INCLUDE; its own folder
# is private to it. Each flavour links the same flavour of LINKS, and every flavour links
# LINKS_AS_BUILT, libraries built only once. A sanitized flavour hands its flags on, so
# that whatever links it is compiled and linked sanitized too.
function(add_flavoured_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PUBLIC_INCLUDE" "SOURCES;LINKS;LINKS_AS_BUILT")
  foreach(flavour IN LISTS KORVANE_FLAVOURS)
    flavoured(target ${name} ${flavour})
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target}
      PUBLIC "${arg_PUBLIC_INCLUDE}" PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    foreach(library IN LISTS arg_LINKS)
      flavoured(dependency ${library} ${flavour})
      target_link_libraries(${target} PUBLIC ${dependency})
    endforeach()
    target_link_libraries(${target} PUBLIC ${arg_LINKS_AS_BUILT})
    target_compile_options(${target} PUBLIC ${KORVANE_FLAGS_${flavour}})
    target_link_options(${target} PUBLIC ${KORVANE_FLAGS_${flavour}})
  endforeach()
endfunction()
