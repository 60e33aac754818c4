# The plug-in files. Every toolchain builds every module into its own modules/ folder; the `dist` target copies those
# that ship for the toolchain's processor to dist/.

set(QM_MODULE_DIR ${PROJECT_BINARY_DIR}/modules)
set(QM_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

add_custom_target(modules)
add_custom_target(dist)

# qm_add_module(<target> FORMAT vst2|vst3 FILE <name and extension> SHIPS_FOR i686|x86_64 SOURCE <file>
#               LIBRARIES <library>... [WINDOWS_LIBRARIES <library>...] [NATIVE_LIBRARIES <library>...])
# A native build makes a shared object of the same name and exports, without a panel, for the sanitizers to watch.
function(qm_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FORMAT;FILE;SHIPS_FOR;SOURCE"
                          "LIBRARIES;WINDOWS_LIBRARIES;NATIVE_LIBRARIES")
    set(exports ${PROJECT_SOURCE_DIR}/modules/${arg_FORMAT}.def)

    add_library(${name} MODULE ${arg_SOURCE})
    set_target_properties(${name} PROPERTIES
        OUTPUT_NAME ${arg_FILE} PREFIX "" SUFFIX "" LIBRARY_OUTPUT_DIRECTORY ${QM_MODULE_DIR})
    add_dependencies(modules ${name})

    if(NOT WIN32)
        qm_export_natively(${name} ${exports})
        target_link_libraries(${name} PRIVATE ${arg_NATIVE_LIBRARIES} ${arg_LIBRARIES})
        return()
    endif()

    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/modules/DllMain.cpp ${exports})
    target_link_libraries(${name} PRIVATE ${arg_WINDOWS_LIBRARIES} ${arg_LIBRARIES})
    target_link_options(${name} PRIVATE LINKER:--strip-all,--gc-sections,--no-insert-timestamp)

    if(arg_SHIPS_FOR STREQUAL CMAKE_SYSTEM_PROCESSOR)
        add_custom_target(${name}_dist
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${name}> ${QM_DIST_DIR}/${arg_FILE}
            DEPENDS ${name} COMMENT "Copying ${arg_FILE} to dist/" VERBATIM)
        add_dependencies(dist ${name}_dist)
    endif()
endfunction()

# Exports the functions of a module-definition file and hides all else, so that two modules share nothing, as DLLs do.
function(qm_export_natively name exports)
    file(STRINGS ${exports} functions REGEX "^ +[A-Za-z]+$")
    list(TRANSFORM functions STRIP)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.version)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${functions}; local: *; };\n")
    list(TRANSFORM functions PREPEND LINKER:--require-defined=)
    target_link_options(${name} PRIVATE ${functions} LINKER:--version-script=${script})
endfunction()
