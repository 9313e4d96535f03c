#include "TestVm.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);
extern "C" void Java_com_corvantis_host_NativeBridge_configure(JNIEnv* env, jclass type,
                                                               jstring packageRoot,
                                                               jstring dataDir);
extern "C" jstring Java_com_corvantis_host_NativeBridge_runScript(JNIEnv* env, jclass type,
                                                                  jstring path, jboolean paced);

namespace {

// U+1F600, outside the basic plane: two UTF-16 units, four bytes of UTF-8
constexpr const char* kFolder = "\xF0\x9F\x98\x80";
constexpr const char16_t* kFolder16 = u"\U0001F600";

/// A Java string of the UTF-16 text, made by the machine itself.
jstring javaString(JNIEnv* env, const std::u16string& text) {
    return env->NewString(reinterpret_cast<const jchar*>(text.data()),
                          static_cast<jsize>(text.size()));
}

/// The UTF-16 units of a Java string, read by the machine itself.
std::u16string units(JNIEnv* env, jstring text) {
    std::u16string result(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(result.size()),
                         reinterpret_cast<jchar*>(result.data()));
    return result;
}

/// The ASCII text as UTF-16.
std::u16string widened(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

class JniEntries : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(testVm(), nullptr);
        ASSERT_EQ(JNI_OnLoad(testVm(), nullptr), 0x00010004);
        mEnv = testEnv();
    }
    void TearDown() override { EXPECT_FALSE(mEnv->ExceptionCheck()); }

    JNIEnv* mEnv = nullptr;
    TempDir mDir;
};

} // namespace

TEST_F(JniEntries, ConfiguredFoldersOutsideTheBasicPlaneAreTheFoldersNamed) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string oldRoot = files.getPackageRoot();
    jstring root = javaString(mEnv, widened(mDir.path()) + kFolder16 + u"/package");
    jstring data = javaString(mEnv, widened(mDir.path()) + kFolder16 + u"/data");
    Java_com_corvantis_host_NativeBridge_configure(mEnv, nullptr, root, data);

    EXPECT_EQ(files.getPackageRoot(), mDir.path() + kFolder + "/package/");
    EXPECT_EQ(files.getWritablePath(), mDir.path() + kFolder + "/data/");
    EXPECT_TRUE(std::filesystem::is_directory(mDir.path() + kFolder + "/data"));
    mEnv->DeleteLocalRef(root);
    mEnv->DeleteLocalRef(data);
    files.setPackageRoot(oldRoot);
    files.setWritablePath("");
}

// The script's only line is an unknown command outside the basic plane: the error quoting
// it proves the message came back whole, and reading the file from a folder outside the
// plane proves the path arrived.
TEST_F(JniEntries, ScriptPathAndItsErrorKeepCharactersOutsideTheBasicPlane) {
    struct Case {
        const char* name;
        std::string folder;
        std::u16string folder16;
    };
    const Case cases[] = {
        {"plain folder", "plain/", u"plain/"},
        {"folder outside the basic plane", std::string(kFolder) + "/",
         std::u16string(kFolder16) + u"/"},
    };
    for (const Case& c : cases) {
        mDir.write(c.folder + "run.script", std::string(kFolder) + "\n");
        jstring path = javaString(mEnv, widened(mDir.path()) + c.folder16 + u"run.script");
        jstring error =
            Java_com_corvantis_host_NativeBridge_runScript(mEnv, nullptr, path, JNI_FALSE);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(units(mEnv, error),
                  std::u16string(u"line 1: unknown command \"") + kFolder16 + u"\"")
            << c.name;
        mEnv->DeleteLocalRef(error);
        mEnv->DeleteLocalRef(path);
    }
}
