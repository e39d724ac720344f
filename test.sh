#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
source "$(dirname "$0")/tools/scripts/setup.sh"
cd "$QELB_ROOT"

qelb_install_packages
qelb_build build Release

echo "== running the tests"
cd build
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$QELB_JOBS" | tee ctest.log \
    || fail "tests failed (details above)"
ctest_summary=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" ctest.log | tail -n 1)

# The AAX library tests, with AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of their own; they load
# the AAX module, so it is built there too.
echo "== AAX library tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cd "$QELB_ROOT"
# Screenshots and other files the tests write stay in the build folder, as under ctest.
export QELB_TEST_OUTPUT="$QELB_ROOT/build-asan/test-output"
cmake -S "$QELB_ROOT" -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQELB_SANITIZER=address \
    >build-asan.configure.log 2>&1 || { cat build-asan.configure.log; fail "cmake configure failed for build-asan"; }
cmake --build build-asan --target aax_tests -j "$QELB_JOBS" || fail "build failed in build-asan"
build-asan/tests/aax_tests --gtest_brief=1 || fail "AAX library tests failed under the sanitizers"

# The saved-state tests read damaged and random blobs, the engine's bad-input tests NaN and
# infinities: the same sanitizers, in the same folder.
echo "== saved-state and bad-input tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --build build-asan --target processor_tests -j "$QELB_JOBS" || fail "build failed in build-asan"
build-asan/tests/processor_tests --gtest_brief=1 --gtest_filter='SavedState.*:*MultibandEngineBadInput.*' \
    || fail "saved-state or bad-input tests failed under the sanitizers"

# The editor opened and closed a hundred times while audio runs on another thread: the same sanitizers.
echo "== editor lifetime under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --build build-asan --target editor_tests -j "$QELB_JOBS" || fail "build failed in build-asan"
xvfb-run -a -s "-screen 0 1280x1024x24" build-asan/tests/editor_tests --gtest_brief=1 \
    --gtest_filter='EditorLifetime.*' || fail "editor lifetime test failed under the sanitizers"

# The presets bar's save dialog outlives no bar: the bar closed while the dialog is open, and
# every way of closing it. The same sanitizers; the dialog is a window, so under Xvfb.
echo "== presets bar dialog tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --build build-asan --target presets_tests -j "$QELB_JOBS" || fail "build failed in build-asan"
xvfb-run -a -s "-screen 0 1280x1024x24" build-asan/tests/presets_tests --gtest_brief=1 \
    --gtest_filter='PresetsBarDialog.*:Closing/PresetsBarSave.*' \
    || fail "presets bar dialog tests failed under the sanitizers"

# The tests that run threads, again under ThreadSanitizer: parameters change on one thread
# while another processes (and another saves and restores), the analyser threads start,
# stop and read what the audio thread queues; AAX parameters change while packets are dispatched, the AAX change
# count grows on two threads, and an AAX host automates an instance of the module while its audio thread runs the
# algorithm, asks for coefficients while it is told of a new value and while it uninitialises the instance; the
# editor lays out in a window (under Xvfb) while the audio thread automates the crossovers; instances in one process
# and in two save presets and load the presets file at once. Only the test programs are built (the AAX tests with
# the module they load).
echo "== threaded tests under ThreadSanitizer"
cd "$QELB_ROOT"
export QELB_TEST_OUTPUT="$QELB_ROOT/build-tsan/test-output"
cmake -S "$QELB_ROOT" -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELB_SANITIZER=thread \
    >build-tsan.configure.log 2>&1 || { cat build-tsan.configure.log; fail "cmake configure failed for build-tsan"; }
cmake --build build-tsan -j "$QELB_JOBS" --target processor_tests aax_tests editor_tests presets_tests \
    || fail "build failed in build-tsan"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    build-tsan/tests/processor_tests --gtest_brief=1 \
    --gtest_filter='MultibandEngineThreads.*:MultibandEngineRealTime.*:Concurrency.*:AnalyserFeed.*:Analyser.*' \
    || fail "threaded tests failed under ThreadSanitizer (details above)"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    build-tsan/tests/aax_tests --gtest_brief=1 \
    --gtest_filter='PacketDispatcherThreads.*:EffectParametersThreads.*:EffectParametersReportThreads.*:AAXInstanceThreads.*' \
    || fail "threaded AAX tests failed under ThreadSanitizer (details above)"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" xvfb-run -a -s "-screen 0 1280x1024x24" \
    build-tsan/tests/editor_tests --gtest_brief=1 --gtest_filter='EditorThreads.*' \
    || fail "threaded editor tests failed under ThreadSanitizer (details above)"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" xvfb-run -a -s "-screen 0 1280x1024x24" \
    build-tsan/tests/presets_tests --gtest_brief=1 --gtest_filter='PresetFileInstances.*:PresetFileProcesses.*' \
    || fail "presets file tests failed under ThreadSanitizer (details above)"

# The suite's count once more as the last line, after the sanitizer runs.
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$ctest_summary")
failed=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$ctest_summary")
echo "ctest: $((total - failed)) passed, $failed failed"
