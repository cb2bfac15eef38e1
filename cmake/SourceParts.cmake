# Which part of the system a source belongs to follows from where it lives
# below src/ (a test: below tests/), so a new file needs no edit to any build
# file:
#   platform/**            -> platform (Qt, QCustomPlot, libxlsxwriter)
#   **/ui/** and app/**    -> ui (the windows)
#   main.cpp               -> main (the executable)
#   everything else        -> core (GUI-free, links no Qt)
# The main build, the tests and the fuzz build all sort by this one rule.

# Sets out to the part of the source at path rel.
function(murovan_source_part rel out)
  if(rel STREQUAL "main.cpp")
    set(part main)
  elseif(rel MATCHES "^platform/")
    set(part platform)
  elseif(rel MATCHES "(^|/)ui/" OR rel MATCHES "^app/")
    set(part ui)
  else()
    set(part core)
  endif()
  set(${out} ${part} PARENT_SCOPE)
endfunction()

# Sets <prefix>_core, <prefix>_platform and <prefix>_ui to the sources of that
# part below dir.
function(murovan_sources_by_part dir prefix)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(core "")
  set(platform "")
  set(ui "")
  set(main "")
  foreach(f IN LISTS all_sources)
    file(RELATIVE_PATH rel ${dir} ${f})
    murovan_source_part(${rel} part)
    list(APPEND ${part} ${f})
  endforeach()
  set(${prefix}_core ${core} PARENT_SCOPE)
  set(${prefix}_platform ${platform} PARENT_SCOPE)
  set(${prefix}_ui ${ui} PARENT_SCOPE)
endfunction()
