#pragma once

namespace eng {

/// What the operating system says about this process's memory, for the soak and
/// context-loss suites that must see memory stay flat.
class ProcessMemory {
  public:
    /// The resident set size in kilobytes ("VmRSS" of /proc/self/status), or -1 when the
    /// system does not say.
    static long residentKilobytes();

    /// Hands memory the allocator holds free back to the system. Large image buffers freed
    /// with a scene otherwise stay in the heap, and later buffers fragment it, so the
    /// resident set would creep up level after level. A no-op where the allocator cannot.
    static void releaseFreeMemory();
};

} // namespace eng
