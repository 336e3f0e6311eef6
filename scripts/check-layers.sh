#!/usr/bin/env bash
# The widget-free core must not include widgets or printer support: it builds
# without QtWidgets, but <QtWidgets/...> resolves through Qt's include root and
# would compile. Lists every such include in the core's sources and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
core=$(sed -n '/^add_library(tallowreport_core/,/^)/p' src/CMakeLists.txt | grep -oE '[A-Za-z0-9_/.{}$]+\.cpp' |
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
