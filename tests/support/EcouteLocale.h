#pragma once
// The listening socket of the tests' stand-in servers: bound to 127.0.0.1 on a port the system
// picks, so that tests running side by side never meet.

namespace tn::test {

// A socket listening on 127.0.0.1, and its port in `port`; -1 (port untouched) when the system
// refused any step.
int EcouterEnLocal(int& port);

}  // namespace tn::test
