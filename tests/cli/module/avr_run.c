/* Runs an ATmega328P firmware in simavr until it stops: it has gone to
 * sleep with interrupts off (done), crashed, or run past the cycle limit.
 *
 *   avr_run FIRMWARE.elf [ADDRESS:SIZE]...
 *
 * prints the state it stopped in and the cycles it ran, each write to GPIOR0
 * with its value and the cycle count at that write (a firmware's marks, to
 * time what lies between two), then for each ADDRESS:SIZE (a data address as
 * avr-nm gives it, 0x800000 and up, both in hexadecimal) the bytes of RAM
 * there in hexadecimal. The console and the UART print nothing here: what
 * the firmware made is read from its RAM. */
#include "simavr/sim_avr.h"
#include "simavr/sim_elf.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* GPIOR0's address in data space on the ATmega328P. */
#define GPIOR0_ADDRESS 0x3E
/* Far more than any test firmware runs: one that runs longer is stuck. */
#define CYCLE_LIMIT 400000000ull

static void mark(struct avr_t* avr, avr_io_addr_t address, uint8_t value, void* param)
{
    (void)param;
    avr->data[address] = value;
    printf("mark %u %llu\n", (unsigned)value, (unsigned long long)avr->cycle);
}

int main(int argc, char** argv)
{
    elf_firmware_t firmware;
    avr_t* avr;
    int state;
    int i;
    if (argc < 2) {
        fprintf(stderr, "usage: avr_run FIRMWARE.elf [ADDRESS:SIZE]...\n");
        return 2;
    }
    memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        fprintf(stderr, "avr_run: cannot read %s\n", argv[1]);
        return 2;
    }
    avr = avr_make_mcu_by_name("atmega328p");
    if (avr == NULL) {
        fprintf(stderr, "avr_run: simavr has no atmega328p\n");
        return 2;
    }
    avr_init(avr);
    avr->frequency = 16000000;
    avr_load_firmware(avr, &firmware);
    avr_register_io_write(avr, GPIOR0_ADDRESS, mark, NULL);
    do
        state = avr_run(avr);
    while (state != cpu_Done && state != cpu_Crashed && avr->cycle < CYCLE_LIMIT);
    printf("state %s\ncycles %llu\n",
           state == cpu_Done          ? "done"
               : state == cpu_Crashed ? "crashed"
                                      : "stuck",
           (unsigned long long)avr->cycle);
    for (i = 2; i < argc; ++i) {
        unsigned long address = 0, size = 0, at;
        if (sscanf(argv[i], "%lx:%lx", &address, &size) != 2 || address < 0x800000ul
            || address - 0x800000ul + size > avr->ramend + 1ul) {
            fprintf(stderr, "avr_run: %s is no ADDRESS:SIZE in RAM\n", argv[i]);
            return 2;
        }
        for (at = address - 0x800000ul; at < address - 0x800000ul + size; ++at)
            printf("%02X%s", avr->data[at], at + 1 < address - 0x800000ul + size ? " " : "");
        printf("\n");
    }
    avr_terminate(avr);
    return state == cpu_Done ? 0 : 1;
}
