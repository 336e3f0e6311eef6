# Sourced by test.sh: makes sure a CUPS scheduler runs for the printing test,
# with a queue whose backend writes PDF files (TallowPDF) and one that refuses
# jobs (TallowRefuses); exports TALLOW_CUPS_QUEUE, TALLOW_CUPS_REFUSING and
# TALLOW_CUPS_OUT (where the PDF queue writes). A scheduler started here is
# stopped by its id on exit. Where none can run, the printing test skips,
# saying so. A TALLOW_CUPS_QUEUE already set is used as it is.
if [ -z "${TALLOW_CUPS_QUEUE:-}" ]; then
  if [ "$(id -u)" -ne 0 ] || ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null; then
    echo "No CUPS scheduler can be started here (needs root and cups-daemon): the printing test will skip." >&2
  else
    _tallow_cups_pid=""
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
      if cupsd; then
        for _ in $(seq 1 50); do
          lpstat -r 2>/dev/null | grep -q "is running" && break
          sleep 0.2
        done
        _tallow_cups_pid=$(cat /run/cups/cupsd.pid 2>/dev/null || true)
      fi
    fi
    if lpstat -r 2>/dev/null | grep -q "is running" &&
      lpadmin -p TallowPDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o printer-is-shared=no &&
      lpadmin -p TallowRefuses -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o printer-is-shared=no &&
      cupsreject TallowRefuses; then
      export TALLOW_CUPS_QUEUE=TallowPDF TALLOW_CUPS_REFUSING=TallowRefuses TALLOW_CUPS_OUT="$HOME/PDF"
    else
      echo "The CUPS scheduler or its PDF queue could not be set up: the printing test will skip." >&2
    fi
    if [ -n "$_tallow_cups_pid" ]; then
      _tallow_prev_trap=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
      trap "kill $_tallow_cups_pid 2>/dev/null || true; ${_tallow_prev_trap:-:}" EXIT
    fi
  fi
fi
