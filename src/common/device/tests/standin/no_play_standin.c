/* A library that lacks one of the four entry points. */
typedef void (*cidr_callback)(int, const unsigned short *);
int CIDR_RegisterEvent(cidr_callback callback, int mode) { (void)callback; return mode; }
const unsigned short *CIDR_Info(void) { return 0; }
int CIDR_SaveLine(int line, const unsigned short *a, const unsigned short *b) { (void)a; (void)b; return line; }
