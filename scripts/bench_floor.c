/* The benchmark's floor: a minimal CGI program that prints the file named by BENCH_FLOOR_FILE
   (a response recorded from the service) and exits. It costs one process start and one write. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  const char* path = getenv("BENCH_FLOOR_FILE");
  FILE* f = path ? fopen(path, "rb") : NULL;
  if (!f) return 1;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) fwrite(buf, 1, n, stdout);
  fclose(f);
  return 0;
}
