# One folder is one target, made of the .cpp files that lie directly in it.

function(qm_folder_sources result)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# qm_add_library(<name> [<library it stands on>...])
function(qm_add_library name)
    qm_folder_sources(sources)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC qm_options ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE qm_options ${ARGN})
    endif()
endfunction()

# qm_add_tests(<name> [SLOW] [SOURCES <file>...] [LIBRARIES <library>...])
# One GoogleTest program, run whole, because an emulated 32-bit process is slow to start. scripts/test starts the
# SLOW ones first, and deals their tests out among several processes.
function(qm_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SLOW" "" "SOURCES;LIBRARIES")
    if(NOT arg_SOURCES)
        qm_folder_sources(arg_SOURCES)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE qm_test_main ${arg_LIBRARIES})
    if(QM_FUZZING)
        # The asan preset runs it under the same sanitizers.
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(arg_SLOW)
        set_tests_properties(${name} PROPERTIES LABELS slow)
    endif()
endfunction()
