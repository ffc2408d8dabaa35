#pragma once

namespace data {

// The files of the game's folder, as the game spells them. The disk finds each under
// a name that differs only in case.
inline constexpr const char* kRoomFileName = "ZOBA.ROO";
inline constexpr const char* kBackupFileName = "ZOBAROO.BAK";
inline constexpr const char* kFontFileName = "ZOBA.DAT";
inline constexpr const char* kTileSheet16FileName = "ZOBA.EGA";
inline constexpr const char* kTileSheet4FileName = "ZOBA.CGA";
inline constexpr const char* kTitlePictureFileName = "ZOBA.TIT";
inline constexpr const char* kHelpFileName = "ZUZAREVE.TXT";

// The numbers the program opens them as. The room file stays open as file 1 for the
// whole run.
inline constexpr int kRoomFileNumber = 1;
inline constexpr int kBackupFileNumber = 2;
inline constexpr int kFontFileNumber = 3;

}  // namespace data
