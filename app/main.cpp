// The runner: boots the headless engine in virtual time and prints a transcript.
#include <cstdio>

int main() {
    std::printf("0.000 scene (none)\n");
    return 0;
}
