// A web keys record decoded from memory and its keys deciphered; then the keys registered as
// typed and encoded again.
#include "fuzz/FuzzCheck.h"
#include "platform/Cp1252.h"
#include "platform/RecordCodec.h"
#include "web/WebKeys.h"

namespace {

// A key deciphers when every code stays a code once raised by the cipher's 7: one failure
// reported under decrypt and an empty key otherwise. Code 13 becomes a line break.
void checkKey(const QString& stored, const QString& deciphered, int& failures) {
    const QByteArray codes = encodeCp1252(stored);
    bool decipherable = true;
    qsizetype breaks = 0;
    for (const char ch : codes) {
        const int c = static_cast<unsigned char>(ch);
        if (c == 13)
            ++breaks;
        else if (c + 7 > 255)
            decipherable = false;
    }
    if (!decipherable) {
        ++failures;
        fuzz::check(deciphered.isEmpty(), "a key that cannot be deciphered was not empty");
        return;
    }
    fuzz::check(encodeCp1252(deciphered).size() == codes.size() + breaks,
                "a deciphered key is not one code per code stored");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    TestContext& t = fuzz::runContext();
    const QByteArray bytes = fuzz::fitted(input, WebKeysRecord::length);
    WebKeysRecord keys;
    record::fromBytes(keys, bytes);
    fuzz::check(record::toBytes(keys) == bytes, "the keys did not come back as their bytes");

    const webkeys::Values v = webkeys::values(keys);
    fuzz::check(t.messages.texts().isEmpty(), "deciphering showed a message");
    for (const RecordingErrors::Report& e : t.errors.reports)
        fuzz::check(e.tag == u"decrypt", "deciphering failed outside decrypt");
    int failures = 0;
    checkKey(keys.User.text(), v.user, failures);
    checkKey(keys.Password.text(), v.password, failures);
    checkKey(keys.DB.text(), v.database, failures);
    fuzz::check(t.errors.reports.size() == failures, "a key failed without a report, or twice");
    fuzz::check(v.host == keys.Host.text(), "the host was changed");

    // Registered again as typed, the keys make a record that encodes and decodes unchanged.
    const WebKeysRecord again = webkeys::registered(keys.User.text(), keys.Password.text(),
                                                    keys.Host.text(), keys.DB.text());
    WebKeysRecord back;
    record::fromBytes(back, record::toBytes(again));
    fuzz::check(record::toBytes(back) == record::toBytes(again), "registered keys changed");
    return 0;
}
