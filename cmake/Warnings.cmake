# Warnings for the project's own sources (JUCE's module sources keep their own settings).
add_library(qelb_warnings INTERFACE)
target_compile_options(qelb_warnings INTERFACE -Wall -Wextra -Wshadow -Wno-missing-field-initializers)
