#pragma once

#include "platform/FileDialogService.h"

// The file dialogs as real dialogs, modal to the active window.
class WidgetFileDialog : public FileDialogService {
public:
    std::optional<Choice> open(const Request& request) override;
    std::optional<Choice> save(const Request& request) override;

private:
    std::optional<Choice> run(const Request& request, bool save);
};
