# Writes the play-test runs of the declared activities as a CTest file, from the content tool's own
# reading of the declarations, so that a new activity is played without a line here and a comment
# or an odd attribute in a declaration cannot make or lose a run.
#
#     cmake -D CONTENT=rozuv-content -D PLAYTEST=rozuv-playtest -D SOURCE_DIR=... -D APP_DIR=...
#           -D SITE_DIR=... -D WORKING_DIR=... -D OUT=runs.cmake [-D SAMPLE=ON] -P playtest_runs.cmake
#
# With SAMPLE on (the sanitizer build, whose runs are many times slower) each arithmetic game is
# played on one of the three screen shapes, in turn from game to game, and left at one moment.

execute_process(COMMAND ${CONTENT} --source ${SOURCE_DIR} --list
  OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CONTENT} --list failed: ${failed}")
endif()

set(text "")
set(playtest ${PLAYTEST} --app ${APP_DIR} --site ${SITE_DIR})

# A run, and its properties besides the folder it runs in.
function(run name)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "TIMEOUT" "COMMAND")
  set(args)
  foreach(arg IN LISTS run_COMMAND)
    string(APPEND args " [==[${arg}]==]")
  endforeach()
  set(properties "WORKING_DIRECTORY [==[${WORKING_DIR}]==]")
  if(run_TIMEOUT)
    string(APPEND properties " TIMEOUT ${run_TIMEOUT}")
  endif()
  string(APPEND text "add_test([==[${name}]==]${args})\n"
                     "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
  set(text "${text}" PARENT_SCOPE)
endfunction()

# Every class's activities played with its player, in the modes of scripts/playtest-class.
function(class_run class)
  run(playtest.${class} TIMEOUT 1200
      COMMAND ${SOURCE_DIR}/scripts/playtest-class ${class} ${playtest})
  set(text "${text}" PARENT_SCOPE)
endfunction()

# The lines are folder, id and class, topic by topic in the catalogue's order.
string(REPLACE "\n" ";" lines "${listed}")
set(classes)
set(clockRuns)
set(mathIds)
set(mathClasses)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 folder)
  list(GET fields 1 id)
  list(GET fields 2 class)
  if(folder MATCHES "^math(/|$)")
    list(APPEND mathIds ${id})
    list(APPEND mathClasses ${class})
  elseif(folder MATCHES "^Gen/clock(/|$)")
    list(APPEND clockRuns "${id}:${class}")
  elseif(NOT class STREQUAL "song")
    list(APPEND classes ${class})
  endif()
endforeach()
list(REMOVE_DUPLICATES classes)

# Every other game class, whatever its kind of play.
foreach(class IN LISTS classes)
  class_run(${class})
endforeach()

# The clock games besides on the seed whose Mr Clock jumps left, and without any sound, which
# must not hold a game up.
foreach(clock IN LISTS clockRuns)
  string(REPLACE ":" ";" clock ${clock})
  list(GET clock 0 id)
  list(GET clock 1 class)
  class_run(${class})
  run(playtest.${class}--seed3 COMMAND ${playtest} solve ${id} --seed 3)
  run(playtest.${class}--seed3--size1792x768 COMMAND ${playtest} solve ${id} --seed 3 --size 1792x768)
  run(playtest.${class}--silent COMMAND ${playtest} solve ${id} --silent)
endforeach()

# The arithmetic games on the three screen shapes: plainly, with a wrong answer first in each
# problem, after random taps and with no sound at all; and left at moments along the way.
set(sizes 1024x768 1366x768 1792x768)
set(frames 30 150 400)
set(turn 0)
foreach(id IN LISTS mathIds)
  set(idSizes ${sizes})
  set(idFrames ${frames})
  if(SAMPLE)
    math(EXPR pick "${turn} % 3")
    list(GET sizes ${pick} idSizes)
    list(GET frames ${pick} idFrames)
    math(EXPR turn "${turn} + 1")
  endif()
  foreach(size IN LISTS idSizes)
    run(playtest.${id}.${size} COMMAND ${playtest} solve ${id} --size ${size})
    run(playtest.${id}.${size}.mistakes COMMAND ${playtest} solve ${id} --size ${size} --mistakes)
    run(playtest.${id}.${size}.monkey COMMAND ${playtest} solve ${id} --size ${size} --monkey 400)
    run(playtest.${id}.${size}.silent COMMAND ${playtest} solve ${id} --size ${size} --silent)
    foreach(frame IN LISTS idFrames)
      run(playtest.${id}.${size}.leave${frame}
          COMMAND ${playtest} leave ${id} --size ${size} --frame ${frame})
    endforeach()
  endforeach()
endforeach()

# Outside the sanitizer build, each arithmetic class is also left with a finger held down and, where
# its play has a ride or a throw, in the middle of one: the leaves of scripts/playtest-class.
if(NOT SAMPLE)
  list(REMOVE_DUPLICATES mathClasses)
  foreach(class IN LISTS mathClasses)
    run(playtest.${class}.leaves TIMEOUT 600
        COMMAND env ROZUV_PLAYTEST_RUNS=leave ROZUV_JOBS=1
                ${SOURCE_DIR}/scripts/playtest-class ${class} ${playtest})
  endforeach()
endif()

# The benchmark runs and prints its figures; on real games, drawing only what changed gives the
# picture of drawing everything. Its arithmetic game is the one a child meets first: the first
# item of the first topic that holds one.
if(mathIds)
  list(GET mathIds 0 benchMath)
  run(playtest.bench TIMEOUT 600
      COMMAND ${SOURCE_DIR}/tests/games/check-bench ${playtest}
              -- ${benchMath} Rozuv2_MatchShapeNames Rozuv1_ClumsyDinos Rozuv2_CountToTen)
endif()

file(WRITE ${OUT} "${text}")
