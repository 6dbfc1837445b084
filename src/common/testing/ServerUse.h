#pragma once

namespace tarvelo::fixture {

// The PostgreSQL pass runs only the tests that may act differently on a
// server. Where TARVELO_TEST_RECORD names a file, each test program writes
// there a line "ran <test>" for every test it ran and "server <test>" for
// every test that asked which engine the run is on (noteServerUse, called by
// every fixture function that reads TARVELO_TEST_PG). A process a test starts
// inherits the test's name and reports under it.
void noteServerUse();
// Installs the recording listener; main() calls it after GoogleTest is set up.
void recordServerUse();

} // namespace tarvelo::fixture
