"""The longest any wait of the outside tests for a window, an object, a picture or a process may
take, in seconds. A wait ends as soon as the thing happens, so a slow or busy machine only makes
it take longer; how fast things happen is measured by the benchmarks, never by a test."""
PATIENCE = 90
