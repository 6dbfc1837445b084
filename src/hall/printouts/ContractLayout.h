#pragma once
#include "common/report/Layout.h"
#include "hall/printouts/ContractFrame.h"

#include <QMap>
#include <QStringList>

#include <initializer_list>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::hall {

// A member of the contract-layout family: it declares its page with the
// helpers below and takes its texts from the common fill, which sets only
// the controls the layout has.
class ContractLayout : public report::Report {
public:
    ContractLayout(const db::Database &db, QString restaurant, ContractPrint print, FrameStyle style = {});
    void dataInitialize() override;
    // Warnings the fill raised (no signature row), for the opener to show.
    QStringList warnings() const { return m_warnings; }

    // The page's band: 11340 twips, blocks from 71 to 11268.
    static constexpr int kLeft = 71;
    static constexpr int kRight = 11268;
    // Lines inside a frame keep this clear of its edges, so no letter touches them.
    static constexpr int kInnerLeft = kLeft + 71;
    static constexpr int kInnerRight = kRight - 71;

protected:
    struct Piece {
        QString text; // a fixed caption
        QString name; // or a control the fill sets
        int width = 0;
    };
    static Piece fixed(const QString &text, int width = 0) { return {text, {}, width}; }
    static Piece filled(const char *name, int width = 0) { return {{}, QString::fromLatin1(name), width}; }

    void pageA4();
    // One line of pieces from right to left, inside a frame unless placed
    // otherwise; a filled piece without a width shares what the captions leave.
    void line(report::Section &s, int top, std::initializer_list<Piece> pieces, int height = 355, int left = kInnerLeft,
              int right = kInnerRight);
    report::Control &title(report::Section &s, const char *name, int top, const QString &text, double size = 12, int height = 425);
    void logo(report::Section &s, int top = 0, int width = 2764, int height = 1346);
    // The services table: headings in `header` at `top`, the five fields in the detail band.
    void servicesTable(report::Section &header, int top, const QString &nameHeading);
    // The detail band of the service lines alone (headings drawn elsewhere).
    report::Section &servicesDetail();
    void servicesTotal(report::Section &s, int top, int left, int right);
    // An amounts column: value at the left, caption to its right, one per step.
    void amounts(report::Section &s, int top, std::initializer_list<std::pair<QString, const char *>> rows, int step = 355,
                 int left = kLeft);
    // The menu lines in rows of four, right to left; rows past the fourth are added by the fill.
    void menuGrid(report::Section &s, int top, int step = 637);
    // A grid drawn elsewhere: where it stands, so the fill can grow it.
    void markMenuGrid(report::Section &s, int top, int step);
    void numberedTerms(report::Section &s, int top, const QStringList &terms, int step, int height = 355);
    void signatureTitles(report::Section &s, int top, const QStringList &titles);

    // Lines and rows several formats draw alike, each at its own place.
    void greeting(report::Section &s); // the greeting over the date the contract was drawn up
    void addressLine(report::Section &s, int top);
    void ceremonyTimeLine(report::Section &s, int top);
    void guestCountLine(report::Section &s, int top, const QString &closing);
    void receivedLine(report::Section &s, int top);
    void servicesTotalRow(report::Section &s, int top, const char *captionName);
    void remainderRow(report::Section &s, int top, int height, const char *captionName);
    // The framed lines naming the hall, the host and the time, from 1488 down.
    void partiesBox(report::Section &rh, int height);
    // The whole header of the formats numbered three times: contract,
    // `secondCaption` and document.
    void threeNumberHeader(report::Section &rh, const QString &secondCaption, const QString &servicesHeading);

    // Layout-specific texts after the common fill.
    virtual void fillMore() {}

    const db::Database &m_db;
    QString m_restaurant;
    ContractPrint m_print;
    FrameStyle m_style;
    ContractSources m_sources;
    QStringList m_warnings;
    bool m_services = true; // binds the contract's service lines

private:
    void growMenuGrid(int lines);
    report::Section *m_menuSection = nullptr;
    int m_menuTop = 0;
    int m_menuStep = 0;
};

} // namespace tarvelo::hall
