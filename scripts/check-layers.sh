#!/usr/bin/env bash
# The rules of the tree, read from the paths of its files (src/CMakeLists.txt builds by the same rule).
#
# A file's library is where it lies: in a widgets/ folder it belongs to tallowreport (Qt Widgets), in a
# gui/ folder to tallowreport_print (Qt GUI), anywhere else under src/ (and db/demo) to the core (Qt
# Core). A library includes nothing of a library above it: the core no gui/ or widgets/ file and no
# Qt GUI, widget or printer-support header, the print library no widgets/ file and no widget header.
# Such an include would compile, as Qt's headers resolve through its include root, but the core
# would then need the GUI libraries the runner leaves unloaded.
#
# Layers only reach down. Each folder of src/ may include from its own folder and the ones before it
# in this order, never from one after it: grid and number widgets know no session; the criteria
# values know no window; the windows know no report (the registry hands them what they show); the
# component's class sits on top of the reports it opens.
set -euo pipefail
cd "$(dirname "$0")/.."

library() {
  case "/$1" in
    */widgets/*) echo widgets ;;
    */gui/*) echo print ;;
    *) echo core ;;
  esac
}
qt_widgets='<(QtWidgets/|QtPrintSupport/|QWidget|QDialog|QApplication|QPrinter|QPrintDialog|QMessageBox|QMainWindow|QLabel|QLineEdit|QAbstractItemView|QStyle)'
qt_gui='<(QtGui/|QGuiApplication|QPainter|QImage|QPixmap|QColor|QFont|QPageLayout|QPageSize|QPdfWriter|QTextDocument|QPalette|QIcon|QAccessible)'

layers=(controls session print criteria service view reports api)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}

problems=()
counted=0
while IFS= read -r file; do
  counted=$((counted + 1))
  lib=$(library "$file")
  own=-1
  [[ $file == src/* ]] && own=$(rank "$(echo "$file" | cut -d/ -f2)")
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ *\"([^\"]+)\" ]]; then
      inc=${BASH_REMATCH[1]}
      # Includes name a file by its path under src/ (or db/, or the public include/).
      [ -f "src/$inc" ] || continue
      other=$(library "$inc")
      if [[ ($lib == core && $other != core) || ($lib == print && $other == widgets) ]]; then
        problems+=("$file ($lib) includes $inc ($other)")
      fi
      if [ "$own" -ge 0 ] && [ "$(rank "${inc%%/*}")" -gt "$own" ]; then
        problems+=("$file includes $inc, a layer up (${layers[*]})")
      fi
    elif [ "$lib" != widgets ] && [[ $line =~ ^#include\ *$qt_widgets ]]; then
      problems+=("$file ($lib) includes ${line#\#include }")
    elif [ "$lib" = core ] && [[ $line =~ ^#include\ *$qt_gui ]]; then
      problems+=("$file (core) includes ${line#\#include }")
    fi
  done < <(grep -E '^#include' "$file")
done < <(find src db/demo -name '*.h' -o -name '*.cpp' | sort)

if [ "${#problems[@]}" -gt 0 ]; then
  echo "Includes against the tree's rules:" >&2
  printf '  %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "layers: $counted files; each library includes only its own and those below it; every include of src/ reaches down (${layers[*]})"
