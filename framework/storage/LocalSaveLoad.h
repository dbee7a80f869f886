// A typed, enciphered store of one record in one file. A missing file and any
// deciphering or JSON failure read as the record's zero value; file errors
// are not caught.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Task.h"
#include "engine/data/RecordReader.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"

namespace Pelm::Saving {

template <class T>
class LocalSaveLoad {
public:
    explicit LocalSaveLoad(std::string fileName) : _fileName(std::move(fileName)) {}

    void Save(const T& data) const { _source.Save(Encrypt(data), _fileName); }

    Engine::Task<void> SaveAsync(const T& data) const { return _source.SaveAsync(Encrypt(data), _fileName); }

    T Load() const { return Decrypt(_source.Load(_fileName)); }

    Engine::Task<T> LoadAsync() const {
        Engine::TaskCompletionSource<T> result;
        _source.LoadAsync(_fileName).Then([result](Engine::Task<std::optional<std::string>> read) mutable {
            try {
                result.SetResult(Decrypt(read.Result()));
            } catch (...) {
                result.SetException(std::current_exception());
            }
        });
        return result.GetTask();
    }

    static std::string Encrypt(const T& data) { return AesEncryption::Encrypt(Engine::ToJsonText(data)); }

    static T Decrypt(const std::optional<std::string>& encryptedData) {
        const std::optional<std::string> text = AesEncryption::Decrypt(encryptedData);
        if (!text) return T{};
        try {
            return Engine::FromJsonText<T>(*text);
        } catch (const std::exception&) {
            return T{};
        }
    }

private:
    std::string _fileName;
    FileSaveLoad _source;
};

}  // namespace Pelm::Saving
