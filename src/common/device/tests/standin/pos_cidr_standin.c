/* A stand-in for the caller-ID box maker's device library: the four entry
 * points, call recorders the tests read, and an emit hook that plays the box
 * (on the caller's thread or on a thread of its own, as the real one may). */
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

typedef void (*cidr_callback)(int, const uint16_t *);

static cidr_callback registered;
static int register_calls;
static int register_mode;
static int save_calls;
static int save_line;
static uint16_t save_file[512];
static uint16_t save_other[64];
static int save_other_null;
static int play_calls;
static int play_line = -1;
static const uint16_t info_text[] = {'S', 't', 'a', 'n', 'd', '-', 'i', 'n', ' ', '1', '.', '0', 0};

static void copy16(uint16_t *to, size_t room, const uint16_t *from)
{
    size_t i = 0;
    if (from)
        for (; from[i] && i + 1 < room; ++i)
            to[i] = from[i];
    to[i] = 0;
}

int CIDR_RegisterEvent(cidr_callback callback, int mode)
{
    registered = callback;
    register_mode = mode;
    return ++register_calls;
}

const uint16_t *CIDR_Info(void) { return info_text; }

int CIDR_SaveLine(int line, const uint16_t *file, const uint16_t *other)
{
    ++save_calls;
    save_line = line;
    copy16(save_file, 512, file);
    copy16(save_other, 64, other);
    save_other_null = other == 0;
    return 1;
}

int CIDR_PlayLine(int line)
{
    ++play_calls;
    play_line = line;
    return 0;
}

/* Test hooks. */
int StandIn_RegisterCalls(void) { return register_calls; }
int StandIn_RegisterMode(void) { return register_mode; }
int StandIn_SaveCalls(void) { return save_calls; }
int StandIn_SaveLine(void) { return save_line; }
const uint16_t *StandIn_SaveFile(void) { return save_file; }
int StandIn_SaveOtherWasNull(void) { return save_other_null; }
int StandIn_PlayCalls(void) { return play_calls; }
int StandIn_PlayLine(void) { return play_line; }

void StandIn_Emit(int line, const uint16_t *text)
{
    if (registered)
        registered(line, text);
}

struct pending_event {
    int line;
    uint16_t text[256];
};

static void *emit_thread(void *arg)
{
    struct pending_event *e = (struct pending_event *)arg;
    /* The text lives only for this call, as the library's own would. */
    StandIn_Emit(e->line, e->text);
    memset(e->text, 0, sizeof e->text);
    free(e);
    return 0;
}

/* Emits from a thread of its own and waits for it to end. */
void StandIn_EmitFromThread(int line, const uint16_t *text)
{
    pthread_t t;
    struct pending_event *e = (struct pending_event *)malloc(sizeof *e);
    e->line = line;
    copy16(e->text, 256, text);
    if (pthread_create(&t, 0, emit_thread, e) == 0)
        pthread_join(t, 0);
}
