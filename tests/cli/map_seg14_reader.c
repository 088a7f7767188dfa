/* Reads a map_seg14 table as the Linux kernel's 14-segment line displays
 * do, through map_to_seg14(), and prints the code of each character of the
 * text: map_seg14_reader TABLE TEXT prints "XXXX XXXX ...". */

#include <linux/map_to_14segment.h>

#include <stdio.h>

int main(int argc, char** argv)
{
    struct seg14_conversion_map map;
    FILE* file;
    const char* c;

    if (argc != 3)
        return 2;
    file = fopen(argv[1], "rb");
    if (!file || fread(&map, 1, sizeof map, file) != sizeof map || fgetc(file) != EOF)
        return 1;
    fclose(file);
    for (c = argv[2]; *c; ++c)
        printf("%s%04X", c == argv[2] ? "" : " ", map_to_seg14(&map, *c));
    printf("\n");
    return 0;
}
