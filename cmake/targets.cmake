# What all of our own targets have in common.

# Every source file below the given folders.
function(zuvo_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# GCC 12 reports false bounds and overlap faults inside std::wstring.
function(zuvo_target target)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Werror>
        $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-array-bounds -Wno-restrict -Wno-stringop-overread>)
endfunction()

function(zuvo_precompile target)
    target_precompile_headers(${target} PRIVATE <framework/precompiled.h> ${ARGN})
endfunction()

# The resource compiler reports no dependencies, so a script depends on every file in and below its folder.
function(zuvo_resources target script)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script PARENT_PATH folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${folder}/*")
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${inputs}" COMPILE_OPTIONS "-c65001;-I${folder}")
endfunction()

# The cross compiler sees these header-only libraries, and nothing else of the build machine.
add_library(zuvoThirdParty INTERFACE)
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/third_party")
foreach(library boost nlohmann)
    file(CREATE_LINK "/usr/include/${library}" "${CMAKE_BINARY_DIR}/third_party/${library}" SYMBOLIC)
endforeach()
target_include_directories(zuvoThirdParty SYSTEM INTERFACE "${CMAKE_BINARY_DIR}/third_party")
