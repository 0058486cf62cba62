# Sourced by the test launchers here: the suite's one bound on a wait for an event, read from EventWait.h, and
# a wait that ends on its event.
event_wait_ms=$(sed -n "s/.*eventWaitMs = \([0-9']*\);.*/\1/p" "$(dirname "${BASH_SOURCE[0]}")/EventWait.h" | tr -d "'")

# Runs the command every 50 ms until it succeeds; fails only once the bound has passed.
wait_for() {
  local end=$((SECONDS + event_wait_ms / 1000))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.05
  done
}
