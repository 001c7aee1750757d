# Warnings, sanitizers, and the tools that make rebuilding quick where they are installed.

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror)
# Designated initialisers leave fields out on purpose. The other two are GCC 12's false alarms when it optimises:
# overlaps within std::string, and the unwinding of nested aggregates.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)
add_compile_options(-fno-semantic-interposition)

if(STORK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Every C++ source in and below the calling directory.
function(find_sources result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS *.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()
