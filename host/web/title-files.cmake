# Lists the resource files the title looks up, in every window shape and with its rate popup:
# the web page's first pack (cmake -P).
#   GAME: build/vernolia   SCRIPT: title-files.txt   WORK: a scratch folder   OUT: the list

# The script's taps are portrait design points; a landscape window shows the portrait title
# scaled to its height (3/4) and centred (224 points from the left).
file(STRINGS "${SCRIPT}" portrait)
set(landscape "")
foreach(line IN LISTS portrait)
  if(line MATCHES "^tap ([0-9]+) ([0-9]+)$")
    math(EXPR x "224 + 3 * ${CMAKE_MATCH_1} / 4")
    math(EXPR y "3 * ${CMAKE_MATCH_2} / 4")
    set(line "tap ${x} ${y}")
  endif()
  string(APPEND landscape "${line}\n")
endforeach()
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/landscape.txt" "${landscape}")

set(names "")
foreach(run "768x1024;${SCRIPT}" "1080x1920;${SCRIPT}" "1024x768;${WORK}/landscape.txt")
  list(GET run 0 shape)
  list(GET run 1 script)
  set(dir "${WORK}/${shape}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/save")
  # The second launch on the same save is the title's fifth visit, with its rate popup.
  foreach(launch 1 2)
    execute_process(COMMAND "${GAME}" --headless --script "${script}" --save-dir "${dir}/save" --window ${shape}
                            --seed 7
                    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the title's run in ${shape} failed (${status}): ${err}")
    endif()
    file(STRINGS "${dir}/title-files.txt" seen)
    list(APPEND names ${seen})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" text)
file(WRITE "${OUT}" "${text}\n")
