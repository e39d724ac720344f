#!/usr/bin/env bash
# Installs what is missing, builds the plug-in, installs the VST3 bundle for the user
# and renders a demo through it in the headless host.
set -euo pipefail
source "$(dirname "$0")/tools/scripts/setup.sh"
cd "$QELB_ROOT"

qelb_install_packages
qelb_build build Release

bundle="build/modules/QelbMulti_artefacts/Release/VST3/QELB-MULTI.vst3"
[ -d "$bundle" ] || fail "the VST3 bundle was not built: $bundle"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/QELB-MULTI.vst3"
cp -r "$bundle" "$HOME/.vst3/"
echo "== installed $HOME/.vst3/QELB-MULTI.vst3"

host="build/tools/qelb_host"
if [ -x "$host" ]; then
    mkdir -p build/demo
    "$host" --plugin "$bundle" --output build/demo/demo.wav || fail "rendering the demo failed"
    echo "== demo rendered to $QELB_ROOT/build/demo/demo.wav"
fi
