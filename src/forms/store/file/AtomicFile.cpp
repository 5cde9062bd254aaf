#include "forms/store/file/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "files/DurableFile.h"
#include "files/StatIdentity.h"

namespace torvane::store {

namespace {

SaveFailure saveFailureOf(files::WriteFailure failure) {
  switch (failure) {
    case files::WriteFailure::None:
      return SaveFailure::None;
    case files::WriteFailure::Replaced:
      return SaveFailure::Replaced;
    case files::WriteFailure::NowALink:
      return SaveFailure::NowALink;
    case files::WriteFailure::Changed:
      return SaveFailure::Changed;
    case files::WriteFailure::HardLinked:
      return SaveFailure::HardLinked;
    case files::WriteFailure::ReadOnly:
      return SaveFailure::ReadOnly;
    case files::WriteFailure::OlderFileKept:
      return SaveFailure::OlderCopyKept;
    case files::WriteFailure::NotWritten:
      return SaveFailure::NotWritten;
    case files::WriteFailure::AttributesLost:
      return SaveFailure::AttributesLost;
    case files::WriteFailure::NotFlushed:
      return SaveFailure::NotFlushed;
  }
  return SaveFailure::NotWritten;
}

std::filesystem::path directoryOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// Removes what a write of this file killed while writing left behind; called under the lock of
// the module whose file or backup it is, so that no other save of it is writing one now. The
// directory is listed once for all the saves of a run, not once for each.
void removeLeftovers(DirectoryListings& listings, const std::filesystem::path& target) {
  const std::filesystem::path directory = directoryOf(target);
  const files::TemporaryNames names = files::temporaryNamesOf(target.filename().string());
  for (const auto& name : listings.takeHiddenNames(directory, names.prefix, names.length))
    ::unlink((directory / name).c_str());
}

// The whole file of a held module, read again from the descriptor that read it, while it is
// the file that was loaded.
SaveFailure readLoaded(const FileOrigin& origin, std::string& content) {
  const int loaded = origin.lock->descriptor();
  struct stat status {};
  if (::fstat(loaded, &status) != 0) return SaveFailure::NotRead;
  if (files::identityOf(status) != origin.identity) return SaveFailure::Changed;
  content.assign(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t length = 0;
  while (length < content.size()) {
    const ssize_t got =
        ::pread(loaded, content.data() + length, content.size() - length, static_cast<off_t>(length));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return SaveFailure::NotRead;
    length += static_cast<std::size_t>(got);
  }
  return SaveFailure::None;
}

}  // namespace

SaveFailure replaceFile(FileOrigin& origin, std::string_view content,
                        const std::function<void()>& beforeRename, DirectoryListings& listings) {
  if (origin.path.empty()) return SaveFailure::NotFromAFile;
  // A path that names nothing now is a file gone since the load, as the save's own open finds.
  if (!resolveOrigin(origin)) return SaveFailure::Replaced;
  const std::filesystem::path target(origin.resolvedPath);
  if (origin.lock) removeLeftovers(listings, target);
  // The rename leaves the directory's names as they were.
  const auto change = listings.beginOwnChange(directoryOf(target));
  const files::WriteOutcome outcome = files::writeDurably(
      origin.resolvedPath,
      {content, files::Overwrite::TheFileRead, origin.identity, std::nullopt, beforeRename});
  if (outcome.failure != files::WriteFailure::None && outcome.failure != files::WriteFailure::NotFlushed)
    return saveFailureOf(outcome.failure);
  origin.identity = outcome.written;
  listings.endOwnChange(change);
  return saveFailureOf(outcome.failure);
}

SaveFailure copyLoadedFile(const FileOrigin& origin, const std::string& copyPath,
                           DirectoryListings& listings) {
  // Only a held module keeps the descriptor that read it; the path is never opened again, so
  // that a pipe or a link put there since the load is neither waited on nor followed.
  if (!origin.lock) return SaveFailure::NotHeld;
  std::string content;
  if (const SaveFailure failure = readLoaded(origin, content); failure != SaveFailure::None) return failure;
  const std::filesystem::path target(copyPath);
  removeLeftovers(listings, target);
  // The rename adds the copy's name, if it is new.
  const auto change = listings.beginOwnChange(directoryOf(target));
  // An older copy is replaced only as a save replaces a module: never through a link, never one
  // of several links, never one that this user may not write.
  const files::WriteOutcome outcome = files::writeDurably(
      copyPath,
      {content, files::Overwrite::OnlyAPlainFile, {}, files::ModelFile{origin.lock->descriptor()}, {}});
  if (outcome.failure != files::WriteFailure::None && outcome.failure != files::WriteFailure::NotFlushed)
    return saveFailureOf(outcome.failure);
  listings.endOwnChange(change, target.filename().string());
  return saveFailureOf(outcome.failure);
}

}  // namespace torvane::store
