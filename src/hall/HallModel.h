#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

struct HallRecord;

// The hall as the windows show it: the five identity lines of the main window (whose first is
// also the hall part of the setup window's location line), the logo, and the flags of the
// first setup. The procedures that load, initialise or save the hall record update it; the
// viewers observe its signals.
class HallModel : public QObject {
    Q_OBJECT
public:
    // The logo box inside picNew, in twips.
    static constexpr int LogoLeft = 15;
    static constexpr int LogoTop = 0;
    static constexpr int LogoWidth = 3840;
    static constexpr int LogoHeight = 1320;

    // Where imaLogo stands (twips) and whether its picture is stretched over it.
    struct LogoPlacement {
        QRect place;
        bool stretch = false;
        friend bool operator==(const LogoPlacement&, const LogoPlacement&) = default;
    };
    // The built-in placeholder: stretched over the whole box.
    static LogoPlacement builtInLogoPlacement();
    // The hall's own picture of `size` twips: centred at its own size when it fits, squeezed
    // into the box (proportions lost) when it is wider or higher.
    static LogoPlacement hallLogoPlacement(QSize pictureTwips);
    // The same rule for a box whose left edge is at `left` (the hall window's is at 0).
    static LogoPlacement fitLogo(QSize pictureTwips, int left);
    // Wider or higher than the box: stretched over it.
    static bool exceedsBox(QSize pictureTwips);

    // A picture file read for the logo. One larger than MaxLogoPixels either way is refused
    // before it is decoded: it could only be squeezed into the box, at any memory's cost.
    static constexpr int MaxLogoPixels = 8192;
    enum class LogoRead { Ok, Unreadable, TooLarge };
    struct LogoFile {
        LogoRead outcome = LogoRead::Unreadable;
        QImage image;
        QString why; // for the log
    };
    static LogoFile readLogo(const QString& path);

    // The texts of lblHID(0..4): name; street; city and state; phone with area code and
    // extension; e-mail.
    static std::array<QString, 5> identityLines(const HallRecord& hall);
    // One of the seven fields a hall must have (name, street, city, state, country, area code,
    // phone) is blank or was never written.
    static bool identityIncomplete(const HallRecord& hall);

    // The identity as `hall` now holds it; identityChanged when a line differs.
    void setIdentity(const HallRecord& hall);
    const std::array<QString, 5>& identity() const { return m_identity; }
    // The hall's name as the setup window's location line starts with it.
    const QString& name() const { return m_identity[0]; }

    // The hall's logo file, or the built-in logo when its path is blank or the picture does
    // not load. Returns defaultLogo.
    bool loadLogo(const HallRecord& hall);
    // The hall's own picture; null while the built-in one shows or none was loaded yet.
    const QImage& logo() const { return m_logo; }
    // The built-in logo shows instead of the hall's.
    bool defaultLogo() const { return m_defaultLogo; }
    // The hall window chose the built-in logo, or a picture of its own, before it is saved.
    void setDefaultLogo(bool defaultLogo) { m_defaultLogo = defaultLogo; }
    // The hall window chose a picture (defaultLogo clears) or the built-in logo (it sets): the
    // main window shows it.
    void showLogo(const QImage& picture);
    void showBuiltInLogo();
    LogoPlacement logoPlacement() const { return m_placement; }

    // The hall record was initialised at this start.
    bool firstRun() const { return m_firstRun; }
    void setFirstRun(bool firstRun) { m_firstRun = firstRun; }
    // The welcome window and the forced hall setup run: first run, or an incomplete identity.
    bool needsFirstSetup(const HallRecord& hall) const;
    // The forced first hall setup is running, and whether it closed accepted.
    bool hallFirstSetup() const { return m_hallFirstSetup; }
    bool hallFirstSetupDone() const { return m_hallFirstSetupDone; }
    // The forced setup starts: running, not done.
    void beginFirstSetup();
    // The hall window closed accepted: the forced setup, when it runs, is done.
    void hallSetupAccepted();
    // The main window's activation after the forced setup: true once, when it ran and closed
    // accepted; clears both flags.
    bool takeFirstSetupOffer();

signals:
    void identityChanged();
    void logoChanged();

private:
    std::array<QString, 5> m_identity;
    QImage m_logo;
    bool m_defaultLogo = false;
    LogoPlacement m_placement = builtInLogoPlacement();
    bool m_firstRun = false;
    bool m_hallFirstSetup = false;
    bool m_hallFirstSetupDone = false;
};
