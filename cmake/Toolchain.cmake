set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -pipe)
# g++ 12 reports these inside the standard library's own optimised code (a string assigned from a constant, say).
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)
include_directories(src)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these settings let separate checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

file(CONFIGURE OUTPUT prelude.cpp CONTENT "")
add_library(prelude OBJECT ${PROJECT_BINARY_DIR}/prelude.cpp)
target_precompile_headers(prelude PRIVATE <engine/Prelude.h>)

function(use_prelude target)
    target_precompile_headers(${target} REUSE_FROM prelude)
    target_compile_options(${target} PRIVATE -Wno-invalid-pch)
endfunction()
