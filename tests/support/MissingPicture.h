#pragma once

#include "platform/ui/ResourcePictures.h"

// The program's pictures, less one that cannot be found (0: the chart's background).
class MissingPicture : public ResourcePictures {
public:
    explicit MissingPicture(int id)
        : m_id(id) {}

protected:
    QString path(int id) const override {
        return id == m_id ? QStringLiteral(":/pictures/none.png") : ResourcePictures::path(id);
    }
    QString chartBackgroundPath() const override {
        return m_id == 0 ? QStringLiteral(":/pictures/none.png")
                         : ResourcePictures::chartBackgroundPath();
    }

private:
    int m_id;
};
