/* When a program's window is painted, seen from the X server: starts the command on the display of
 * DISPLAY, listens to the damage done to the screen (everything any client draws), and prints the
 * seconds from the start of the command to the last drawing before the screen stayed unchanged for
 * QUIET_MS, then ends the command. The window of a form viewer draws its frame first and the form a
 * moment later; the last drawing is the form's.
 *   paint_watch QUIET_MS TIMEOUT_MS COMMAND [ARG ...]
 * Prints "painted SECONDS" (or "no paint" when nothing was drawn before TIMEOUT_MS) and, with
 * PAINT_WATCH_ALL set, the time of every drawing to standard error. */
#define _POSIX_C_SOURCE 200809L
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: paint_watch QUIET_MS TIMEOUT_MS COMMAND [ARG ...]\n");
        return 2;
    }
    const double quiet = atof(argv[1]) / 1000.0, timeout = atof(argv[2]) / 1000.0;
    const int all = getenv("PAINT_WATCH_ALL") != NULL;
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "paint_watch: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "paint_watch: the X server has no damage extension\n");
        return 1;
    }
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        NULL);
    free(version);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_damage_damage_t watch = xcb_generate_id(connection);
    /* Drawing into any window is drawing onto the root's contents. */
    xcb_damage_create(connection, watch, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection);

    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        perror("paint_watch: exec");
        _exit(127);
    }
    double last = -1;
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        const double now = Now();
        if (now - start > timeout || (last >= 0 && now - start - last > quiet))
            break;
        if (waitpid(child, NULL, WNOHANG) == child)
            break;
        struct pollfd wait = {fd, POLLIN, 0};
        poll(&wait, 1, 10);
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(connection))) {
            if ((event->response_type & 0x7f) == damage->first_event + XCB_DAMAGE_NOTIFY) {
                last = Now() - start;
                if (all)
                    fprintf(stderr, "drawn %.3f\n", last);
                /* Taken as repaired: the next drawing reports again. */
                xcb_damage_subtract(connection, watch, XCB_NONE, XCB_NONE);
                xcb_flush(connection);
            }
            free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    if (last < 0)
        printf("no paint\n");
    else
        printf("painted %.3f\n", last);
    xcb_disconnect(connection);
    return last < 0;
}
