/*
 * Carries out the device's calls on Android through JNI and, on that platform, supplies
 * createDevice(). Simple queries and commands fetch the activity or a system service and call Java
 * through QJniObject, which clears exceptions itself. Launching an intent takes a separate path
 * that reads the exception, to tell a missing app from another failure. Work on the window and the
 * volume keys is handed to Android's main thread.
 */
#include "engine/Log.h"
#include "engine/platform/SystemDevice.h"

#ifdef Q_OS_ANDROID

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>

namespace {

using Android = QNativeInterface::QAndroidApplication;

// Constants of the Android SDK.
constexpr jint streamMusic = 3;
constexpr jint flagKeepScreenOn = 128;
constexpr jint orientationLandscape = 0;
constexpr jint orientationPortrait = 1;

constexpr jlong vibrationMilliseconds = 400;

QJniObject activity() {
    return Android::context();
}

QJniObject javaText(const QString& text) {
    return QJniObject::fromString(text);
}

QJniObject systemService(const QString& name) {
    // The temporary Java string lives until the end of this statement, so the raw reference from
    // object() stays valid during the call.
    return activity().callObjectMethod("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                                       javaText(name).object());
}

QJniObject newIntent(const QString& action) {
    return QJniObject("android/content/Intent", "(Ljava/lang/String;)V", javaText(action).object());
}

// Through plain JNI, because QJniObject would swallow the exception that says why it failed.
bool startActivity(const QJniObject& intent) {
    QJniEnvironment java;
    const QJniObject current = activity();
    const jmethodID start =
        java.findMethod(current.objectClass(), "startActivity", "(Landroid/content/Intent;)V");
    java->CallVoidMethod(current.object(), start, intent.object());
    if (!java->ExceptionCheck())
        return true;

    // Taken and cleared before toString(), because JNI allows hardly any call while an exception
    // is pending. fromLocalRef takes over the reference and frees it.
    const jthrowable exception = java->ExceptionOccurred();
    java->ExceptionClear();
    const QString failure = QJniObject::fromLocalRef(exception).toString();
    // That no app handles the intent is an ordinary answer, told by the false result alone; any
    // other exception is logged as well.
    if (!failure.contains("ActivityNotFoundException"))
        Log::error("Failed to launch intent: " + failure);
    return false;
}

/// The calls to the app's activity.
class AndroidDevice final : public SystemDevice {
public:
    AndroidDevice() {
        // Makes the volume keys act on the media stream, the same one that mediaVolume() reads.
        Android::runOnAndroidMainThread(
            [] { activity().callMethod<void>("setVolumeControlStream", "(I)V", streamMusic); });
    }

    bool openIntent(const QString& address) override {
        const QJniObject uri = QJniObject::callStaticObjectMethod(
            "android/net/Uri", "parse", "(Ljava/lang/String;)Landroid/net/Uri;", javaText(address).object());
        const QJniObject intent = newIntent("android.intent.action.VIEW");
        intent.callObjectMethod("setData", "(Landroid/net/Uri;)Landroid/content/Intent;", uri.object());
        return startActivity(intent);
    }

    void share(const QString& title, const QString& text) override {
        const QJniObject intent = newIntent("android.intent.action.SEND");
        intent.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                                javaText("text/plain").object());
        intent.callObjectMethod("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                                javaText("android.intent.extra.TEXT").object(), javaText(text).object());
        // The caller learns nothing of a failure here; startActivity logs it unless no activity
        // was found.
        startActivity(QJniObject::callStaticObjectMethod(
            "android/content/Intent", "createChooser",
            "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;", intent.object(),
            javaText(title).object()));
    }

    bool isAppInstalled(const QString& package) const override {
        // For an unknown package getPackageInfo throws; QJniObject clears the exception and gives
        // an invalid object, which means no. From Android 11 on, a package that the manifest does
        // not make visible counts as unknown too.
        return activity()
            .callObjectMethod("getPackageManager", "()Landroid/content/pm/PackageManager;")
            .callObjectMethod("getPackageInfo", "(Ljava/lang/String;I)Landroid/content/pm/PackageInfo;",
                              javaText(package).object(), jint{0})
            .isValid();
    }

    // A host embeds the app by subclassing its activity; the plain activity has no such method.
    void sendToHost(const QString& method, const QString& message) override {
        // Java finds the method by name and signature, so it must take one String and return
        // nothing.
        activity().callMethod<void>(qPrintable(method), "(Ljava/lang/String;)V", javaText(message).object());
    }

    void vibrate() override {
        if (const QJniObject motor = systemService("vibrator"); motor.isValid())
            motor.callMethod<void>("vibrate", "(J)V", vibrationMilliseconds);
    }

    double mediaVolume() const override {
        const QJniObject audio = systemService("audio");
        // A double, so that the division keeps its fraction: step 6 of 15 gives 0.4. A maximum of
        // 0 gives 0 instead of a division by zero.
        const double loudest = audio.callMethod<jint>("getStreamMaxVolume", "(I)I", streamMusic);
        return loudest > 0 ? audio.callMethod<jint>("getStreamVolume", "(I)I", streamMusic) / loudest : 0;
    }

    QString model() const override {
        return QJniObject::getStaticObjectField("android/os/Build", "MODEL", "Ljava/lang/String;").toString();
    }

    void setOrientation(Orientation orientation) override {
        activity().callMethod<void>("setRequestedOrientation", "(I)V",
                                    orientation == Orientation::Portrait ? orientationPortrait
                                                                         : orientationLandscape);
    }

    void setKeepAwake(bool awake) override {
        // Window flags belong to Android's main thread. The lambda copies awake, since it can run
        // after this method has returned.
        Android::runOnAndroidMainThread([awake] {
            activity()
                .callObjectMethod("getWindow", "()Landroid/view/Window;")
                .callMethod<void>(awake ? "addFlags" : "clearFlags", "(I)V", flagKeepScreenOn);
        });
    }
};

} // namespace

std::unique_ptr<Device> createDevice() {
    return std::make_unique<AndroidDevice>();
}

#endif
