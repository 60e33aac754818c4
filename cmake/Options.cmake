# Compiler settings for everything in the tree. There is one configuration per preset: what is tested is what ships.

set(QM_SANITIZERS "" CACHE STRING "Sanitizers of a native build, as given to -fsanitize=")
string(REGEX MATCH fuzzer QM_FUZZING "${QM_SANITIZERS}")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(WIN32)
    add_compile_options(-O2 -ffunction-sections)
    add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
    # No user has the compiler's run-time libraries installed.
    add_link_options(-static)
else()
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

if(QM_SANITIZERS)
    add_compile_options(-fsanitize=${QM_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${QM_SANITIZERS})
endif()

# What our own code, as against GoogleTest's, is held to.
add_library(qm_options INTERFACE)
target_include_directories(qm_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(qm_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
    -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Woverloaded-virtual
    -Wsuggest-override -Wold-style-cast -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>>)
