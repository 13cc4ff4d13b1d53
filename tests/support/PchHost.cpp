// SPDX-License-Identifier: MIT
// Nothing of its own: the program that the tests' precompiled headers are built for, so that
// each test reuses them instead of parsing GoogleTest and Qt again.
int main() {
    return 0;
}
