#include <cstdio>

int main() {
    std::fprintf(stderr, "packager: no package parts are built yet\n");
    return 1;
}
