#include "forms/windows/ProbedCall.h"

#if !defined(__i386__) || !defined(__GNUC__)
#error "The Forms 6.0 library is 32-bit: the binding is built with a GCC for i686"
#endif

// function, arguments, count, popped: pushes the arguments right to left, calls the function,
// stores how far the stack pointer moved back during the call, and restores the stack pointer
// that it had before pushing. Only callee-saved registers hold what is needed after the call.
extern "C" int torvaneProbedCall(void* function, const std::uintptr_t* arguments, int count, int* popped);

asm(R"(
    .text
    .globl _torvaneProbedCall
    .def _torvaneProbedCall; .scl 2; .type 32; .endef
_torvaneProbedCall:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 12(%ebp), %esi
    movl 16(%ebp), %ebx
    movl %esp, %edi
1:
    testl %ebx, %ebx
    jz 2f
    decl %ebx
    pushl (%esi,%ebx,4)
    jmp 1b
2:
    call *8(%ebp)
    movl %esp, %edx
    subl %edi, %edx
    movl 16(%ebp), %ecx
    leal (%edx,%ecx,4), %edx
    movl 20(%ebp), %ecx
    movl %edx, (%ecx)
    movl %edi, %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");

namespace torvane::forms_library {

ProbedCall probedCall(DynamicLibrary::Export function, std::span<const std::uintptr_t> arguments) {
  ProbedCall call;
  call.result = torvaneProbedCall(reinterpret_cast<void*>(function), arguments.data(),
                                  static_cast<int>(arguments.size()), &call.poppedBytes);
  return call;
}

}  // namespace torvane::forms_library
