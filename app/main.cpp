#include <cstdio>

int main(int argc, char** argv) {
    std::printf("Quendra: engine headless, nothing to run yet\n");
    return 0;
}
