/*
 * Turns a status into its enumerator's name for use in messages, by a plain switch with a fallback
 * text.
 */
#include "cad/types.h"

namespace lv::cad {

std::string_view statusText(Status s) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a status added to the enum but not here. The returned views refer to string literals,
    // which live as long as the program, so callers may keep them.
    switch (s) {
        case Status::Ok: return "Ok";
        case Status::InvalidInput: return "InvalidInput";
        case Status::KeyNotFound: return "KeyNotFound";
        case Status::DuplicateKey: return "DuplicateKey";
        case Status::WasOpenForWrite: return "WasOpenForWrite";
        case Status::WasOpenForRead: return "WasOpenForRead";
        case Status::WasErased: return "WasErased";
        case Status::NotOpenForWrite: return "NotOpenForWrite";
        case Status::NotOpenForRead: return "NotOpenForRead";
        case Status::OnLockedLayer: return "OnLockedLayer";
        case Status::NotThatKindOfClass: return "NotThatKindOfClass";
        case Status::NullObjectId: return "NullObjectId";
        case Status::UnknownHandle: return "UnknownHandle";
        case Status::NotInDatabase: return "NotInDatabase";
        case Status::AlreadyInDatabase: return "AlreadyInDatabase";
        case Status::MakeMeProxy: return "MakeMeProxy";
        case Status::EndOfFile: return "EndOfFile";
        case Status::FilerError: return "FilerError";
        case Status::WrongObjectType: return "WrongObjectType";
        case Status::FileNotFound: return "FileNotFound";
        case Status::FileAccessError: return "FileAccessError";
        case Status::BadDxfFile: return "BadDxfFile";
        case Status::UnknownCommand: return "UnknownCommand";
        case Status::CommandRefused: return "CommandRefused";
        case Status::InvalidLayer: return "InvalidLayer";
        case Status::NotApplicable: return "NotApplicable";
    }
    // Reached when the value matches no case, such as an integer outside the enum cast to Status.
    return "Unknown";
}

} // namespace lv::cad
