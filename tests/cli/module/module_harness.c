/* Runs a C module written by brindlemax-codes over texts, one to a line of
 * the file named first, each in a buffer of its own exact size (so that the
 * sanitizers see a read past its NUL), into frames of exactly `digits` codes
 * (argv[2]), each in a buffer of its own exact size too. For each text it
 * prints
 *   E lost code...                 what encode wrote and returned
 *   S step frames code...          each frame of scroll, from step 0 to the
 *                                  count it returned, and one far beyond
 * codes in hexadecimal. Built as C99 and as C++. MODULE_NAME is the module's
 * --name, MODULE_HEADER its file. */
#include MODULE_HEADER

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define JOINED(a, b) a##b
#define NAMED(a, b) JOINED(a, b)
#define CODE NAMED(MODULE_NAME, _code)
#define ENCODE NAMED(MODULE_NAME, _encode)
#define SCROLL NAMED(MODULE_NAME, _scroll)

static void print_codes(const CODE* codes, size_t digits)
{
    size_t i;
    for (i = 0; i < digits; ++i)
        printf(" %lX", (unsigned long)codes[i]);
    printf("\n");
}

static void run(const char* line, size_t size, size_t digits)
{
    char* text = (char*)malloc(size + 1);
    CODE* codes = (CODE*)malloc(digits ? digits * sizeof(CODE) : 1);
    size_t frames, step;
    memcpy(text, line, size);
    text[size] = 0;
    printf("E %lu", (unsigned long)ENCODE(text, codes, digits));
    print_codes(codes, digits);
    frames = SCROLL(text, 0, codes, digits);
    for (step = 0; step <= frames; ++step) {
        printf("S %lu %lu", (unsigned long)step, (unsigned long)SCROLL(text, step, codes, digits));
        print_codes(codes, digits);
    }
    step = (size_t)-1;
    printf("S far %lu", (unsigned long)SCROLL(text, step, codes, digits));
    print_codes(codes, digits);
    free(codes);
    free(text);
}

int main(int argc, char** argv)
{
    FILE* file;
    static char line[65536];
    size_t digits;
    if (argc != 3 || (file = fopen(argv[1], "rb")) == NULL)
        return 2;
    digits = (size_t)strtoul(argv[2], NULL, 10);
    while (fgets(line, sizeof line, file) != NULL) {
        size_t size = strlen(line);
        if (size > 0 && line[size - 1] == '\n')
            --size;
        run(line, size, digits);
    }
    fclose(file);
    return 0;
}
