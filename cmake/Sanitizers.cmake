# AddressSanitizer and UBSan, for the preset that the tests run under.

option(STORK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

if(STORK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
