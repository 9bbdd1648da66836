# quillory_add_library(<name> SOURCES ... [LIBS ...])
# One static library per subsystem folder; the folder is on the include path of its users
# through src/, so includes read "foundation/logger.h".
function(quillory_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# quillory_add_test(<name> SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [RUNNER script] [SERIAL])
# One GoogleTest program per subsystem; every test case becomes a CTest test with a time-out,
# so a dialog left open fails its test instead of hanging the run. The label "sanitize" puts a
# program into the sanitizer run of scripts/sanitize. A RUNNER script starts the program (the
# listing of its cases too), given the program and its arguments. SERIAL runs each case with no
# other test beside it.
function(quillory_add_test name)
    cmake_parse_arguments(ARG "SERIAL" "TIMEOUT;RUNNER" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quillory_testsupport ${ARG_LIBS})
    if(ARG_RUNNER)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${ARG_RUNNER})
    endif()
    set(properties TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_SERIAL)
        list(APPEND properties RUN_SERIAL TRUE)
    endif()
    if(ARG_LABELS)
        list(JOIN ARG_LABELS "\\;" labels)
        list(APPEND properties LABELS "${labels}")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ${properties})
endfunction()
