/* The yardstick brindlemax-codes is measured against as a process: one
   256-entry table of code strings (a byte without a code stands for
   itself), standard input read 64 KiB at a time, one fixed-size memcpy per
   byte, and fwrite. The table comes from the file named by the only
   argument: 256 entries of a length byte and then either four text bytes
   ("$3F,") or seven ("$0406," for 14 segments). */
#include <stdio.h>
#include <string.h>

static unsigned char table[256 * 8];
static unsigned char in[64 * 1024];
static unsigned char out[7 * sizeof in + 7];

/* The loop for entries of WIDTH text bytes; a constant width lets the
   compiler turn each memcpy into one or two moves. */
#define CONVERT(WIDTH)                                                                                                 \
    while ((n = fread(in, 1, sizeof in, stdin)) > 0) {                                                                 \
        size_t used = 0;                                                                                               \
        for (size_t i = 0; i < n; ++i) {                                                                               \
            const unsigned char* entry = table + (size_t)in[i] * (WIDTH + 1);                                          \
            memcpy(out + used, entry + 1, WIDTH);                                                                      \
            used += entry[0];                                                                                          \
        }                                                                                                              \
        if (fwrite(out, 1, used, stdout) != used)                                                                      \
            return 1;                                                                                                  \
    }

int main(int argc, char** argv)
{
    FILE* file;
    size_t n, entries;

    if (argc != 2 || !(file = fopen(argv[1], "rb"))) {
        fputs("usage: codes_plain_loop TABLE\n", stderr);
        return 2;
    }
    entries = fread(table, 1, sizeof table, file);
    fclose(file);
    if (entries == 256 * 5) {
        CONVERT(4)
    } else if (entries == 256 * 8) {
        CONVERT(7)
    } else {
        fputs("codes_plain_loop: a table is 256 entries of 5 or 8 bytes\n", stderr);
        return 2;
    }
    return ferror(stdin) ? 1 : 0;
}
