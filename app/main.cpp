#include <cstdio>
int main() { std::printf("silkstrike %s\n", SILKSTRIKE_VERSION); return 0; }
