#include <cstdio>
#include <cstring>

// The window and the headless runner arrive with the engine's SDL backend; until
// then the executable only describes itself.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: kavosta [--help]\n");
            return 0;
        }
    }
    std::fprintf(stderr, "kavosta: this build has no window or headless runner yet\n");
    return 1;
}
