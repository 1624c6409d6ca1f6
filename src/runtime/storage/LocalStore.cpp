/*
 * Keeps each store as one record in memory, read when its name is first opened and, given a
 * folder, written back whole after each change. Objects of one name share that record through
 * `global<Stores>()`. Call `setFolder` before opening stores: it forgets the open records, while
 * an object made earlier keeps its own and writes it to the new folder.
 */
#include "runtime/storage/LocalStore.h"

#include "runtime/base/DebugOutput.h"
#include "runtime/base/Error.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Json.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace vq {

namespace {

constexpr auto PRIVATE_FILE = QFile::ReadOwner | QFile::WriteOwner;

struct Stores {
    std::string folder;
    Value opened = Value::record();
};

QString fileOf(const std::string& name) {
    return QString::fromStdString(global<Stores>().folder + '/' + name + ".json");
}

Value read(const std::string& name) {
    QFile file(fileOf(name));
    if (global<Stores>().folder.empty() || !file.exists())
        return Value::record();
    const auto data = file.open(QFile::ReadOnly) ? parseJson(file.readAll().toStdString()) : std::nullopt;
    if (data && data->isRecord())
        return *data;
    // The damaged file stays on disk until the next change overwrites it.
    debugOutput("The store \"" + name + "\" is damaged and starts empty");
    return Value::record();
}

} // namespace

LocalStore::LocalStore(std::string_view name) : m_name(name) {
    // Neither '/' nor '.' passes, so a name cannot lead out of the folder.
    if (!std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }))
        throw Error("Invalid store name");
    const Value& opened = global<Stores>().opened;
    if (!opened.has(name))
        opened.set(name, read(m_name));
    m_data = opened[name];
}

Value LocalStore::get(std::string_view key) const {
    // A copy, so that changing a returned record does not alter the store without a write.
    return m_data[key].clone();
}

void LocalStore::set(std::string_view key, const Value& value) {
    m_data.set(key, value.clone());
    flush();
}

void LocalStore::remove(std::string_view key) {
    m_data.remove(key);
    flush();
}

void LocalStore::flush() const {
    const std::string& folder = global<Stores>().folder;
    if (folder.empty())
        return;
    QSaveFile file(fileOf(m_name));
    // Permissions are set before the contents go in. A step that fails skips `commit`, which
    // leaves the earlier file in place.
    const bool isWritten = makePrivateFolder(folder) && file.open(QFile::WriteOnly) &&
                           file.setPermissions(PRIVATE_FILE) &&
                           file.write(QByteArray::fromStdString(toJson(m_data))) > 0 && file.commit();
    if (!isWritten)
        debugOutput("The store \"" + m_name + "\" could not be written");
}

void LocalStore::setFolder(const std::string& folder) {
    global<Stores>() = {.folder = folder};
}

std::string defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/velquist";
}

bool makePrivateFolder(const std::string& folder) {
    const QString path = QString::fromStdString(folder);
    // An existing folder keeps its permissions. A new one needs the execute bit, without which its
    // owner could not enter it.
    return QDir(path).exists() || (QDir().mkpath(path) && QFile::setPermissions(path, PRIVATE_FILE | QFile::ExeOwner));
}

} // namespace vq
