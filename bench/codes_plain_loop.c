/* The yardstick brindlemax-codes is measured against as a process: one
   256-entry table of "$XX," strings (a byte without a code stands for
   itself), standard input read 64 KiB at a time, one memcpy per byte, and
   fwrite. The table comes from the file named by the only argument: 256
   entries of a length byte and four text bytes. */
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    static unsigned char table[256][5];
    static unsigned char in[64 * 1024];
    static unsigned char out[4 * sizeof in + 4];
    FILE* file;
    size_t n;

    if (argc != 2 || !(file = fopen(argv[1], "rb")) || fread(table, 5, 256, file) != 256) {
        fputs("usage: codes_plain_loop TABLE\n", stderr);
        return 2;
    }
    fclose(file);
    while ((n = fread(in, 1, sizeof in, stdin)) > 0) {
        size_t used = 0;
        for (size_t i = 0; i < n; ++i) {
            memcpy(out + used, table[in[i]] + 1, 4);
            used += table[in[i]][0];
        }
        if (fwrite(out, 1, used, stdout) != used)
            return 1;
    }
    return ferror(stdin) ? 1 : 0;
}
