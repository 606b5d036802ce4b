"""The longest any wait of the outside tests for a window, an object, a picture or a process may
take, in seconds. A wait ends as soon as the thing happens, so a slow or busy machine only makes
it take longer; how fast things happen is measured by the benchmarks, never by a test."""
PATIENCE = 90

# A web view's page comes from a web process of its own that starts and compiles the player
# beside the program; on a slow, busy machine (and beside a sanitizer build) that takes longest.
WEB_PATIENCE = 4 * PATIENCE
