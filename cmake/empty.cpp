// Keeps a library target valid while its folder holds no unit yet.
