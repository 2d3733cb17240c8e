# Sourced by the screenshot tools: waits for what the screen shows, instead of sleeping blind.
#
#   window_of PID [OTHER]        prints the first window of PID that is mapped and viewable,
#                                OTHER aside, once there is one; fails after 10 seconds.
#   picture_of WINDOW            prints a checksum of what WINDOW (or root) shows.
#   wait_until_still WINDOW [CHANGED_FROM]
#                                returns once WINDOW (or root) shows the same picture twice
#                                in a row, 0.2 seconds apart, and it is not the picture whose
#                                checksum is CHANGED_FROM: the program has drawn all it was
#                                asked to. Fails after 60 seconds, as a busy machine may take
#                                many seconds.

window_of() {
  local pid=$1 other=${2:-none} window
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$other" | head -n 1) &&
      [[ -n $window ]] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

picture_of() {
  import -window "$1" rgb:- 2>/dev/null | md5sum
}

wait_until_still() {
  local window=$1 changed_from=${2:-} before="" now
  for _ in $(seq 300); do
    now=$(picture_of "$window")
    [[ $now == "$before" && $now != "$changed_from" ]] && return 0
    before=$now
    sleep 0.2
  done
  echo "$(basename "$0"): the picture of $window did not settle" >&2
  return 1
}
