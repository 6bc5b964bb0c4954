// A web keys file, read as the publishing run reads it, its keys deciphered, then registered
// again and read back.
#include "fuzz/FuzzCheck.h"
#include "platform/RecordCodec.h"
#include "web/WebKeys.h"

namespace {

void readDecipherWrite(const QByteArray& input) {
    TestContext t;
    AppContext& c = t.app();
    const QString path = c.appPath + webkeys::LiveFileName;
    fuzz::writeFile(path, input);

    WebKeysRecord keys;
    const webkeys::Read r = webkeys::read(path, keys);
    fuzz::check(r == webkeys::Read::Ok || r == webkeys::Read::Damaged,
                "a regular keys file was judged neither sound nor damaged");
    fuzz::check(input.size() == WebKeysRecord::length || r == webkeys::Read::Damaged,
                "a keys file of the wrong length was read");
    if (r != webkeys::Read::Ok) return;
    fuzz::check(record::toBytes(keys) == input, "the record read is not the file");

    // Keys that were read decipher without a failure or a message.
    const webkeys::Values v = webkeys::values(keys);
    fuzz::check(t.errors.reports.isEmpty(), "keys that were read could not be deciphered");
    fuzz::check(t.messages.texts().isEmpty(), "deciphering showed a message");
    fuzz::check(v.host == keys.Host.text(), "the host was changed");

    // Registered again as typed, the keys come back as they were stored.
    const WebKeysRecord again =
        webkeys::registered(keys.User.text(), keys.Password.text(), keys.Host.text(),
                            keys.DB.text());
    fuzz::check(webkeys::write(path, again) == RecordFile::Save::Ok, "the keys were not saved");
    WebKeysRecord back;
    fuzz::check(webkeys::read(path, back) == webkeys::Read::Ok, "saved keys could not be read");
    fuzz::check(record::toBytes(back) == record::toBytes(again), "saved keys changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    readDecipherWrite(input);
    if (input.size() != WebKeysRecord::length)
        readDecipherWrite(fuzz::fitted(input, WebKeysRecord::length));
    return 0;
}
