#include "TestVm.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

JavaVM* testVm() {
    static JavaVM* vm = [] {
        const char* classPath = std::getenv("HO_JNI_CLASSPATH");
        EXPECT_NE(classPath, nullptr) << "set HO_JNI_CLASSPATH to the recording host jar";
        std::string classOption = std::string("-Djava.class.path=") + (classPath ? classPath : "");
        JavaVMOption options[2];
        options[0].optionString = classOption.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        void* env = nullptr;
        EXPECT_EQ(JNI_CreateJavaVM(&created, &env, &args), JNI_OK);
        return created;
    }();
    return vm;
}

JNIEnv* testEnv() {
    void* env = nullptr;
    EXPECT_EQ(testVm()->GetEnv(&env, JNI_VERSION_1_4), JNI_OK);
    return static_cast<JNIEnv*>(env);
}

std::string takeCalls() {
    JNIEnv* env = testEnv();
    jclass calls = env->FindClass("com/corvantis/test/Calls");
    EXPECT_NE(calls, nullptr);
    jmethodID take = env->GetStaticMethodID(calls, "take", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(calls, take));
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(calls);
    return result;
}

// The virtual machine keeps its start-up allocations (code blobs, method ids, archived
// tables, the inflaters of the class path's jars, freed by its collector) until the process
// ends; only the leak checker of sanitizer builds reads this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:/usr/lib/jvm/\nleak:libz.so\n";
}
