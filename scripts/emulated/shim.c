/* Preloaded into Wine's loader when it runs under QEMU. It is built without 32-bit C headers. */

enum { SysExitThread = 1, SysMmap2 = 192, PageSize = 4096, MapFixedNoReplace = 0x100000, AlreadyExists = 17, InvalidArgument = 22 };

long syscall(long number, ...);
int munmap(void* address, unsigned size);
int execve(const char* program, char* const* arguments, char* const* environment);
int strcmp(const char* a, const char* b);
char* getenv(const char* name);
int unsetenv(const char* name);
int* __errno_location(void);
extern char** environ;

/* Wine starts every Windows program by running its loader again, which the kernel would refuse. */
int execv(const char* program, char* const* arguments)
{
    return execve(strcmp(program, "/usr/lib/wine/wine") == 0 ? getenv("EMULATED_WINE") : program, arguments, environ);
}

/* QEMU 7 takes MAP_FIXED_NOREPLACE for a mere hint, which derails Wine's reservation of the address space. */
void* mmap64(void* wanted, unsigned size, int protection, int flags, int file, unsigned long long offset)
{
    void* const failed = (void*)-1;
    if (offset % PageSize != 0)
    {
        *__errno_location() = InvalidArgument;
        return failed;
    }
    void* mapped = (void*)syscall(SysMmap2, wanted, size, protection, flags & ~MapFixedNoReplace, file,
                                  (unsigned)(offset / PageSize));
    if (!(flags & MapFixedNoReplace) || mapped == wanted || mapped == failed)
        return mapped;
    munmap(mapped, size);
    *__errno_location() = AlreadyExists;
    return failed;
}

/* QEMU 7 leaves the trap number out of a fault's context; Wine needs it to grow stacks and to raise exceptions. */
enum { SigQuit = 3, SigIll = 4, SigTrap = 5, SigFpe = 8, SigSegv = 11, ContextTrapNumber = 17, ActionWords = 35 };
typedef void (*Handler)(int signal, void* info, int* context);
static Handler g_handlers[SigSegv + 1];
static const int TrapOfSignal[SigSegv + 1] = {[SigIll] = 6, [SigTrap] = 3, [SigFpe] = 0, [SigSegv] = 14};

static void OnFault(int signal, void* info, int* context)
{
    if (context[ContextTrapNumber] == -1)
        context[ContextTrapNumber] = TrapOfSignal[signal];
    g_handlers[signal](signal, info, context);
}

/* Wine ends the other threads of an exiting process by unwinding them from a signal, which crashes the emulator. */
static void OnQuit(int signal, void* info, int* context)
{
    (void)signal, (void)info, (void)context;
    syscall(SysExitThread, 0);
}

struct Action
{
    Handler handler;
    int rest[ActionWords - 1];
};
int __sigaction(int signal, const struct Action* action, struct Action* before);

int sigaction(int signal, const struct Action* action, struct Action* before)
{
    const int isFault = signal == SigIll || signal == SigTrap || signal == SigFpe || signal == SigSegv;
    if (!(isFault || signal == SigQuit) || !action || (unsigned)action->handler < PageSize)
        return __sigaction(signal, action, before);
    struct Action wrapped = *action;
    wrapped.handler = isFault ? OnFault : OnQuit;
    g_handlers[signal] = action->handler;
    return __sigaction(signal, &wrapped, before);
}

/* The native programs that Wine starts could not load this library. */
__attribute__((constructor)) static void KeepFromChildren(void)
{
    unsetenv("LD_PRELOAD");
}
