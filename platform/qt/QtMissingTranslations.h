#pragma once
#include <QTranslator>

// Polish for the few texts of Qt's own dialogs that Qt's Polish catalogue
// (qtbase_pl) leaves in English, such as "Pages" in the print dialog's
// range. Installed after the catalogue, so it is asked first; any other
// text is left to the catalogue.
class QtMissingTranslations : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
