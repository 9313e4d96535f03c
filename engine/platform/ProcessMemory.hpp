#pragma once

namespace eng {

/// What the operating system says about this process's memory, for the soak and
/// context-loss suites that must see memory stay flat.
class ProcessMemory {
  public:
    /// The resident set size in kilobytes ("VmRSS" of /proc/self/status), or -1 when the
    /// system does not say.
    static long residentKilobytes();

    /// The heap in use in kilobytes: what the allocator has handed out and not got back,
    /// small blocks and mapped ones alike, or -1 when the allocator does not say. Unlike the
    /// resident set it leaves out free heap not yet handed back and the pages of mapped pools
    /// (a driver's among them) touched once, so a leak shows in it without their noise.
    static long heapInUseKilobytes();

    /// The heap the allocator holds free in kilobytes (handed back by the program, not yet to
    /// the system), or -1 when the allocator does not say.
    static long heapFreeKilobytes();

    /// Takes the resident set now as the baseline: what the process holds before its first
    /// scene (code, GL, audio), so that a report can tell what the scenes add to it.
    static void recordBaseline();
    /// The resident set recorded by `recordBaseline` in kilobytes, or -1 before it.
    static long baselineKilobytes();

    /// Hands memory the allocator holds free back to the system. Large image buffers freed
    /// with a scene otherwise stay in the heap, and later buffers fragment it, so the
    /// resident set would creep up level after level. A no-op where the allocator cannot.
    static void releaseFreeMemory();
};

} // namespace eng
