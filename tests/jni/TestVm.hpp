#pragma once

#include <jni.h>
#include <string>

/// The one Java virtual machine of a test process, started on first use with the class path
/// in $HO_JNI_CLASSPATH (the recording host classes) and JNI checking on. Never destroyed:
/// a virtual machine cannot be started twice in one process.
JavaVM* testVm();
/// The calling thread's environment (the thread that started the machine is attached).
JNIEnv* testEnv();
/// `com.corvantis.test.Calls.take()`: the host calls recorded since the last take.
std::string takeCalls();
