# SPDX-License-Identifier: GPL-3.0-or-later
# The calendar-calculator's window offscreen on injected services, and the program itself
# on a private X server.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_suite_test(NAME pandeo_forms_test LABEL forms
  SOURCES calcolatore_test.cpp griglia_test.cpp tastierino_test.cpp giorni_test.cpp orologio_test.cpp didascalie_test.cpp
    tasti_test.cpp
  LIBS pandeo_window suite_pictures test_fakes Qt6::Test)

# The gui test renders the readout it expects with the window offscreen.
add_suite_test(NAME pandeo_gui_test LABEL gui SOURCES pandeo_gui_test.cpp
  LIBS gui_session pandeo_window suite_pictures test_fakes Qt6::Test)
target_compile_definitions(pandeo_gui_test PRIVATE PANDEO_PATH="$<TARGET_FILE:pandeo>"
  SCREENSHOTS="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(pandeo_gui_test pandeo)
