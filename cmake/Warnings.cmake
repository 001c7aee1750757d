# The warnings that every target is built with. They stop the build only where the preset asks for it (./test and CI),
# so that a newer compiler's new warning never stops a player's build.

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual)
# Designated initialisers leave fields out on purpose. The other two are GCC 12's false alarms when it optimises:
# overlaps within std::string, and the unwinding of nested aggregates.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)
