#!/usr/bin/env bash
# The wake-up probe on its own Xvfb: another thread's wake-up ends the wait for events.
# Usage: wake_up_test.sh PROBE ARTIFACTS_DIR
probe=$1 artifacts=$2
source "$(dirname "$0")/../e2e/lib.sh"
start_xvfb 320x240
timeout 120 "$probe" || fail "the wait for events was not woken"
