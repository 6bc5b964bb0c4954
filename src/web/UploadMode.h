#pragma once

// What the publishing window publishes, numbered as uploadMode numbers it.
enum class UploadMode {
    Tournament = 1, // the open tournament with its hall
    Hall = 2,       // the hall alone
};
