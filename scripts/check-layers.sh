#!/usr/bin/env bash
# Two rules of the layers. The widget-free core must not include widgets or printer support: it builds
# without QtWidgets, but <QtWidgets/...> resolves through Qt's include root and
# would compile. Lists every such include in the core's sources and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
core=$(sed -n '/^add_library(tallowreport_core_objects OBJECT/,/^)/p' src/CMakeLists.txt | grep -oE '[A-Za-z0-9_/.{}$]+\.cpp' |
  sed -e 's|^\${PROJECT_SOURCE_DIR}/||' -e 's|^\([a-z]*/\)|src/\1|' -e 's|^src/db/|db/|')
files=()
for f in $core; do
  files+=("$f")
  h="${f%.cpp}.h"
  [ -f "$h" ] && files+=("$h")
done
bad=$(grep -nE '#include *<(QtWidgets/|QtPrintSupport/|QWidget|QDialog|QApplication|QPrinter|QPrintDialog|QMessageBox|QMainWindow|QLabel|QLineEdit)' "${files[@]}" || true)
if [ -n "$bad" ]; then
  echo "Widget or printer includes in the core library:" >&2
  echo "$bad" >&2
  exit 1
fi
echo "core layer: ${#files[@]} files without widget includes"

# Layers only reach down. Each folder of src/ may include from its own folder and the ones before it
# in this order, never from one after it: grid and number widgets know no session; the criteria
# values know no window; the windows know no report (the registry hands them what they show); the
# component's class sits on top of the reports it opens.
layers=(controls session print criteria service view reports api)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
upward=()
while IFS= read -r file; do
  own=$(rank "$(echo "$file" | cut -d/ -f2)")
  while IFS= read -r inc; do
    # Includes name a file by its path under src/ (or db/, or the public include/).
    other=$(rank "${inc%%/*}")
    if [ "$own" -ge 0 ] && [ "$other" -gt "$own" ]; then
      upward+=("$file includes $inc")
    fi
  done < <(grep -oE '^#include "[^"]+"' "$file" | sed -E 's/^#include "(.*)"/\1/')
done < <(find src -mindepth 2 -name '*.h' -o -mindepth 2 -name '*.cpp')
if [ "${#upward[@]}" -gt 0 ]; then
  echo "Includes that reach up a layer (${layers[*]}):" >&2
  printf '  %s\n' "${upward[@]}" >&2
  exit 1
fi
echo "layers: every include of src/ reaches down (${layers[*]})"
