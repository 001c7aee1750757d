# Warnings, sanitizers, and the tools that make rebuilding quick where they are installed.

# Designated initialisers leave fields out on purpose, and GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror -Wno-missing-field-initializers -Wno-restrict)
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
