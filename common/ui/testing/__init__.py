"""What the outside tests share: X input (x_input), the accessibility tree (atspi_support), steps
that check their effect (outside_steps), the shared patience (patience) and the ids of the
windows' controls (window_controls). Found as common.ui.testing through PYTHONPATH, which
wg_outside_test (cmake/outside_tests.cmake) sets to the source folder and to the build's python/
folder, where product_ids holds the programs' command codes; run a test by hand through ctest
(ctest -R name) to have both."""
