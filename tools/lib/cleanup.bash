# Sourced by the tool scripts: clean-up that runs however the script ends, and children that
# end with it.
#
#   at_exit COMMAND  queues COMMAND (evaluated) to run when the script ends: at its end, at a
#                    failing step under set -e, or on SIGHUP, SIGINT or SIGTERM. Queued
#                    commands run last first, each whatever the others did.
#   child COMMAND... runs COMMAND and returns its status. It runs in the background while the
#                    script waits, so that a signal reaches the script's trap at once (bash
#                    holds a trap until a foreground command ends) and the trap ends it too.
#                    Its standard input is /dev/null.

cleanup_commands=()
cleanup_children=()

at_exit() {
  cleanup_commands+=("$1")
}

child() {
  "$@" </dev/null &
  cleanup_children+=("$!")
  local status=0
  wait "$!" || status=$?
  unset 'cleanup_children[-1]'
  return "$status"
}

cleanup_run() {
  local pid i
  for pid in "${cleanup_children[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  for ((i = ${#cleanup_commands[@]} - 1; i >= 0; i--)); do
    eval "${cleanup_commands[i]}" || true
  done
}

trap cleanup_run EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
