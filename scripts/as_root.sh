# Sourced by the scripts: runs a command as root (directly, or through sudo
# when it works without a password); otherwise prints the command and stops.
as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then sudo "$@"
  else
    echo "Vexaro setup needs root for one step. Please run:" >&2
    echo "  sudo $*" >&2
    exit 1
  fi
}
